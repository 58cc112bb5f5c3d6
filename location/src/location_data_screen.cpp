// The location data screen: layout, drawing and the editing of one cell.
#include "location_data_screen.h"

#include <algorithm>

#include "xrframe/data_grid.h"
#include "xrrunlib/codes.h"

namespace location::screens {

namespace fr = xr::frame;

namespace {

constexpr int kColumnStartSlots = xr::frame::ColumnStartSlots;
// The label column, the weight column, and the step from one data column to the next.
constexpr int kLabelColumn = 2;
constexpr int kWeightColumn = 22;
constexpr int kWeightingStep = 8;
constexpr int kSitingStep = 12;
// The siting models' weight heading ("Weight/trips") starts left of its column.
constexpr int kSitingWeightHeadingShift = 5;
constexpr int kRowLabelWidth = 20;
constexpr int kLocationNameWidth = 8;
// Row 0 of the table holds nothing: the first data row is grid row 1, two screen rows below
// the data box's top border.
constexpr int kHeadingRowBelowBox = 2;

// Prompt slots.
constexpr i16 kRowNamePrompt = 25;
constexpr i16 kColumnNamePrompt = 26;
constexpr i16 kValuePrompt = 27;
constexpr i16 kWeightPrompt = 28;

int stepOf(const LocationSession& s) {
    return s.weighting() ? kWeightingStep : kSitingStep;
}

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

float lockedCell(const std::string& text) {
    std::string shown = text;
    return fr::showLockedCell(shown);
}

} // namespace

void setProblemLimits(const LocationSession& s) {
    xr::ModuleSessionState& st = S();
    st.maxRows = kMaxRows;
    st.minRows = kMinRows;
    // The row and column editor counts the weight column with the locations: six
    // locations are seven data columns, and at least one location stays.
    st.maxColumns = kMaxLocations + 1;
    st.minColumns = 2;
    st.columnsPerScreen = static_cast<i16>(s.dataColumns());
}

fr::SizeQuestion sizeQuestion(const LocationSession& s) {
    fr::SizeQuestion size;
    size.noun1 = rowNounOf(s.model);
    size.min1 = kMinRows;
    size.max1 = kMaxRows;
    size.value1 = std::max<i16>(S().rowCount, kMinRows);
    if (s.weighting()) {
        size.noun2 = "location";
        size.min2 = 1;
        size.max2 = kMaxLocations;
        size.value2 = s.locations;
    }
    return size;
}

int columnStartOf(int column) {
    if (column < 0 || column >= kColumnStartSlots) return kLabelColumn;
    return S().columnStart[column];
}

int windowRowToScreen(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

void setDataLayout(const LocationSession& s, bool keepCursor, bool compact) {
    xr::ModuleSessionState& st = S();
    const int n = s.rows();
    setProblemLimits(s);
    fr::GridLayout g;
    g.gridMode = 1;
    g.dataScreenKind = xr::datakind::Rows;
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow + kHeadingRowBelowBox);
    g.rowSpacing = compact ? 1.0f : fr::rowSpacingFor(n, st.boxRowOffset / 2 + 3);
    g.rowsPerScreen = fr::rowsPerScreenFor(10, st.boxRowOffset, 1.1);
    g.lastGridRow = static_cast<i16>(n);
    g.lastGridColumn = static_cast<i16>(s.dataColumns());
    g.columnsPerScreen = g.lastGridColumn;
    g.homeRow = s.weighting() ? 0 : 1;
    g.homeColumn = 0;
    g.columnStarts = {kLabelColumn, kWeightColumn, static_cast<i16>(kWeightColumn + stepOf(s))};
    fr::reapplyGridLayout(g);
    if (!keepCursor) {
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
        st.lastRowShown = fr::rowsShown(st.rowsPerScreen, st.lastGridRow);
    }
}

void setCellPrompts(const LocationSession& s) {
    auto& p = S().cellPrompt;
    p[kRowNamePrompt] = "1" + rowNounOf(s.model);
    if (s.weighting()) {
        p[kColumnNamePrompt] = "1location";
        p[kValuePrompt] = "3score for this location on this factor";
        p[kWeightPrompt] = "3weight for this factor";
    } else {
        p[kColumnNamePrompt] = "1coordinate";
        p[kValuePrompt] = "3coordinate (x or y) of the location - use minus for west or south";
        p[kWeightPrompt] = "3number or weight of shipments";
    }
}

void drawColumnHeadings(LocationSession& s) {
    mainColours();
    const int row = S().firstDataRow;
    printAt(row, 2, std::string(78, ' '));
    s.columnLabels[0] = s.rowLabels[0];
    printAt(row, columnStartOf(0), xr::trimmed(s.columnLabels[0]));
    const int weightColumn = columnStartOf(1) - (s.weighting() ? 0 : kSitingWeightHeadingShift);
    printAt(row, weightColumn,
            rightAligned(s.columnLabels[1], static_cast<std::size_t>(stepOf(s))));
    for (int c = 2; c <= s.dataColumns(); ++c)
        printAt(row, columnStartOf(c), rightAligned(s.columnLabels[c], kLocationNameWidth));
}

void drawDataRow(LocationSession& s, int windowRow) {
    const int row = S().topRowIndex + windowRow;
    const int screenRow = windowRowToScreen(windowRow);
    mainColours();
    printAt(screenRow, 2, std::string(78, ' '));
    if (row < 1 || row > s.rows()) return;
    printAt(screenRow, columnStartOf(0), rightAligned(s.rowLabels[row], kRowLabelWidth));
    for (int c = 1; c <= s.dataColumns(); ++c)
        numberAt(screenRow, columnStartOf(c), s.table(row, c), kNumberPicture);
}

void drawDataRows(LocationSession& s) {
    for (int r = 1; r <= S().lastRowShown; ++r) drawDataRow(s, r);
}

void drawDataScreen(LocationSession& s) {
    setDataLayout(s, true);
    fr::showDataFrame();
    fr::showSizeLine(sizeQuestion(s));
    drawColumnHeadings(s);
    drawDataRows(s);
}

void applyCellLimits(const LocationSession& s) {
    // Columns are inserted and deleted only from a location's or the weight's cells: from
    // the row labels a new column would push the weights out of column 1.
    S().dataScreenKind = s.weighting() && fr::cursorColumn() >= 1 ? xr::datakind::RowsAndColumns
                                                                  : xr::datakind::Rows;
}

float editLocationCell(LocationSession& s, int row, int column) {
    applyCellLimits(s);
    xr::ModuleSessionState& st = S();
    if (row == 0) {
        if (column == 0) return lockedCell(s.rowLabels[0]);
        if (column == 1) return lockedCell(s.columnLabels[1]);
        fr::prepareNameCell();
        return fr::editTextCell(s.columnLabels[column], kColumnNamePrompt,
                                textPicture(kLocationNameWidth));
    }
    if (column == 0) {
        fr::prepareNameCell();
        return fr::editTextCell(s.rowLabels[row], kRowNamePrompt, textPicture(kRowLabelWidth));
    }
    fr::prepareNumberCell();
    // Coordinates may lie west or south of the origin; weights and scores have no sign.
    if (!s.weighting() && (column == col::X || column == col::Y)) st.legalKeys += "-";
    return fr::editNumberCell(s.table(row, column),
                              column == col::Weight ? kWeightPrompt : kValuePrompt, kNumberPicture);
}

} // namespace location::screens
