// The lot-sizing data screen: the method, the costs and the initial inventory above the
// grid of period demands (and, for a user-defined plan, production amounts).
#include <algorithm>

#include "lotsizing/lot_sizing_screens.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/codes.h"
#include "xrrunlib/screen_text.h"

namespace lot_sizing::screens {

namespace fr = xr::frame;
using fr::S;
using xr::padded;
using xr::printAt;

namespace {

// Starts of the six columns; from the second on they lie 12 apart, and setLotSizingLayout carries
// that step on for the remaining slots.
constexpr int kColumnStarts[] = {2, 11, 23, 35, 47, 59};
constexpr int kColumnStartSlots = xr::frame::ColumnStartSlots;
// Columns 0..5 of the screen: the label, demand and production, and the result columns.
constexpr i16 kColumnsPerScreen = 6;
constexpr int kLabelWidth = 10;
constexpr int kMethodWidth = 30;
const char* const kAmountPicture = "######";
const char* const kCostPicture = "####.##";
const char* const kInventoryPicture = "#######";
const char* const kDigits = "0123456789";

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

const char* scalarLabel(int row) {
    switch (row) {
    case kHoldingRow: return "Holding cost";
    case kSetupRow: return "Setup cost";
    case kInventoryRow: return "Initial inventory";
    default: return "";
    }
}

// The window rows are negative and can't index the table, so they are mapped here. Any other row
// falls to the initial inventory, so callers pass one of the three scalar rows.
int scalarTableRow(int windowRow) {
    switch (windowRow) {
    case kHoldingRow: return lot_cell::HoldingCostRow;
    case kSetupRow: return lot_cell::SetupCostRow;
    default: return lot_cell::InitialInventoryRow;
    }
}

const char* scalarPicture(int row) {
    return row == kInventoryRow ? kInventoryPicture : kCostPicture;
}

// Blanks each row from screen column 2 through 79 before writing, so a shorter method name or
// number leaves nothing of the former text behind.
void drawHeaderRows(LotSizingSession& s) {
    mainColours();
    const int methodRow = screenRowOfWindowRow(kMethodRow);
    printAt(methodRow, 2, std::string(78, ' '));
    printAt(methodRow, kColumnStarts[0], "METHOD->");
    printAt(methodRow, kColumnStarts[1],
            padded(std::string(LotSizingMethodName(static_cast<LotSizingMethod>(s.method))),
                   kMethodWidth));
    for (const int row : {kHoldingRow, kSetupRow, kInventoryRow}) {
        const int screenRow = screenRowOfWindowRow(row);
        printAt(screenRow, 2, std::string(78, ' '));
        printAt(screenRow, kColumnStarts[0], scalarLabel(row));
        fr::numberAt(screenRow, kColumnStarts[kScalarColumn], s.scalar(scalarTableRow(row)),
                     scalarPicture(row));
    }
}

float lockedCell(const std::string& text) {
    std::string shown = text.empty() ? std::string(8, ' ') : text;
    return fr::showLockedCell(shown);
}

// The edit call takes its legal keys, maximum and decimals from the shared state. All three are
// set on each call, so no limit of the cell edited before carries over.
float editNumber(float& value, i16 promptSlot, const char* picture, float largest, i16 decimals,
                 const std::string& keys) {
    S().legalKeys = keys;
    S().fieldMaximum = largest;
    S().fieldDecimals = decimals;
    return fr::editNumberCell(value, promptSlot, picture);
}

// Stores the chosen method in the session, redraws if needed and returns the key that ended the
// edit, for the cell loop to act on.
float editMethod(LotSizingSession& s) {
    xr::TextArray names = methodNames();
    i16 choice = s.method;
    bool boxUsed = false;
    const bool openAtOnce = s.openMethodBox;
    // Cleared before the edit, so the box opens by itself once; later arrivals at the cell start
    // with the keys.
    s.openMethodBox = false;
    const float key =
        fr::editToggleCell(names, choice, prompt::Method, xr::textPicture(kMethodWidth), boxUsed,
                           openAtOnce ? fr::ToggleStart::BoxAtOnce : fr::ToggleStart::Keys);
    const bool changed = choice != s.method;
    s.method = choice;
    // A used box needs the redraw even when the choice stayed the same.
    if (boxUsed) {
        // The box covered the lower part of the screen; the holding cost comes next.
        S().currentRow = kHoldingRow;
        S().currentColumn = kScalarColumn;
        drawLotSizingScreen(s);
    } else if (changed) {
        // The whole screen is redrawn because a change to or from the user-defined method adds or
        // removes the production column and moves the last grid column.
        drawLotSizingScreen(s);
    }
    return key;
}

// The method row is tested first; after it, a row above the headings with the scalar column can be
// one of the three scalars. What remains is text, shown as a locked cell.
float editHeader(LotSizingSession& s, int row, int column) {
    if (row == kMethodRow) return editMethod(s);
    if (row < kHeadingRow && column == kScalarColumn) {
        float& value = s.scalar(scalarTableRow(row));
        if (row == kInventoryRow)
            return editNumber(value, prompt::InitialInventory, kInventoryPicture,
                              static_cast<float>(kLargestScalar), 0, kDigits);
        // Costs take a decimal point and two decimals, while the inventory above takes whole
        // numbers.
        return editNumber(value, row == kHoldingRow ? prompt::HoldingCost : prompt::SetupCost,
                          kCostPicture, static_cast<float>(kLargestScalar), 2,
                          std::string(kDigits) + ".");
    }
    if (row == kHeadingRow) {
        // The production heading stands only over a user-defined plan's column.
        const bool shown = column != lot_cell::ProductionColumn || s.userDefined();
        return lockedCell(shown ? s.columnLabels[static_cast<std::size_t>(column)] : "");
    }
    return lockedCell(column == 0 ? scalarLabel(row) : "");
}

// Expects a row from 1 to the number of periods, since it indexes the labels and the table
// directly. The production cell can be edited under a user-defined plan; otherwise it is a blank
// locked cell.
float editPeriod(LotSizingSession& s, int row, int column) {
    if (column == 0) {
        fr::prepareNameCell();
        return fr::editTextCell(s.rowLabels[static_cast<std::size_t>(row)], prompt::Period,
                                xr::textPicture(kLabelWidth), true);
    }
    if (column == lot_cell::DemandColumn)
        return editNumber(s.table(row, lot_cell::DemandColumn), prompt::Demand, kAmountPicture,
                          static_cast<float>(kLargestAmount), 0, kDigits);
    if (column == lot_cell::ProductionColumn && s.userDefined())
        return editNumber(s.table(row, lot_cell::ProductionColumn), prompt::Production,
                          kAmountPicture, static_cast<float>(kLargestAmount), 0, kDigits);
    return lockedCell("");
}

} // namespace

// Reads the first data row and the spacing from the shared state, so the layout must be set before
// anything is drawn.
int screenRowOfWindowRow(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

// The editing functions pass a slot number, not the text, so these must be set before the first
// cell is edited. Slot 10 is not written here.
void setCellPrompts() {
    auto& p = S().cellPrompt;
    p[prompt::Period] = "1period";
    p[prompt::Demand] = "3demand for this period";
    p[prompt::Production] = "3production amount for this period";
    p[prompt::HoldingCost] = "3cost per unit of holding inventory at end of period";
    p[prompt::SetupCost] = "3setup cost per order";
    p[prompt::InitialInventory] = "3initial inventory at beginning of problem";
    p[prompt::Method] = "4method";
}

void setLotSizingLayout(LotSizingSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    st.maxRows = kMaxPeriods;
    st.minRows = 1;
    st.maxColumns = kFileColumns;
    st.minColumns = kFileColumns;
    fr::GridLayout g;
    // What Ins and Del may do and the Enter direction follow the cell.
    g.dataScreenKind = st.dataScreenKind;
    g.gridOptionFlag = st.gridOptionFlag;
    // The headings stand on firstDataRow, which leaves four rows under the box top for the method
    // and the scalars. With the box top at 3 and 25 screen lines, firstDataRow is 8 and 25 - 4 - 8
    // = 13 periods fit, the last on row 21; the shortage warning goes on row 22.
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 5);
    g.rowSpacing = 1;
    // The period rows that fit above the line of the shortage warning.
    g.rowsPerScreen = static_cast<i16>(std::max(1, st.screenLines - 4 - g.firstDataRow));
    g.columnsPerScreen = kColumnsPerScreen;
    g.homeRow = kMethodRow;
    g.homeColumn = 0;
    g.lastGridRow = s.periods();
    g.lastGridColumn = static_cast<i16>(s.userDefined() ? 2 : 1);
    // Slots past the sixth go on by 12 but stop at screen column 79: slot 6 gives 71, slot 7 would
    // give 83 and becomes 79.
    for (int k = 0; k < kColumnStartSlots; ++k)
        g.columnStarts.push_back(
            static_cast<i16>(k < 6 ? kColumnStarts[k] : std::min(59 + 12 * (k - 5), 79)));
    fr::setGridLayout(g, keepCursor);
}

// Runs before each cell edit, because the reachable columns depend on the row. The header rows
// reach column 2, where the scalars stand, even when the plan has no production column.
void applyCellLimits(LotSizingSession& s) {
    xr::ModuleSessionState& st = S();
    const int row = fr::cursorRow();
    st.lastGridColumn = row <= kHeadingRow || s.userDefined() ? 2 : 1;
    st.lastColumnShown = fr::columnsShown(st.columnsPerScreen, st.lastGridColumn);
    // Rows can be inserted or deleted from the first period row down, not in the header.
    st.dataScreenKind = row >= 1 ? xr::datakind::Rows : xr::datakind::Nothing;
    st.gridOptionFlag = 0;
    // The method and the scalars are the only cells of their rows (the labels beside them
    // are text of the screen).
    if (row == kMethodRow) st.currentColumn = 1;
    if (row > kMethodRow && row < kHeadingRow) st.currentColumn = kScalarColumn;
    // Moving down from column 2 to a period row without a user-defined plan puts the cursor in
    // column 1. currentColumn counts from the left edge of the window, so the scroll offset is
    // taken off.
    if (fr::cursorColumn() > st.lastGridColumn)
        st.currentColumn = static_cast<float>(st.lastGridColumn - st.leftColumnIndex);
}

// The row is blanked first, so the production heading disappears when the method is no longer
// user-defined.
void drawColumnHeadings(LotSizingSession& s) {
    mainColours();
    const int row = S().firstDataRow;
    printAt(row, 2, std::string(78, ' '));
    printAt(row, kColumnStarts[0], s.columnLabels[0]);
    printAt(row, kColumnStarts[1], s.columnLabels[1]);
    if (s.userDefined()) printAt(row, kColumnStarts[2], s.columnLabels[2]);
}

// With topRowIndex 5, window row 3 shows period 8. The line is blanked before the range test, so
// rows beyond the last period are wiped after a deletion.
void drawPeriodRow(LotSizingSession& s, int windowRow) {
    const int row = S().topRowIndex + windowRow;
    const int screenRow = screenRowOfWindowRow(windowRow);
    mainColours();
    printAt(screenRow, 2, std::string(78, ' '));
    if (row < 1 || row > s.periods()) return;
    printAt(screenRow, kColumnStarts[0], padded(s.rowLabels[static_cast<std::size_t>(row)], 9));
    fr::numberAt(screenRow, kColumnStarts[1], s.table(row, lot_cell::DemandColumn), kAmountPicture);
    if (s.userDefined())
        fr::numberAt(screenRow, kColumnStarts[2], s.table(row, lot_cell::ProductionColumn),
                     kAmountPicture);
}

// The layout comes first: the row positions and lastRowShown used below depend on it.
void drawLotSizingScreen(LotSizingSession& s) {
    setLotSizingLayout(s, true);
    fr::showDataFrame();
    drawHeaderRows(s);
    drawColumnHeadings(s);
    for (int r = 1; r <= S().lastRowShown; ++r) drawPeriodRow(s, r);
}

float editLotSizingCell(LotSizingSession& s) {
    applyCellLimits(s);
    // Read after applyCellLimits, which may have moved the cursor to another column.
    const int row = fr::cursorRow();
    const int column = fr::cursorColumn();
    if (row <= kHeadingRow) return editHeader(s, row, column);
    return editPeriod(s, row, column);
}

} // namespace lot_sizing::screens
