// One key in a cell of a full 99-row data grid, with the screen brought up to date: the
// library's number-cell editor, field editor and command line on the headless console,
// and a model's share of the cell loop (store the value, draw the row that scrolled into
// view, or the whole window after a jump). One iteration is one cell edit; "keys" says
// how many keys it takes, so the time of one key is the time shown divided by it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "xrrunlib/entries.h"
#include "xrtesting/headless_session.h"

namespace {

using xr::i16;

constexpr int GridRows = 99, GridColumns = 8;
const std::string CellPicture = "######.##";

// A model-like grid: eight number columns eight screen columns apart, the row labels
// in window column 0, single-spaced rows so that the window scrolls.
struct FullGrid {
    xr::RealTable table{GridRows, GridColumns};
    xr::TextArray labels = xr::TextArray(GridRows + 1);
    i16 topCopy = 0;

    explicit FullGrid(int screenMode) {
        auto& s = xr::state();
        i16 mode = static_cast<i16>(screenMode);
        xr::SetScreenMode(mode);
        s.editionAndSound = 1;
        s.trueConstant = -1;
        s.colorMainText = 7;
        s.colorMenuBackground = 1;
        s.colorInstructions = 14;
        s.colorInputForeground = 0;
        s.colorInputBackground = 7;
        s.cellPrompt[0] = "Press any key to continue";
        s.cellPrompt[4] = "3demand for this period";
        s.gridMode = 1;
        s.dataScreenKind = 1;
        s.firstDataRow = 6;
        s.rowSpacing = 1;
        s.rowsPerScreen = static_cast<i16>(s.boxRowOffset + 13);
        s.columnsPerScreen = 8;
        s.lastGridRow = GridRows;
        s.lastGridColumn = GridColumns;
        s.homeRow = 1;
        s.homeColumn = 1;
        s.columnStart[0] = 2;
        for (int k = 1; k <= 16; ++k) s.columnStart[k] = static_cast<i16>(10 + 8 * (k - 1));
        s.lastRowShown = static_cast<i16>(std::min<int>(s.rowsPerScreen, GridRows));
        s.lastColumnShown = GridColumns;
        s.maxRows = 99;
        s.minRows = 1;
        s.rowCount = GridRows;
        s.legalKeys = "0123456789.";
        s.fieldMaximum = 9999999;
        s.fieldDecimals = 9;
        s.currentRow = 1;
        s.currentColumn = 1;
        for (int r = 1; r <= GridRows; ++r) {
            labels[r] = "Period" + std::to_string(r);
            for (int c = 1; c <= GridColumns; ++c) table(r, c) = 10.25f * r + c;
        }
        drawWindow();
    }
    bool tallAsAsked(int screenMode) const {
        return xr::state().screenLines == (screenMode == 2 ? 43 : screenMode == 3 ? 50 : 25);
    }

    void drawRow(int windowRow) {
        auto& s = xr::state();
        const int r = s.topRowIndex + windowRow;
        plat::color(s.colorMainText, s.colorMenuBackground);
        plat::locate(s.firstDataRow + windowRow, s.columnStart[0]);
        plat::print(plat::formatUsingText("\\      \\", labels[r]));
        for (int c = 1; c <= GridColumns; ++c) {
            plat::locate(s.firstDataRow + windowRow, s.columnStart[c]);
            std::string picture = CellPicture;
            i16 fitted = 2;
            double value = table(r, c);
            xr::FormatNumber(value, picture, fitted);
        }
    }
    void drawWindow() {
        for (int w = 1; w <= xr::state().lastRowShown; ++w) drawRow(w);
    }

    // One pass of the cell loop: edit the cursor's cell, then follow the window.
    float editCell() {
        auto& s = xr::state();
        const int row = s.topRowIndex + static_cast<int>(s.currentRow);
        const int column = s.leftColumnIndex + static_cast<int>(s.currentColumn);
        i16 place = 1, prompt = 4;
        std::string picture = CellPicture;
        float key = 0;
        xr::EditNumberCell(table(row, column), place, prompt, picture, key);
        if (key == -1 || s.topRowIndex - topCopy > 1 || topCopy - s.topRowIndex > 1)
            drawWindow();
        else if (s.topRowIndex != topCopy)
            drawRow(static_cast<int>(s.currentRow)); // the screen has scrolled by one line
        topCopy = s.topRowIndex;
        return key;
    }
};

// The keys of `cycle` repeated for `edits` cell edits.
std::string script(const std::vector<std::string>& cycle, long long edits) {
    std::string text;
    for (long long i = 0; i < edits; ++i) text += cycle[static_cast<std::size_t>(i) % cycle.size()];
    return text;
}

// A value typed into a cell and entered with Down: the digits echo in the field, Down
// stores the value, shows it in the normal colours, moves the cursor and, below the
// window's last row, scrolls the window and draws the row that came into view. After
// the last row Home goes back to the top and the whole window is drawn.
void BM_ValueTypedAndEnteredInAFullGrid(benchmark::State& state) {
    std::vector<std::string> cycle;
    for (int r = 1; r < GridRows; ++r) cycle.push_back("37{Down}");
    cycle.push_back("5{Home}");
    xr::testing::HeadlessSession session(script(cycle, state.max_iterations));
    FullGrid grid(static_cast<int>(state.range(0)));
    if (!grid.tallAsAsked(static_cast<int>(state.range(0)))) state.SkipWithError("no tall screen");
    for (auto _ : state) benchmark::DoNotOptimize(grid.editCell());
    // The first edit typed 37 into the top left cell; anything else means the keys did
    // not reach the cells.
    if (grid.table(1, 1) != 37.0f) state.SkipWithError("the typed value was not stored");
    state.counters["keys"] = 3.0 * 98 / 99 + 2.0 / 99;
    state.counters["bells"] = session.bells();
}
BENCHMARK(BM_ValueTypedAndEnteredInAFullGrid)->Arg(1)->Arg(2)->Arg(3)->ArgName("screenMode");

// One movement key per edit, the worst of the window's moves included: one-line scrolls
// down and up, window jumps (PgDn, PgUp, End, Home) that draw the whole window.
void BM_MovementKeyInAFullGrid(benchmark::State& state) {
    std::vector<std::string> cycle;
    for (int i = 0; i < 20; ++i) cycle.push_back("{Down}");
    for (int i = 0; i < 20; ++i) cycle.push_back("{Up}");
    cycle.insert(cycle.end(), {"{PgDn}", "{PgDn}", "{PgDn}", "{PgUp}", "{PgUp}", "{Right}", "{Tab}",
                               "{End}", "{Home}"});
    xr::testing::HeadlessSession session(script(cycle, state.max_iterations));
    FullGrid grid(static_cast<int>(state.range(0)));
    if (!grid.tallAsAsked(static_cast<int>(state.range(0)))) state.SkipWithError("no tall screen");
    for (auto _ : state) benchmark::DoNotOptimize(grid.editCell());
    state.counters["keys"] = 1;
}
BENCHMARK(BM_MovementKeyInAFullGrid)->Arg(1)->Arg(3)->ArgName("screenMode");

} // namespace
