// The Run command: the arithmetic, its message boxes with the cursor on the activity they
// name, and the result screen of each layout.
#include "project_results.h"

#include <algorithm>

#include "platform/numbers.h"
#include "project_data_screen.h"
#include "schedule_messages.h"
#include "schedule_runs.h"
#include "xrframe/data_grid.h"
#include "xrframe/row_writer.h"
#include "xrframe/solution_view.h"

namespace project_scheduling::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr const char* kSigma = "\xE5"; // σ in the PC character set
constexpr const char* kResultPicture = "######";
// The key line: print only (the footer then has no text of its own).
const std::string kKeyLine = "F9=Print";

struct Solution {
    ProjectSession* session = nullptr;
    ScheduleResult result;
    int n() const { return session->activities(); }
};

i16 column(const ProjectSession& s, ResultField field) {
    return ResultColumn(s.variant, field);
}

// The first and last result column shown: ES to slack (single estimates) or the mean to the
// standard deviation (triple).
int firstShown(const ProjectSession& s) {
    return s.triple() ? ActivityTimeColumn(s.variant) : column(s, ResultField::EarlyStart);
}
int lastShown(const ProjectSession& s) {
    return column(s, s.triple() ? ResultField::StandardDeviation : ResultField::Slack);
}

// The screen column of a result column: the node layout places the deviation 6 columns
// after the slack column.
int resultStart(const ProjectSession& s, int c) {
    if (!s.arrow() && c == column(s, ResultField::StandardDeviation))
        return columnStartOf(column(s, ResultField::Slack)) + 6;
    return columnStartOf(c);
}

// The name fields of the two layouts.
constexpr int kArrowNameWidth = 4;
constexpr int kNodeNameWidth = 7;

// The arrow layout's deviation column starts at column 75: four digits keep it on the screen.
const char* arrowPicture(const ProjectSession& s, int c) {
    return c == column(s, ResultField::StandardDeviation) ? "####" : kResultPicture;
}

void drawArrowRow(const Solution& sol, fr::RowWriter& w, int r) {
    ProjectSession& s = *sol.session;
    w.text(columnStartOf(0), padded(s.rowLabels[r], kArrowNameWidth));
    for (int c = 1; c <= s.timeColumns() + 2; ++c)
        w.number(columnStartOf(c), s.table(r, c), "####");
    for (int c = firstShown(s); c <= lastShown(s); ++c)
        w.number(resultStart(s, c), s.table(r, c), arrowPicture(s, c));
}

void drawNodeRow(const Solution& sol, fr::RowWriter& w, int r) {
    ProjectSession& s = *sol.session;
    const std::string picture = gridNumberPicture(s);
    w.text(columnStartOf(0), padded(s.rowLabels[r], kNodeNameWidth));
    for (int c = 1; c <= lastShown(s); ++c) {
        const bool deviation = c == column(s, ResultField::StandardDeviation);
        w.number(resultStart(s, c), s.table(r, c), deviation ? "####" : picture);
    }
}

void drawHeadings(const Solution& sol) {
    ProjectSession& s = *sol.session;
    xr::ModuleSessionState& st = S();
    plat::color(st.colorAnswers, st.colorMenuBackground);
    const int row = st.firstDataRow;
    if (s.arrow()) {
        static const char* names[] = {"   Time", "    ES", "    EF",  "    LS",
                                      "    LF",  " slack", "sd(\xE5)"};
        const int t = ActivityTimeColumn(s.variant);
        for (int c = firstShown(s); c <= lastShown(s); ++c)
            printAt(row, columnStartOf(c), names[c - t]);
        printAt(row - 2, 3, "Project completion time = ");
        numberAt(row - 2, 29, sol.result.projectTime, kResultPicture);
        if (s.triple()) {
            printAt(row - 2, 41, "Project standard deviation =");
            numberAt(row - 2, 69, sol.result.projectStandardDeviation, kResultPicture);
        }
        return;
    }
    const int width = s.triple() ? 6 : 8;
    static const char* names[] = {" Time", "ES", "EF", "LS", "LF", "slack"};
    const int t = ActivityTimeColumn(s.variant);
    for (int c = firstShown(s); c <= column(s, ResultField::Slack); ++c)
        printAt(row, columnStartOf(c), rightAligned(names[c - t], width));
    if (s.triple())
        printAt(row, resultStart(s, column(s, ResultField::StandardDeviation)),
                rightAligned(kSigma, 3));
    const int top = st.dataBoxTopRow + 1;
    printAt(top, 2, "Project completion time = ");
    numberAt(top, 28, sol.result.projectTime, gridNumberPicture(s));
    if (s.triple()) {
        printAt(top, 40, "Project standard deviation = ");
        numberAt(top, 69, sol.result.projectStandardDeviation, gridNumberPicture(s));
    }
}

// The node layout's results stand where the predecessor cells were: that area is cleared.
void clearNodeResultArea(const ProjectSession& s) {
    xr::ModuleSessionState& st = S();
    const int first = columnStartOf(s.triple() ? ActivityTimeColumn(s.variant)
                                               : column(s, ResultField::EarlyStart));
    plat::color(st.colorMainText, st.colorMenuBackground);
    fr::clearRectangle(st.dataBoxTopRow + 1, first, st.screenLines - 3, 79);
}

void showResults(Solution& sol) {
    ProjectSession& s = *sol.session;
    fr::SolutionView view;
    view.lastRow = sol.n();
    view.drawRow = [&](fr::RowWriter& w, int r) {
        if (r < 1 || r > sol.n()) return;
        if (s.arrow())
            drawArrowRow(sol, w, r);
        else
            drawNodeRow(sol, w, r);
    };
    view.setLayout = [&](bool) { setDataLayout(s, true); };
    view.drawBackground = [&] {
        drawDataScreen(s);
        fr::showSolutionFrame();
        if (!s.arrow()) clearNodeResultArea(s);
    };
    view.drawHeadings = [&] { drawHeadings(sol); };
    view.keyLine = kKeyLine;
    // The cursor's cell is the name's field as the row shows it (the arrow layout's is four
    // wide, its start node follows): a wider or re-aligned cell would cover the node.
    view.labelWidth = s.arrow() ? kArrowNameWidth : kNodeNameWidth;
    const fr::KeptGridPosition kept;
    fr::runSolutionView(view);
}

// After a box that names an activity the cursor stands on its first cell.
void placeCursorOn(int row) {
    xr::ModuleSessionState& st = S();
    if (row > st.lastRowShown) {
        st.topRowIndex = static_cast<i16>(row - st.lastRowShown);
        st.currentRow = st.lastRowShown;
    } else {
        st.topRowIndex = 0;
        st.currentRow = static_cast<float>(row);
    }
    st.currentColumn = 1;
}

void showRefusal(const ProjectSession& s, const ScheduleResult& result) {
    const MessageLines lines = ScheduleMessage(result, s.rowLabels);
    fr::messageBox(result.status, lines.first, lines.second);
    const i16 code = result.status;
    const bool namesActivity =
        code == schedule_message::EqualNodes || code == schedule_message::SameNodes ||
        code == schedule_message::TimesOutOfOrder || code == schedule_message::UnknownPredecessor ||
        code == schedule_message::AmbiguousPredecessor;
    if (namesActivity && result.row >= 1) placeCursorOn(result.row);
}

} // namespace

void runProjectProblem(ProjectSession& s) {
    fr::showSolutionFrame();
    ActivityTable table = activityTable(s);
    Solution sol;
    sol.session = &s;
    if (s.arrow()) {
        sol.result = RunArrowSchedule(table, s.activities(), s.variant);
    } else {
        const PredecessorCells cells = predecessorCells(s);
        sol.result = RunNodeSchedule(table, s.rowLabels, cells, s.activities(), s.variant);
    }
    if (sol.result.status != schedule_message::None) {
        showRefusal(s, sol.result);
        return;
    }
    takeActivityTable(s, table);
    showResults(sol);
}

} // namespace project_scheduling::screens
