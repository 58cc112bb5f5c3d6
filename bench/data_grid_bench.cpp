// One key in a cell of a full 99-row data grid, with the screen brought up to date: the
// library's number-cell editor, field editor and command line on the headless console,
// and a model's share of the cell loop (store the value, draw the row that scrolled into
// view, or the whole window after a jump). One iteration is one cell edit; "keys" says
// how many keys it takes, so the time of one key is the time shown divided by it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "full_grid.h"
#include "xrtesting/headless_session.h"

namespace {

using xr::testing::FullGrid;
using xr::testing::GridRows;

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
