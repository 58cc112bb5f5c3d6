// The process layout data screen: the flow matrix with the FIXROOM column above the
// distance matrix, the heading rows between them, and the editing of one cell.
#include <string>

#include "layout_session.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/screen_text.h"

namespace layout_balancing::layout::screens {

namespace fr = xr::frame;
using fr::S;
using xr::printAt;

namespace {

constexpr const char* kValuePicture = "#####";
constexpr int kNameWidth = 6;
constexpr int kNameLength = 10;
// Indexed by the numeric value of the session's symmetry, so the order must follow that enum.
const char* const kSymmetryTexts[] = {"", "symmetric distances", "not symmetric distances"};

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

} // namespace

// Splits the one table into its two matrices, flows from rows 1 to n and distances from the rows
// DistanceRow gives. Everything keeps its numbering from 1.
LayoutProblem LayoutSession::problem() const {
    const int n = departments();
    LayoutProblem p = LayoutProblem::WithDefaults(n);
    for (int a = 1; a <= n; ++a) {
        const auto ua = static_cast<std::size_t>(a);
        p.departmentNames[ua] = rowLabels[ua];
        p.roomNames[ua] = columnLabels[ua];
        // The FIXROOM texts share the row labels with the department names: with 5 departments,
        // the one of department 2 is entry 7.
        p.fixedRooms[ua] = rowLabels[static_cast<std::size_t>(n + a)];
        for (int b = 1; b <= n; ++b) {
            p.flow[ua][static_cast<std::size_t>(b)] = table(a, b);
            p.distance[ua][static_cast<std::size_t>(b)] = table(DistanceRow(n, a), b);
        }
    }
    return p;
}

void dimensionLayout(LayoutSession& s) {
    s.table.redim(kTableBound, kTableBound);
    s.rowLabels.assign(kTableBound + 1, std::string());
    s.columnLabels.assign(kTableBound + 1, std::string());
}

void fillDefaultLabels(LayoutSession& s) {
    const int n = s.departments();
    s.rowLabels[0] = "Flow matrix";
    s.columnLabels[0] = "Distance Matrix";
    for (int d = 1; d <= n; ++d) {
        s.rowLabels[static_cast<std::size_t>(d)] = DefaultDepartmentName(d);
        s.columnLabels[static_cast<std::size_t>(d)] = DefaultRoomName(d);
        s.fixedRoom(d) = kNotFixedEntry;
    }
}

// Columns are 8 apart: 0 starts at 2, 1 at 10, 8 at 66. Column 9 would start at 74, but is set to
// 73 so that the 7 characters of FIXROOM end at 79, where the blanked part of a row ends too.
int layoutColumnStart(int column) {
    return column >= 9 ? 73 : 2 + 8 * column;
}

int layoutScreenRow(int row) {
    return S().firstDataRow + row;
}

void setLayoutPrompts() {
    auto& p = S().cellPrompt;
    p[16] = "1department";
    p[17] = "1room";
    p[19] = "3flow from department to department";
    p[20] = "3distance from room to room";
    p[21] = "Enter the name for the room in which this department should be placed";
}

// Sets the grid from the number of departments. Drawing depends on it, because layoutScreenRow
// adds the firstDataRow set here.
void setLayoutGrid(LayoutSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    const int n = s.departments();
    st.minRows = kMinDepartments;
    st.maxRows = kMaxDepartments;
    st.dataBoxTopRow = n > kLargeLayout ? 3 : 4;
    fr::GridLayout layout;
    layout.gridMode = 12345;
    layout.dataScreenKind = xr::datakind::Nothing;
    // Larger layouts start higher to make room: the row is 6 up to kLargeLayout departments and 5
    // above it, less one more at the maximum.
    layout.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 2 - (n == kMaxDepartments ? 1 : 0));
    layout.rowSpacing = 1;
    layout.lastGridRow = static_cast<i16>(LastGridRow(n));
    layout.rowsPerScreen = layout.lastGridRow;
    // The last column depends on the row, since flow rows have the FIXROOM cell and distance rows
    // do not. Without a kept cursor the grid starts on row 1, so that row decides.
    const int row = keepCursor ? fr::cursorRow() : 1;
    layout.lastGridColumn = static_cast<i16>(LastGridColumn(n, row));
    layout.columnsPerScreen = static_cast<i16>(n + 1);
    layout.homeRow = 1;
    layout.homeColumn = 0;
    for (int k = 0; k <= 9; ++k)
        layout.columnStarts.push_back(static_cast<i16>(layoutColumnStart(k)));
    layout.startRow = 1;
    layout.startColumn = 1;
    if (keepCursor)
        fr::reapplyGridLayout(layout);
    else
        fr::applyGridLayout(layout);
}

namespace {

void drawHeadings(LayoutSession& s) {
    const int n = s.departments();
    mainColours();
    const int flowHeading = layoutScreenRow(0);
    const int distanceHeading = layoutScreenRow(DistanceRow(n, 0));
    printAt(flowHeading, 2, std::string(78, ' '));
    // Blanks the rows between the matrices, so that a longer name or title drawn before leaves
    // nothing behind.
    for (int row = n + 1; row < DistanceRow(n, 1); ++row)
        printAt(layoutScreenRow(row), 2, std::string(78, ' '));
    // A large layout has no separate title lines, so the short titles go into the name column of
    // the heading rows themselves.
    if (n > kLargeLayout) {
        printAt(flowHeading, 2, "FLOWS");
        printAt(distanceHeading, 2, "DISTANCES");
    } else {
        // Centres the titles over the matrix columns: for 4 departments this is column 2, at
        // screen position 18.
        const int middle = layoutColumnStart(xr::cint(n / 2.0));
        printAt(flowHeading - 1, middle, s.rowLabels[0]);
        printAt(layoutScreenRow(n + 1), middle, s.columnLabels[0]);
    }
    // The flow columns are headed by the department names and the distance columns by the room
    // names, the same labels that stand at the left of the rows.
    for (int d = 1; d <= n; ++d) {
        printAt(flowHeading, layoutColumnStart(d),
                xr::rightAligned(s.rowLabels[static_cast<std::size_t>(d)], kNameWidth));
        printAt(distanceHeading, layoutColumnStart(d),
                xr::rightAligned(s.columnLabels[static_cast<std::size_t>(d)], kNameWidth));
    }
    printAt(flowHeading, layoutColumnStart(n + 1), "FIXROOM");
}

} // namespace

void drawLayoutRows(LayoutSession& s) {
    const int n = s.departments();
    mainColours();
    for (int d = 1; d <= n; ++d) {
        const int row = layoutScreenRow(d);
        printAt(row, 2, std::string(78, ' '));
        printAt(row, 2, xr::padded(s.rowLabels[static_cast<std::size_t>(d)], kNameWidth));
        for (int e = 1; e <= n; ++e)
            fr::numberAt(row, layoutColumnStart(e), s.table(d, e), kValuePicture);
        printAt(row, layoutColumnStart(n + 1), xr::padded(s.fixedRoom(d), 7));
    }
    for (int r = 1; r <= n; ++r) {
        const int gridRow = DistanceRow(n, r);
        const int row = layoutScreenRow(gridRow);
        printAt(row, 2, std::string(78, ' '));
        printAt(row, 2, xr::padded(s.columnLabels[static_cast<std::size_t>(r)], kNameWidth));
        for (int c = 1; c <= n; ++c)
            fr::numberAt(row, layoutColumnStart(c), s.table(gridRow, c), kValuePicture);
    }
}

void drawLayoutScreen(LayoutSession& s) {
    // Comes before any drawing, which takes its screen rows from the grid; the cursor stays where
    // it was.
    setLayoutGrid(s, true);
    fr::showDataFrame();
    fr::SizeQuestion size;
    size.noun1 = "department";
    size.min1 = kMinDepartments;
    size.max1 = kMaxDepartments;
    size.value1 = static_cast<i16>(s.departments());
    fr::showSizeLine(size);
    mainColours();
    printAt(2, 57, kSymmetryTexts[static_cast<int>(s.symmetry)]);
    drawHeadings(s);
    drawLayoutRows(s);
}

namespace {

float editName(std::string& name, i16 prompt, int width) {
    fr::prepareNameCell();
    S().fieldLength = kNameLength;
    return fr::editTextCell(name, prompt, xr::textPicture(static_cast<std::size_t>(width)));
}

} // namespace

// Settles the cursor on a cell that exists, then edits it as a name, a FIXROOM text or a number,
// and returns the key that ended the edit.
float editLayoutCell(LayoutSession& s) {
    xr::ModuleSessionState& st = S();
    const int n = s.departments();
    int row = fr::cursorRow();
    // The heading rows between the matrices are passed over in the direction of the move.
    if (row < 1) row = 1;
    // lastRow is the row edited before. Coming from above moves on down into the distances, and
    // coming from below goes back up to the flows.
    if (row > n && row < DistanceRow(n, 1))
        row = RowAfterMove(n, s.lastRow, row > s.lastRow ? 1 : -1);
    st.currentRow = static_cast<float>(row);
    // Repeated for each cell, because a move between the matrices changes how many columns the row
    // has.
    st.lastGridColumn = static_cast<i16>(LastGridColumn(n, row));
    st.lastColumnShown = st.lastGridColumn;
    // A move from FIXROOM down into a distance row would leave the cursor past the last column, so
    // it is pulled back.
    if (fr::cursorColumn() > st.lastGridColumn) st.currentColumn = st.lastGridColumn;
    const int column = fr::cursorColumn();
    s.lastRow = row;

    const bool flowRow = IsFlowRow(n, row);
    if (column == 0) {
        if (flowRow) {
            const float key = editName(s.rowLabels[static_cast<std::size_t>(row)], 16, kNameWidth);
            // The name also heads a matrix column, so the headings are drawn again to match.
            drawHeadings(s);
            return key;
        }
        const int room = row - DistanceRow(n, 0);
        const float key = editName(s.columnLabels[static_cast<std::size_t>(room)], 17, kNameWidth);
        drawHeadings(s);
        return key;
    }
    // Has to be handled before the number cells, as the entry is a text and not a value of the
    // table.
    if (flowRow && column == n + 1) return editName(s.fixedRoom(row), 21, 7);

    fr::prepareNumberCell();
    st.fieldLength = 6;
    st.fieldMaximum = 999999;
    // A reference, so the edit changes the table directly and the mirror step below reads the new
    // value.
    float& value = s.table(row, column);
    const float key = fr::editNumberCell(value, flowRow ? 19 : 20, kValuePicture);
    // With symmetric distances, a value typed in row 2, column 4 is also stored in row 4, column
    // 2, and only that cell is drawn again. On the diagonal the cell is its own mirror. Flows are
    // not mirrored.
    if (!flowRow && s.symmetry == DistanceSymmetry::Symmetric) {
        const int r = row - DistanceRow(n, 0);
        const int mirrorRow = DistanceRow(n, column);
        s.table(mirrorRow, r) = value;
        mainColours();
        fr::numberAt(layoutScreenRow(mirrorRow), layoutColumnStart(r), value, kValuePicture);
    }
    return key;
}

} // namespace layout_balancing::layout::screens
