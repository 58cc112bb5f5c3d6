// The materials-planning data screen: one line per component occurrence with its level,
// lead time, number per parent, stock and lot size, and the period columns, scrolled
// sideways past 14 columns.
#include <algorithm>

#include "mrp/mrp_screens.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/codes.h"
#include "xrrunlib/screen_text.h"

namespace mrp::screens {

namespace fr = xr::frame;
using fr::S;
using xr::padded;
using xr::printAt;

namespace {

constexpr int kColumnStartSlots = xr::frame::ColumnStartSlots;
constexpr int kColumnGap = 5;
constexpr i16 kColumnsPerScreen = 14;
constexpr int kNameWidth = 4;
const char* const kCellPicture = "####";

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

// The grid column shown in window column k (1..14); column 0 is always the names.
int gridColumnOf(int windowColumn) {
    return S().leftColumnIndex + windowColumn;
}

// The upper heading line over a column.
const char* upperHeading(int column) {
    switch (column) {
    case bom_column::LeadTime: return " Lead";
    case bom_column::OnHand: return "Onhand";
    case bom_column::LotSize: return " Lot";
    default: return "";
    }
}

i16 promptOf(int line, int column) {
    switch (column) {
    case bom_column::Level: return prompt::Level;
    case bom_column::LeadTime: return prompt::LeadTime;
    case bom_column::NumberPer: return prompt::NumberPer;
    case bom_column::OnHand: return prompt::OnHand;
    case bom_column::LotSize: return prompt::LotSize;
    default: return line == 1 ? prompt::EndItemPeriod : prompt::ReceiptPeriod;
    }
}

} // namespace

void setCellPrompts() {
    auto& p = S().cellPrompt;
    p[prompt::Name] = "3label/name/id number for this component";
    p[prompt::Level] = "3level (of indenture) for this item - DO NOT low level code";
    p[prompt::LeadTime] = "3lead time for this component";
    p[prompt::NumberPer] = "3number of components per parent component";
    p[prompt::OnHand] = "3init inventory for item-Enter only 1 time even if item appears twice";
    p[prompt::LotSize] = "3Lot size (0 or 1 = lot for lot)";
    p[prompt::EndItemPeriod] = "3demand (if level 0 item) or scheduled receipts (if level>0)";
    p[prompt::ReceiptPeriod] = "3scheduled receipts for this item (if level=0 enter demand)";
}

void setMrpLayout(MrpSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    const int n = s.lines();
    st.maxColumns = kMostDataColumns;
    st.minColumns = kFewestDataColumns;
    st.minRows = 1;
    fr::GridLayout g;
    // What Ins and Del may do and the Enter direction follow the cell.
    g.dataScreenKind = st.dataScreenKind;
    g.gridOptionFlag = st.gridOptionFlag;
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 2);
    g.rowSpacing = n <= st.boxRowOffset + 7 ? 2.0f : 1.0f;
    g.rowsPerScreen = static_cast<i16>(st.boxRowOffset + 14);
    g.columnsPerScreen = kColumnsPerScreen;
    g.homeRow = 1;
    g.homeColumn = 0;
    g.lastGridRow = static_cast<i16>(n);
    g.lastGridColumn = s.dataColumns();
    for (int k = 0; k < kColumnStartSlots; ++k)
        g.columnStarts.push_back(static_cast<i16>(std::min(2 + kColumnGap * k, 79)));
    fr::setGridLayout(g, keepCursor);
}

void applyCellLimits(MrpSession& s) {
    xr::ModuleSessionState& st = S();
    st.lastGridColumn = s.dataColumns();
    st.lastColumnShown = fr::columnsShown(st.columnsPerScreen, st.lastGridColumn);
    // Columns are inserted and deleted from the lot sizes on (a new column after the lot
    // sizes is a new first period); rows anywhere.
    st.dataScreenKind = fr::cursorColumn() >= bom_column::LotSize ? xr::datakind::RowsAndColumns
                                                                  : xr::datakind::Rows;
    st.gridOptionFlag = 0;
}

void drawColumnHeadings(MrpSession& s) {
    xr::ModuleSessionState& st = S();
    mainColours();
    const int row = st.firstDataRow;
    printAt(row - 1, 2, std::string(78, ' '));
    printAt(row, 2, std::string(78, ' '));
    printAt(row, st.columnStart[0], s.columnLabels[0]);
    for (int k = 1; k <= st.lastColumnShown; ++k) {
        const int c = gridColumnOf(k);
        printAt(row, st.columnStart[k], s.columnLabels[static_cast<std::size_t>(c)]);
        // "Onhand" is one wider than its column: it starts a column early, as " Lot" follows.
        const char* upper = upperHeading(c);
        if (*upper != '\0')
            printAt(row - 1, st.columnStart[k] - (c == bom_column::OnHand ? 1 : 0), upper);
    }
}

void drawBomRow(MrpSession& s, int windowRow) {
    xr::ModuleSessionState& st = S();
    const int line = st.topRowIndex + windowRow;
    const int screenRow = fr::screenRowOf(st.firstDataRow, st.rowSpacing, windowRow);
    mainColours();
    printAt(screenRow, 2, std::string(78, ' '));
    if (line < 1 || line > s.lines()) return;
    printAt(screenRow, st.columnStart[0],
            padded(s.names[static_cast<std::size_t>(line)], kNameWidth));
    for (int k = 1; k <= st.lastColumnShown; ++k) {
        const int c = gridColumnOf(k);
        fr::numberAt(screenRow, st.columnStart[k], s.table(line, c), kCellPicture);
    }
}

void drawMrpScreen(MrpSession& s) {
    setMrpLayout(s, true);
    fr::showDataFrame();
    drawColumnHeadings(s);
    for (int r = 1; r <= S().lastRowShown; ++r) drawBomRow(s, r);
}

float editMrpCell(MrpSession& s) {
    applyCellLimits(s);
    const int line = fr::cursorRow();
    const int column = fr::cursorColumn();
    if (column == bom_column::Item) {
        fr::prepareNameCell();
        return fr::editTextCell(s.names[static_cast<std::size_t>(line)], prompt::Name,
                                xr::textPicture(kNameWidth), true);
    }
    if (line == 1 && column == bom_column::NumberPer) {
        // The end item of line 1 is one per itself.
        s.table(1, bom_column::NumberPer) = 1.0f;
        // Shown in the cell's width, as the other numbers of the row stand.
        std::string one = "    1";
        return fr::showLockedCell(one);
    }
    xr::ModuleSessionState& st = S();
    st.legalKeys = "0123456789";
    st.fieldMaximum = kLargestCell;
    st.fieldDecimals = 0;
    return fr::editNumberCell(s.table(line, column), promptOf(line, column), kCellPicture);
}

void placeCursorOn(MrpSession& s, int line, int column) {
    xr::ModuleSessionState& st = S();
    setMrpLayout(s, true);
    const int rows = st.lastRowShown;
    st.topRowIndex = static_cast<i16>(line > rows ? line - rows : 0);
    st.currentRow = static_cast<float>(line - st.topRowIndex);
    st.leftColumnIndex =
        static_cast<i16>(column > kColumnsPerScreen ? column - kColumnsPerScreen : 0);
    st.currentColumn = static_cast<float>(column - st.leftColumnIndex);
}

} // namespace mrp::screens
