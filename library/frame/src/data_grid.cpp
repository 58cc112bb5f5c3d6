// The data grid's layout arithmetic, the window following, the editors as the models
// call them, and the common cell loop.
#include "xrframe/data_grid.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrrunlib/codes.h"

namespace xr::frame {

namespace {
int cint(double v) {
    return static_cast<int>(plat::roundHalfEven(v));
}
} // namespace

float rowSpacingFor(int gridRows, int mostSpacedRows) {
    return gridRows <= mostSpacedRows ? 2.0f : 1.0f;
}

i16 rowsPerScreenFor(int rowsOn25Lines, int boxRowOffset, double divisor) {
    return static_cast<i16>(cint(boxRowOffset / divisor + rowsOn25Lines));
}

i16 rowsShown(int rowsPerScreen, int lastGridRow) {
    return static_cast<i16>(std::min(rowsPerScreen, lastGridRow));
}

i16 columnsShown(int columnsPerScreen, int lastGridColumn) {
    return static_cast<i16>(std::min(columnsPerScreen, lastGridColumn));
}

int screenRowOf(int firstDataRow, float rowSpacing, int windowRow) {
    return cint(firstDataRow + windowRow * static_cast<double>(rowSpacing));
}

void reapplyGridLayout(const GridLayout& g) {
    ModuleSessionState& s = S();
    s.gridMode = g.gridMode;
    s.dataScreenKind = g.dataScreenKind;
    s.gridOptionFlag = g.gridOptionFlag;
    s.firstDataRow = g.firstDataRow;
    s.rowSpacing = g.rowSpacing;
    s.rowsPerScreen = g.rowsPerScreen;
    s.columnsPerScreen = g.columnsPerScreen;
    s.lastGridRow = g.lastGridRow;
    s.lastGridColumn = g.lastGridColumn;
    s.homeRow = g.homeRow;
    s.homeColumn = g.homeColumn;
    if (g.columnStarts.empty()) {
        s.columnStart[0] = g.labelColumn;
        for (int k = 1; k < ColumnStartSlots; ++k)
            s.columnStart[k] = static_cast<i16>(g.firstDataColumn + (k - 1) * g.columnWidth);
    } else {
        const int given =
            static_cast<int>(std::min<std::size_t>(g.columnStarts.size(), ColumnStartSlots));
        for (int k = 0; k < given; ++k) s.columnStart[k] = g.columnStarts[k];
        const int step =
            given >= 2 ? g.columnStarts[given - 1] - g.columnStarts[given - 2] : g.columnWidth;
        for (int k = given; k < ColumnStartSlots; ++k)
            s.columnStart[k] =
                static_cast<i16>(std::min(s.columnStart[k - 1] + step, plat::ScreenColumns));
    }
    s.lastRowShown = rowsShown(s.rowsPerScreen, s.lastGridRow);
    s.lastColumnShown = columnsShown(s.columnsPerScreen, s.lastGridColumn);
}

void setGridLayout(const GridLayout& g, bool keepWindow) {
    reapplyGridLayout(g);
    if (keepWindow) return;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

void applyGridLayout(const GridLayout& g) {
    reapplyGridLayout(g);
    ModuleSessionState& s = S();
    s.topRowIndex = 0;
    s.leftColumnIndex = 0;
    s.currentRow = g.startRow;
    s.currentColumn = g.startColumn;
}

WindowRedraw ScrollCopy::follow(int topRowIndex, int leftColumnIndex) {
    WindowRedraw redraw = WindowRedraw::Nothing;
    if (leftColumnIndex != left)
        redraw = WindowRedraw::LabelsAndAllRows;
    else if (topRowIndex == top + 1 || topRowIndex == top - 1)
        redraw = WindowRedraw::CursorRow;
    else if (topRowIndex != top)
        redraw = WindowRedraw::AllRows;
    top = static_cast<i16>(topRowIndex);
    left = static_cast<i16>(leftColumnIndex);
    return redraw;
}

int cursorRow() {
    // Header rows (row 0 and the rows above the grid) never scroll: the cell under a
    // header row is the header's own, also while the window is scrolled (the title edit
    // leaves the cursor on the home row without moving the window).
    const int windowRow = cint(S().currentRow);
    return windowRow <= 0 ? windowRow : S().topRowIndex + windowRow;
}
int cursorColumn() {
    return S().leftColumnIndex + cint(S().currentColumn);
}

void prepareNumberCell() {
    ModuleSessionState& s = S();
    s.legalKeys = "0123456789.";
    s.fieldMaximum = 9999999;
    s.fieldDecimals = 9;
}

void prepareNameCell() {
    S().legalKeys = S().allLegalCharacters;
}

float editNumberCell(float& value, i16 prompt, const std::string& picture) {
    i16 place = 1;
    std::string pic = picture;
    float key = 0;
    lib().EditNumberCell(value, place, prompt, pic, key);
    return key;
}

float editTextCell(std::string& text, i16 prompt, const std::string& picture, bool asTyped) {
    i16 typed = asTyped ? S().trueConstant : S().falseConstant;
    i16 place = 1;
    std::string pic = picture;
    float key = 0;
    lib().EditTextCell(text, typed, place, prompt, pic, key);
    return key;
}

float showLockedCell(std::string& text) {
    i16 place = 1, prompt = 2;
    float key = 0;
    lib().ShowLockedCell(text, place, prompt, key);
    return key;
}

namespace {
float editToggle(i16 place, TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                 bool& boxUsed, ToggleStart start) {
    std::string pic = picture;
    float key = start == ToggleStart::BoxAtOnce          ? toggle::OpenBoxAtOnce
                : start == ToggleStart::ReturnAfterSpace ? toggle::ReturnAfterSpace
                                                         : toggle::WaitForKeys;
    lib().ShowToggleMenu(choices, place, choice, prompt, pic, key);
    boxUsed = choice < 0;
    if (boxUsed) choice = static_cast<i16>(-choice);
    return key;
}
} // namespace

float editToggleCell(TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                     bool& boxUsed, ToggleStart start) {
    constexpr i16 FromCurrentCell = 1;
    return editToggle(FromCurrentCell, choices, choice, prompt, picture, boxUsed, start);
}

float editToggleCellAt(int screenRow, int screenColumn, TextArray& choices, i16& choice, i16 prompt,
                       const std::string& picture, bool& boxUsed, ToggleStart start) {
    constexpr i16 FromCellPosition = 0;
    S().cellScreenRow = static_cast<float>(screenRow);
    S().cellScreenColumn = static_cast<float>(screenColumn);
    return editToggle(FromCellPosition, choices, choice, prompt, picture, boxUsed, start);
}

void GridModel::drawWindowRows() {
    for (int r = 1; r <= S().lastRowShown; ++r) drawRow(r);
}

namespace {
void followWindow(GridModel& model, ScrollCopy& copy, bool wholeWindow) {
    ModuleSessionState& s = S();
    switch (copy.follow(s.topRowIndex, s.leftColumnIndex)) {
    case WindowRedraw::LabelsAndAllRows:
        model.drawColumnLabels();
        model.drawWindowRows();
        return;
    case WindowRedraw::CursorRow:
        // The command line scrolled the screen by one line; the row that came into view
        // is the one the cursor stands on.
        if (!wholeWindow) {
            model.drawRow(cint(s.currentRow));
            return;
        }
        [[fallthrough]];
    case WindowRedraw::AllRows: model.drawWindowRows(); return;
    case WindowRedraw::Nothing:
        if (wholeWindow) model.drawWindowRows();
        return;
    }
}
} // namespace

CommandOutcome runCellLoop(GridModel& model) {
    ModuleSessionState& s = S();
    model.setLayout(false);
    model.drawScreen();
    ScrollCopy copy{s.topRowIndex, s.leftColumnIndex};
    float k = 0;
    for (;;) {
        const int code = cint(k);
        k = 0;
        if (code == cell::Main || code == cell::Quit) {
            s.actionCode = static_cast<i16>(code);
            return CommandOutcome::Leave;
        }
        if (code >= cell::InsertRow && code <= cell::DeleteColumn) {
            model.insertDelete(static_cast<i16>(code));
            model.setLayout(true);
            model.drawScreen();
            copy = {s.topRowIndex, s.leftColumnIndex};
        }
        model.cellDefaults();
        if ((code >= cell::Help && code <= cell::Run) || code == cell::ModelCommand) {
            const CommandOutcome outcome = model.command(code);
            if (outcome != CommandOutcome::Continue) return outcome;
            copy = {s.topRowIndex, s.leftColumnIndex};
        }
        // -1: the window moved in a way a one-line scroll does not show; draw it whole.
        followWindow(model, copy, code == cell::Redraw);
        k = model.editCell(cursorRow(), cursorColumn());
    }
}

} // namespace xr::frame
