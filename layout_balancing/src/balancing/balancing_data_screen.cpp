// The line-balancing data screen: the rule, demand-rate and cycle-time lines above the
// tasks, each task with its name, time and six predecessor cells.
#include <string>

#include "balancing/balancing_screen.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/row_writer.h"
#include "xrrunlib/screen_text.h"

namespace layout_balancing::balancing::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;
using xr::printAt;

namespace {

// Screen columns of the grid's columns 0 to 7: the task name, its time and the six predecessor
// cells. From column 14 on they are 9 apart, which leaves one blank after a cell of kCellWidth.
constexpr int kColumnStarts[] = {2, 14, 23, 32, 41, 50, 59, 68};
constexpr const char* kTimePicture = "####.##";
constexpr const char* kUnitsPicture = "#######";
constexpr int kCellWidth = 8;

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

// The empty text at index 0 makes a rule's number its index in the list, as the rules count from
// 1. The toggle cell depends on this, since its choice is cast straight to and from BalancingRule.
xr::TextArray ruleNames() {
    xr::TextArray names{""};
    for (i16 r = 1; r <= kRuleCount; ++r)
        names.emplace_back(RuleName(static_cast<BalancingRule>(r)));
    return names;
}

xr::TextArray unitNames() {
    xr::TextArray names{""};
    for (i16 u = 1; u <= kTimeUnitCount; ++u)
        names.emplace_back(TimeUnitName(static_cast<TimeUnit>(u)));
    return names;
}

// Besides returning the text, this stores kEmptyPredecessor in the session when the cell is blank.
// Drawing or printing a row can therefore change the session's data.
std::string predecessorText(BalancingSession& s, int row, int column) {
    std::string& text = s.predecessors(row, column);
    if (xr::trimmed(text).empty()) text = kEmptyPredecessor;
    return text;
}

} // namespace

// A column outside the grid falls back to screen column 2, so the array is not read beyond its
// ends.
int balancingColumnStart(int column) {
    return column >= 0 && column <= kLastColumn ? kColumnStarts[column] : 2;
}

int balancingScreenRow(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

void setBalancingPrompts() {
    // The indexes are the prompt numbers that the cell editors below pass: 4 to 6 for a task's
    // name, time and predecessors, 7 to 10 for the lines above the tasks. Renumbering one means
    // changing both places.
    auto& p = S().cellPrompt;
    p[4] = "1task";
    p[5] = "3time for this task";
    p[6] = "Enter a predecessor for this task";
    p[7] = "3cycle time to use - 0 means compute the cycle time";
    p[8] = "3demand rate ";
    p[9] = "4the rule used to balance";
    p[10] = "4the time unit";
}

// Fills in the grid's geometry from the number of tasks. The drawing functions take their screen
// rows from the shared session state, so the layout must be set before they run.
void setBalancingLayout(BalancingSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    const int n = s.tasks();
    st.columnsPerScreen = 8;
    st.minRows = 1;
    fr::GridLayout layout;
    layout.gridMode = 1;
    layout.dataScreenKind = xr::datakind::Nothing;
    // Rows are double spaced while the tasks are few. With a boxRowOffset of 8 the limit is 8 / 2
    // + 4 = 8, so 8 tasks are double spaced and 9 are single spaced.
    layout.rowSpacing = n > st.boxRowOffset / 2 + 4 ? 1.0f : 2.0f;
    // The space above the tasks grows with the spacing: 4 rows below the box top when single
    // spaced, 8 when double spaced.
    layout.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 4 * layout.rowSpacing);
    layout.rowsPerScreen = static_cast<i16>(st.boxRowOffset + 12);
    layout.columnsPerScreen = 8;
    layout.lastGridRow = static_cast<i16>(n);
    layout.lastGridColumn = kLastColumn;
    layout.homeRow = kRuleRow;
    layout.homeColumn = 0;
    layout.columnStarts.assign(std::begin(kColumnStarts), std::end(kColumnStarts));
    layout.startRow = kRuleRow;
    layout.startColumn = 1;
    if (keepCursor)
        fr::reapplyGridLayout(layout);
    else
        fr::applyGridLayout(layout);
}

// The values come from row 0 of the session's arrays, which belongs to no task: table(0, 0) is the
// cycle time, table(0, 1) the demand units and table(0, 3) the amount of time. Task rows start at
// 1.
void drawBalancingHeaders(BalancingSession& s) {
    mainColours();
    const int ruleRow = balancingScreenRow(kRuleRow);
    const int demandRow = balancingScreenRow(kDemandRow);
    const int cycleRow = balancingScreenRow(kCycleRow);
    // The lines are blanked first, so that no characters of a longer earlier text remain between
    // the new ones.
    for (int row : {ruleRow, demandRow, cycleRow}) printAt(row, 2, std::string(78, ' '));
    printAt(ruleRow, 2, "Rule");
    printAt(ruleRow, balancingColumnStart(1), xr::padded(std::string(RuleName(s.rule)), 30));
    printAt(demandRow, 2, "Demand rate");
    fr::numberAt(demandRow, balancingColumnStart(kDemandUnitsColumn), s.table(0, 1), kUnitsPicture);
    printAt(demandRow, balancingColumnStart(kUnitsPerColumn), s.predecessors(0, kUnitsPerColumn));
    fr::numberAt(demandRow, balancingColumnStart(kTimeAmountColumn), s.table(0, 3), kTimePicture);
    printAt(demandRow, balancingColumnStart(kDemandTimeUnitColumn),
            xr::padded(std::string(TimeUnitName(s.demandUnit)), 10));
    printAt(cycleRow, 2, "Cycle Time");
    fr::numberAt(cycleRow, balancingColumnStart(1), s.table(0, 0), kTimePicture);
}

void drawBalancingColumnLabels(BalancingSession& s) {
    mainColours();
    const int row = balancingScreenRow(0);
    printAt(row, 2, std::string(78, ' '));
    printAt(row, balancingColumnStart(0), s.columnLabels[0]);
    printAt(row, balancingColumnStart(1), s.columnLabels[1]);
    printAt(row, balancingColumnStart(2), s.columnLabels[2]);
}

// Turns a window row into a task number by adding the scroll offset: with topRowIndex 10, window
// row 2 shows task 12.
void drawBalancingRow(BalancingSession& s, int windowRow) {
    const int row = S().topRowIndex + windowRow;
    const int screenRow = balancingScreenRow(windowRow);
    mainColours();
    printAt(screenRow, 2, std::string(78, ' '));
    // The line has already been blanked, so a window row without a task clears whatever stood
    // there.
    if (row < 1 || row > s.tasks()) return;
    printAt(screenRow, balancingColumnStart(0),
            xr::padded(s.rowLabels[static_cast<std::size_t>(row)], kCellWidth));
    fr::numberAt(screenRow, balancingColumnStart(1), s.table(row, 1), kTimePicture);
    for (int c = 2; c <= kLastColumn; ++c)
        printAt(screenRow, balancingColumnStart(c),
                xr::rightAligned(predecessorText(s, row, c), kCellWidth));
}

// The layout comes first because the lines below use the row positions and the count of visible
// rows it sets. It keeps the cursor, as this also redraws the screen in the middle of an edit.
void drawBalancingScreen(BalancingSession& s) {
    setBalancingLayout(s, true);
    fr::showDataFrame();
    fr::SizeQuestion size;
    size.noun1 = "task";
    size.min1 = 1;
    size.max1 = S().maxRows;
    size.value1 = static_cast<i16>(s.tasks());
    fr::showSizeLine(size);
    drawBalancingHeaders(s);
    drawBalancingColumnLabels(s);
    for (int r = 1; r <= S().lastRowShown; ++r) drawBalancingRow(s, r);
}

// Narrows the grid to the cells the cursor's row really has: the rule and cycle time rows end at
// column 1, the demand row at its time unit, the others at the last predecessor. It has to run
// again whenever the cursor may have changed rows, which editBalancingCell ensures by calling it
// first.
void applyBalancingCellLimits(BalancingSession& s) {
    xr::ModuleSessionState& st = S();
    const int row = fr::cursorRow();
    int last = kLastColumn;
    if (row == kRuleRow || row == kCycleRow) last = 1;
    if (row == kDemandRow) last = kDemandTimeUnitColumn;
    st.lastGridColumn = static_cast<i16>(last);
    st.lastColumnShown = fr::columnsShown(st.columnsPerScreen, st.lastGridColumn);
    st.dataScreenKind = row >= 1 && row <= s.tasks() ? xr::datakind::Rows : xr::datakind::Nothing;
    // The stored cursor column is relative to the leftmost column shown, hence the subtraction.
    // Coming from column 5 to the rule row with nothing scrolled sideways gives column 1.
    if (fr::cursorColumn() > last) st.currentColumn = static_cast<float>(last - st.leftColumnIndex);
}

namespace {

float lockedCell(const std::string& text) {
    // The call gets a copy, so the caller's text, which may be built from a literal, stays as it
    // was.
    std::string shown = text;
    return fr::showLockedCell(shown);
}

// A toggle cell; `openMenu` opens its menu at once.
float toggleCell(xr::TextArray choices, i16& choice, i16 prompt, int width, bool openMenu,
                 bool& boxUsed) {
    return fr::editToggleCell(choices, choice, prompt,
                              xr::textPicture(static_cast<std::size_t>(width)), boxUsed,
                              openMenu ? fr::ToggleStart::BoxAtOnce : fr::ToggleStart::Keys);
}

float numberCell(float& value, i16 prompt, const char* picture, float maximum) {
    fr::prepareNumberCell();
    // Length and maximum are set after the general preparation, so these values are the ones in
    // force when the edit starts.
    S().fieldLength = 7;
    S().fieldMaximum = maximum;
    return fr::editNumberCell(value, prompt, picture);
}

// Edits the cell under the cursor in row 0 or above and returns the key that ended the edit.
// Number and locked cells return at once; the toggle cells go on to the end, where a box they
// opened is cleaned up.
float editHeader(BalancingSession& s, int row, int column) {
    bool boxUsed = false;
    float key = 0;
    if (row == kRuleRow && column == 1) {
        // The toggle works on a plain number, so the choice is copied out of the enum and written
        // back after the edit.
        i16 choice = static_cast<i16>(s.rule);
        // The rule menu opens by itself only on the first visit to this cell in a session; the
        // flag set below makes later visits wait for a key.
        key = toggleCell(ruleNames(), choice, 9, 30, !s.ruleMenuShown, boxUsed);
        s.ruleMenuShown = true;
        s.rule = static_cast<BalancingRule>(choice);
    } else if (row == kDemandRow && column == kDemandUnitsColumn) {
        return numberCell(s.table(0, 1), 8, kUnitsPicture, 100000000.0f);
    } else if (row == kDemandRow && column == kTimeAmountColumn) {
        return numberCell(s.table(0, 3), 8, kTimePicture, 9999999.0f);
    } else if (row == kDemandRow && column == kDemandTimeUnitColumn) {
        i16 choice = static_cast<i16>(s.demandUnit);
        key = toggleCell(unitNames(), choice, 10, 10, false, boxUsed);
        s.demandUnit = static_cast<TimeUnit>(choice);
    } else if (row == kCycleRow && column == 1) {
        return numberCell(s.table(0, 0), 7, kTimePicture, 9999999.0f);
    } else if (row == 0 && column <= 1) {
        i16 choice = static_cast<i16>(s.taskUnit);
        key = toggleCell(unitNames(), choice, 10, 10, false, boxUsed);
        s.taskUnit = static_cast<TimeUnit>(choice);
        // The unit's name is also the heading of the time column, so the label is replaced and its
        // line redrawn as soon as the choice is made.
        s.columnLabels[1] = std::string(TimeUnitName(s.taskUnit));
        drawBalancingColumnLabels(s);
    } else if (row == kDemandRow && column == kUnitsPerColumn) {
        return lockedCell(s.predecessors(0, kUnitsPerColumn));
    } else if (column == 0) {
        return lockedCell(row == kRuleRow     ? "Rule"
                          : row == kDemandRow ? "Demand rate"
                                              : "Cycle Time");
    } else {
        return lockedCell(s.columnLabels[2]);
    }
    // The box covers part of the data, so the whole screen is drawn again before the key is handed
    // back.
    if (boxUsed) drawBalancingScreen(s);
    return key;
}

} // namespace

// Limits the columns first, then chooses the editor by the cursor's row and column. That step may
// move the cursor's column, so the column must be read after it.
float editBalancingCell(BalancingSession& s) {
    applyBalancingCellLimits(s);
    const int row = fr::cursorRow();
    const int column = fr::cursorColumn();
    if (row <= 0) return editHeader(s, row, column);
    if (column == 0) {
        fr::prepareNameCell();
        return fr::editTextCell(s.rowLabels[static_cast<std::size_t>(row)], 4,
                                xr::textPicture(kCellWidth));
    }
    if (column == 1) {
        fr::prepareNumberCell();
        // Seven characters is the full width of the time picture.
        S().fieldLength = 7;
        return fr::editNumberCell(s.table(row, 1), 5, kTimePicture);
    }
    fr::prepareNameCell();
    S().fieldLength = kCellWidth;
    const float key = fr::editTextCell(s.predecessors(row, column), 6, xr::textPicture(kCellWidth));
    // The cell is shown right-aligned, "--" when empty, where it now stands (the key may
    // have scrolled the window).
    const int windowRow = row - S().topRowIndex;
    // If the key scrolled the task out of the window there is nothing to redraw; drawing anyway
    // would overwrite another line.
    if (windowRow >= 1 && windowRow <= S().lastRowShown) {
        mainColours();
        printAt(balancingScreenRow(windowRow), balancingColumnStart(column),
                xr::rightAligned(predecessorText(s, row, column), kCellWidth));
    }
    return key;
}

// When all tasks fit on the screen a plain print request is enough. Otherwise the report goes
// through the tasks by number, so it includes those scrolled out of view.
void printBalancingData(BalancingSession& s) {
    const int n = s.tasks();
    if (n <= S().lastRowShown) {
        fr::printRequest(0, 0, 0);
        return;
    }
    fr::printReport(S().firstDataRow, n, [&](fr::RowWriter& w, int row) {
        w.text(balancingColumnStart(0),
               xr::padded(s.rowLabels[static_cast<std::size_t>(row)], kCellWidth));
        w.number(balancingColumnStart(1), s.table(row, 1), kTimePicture);
        for (int c = 2; c <= kLastColumn; ++c)
            w.text(balancingColumnStart(c), xr::padded(predecessorText(s, row, c), kCellWidth));
    });
}

} // namespace layout_balancing::balancing::screens
