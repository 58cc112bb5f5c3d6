// The job shop data screen: layout, drawing, the editing of one cell, printing.
#include "job_shop_data_screen.h"

#include <algorithm>

#include "job_shop_rows.h"
#include "platform/numbers.h"
#include "result_layout.h"
#include "xrframe/data_grid.h"
#include "xrframe/row_writer.h"
#include "xrrunlib/codes.h"

namespace job_shop::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr int kColumnStartSlots = xr::frame::ColumnStartSlots;
constexpr int kNameWidth = 8;
constexpr const char* kNumberPicture = "######";
constexpr const char* kOperationsPicture = "####";
constexpr const char* kTodayLabel = "Today #";
// Job names and machine headings stand left-aligned in their cells, as typed, while they
// are edited too, like the fixed headings beside them.
constexpr bool kNamesAsTyped = true;
// Rows are two screen lines apart up to this many jobs.
constexpr int kMostSpacedJobs = 4;
// Window rows on a 25-line screen; taller screens add boxRowOffset / 1.2.
constexpr int kRowsOn25Lines = 12;
constexpr double kRowsPerExtraLine = 1.2;

// Prompt slots of the cells.
constexpr i16 kMethodPrompt = 23;
constexpr i16 kJobPrompt = 24;
constexpr i16 kMachinePrompt = 25;
constexpr i16 kTimePrompt = 26;
constexpr i16 kDueDatePrompt = 27;
constexpr i16 kOperationsPrompt = 28;
constexpr i16 kDayPrompt = 29;

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

// One machine: 2, 11, 19, 27, 32, then 8 apart; two machines: 2, 11, then 8 apart.
i16 columnStartFor(const JobShopSession& s, int column) {
    int start;
    if (column == 0)
        start = 2;
    else if (column == 1)
        start = 11;
    else if (s.oneMachine() && column >= 4)
        start = 32 + 8 * (column - 4);
    else
        start = 19 + 8 * (column - 2);
    // Starts stop at screen column 79: column 10 of one machine would be 32 + 8 * 6 = 80 and
    // becomes 79.
    return static_cast<i16>(std::min(start, 79));
}

xr::TextArray methodChoices(const JobShopSession& s) {
    // Slot 0 is a filler, so that choice k, counted from 1, stands at index k.
    xr::TextArray choices(1);
    for (const Method m : OneMachineMethods(s.edition))
        choices.push_back(std::string(MethodText(m, s.edition)));
    return choices;
}

std::string methodCellText(const JobShopSession& s) {
    return padded(std::string(MethodText(s.methodInUse(), s.edition)), kNameWidth);
}

// With one machine the row below the last job holds the current day: row 7 for 6 jobs. With two
// machines there is no such row.
bool onTodayRow(const JobShopSession& s, int row) {
    return s.oneMachine() && row == s.jobs() + 1;
}

// Edits a number in place and returns the key that ended the edit. The answers are dropped only
// when the value has changed, so moving through the cells keeps them.
float editNumber(JobShopSession& s, float& value, i16 prompt, const char* picture) {
    fr::prepareNumberCell();
    const float before = value;
    const float key = fr::editNumberCell(value, prompt, picture);
    if (value != before) s.hasAnswers = false;
    return key;
}

float lockedCell(const std::string& text) {
    // The text is copied because the callee gets a variable of its own; the caller's text stays as
    // it is.
    std::string shown = text;
    return fr::showLockedCell(shown);
}

// With two machines the method is fixed, so the cell is locked. With one it toggles through the
// edition's list, and a change of method makes the answers stale.
float editMethodCell(JobShopSession& s) {
    if (!s.oneMachine()) return lockedCell(methodCellText(s));
    xr::TextArray choices = methodChoices(s);
    // ChoiceOfMethod gives 0 for a method the edition lacks; the toggle then starts at its first
    // entry.
    i16 choice = std::max<i16>(1, ChoiceOfMethod(s.method, s.edition));
    bool boxUsed = false;
    const float key =
        fr::editToggleCell(choices, choice, kMethodPrompt, textPicture(kNameWidth), boxUsed);
    // The sign is dropped before the lookup, since MethodOfChoice turns a negative number into
    // SPT. In edition 2, -3 is thus read as choice 3, Slack.
    const Method chosen = MethodOfChoice(static_cast<i16>(std::abs(choice)), s.edition);
    if (chosen != s.method) {
        s.method = chosen;
        s.hasAnswers = false;
        // The heading of column 4 depends on the method, so the headings are set again.
        setFixedHeadings(s);
    }
    // After a box the whole data screen is drawn anew, not just this cell.
    if (boxUsed) drawDataScreen(s);
    return key;
}

// The method cell and the machine headings can be edited, the headings behind them cannot. A new
// machine name leaves the answers valid, as it does not enter the calculation.
float editHeadingCell(JobShopSession& s, int column) {
    if (column == 0) return editMethodCell(s);
    if (column <= s.machines) {
        fr::prepareNameCell();
        return fr::editTextCell(s.columnLabels[column], kMachinePrompt, textPicture(kNameWidth),
                                kNamesAsTyped);
    }
    return lockedCell(s.columnLabels[column]);
}

float editTodayCell(JobShopSession& s, int column) {
    if (column == 0) return lockedCell(kTodayLabel);
    if (column == kCurrentDayColumn)
        return editNumber(s, s.currentDayCell(), kDayPrompt, kNumberPicture);
    return lockedCell("");
}

// Expects a row from 1 to n; editJobShopCell has sorted out the heading row, the current-day row
// and anything beyond.
float editJobCell(JobShopSession& s, int row, int column) {
    if (column == 0) {
        fr::prepareNameCell();
        return fr::editTextCell(s.rowLabels[row], kJobPrompt, textPicture(kNameWidth),
                                kNamesAsTyped);
    }
    // This test has to precede the one for the due date: column 2 is a processing time with two
    // machines and the due date with one.
    if (column <= s.machines)
        return editNumber(s, s.table(row, column), kTimePrompt, kNumberPicture);
    if (column == one_machine::kDueDate)
        return editNumber(s, s.table(row, column), kDueDatePrompt, kNumberPicture);
    return editNumber(s, s.table(row, column), kOperationsPrompt, kOperationsPicture);
}

} // namespace

int windowRowToScreen(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

// Gives the screen column where a table column starts. A column without a slot falls back to 2,
// where the names start, instead of reading outside the array.
int columnStartOf(int column) {
    if (column < 0 || column >= kColumnStartSlots) return 2;
    return S().columnStart[column];
}

void setProblemLimits() {
    xr::ModuleSessionState& st = S();
    st.maxRows = kMaxJobs;
    st.minRows = kMinJobs;
    st.columnsPerScreen = 8;
}

// Fills the slots whose numbers the edit functions pass along, so it has to run before a cell is
// edited. A new problem and an accepted load both call it.
void setCellPrompts() {
    auto& p = S().cellPrompt;
    p[kMethodPrompt] = "4the scheduling method/priority rule";
    p[kJobPrompt] = "1job";
    p[kMachinePrompt] = "1machine";
    p[kTimePrompt] = "3processing time for this job on this machine";
    p[kDueDatePrompt] = "3due date for this job";
    p[kOperationsPrompt] = "3number of operations for this job";
    p[kDayPrompt] = "3day number of the current day (or enter 0 to ignore)";
}

// Works out the grid from the job and machine counts and hands it over in one piece. It must run
// again whenever either count changes, because the last row, the row spacing and the column starts
// depend on them.
void setDataLayout(JobShopSession& s, bool keepCursor) {
    const xr::ModuleSessionState& st = S();
    const int n = s.jobs();
    // Sets columnsPerScreen, which is read through st further down.
    setProblemLimits();
    fr::GridLayout g;
    g.dataScreenKind = xr::datakind::Rows;
    g.homeRow = 0;
    g.homeColumn = 0;
    // Six jobs give grid rows 0 to 7 with one machine, the last for the current day, and 0 to 6
    // with two.
    g.lastGridRow = static_cast<i16>(s.oneMachine() ? n + 1 : n);
    g.lastGridColumn = static_cast<i16>(s.oneMachine() ? one_machine::kOperations : 2);
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 2);
    g.rowSpacing = n > kMostSpacedJobs ? 1.0f : 2.0f;
    g.rowsPerScreen = fr::rowsPerScreenFor(kRowsOn25Lines, st.boxRowOffset, kRowsPerExtraLine);
    g.columnsPerScreen = st.columnsPerScreen;
    for (int k = 0; k < kColumnStartSlots; ++k)
        g.columnStarts.push_back(static_cast<i16>(columnStartFor(s, k)));
    fr::setGridLayout(g, keepCursor);
}

void drawColumnHeadings(JobShopSession& s) {
    mainColours();
    // The headings are grid row 0 and stand on the first data row itself.
    const int row = S().firstDataRow;
    // Blanks screen columns 2 to 79 first, as a shorter text would leave the end of a longer one
    // behind.
    printAt(row, 2, std::string(78, ' '));
    printAt(row, columnStartOf(0), methodCellText(s));
    for (int c = 1; c <= S().lastGridColumn; ++c) printAt(row, columnStartOf(c), s.columnLabels[c]);
}

void drawDataRow(JobShopSession& s, int windowRow) {
    // The window row is counted from the scroll position: with topRowIndex 5, window row 3 shows
    // job 8.
    const int row = S().topRowIndex + windowRow;
    const int screenRow = windowRowToScreen(windowRow);
    mainColours();
    // Blanked before the row is looked at, so that a window row past the last job loses its old
    // text too.
    printAt(screenRow, 2, std::string(78, ' '));
    if (onTodayRow(s, row)) {
        printAt(screenRow, columnStartOf(0), kTodayLabel);
        numberAt(screenRow, columnStartOf(kCurrentDayColumn), s.currentDay(), kNumberPicture);
        return;
    }
    if (row < 1 || row > s.jobs()) return;
    fr::RowWriter w(screenRow);
    writeDataLine(s, w, row);
}

void drawDataScreen(JobShopSession& s) {
    // The layout comes first because the drawing below reads its rows and column starts from the
    // shared state; the cursor is kept.
    setDataLayout(s, true);
    fr::showDataFrame();
    fr::SizeQuestion size;
    size.noun1 = "job";
    size.min1 = kMinJobs;
    size.max1 = kMaxJobs;
    size.value1 = s.jobs();
    size.noun2 = "machine";
    size.min2 = kMinMachines;
    size.max2 = kMaxMachines;
    size.value2 = s.machines;
    fr::showSizeLine(size);
    drawColumnHeadings(s);
    for (int r = 1; r <= S().lastRowShown; ++r) drawDataRow(s, r);
}

// The kind follows the cursor: on the current-day row it is Nothing, in line with insertDelete,
// which turns that row away.
void setCellKind(JobShopSession& s) {
    const int row = fr::cursorRow();
    S().dataScreenKind = onTodayRow(s, row) ? xr::datakind::Nothing : xr::datakind::Rows;
}

float editJobShopCell(JobShopSession& s) {
    const int row = fr::cursorRow();
    const int column = fr::cursorColumn();
    if (row == 0) return editHeadingCell(s, column);
    // Tested before the range check, which would lock row n + 1 and make the current day
    // impossible to enter.
    if (onTodayRow(s, row)) return editTodayCell(s, column);
    if (row < 1 || row > s.jobs()) return lockedCell("");
    return editJobCell(s, row, column);
}

void printDataScreen(JobShopSession& s) {
    xr::ModuleSessionState& st = S();
    // A grid that fits in the window is printed as it stands on the screen; a longer one is
    // written line by line as a report.
    if (st.lastGridRow <= st.rowsPerScreen) {
        fr::printWholeScreen();
        return;
    }
    // With answers the report runs on past the jobs by the number of lines linesAfterJobs gives;
    // without them it ends at the last job.
    const int lines = s.hasAnswers ? s.jobs() + linesAfterJobs(s) : s.jobs();
    const int top = st.topRowIndex;
    // The report starts from an unscrolled window. The old position is kept in top and put back
    // afterwards, so printing does not move the user's view.
    st.topRowIndex = 0;
    fr::printReport(st.firstDataRow, lines, [&](fr::RowWriter& w, int line) {
        if (s.hasAnswers)
            writeAnswerLine(s, w, line);
        else
            writeDataLine(s, w, line);
    });
    st.topRowIndex = static_cast<i16>(top);
}

} // namespace job_shop::screens
