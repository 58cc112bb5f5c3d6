// The project scheduling data screens: layout, drawing, the editing of one cell, printing.
#include "project_data_screen.h"

#include <algorithm>

#include "platform/numbers.h"
#include "xrframe/data_grid.h"
#include "xrframe/row_writer.h"
#include "xrrunlib/codes.h"

namespace project_scheduling::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr int kColumnStartSlots = xr::frame::ColumnStartSlots;
constexpr int kPredecessorWidth = 7;
constexpr int kPrintedPredecessorWidth = 6;
// The progress line of a printout counts the screen's head: six rows above activity 1.
constexpr int kPrintHeadRows = 6;

// Prompt slots of the cells.
constexpr i16 kNamePrompt = 4;
constexpr i16 kStartNodePrompt = 19;
constexpr i16 kEndNodePrompt = 20;
constexpr i16 kOptimisticPrompt = 21;
constexpr i16 kMostLikelyPrompt = 22;
constexpr i16 kPessimisticPrompt = 23;
// These numbers index cellPrompt and must agree with the slots that setCellPrompts fills.
constexpr i16 kNodeTimePrompt = 5; // 5, 6, 7 for the three times of the triple estimate

// Field limits of the number cells.
constexpr float kMaxNodeField = kMaxNodeNumber;
constexpr float kMaxArrowTime = 99999;
constexpr float kMaxNodeTime = 999999;
constexpr i16 kArrowTimeDecimals = 4;
constexpr i16 kNodeTimeDecimals = 6;

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

// Arrow names start in screen column 2 and the start node in column 6, which leaves four
// characters for the name.
int nameWidth(const ProjectSession& s) {
    return s.arrow() ? 4 : kPredecessorWidth;
}

// The predecessor prompt sits behind the time prompts, so its slot moves with the variant: slot 6
// is the predecessor for single times but the most likely time for triple ones.
i16 predecessorPrompt(const ProjectSession& s) {
    return s.triple() ? 8 : 6;
}

int lastTimeColumn(const ProjectSession& s) {
    return FirstTimeColumn(s.variant) + s.timeColumns() - 1;
}

// Gives the screen column where a grid column begins. Columns beyond the editable grid get a
// position too, because setDataLayout asks for every slot.
i16 columnStartFor(const ProjectSession& s, int column) {
    int start;
    if (s.arrow()) {
        // Name, the two nodes and the times 5 apart, the results 7 apart.
        const int lastGrid = s.timeColumns() + 2;
        // With a single time lastGrid is 3: columns 1 to 3 start at 6, 11 and 16, and the first
        // result column at 16 + 7 = 23.
        if (column == 0)
            start = 2;
        else if (column <= lastGrid)
            start = 6 + 5 * (column - 1);
        else
            start = 6 + 5 * (lastGrid - 1) + 7 * (column - lastGrid);
    } else if (s.triple()) {
        // The times start at 8, 14 and 20. Both formulas give 20 at column 3, and from there the
        // steps are 8 wide, so column 4 starts at 28 and column 8 at 60.
        start = column == 0 ? 2 : column <= 3 ? 8 + 6 * (column - 1) : 20 + 8 * (column - 3);
    } else {
        start = column == 0 ? 2 : 9 * column;
    }
    // High slot numbers would run off the line; they are held at column 79.
    return static_cast<i16>(std::min(start, 79));
}

void drawArrowHeadings(ProjectSession& s) {
    const int row = S().firstDataRow;
    printAt(row - 1, columnStartOf(0), "Task");
    printAt(row, columnStartOf(0), "Name");
    printAt(row - 1, columnStartOf(1), " Strt");
    printAt(row, columnStartOf(1), " Node");
    printAt(row - 1, columnStartOf(2), "  End");
    printAt(row, columnStartOf(2), " Node");
    for (int c = 3; c <= lastTimeColumn(s); ++c) printAt(row, columnStartOf(c), " Time");
    if (s.triple()) {
        printAt(row - 1, columnStartOf(3), " Opt ");
        printAt(row - 1, columnStartOf(4), " Likely");
        printAt(row - 1, columnStartOf(5), " Pess");
    }
}

void drawNodeHeadings(ProjectSession& s) {
    // Triple estimates use both heading rows, with the label above and "time" below it; single
    // times need just the lower row.
    const int row = s.triple() ? S().firstDataRow - 1 : S().firstDataRow;
    // The loop goes two columns past the last time, so columnLabels needs at least lastTimeColumn
    // + 3 entries: 4 for single times, 6 for triple.
    for (int c = 0; c <= lastTimeColumn(s) + 2; ++c)
        printAt(row, columnStartOf(c), s.columnLabels[c]);
    if (s.triple())
        for (int c = 1; c <= 3; ++c) printAt(S().firstDataRow, columnStartOf(c) + 2, "time");
}

float editNumber(float& value, i16 prompt, const std::string& picture, float maximum,
                 i16 decimals) {
    xr::ModuleSessionState& st = S();
    fr::prepareNumberCell();
    // The limits are set after prepareNumberCell, so nothing that call sets up can replace them,
    // and before the edit that depends on them.
    st.fieldMaximum = maximum;
    st.fieldDecimals = decimals;
    // Digits only, and "." where the cell takes decimals: no time is negative, and node
    // numbers are whole numbers (a fraction would be rounded into another node's number).
    st.legalKeys = decimals > 0 ? "0123456789." : "0123456789";
    return fr::editNumberCell(value, prompt, picture);
}

float editName(ProjectSession& s, int row, int width) {
    fr::prepareNameCell();
    // As typed (left-aligned), the way a redraw shows the name: a visited cell keeps its look.
    constexpr bool kNameAsTyped = true;
    return fr::editTextCell(s.rowLabels[row], kNamePrompt, textPicture(width), kNameAsTyped);
}

float editArrowCell(ProjectSession& s, int row, int column) {
    if (column == 0) return editName(s, row, nameWidth(s));
    if (column <= 2)
        return editNumber(s.table(row, column), column == 1 ? kStartNodePrompt : kEndNodePrompt,
                          "####", kMaxNodeField, 0);
    // A single time shares the prompt slot of the most likely estimate; the other two slots are
    // chosen for triple estimates.
    i16 prompt = kMostLikelyPrompt;
    if (s.triple())
        prompt = column == 3   ? kOptimisticPrompt
                 : column == 4 ? kMostLikelyPrompt
                               : kPessimisticPrompt;
    return editNumber(s.table(row, column), prompt, "####", kMaxArrowTime, kArrowTimeDecimals);
}

float editNodeCell(ProjectSession& s, int row, int column) {
    if (column == 0) return editName(s, row, nameWidth(s));
    if (column <= lastTimeColumn(s))
        return editNumber(s.table(row, column), static_cast<i16>(kNodeTimePrompt + column - 1),
                          gridNumberPicture(s), kMaxNodeTime, kNodeTimeDecimals);
    fr::prepareNameCell();
    shownPredecessor(s, row, column);
    return fr::editTextCell(s.predecessors(row, column), predecessorPrompt(s),
                            textPicture(kPredecessorWidth));
}

} // namespace

int windowRowToScreen(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

int columnStartOf(int column) {
    // An index outside the stored slots falls back to column 2, where the names start, instead of
    // reading past the array.
    if (column < 0 || column >= kColumnStartSlots) return 2;
    return S().columnStart[column];
}

std::string gridNumberPicture(const ProjectSession& s) {
    if (s.arrow()) return "####";
    return s.triple() ? "#####" : "#######";
}

void setProblemLimits() {
    xr::ModuleSessionState& st = S();
    st.maxRows = kMaxActivities;
    st.minRows = kMinActivities;
    st.columnsPerScreen = 8;
}

// Slots 5 and up mean different things in the two node variants, so the prompts have to be set
// again whenever the variant changes.
void setCellPrompts(const ProjectSession& s) {
    auto& p = S().cellPrompt;
    p[kNamePrompt] = "1task";
    if (s.arrow()) {
        p[kStartNodePrompt] = "3starting node for this activity";
        p[kEndNodePrompt] = "3ending node for this activity";
        p[kOptimisticPrompt] = "3optimistic time estimate for this activity";
        p[kMostLikelyPrompt] = "3most likely time estimate for this activity";
        p[kPessimisticPrompt] = "3pessimistic time estimate for this activity";
    } else if (s.triple()) {
        p[5] = "3optimistic time estimate for this task";
        p[6] = "3most likely time estimate for this task";
        p[7] = "3pessimistic time estimate for this task";
        p[8] = "Enter a predecessor for this task";
    } else {
        p[5] = "3time for this task";
        p[6] = "Enter a predecessor for this task";
    }
}

void setDataLayout(ProjectSession& s, bool keepCursor) {
    const xr::ModuleSessionState& st = S();
    const int n = s.activities();
    // Must run before columnsPerScreen is copied into the layout below; st refers to the same
    // session state and sees the new value.
    setProblemLimits();
    fr::GridLayout g;
    g.dataScreenKind = xr::datakind::Rows;
    g.homeRow = 1;
    g.homeColumn = 0;
    g.lastGridRow = static_cast<i16>(n);
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 3);
    g.rowsPerScreen = static_cast<i16>(st.boxRowOffset + 14);
    // The most activities that are still drawn with a blank line between them. With boxRowOffset
    // 0, five arrow activities keep spacing 2 and a sixth switches to 1; for node tasks the switch
    // comes at the fifth. The division drops a remainder.
    const int spacedRows = st.boxRowOffset / 2 + (s.arrow() ? 5 : 4);
    g.rowSpacing = n > spacedRows ? 1.0f : 2.0f;
    // The arrow grid ends at its last time column, 3 or 5, while the node grid runs on through the
    // predecessor columns.
    g.lastGridColumn = static_cast<i16>(s.arrow() ? s.timeColumns() + 2 : kLastPredecessorColumn);
    g.columnsPerScreen = st.columnsPerScreen;
    for (int k = 0; k < kColumnStartSlots; ++k)
        g.columnStarts.push_back(static_cast<i16>(columnStartFor(s, k)));
    fr::setGridLayout(g, keepCursor);
}

void drawColumnHeadings(ProjectSession& s) {
    mainColours();
    const int row = S().firstDataRow;
    // Both rows are blanked over columns 2 to 79 first, because a single-time node heading writes
    // just the lower one and would leave older text above it.
    printAt(row - 1, 2, std::string(78, ' '));
    printAt(row, 2, std::string(78, ' '));
    if (s.arrow())
        drawArrowHeadings(s);
    else
        drawNodeHeadings(s);
}

void drawDataRow(ProjectSession& s, int windowRow) {
    // windowRow counts from 1: with topRowIndex 10, window row 1 shows activity 11.
    const int row = S().topRowIndex + windowRow;
    const int screenRow = windowRowToScreen(windowRow);
    mainColours();
    // Blanking comes before the range test, so a window row past the last activity is wiped
    // instead of keeping its old text.
    printAt(screenRow, 2, std::string(78, ' '));
    if (row < 1 || row > s.activities()) return;
    printAt(screenRow, columnStartOf(0), padded(s.rowLabels[row], nameWidth(s)));
    const std::string picture = gridNumberPicture(s);
    const int lastNumber = s.arrow() ? s.timeColumns() + 2 : lastTimeColumn(s);
    for (int c = 1; c <= lastNumber; ++c)
        numberAt(screenRow, columnStartOf(c), s.table(row, c), picture);
    if (s.arrow()) return;
    for (int c = FirstPredecessorColumn(s.variant); c <= kLastPredecessorColumn; ++c)
        printAt(screenRow, columnStartOf(c),
                rightAligned(shownPredecessor(s, row, c), kPredecessorWidth));
}

void drawDataScreen(ProjectSession& s) {
    // The layout comes first, since the headings and rows below take their positions from the
    // shared session state. Passing true asks for the cursor to be kept.
    setDataLayout(s, true);
    fr::showDataFrame();
    fr::SizeQuestion size;
    size.noun1 = "activitie";
    size.min1 = kMinActivities;
    size.max1 = kMaxActivities;
    size.value1 = s.activities();
    fr::showSizeLine(size);
    drawColumnHeadings(s);
    for (int r = 1; r <= S().lastRowShown; ++r) drawDataRow(s, r);
}

float editProjectCell(ProjectSession& s) {
    const int row = fr::cursorRow();
    const int column = fr::cursorColumn();
    // Rows outside 1..n hold no activity, so the cursor there gets the locked cell and the table
    // is not edited.
    if (row < 1 || row > s.activities()) return fr::showLockedCell(s.rowLabels[0]);
    return s.arrow() ? editArrowCell(s, row, column) : editNodeCell(s, row, column);
}

void printDataScreen(ProjectSession& s) {
    xr::ModuleSessionState& st = S();
    const int n = s.activities();
    // A failed or halted job has shown its message; the caller draws the screen again.
    if (n <= st.rowsPerScreen) {
        // When all activities fit in one window the screen itself is the printout; a longer list
        // goes through the row-by-row report, which also covers activities scrolled out of view.
        fr::printWholeScreen();
        return;
    }
    const std::string picture = gridNumberPicture(s);
    fr::printReport(
        st.firstDataRow, n,
        [&](fr::RowWriter& line, int r) {
            if (s.arrow()) {
                for (int c = 1; c <= s.timeColumns() + 2; ++c)
                    line.number(columnStartOf(c), s.table(r, c), "####");
                return;
            }
            line.text(2, s.rowLabels[r]);
            for (int c = 1; c <= lastTimeColumn(s); ++c)
                line.number(columnStartOf(c), s.table(r, c), picture);
            // Predecessors keep their screen start but are aligned to 6 characters instead of 7,
            // so a short name ends one column further left than on the screen.
            for (int c = FirstPredecessorColumn(s.variant); c <= kLastPredecessorColumn; ++c)
                line.text(columnStartOf(c),
                          rightAligned(shownPredecessor(s, r, c), kPrintedPredecessorWidth));
        },
        kPrintHeadRows);
}

} // namespace project_scheduling::screens
