// Run of the line balancing: the checks and their boxes, the assignment with its Esc key
// and elapsed seconds, and the station table with the summary in the solution view.
#include <string>

#include "balancing/balancing_screen.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/solution_view.h"
#include "xrrunlib/screen_text.h"

namespace layout_balancing::balancing::screens {

namespace fr = xr::frame;
using fr::S;
using xr::printAt;

namespace {

constexpr const char* kEsc = "\x1b";
constexpr const char* kTimePicture = "####.##";
constexpr const char* kPercentPicture = "##.##";
constexpr const char* kCycleHint =
    "Check the task time input, and/or the cycle time input or split task";

// Where a refused run puts the cursor.
void placeCursor(HeaderCell cell) {
    // Writes the cursor position straight into the shared session state, using the data screen's
    // row and column numbers. Unchanged returns early and so also leaves the sideways scroll
    // alone.
    xr::ModuleSessionState& st = S();
    switch (cell) {
    case HeaderCell::Unchanged: return;
    case HeaderCell::DemandUnits:
        st.currentRow = kDemandRow;
        st.currentColumn = kDemandUnitsColumn;
        break;
    case HeaderCell::CycleTime:
        st.currentRow = kCycleRow;
        st.currentColumn = 1;
        break;
    case HeaderCell::DemandTimeAmount:
        st.currentRow = kDemandRow;
        st.currentColumn = kTimeAmountColumn;
        break;
    }
    // The cursor column counts from the leftmost column shown, so the columns set above are right
    // only when the grid is scrolled fully left.
    st.leftColumnIndex = 0;
}

// Shows the box for the refusal's code and then moves the cursor to the cell to correct. Codes
// without a case of their own are taken as precedence errors, whose wording is built from the
// tasks.
void showRefusal(BalancingSession& s, const LineBalancingResult& r, const LineBalancingProblem& p) {
    switch (r.messageCode) {
    case balancing_message::DemandAndCycleTime:
        fr::messageBox(r.messageCode,
                       "You can not have both a positive demand rate and positive cycle time",
                       "Set one of them to 0!");
        break;
    case balancing_message::CycleTimeZero:
        fr::messageBox(r.messageCode, "The cycle time is zero",
                       "Fix the cycle time or the demand rate");
        break;
    case balancing_message::CycleBelowTaskTime:
        fr::messageBox(r.messageCode,
                       cycleBelowTaskText(r.cycleTime,
                                          s.rowLabels[static_cast<std::size_t>(r.longestTask)],
                                          r.longestTime),
                       kCycleHint);
        break;
    case balancing_message::DemandTimeZero:
        fr::messageBox(r.messageCode, "The demand rate has a denominator (time) equal to zero",
                       "Make the time a positive number");
        break;
    default: {
        const auto lines = PrecedenceMessageLines(r.precedence, p.tasks);
        // The precedence text may have no lines, one or more; a missing line becomes an empty
        // string instead of an access past the end.
        fr::messageBox(r.messageCode, lines.empty() ? std::string() : lines[0],
                       lines.size() > 1 ? lines[1] : std::string());
        break;
    }
    }
    placeCursor(r.cursor);
}

std::string unitName(const BalancingSession& s) {
    return std::string(TimeUnitName(s.taskUnit));
}

// The window of the run: the rule and cycle time, the headings, the Esc line.
void drawRunHeadings(const BalancingSession& s, float cycleTime) {
    xr::ModuleSessionState& st = S();
    plat::color(st.colorAnswers, st.colorMenuBackground);
    fr::clearRectangle(st.dataBoxTopRow + 1, 2, st.screenLines - 3, 79);
    const int first = st.dataBoxTopRow + 1;
    printAt(first, 2, std::string(RuleName(s.rule)));
    printAt(first, 42, "Cycle time = ");
    // The number and the unit are written without a position, so these calls must directly follow
    // the caption to continue its line.
    fr::formatNumber(cycleTime, kTimePicture);
    plat::print(" " + unitName(s));
    const int headings = first + 1;
    printAt(headings, 2, "Station");
    printAt(headings, 14, "task");
    printAt(headings, 25, "Time");
    printAt(headings + 1, 23, "(" + unitName(s) + ")");
    printAt(headings, 32, "Time left");
    printAt(headings, 42, "ready tasks");
}

// A percentage through "##.##"; a perfect balance (100.00) takes the same six columns
// instead of the picture's overflow form.
void percent(fr::RowWriter& w, int column, float value) {
    // The test uses the value as rounded to two decimals: 99.996 becomes 10000 hundredths and
    // takes the wider picture, while 99.99 gives 9999 and still fits the normal one.
    if (plat::roundHalfEven(static_cast<double>(value) * 100.0) >= 10000)
        w.text(column, plat::formatUsing("###.##", value));
    else
        w.number(column, value, kPercentPicture);
}

// Draws one line of the answer: rows 1 to n are the assigned tasks in the order of the result, and
// the next three are the summary. Other rows draw nothing.
void drawAnswerRow(const BalancingSession& s, const LineBalancingResult& r, fr::RowWriter& w,
                   int row) {
    const int n = s.tasks();
    if (row >= 1 && row <= n) {
        const StationRow& line = r.rows[static_cast<std::size_t>(row - 1)];
        // The row count starts at 1 and the result's rows at 0, so row - 2 is the line before this
        // one. The station number appears only where it changes; testing row 1 first avoids
        // reading before the start.
        const bool firstOfStation =
            row == 1 || r.rows[static_cast<std::size_t>(row - 2)].station != line.station;
        if (firstOfStation) w.number(2, static_cast<float>(line.station), "###");
        w.text(14, xr::padded(s.rowLabels[static_cast<std::size_t>(line.task)], 7));
        w.number(21, line.time, kTimePicture);
        w.number(32, line.timeLeft, kTimePicture);
        // The ready texts are indexed by the row itself, because entry 0 is the text shown on the
        // heading line before the first task. There must be one more of them than there are tasks.
        w.text(42, r.readyTexts[static_cast<std::size_t>(row)]);
        return;
    }
    if (row == n + 1) {
        w.text(2, "Time allocated (cyc*sta)=");
        w.number(27, r.allocatedTime, kTimePicture);
        w.text(35, ";");
        w.text(36, "Min (theoretical) # of stations = " +
                       xr::trimmed(plat::numberText(static_cast<float>(r.minimumStations))));
    } else if (row == n + 2) {
        w.text(2, "Time needed   (sum task)=");
        w.number(27, r.taskTimeSum, kTimePicture);
        w.text(35, ";");
        w.text(36, "EFFICIENCY = ");
        // The percentage fills columns 49 to 54, right up to the sign at 55. The balance delay
        // further on is fitted the same way, from 73 to 78.
        percent(w, 49, r.efficiency);
        w.text(55, "%;");
        if (s.edition == 3) {
            w.text(57, "BALANCE DELAY = ");
            percent(w, 73, r.balanceDelay);
            w.text(79, "%");
        }
    } else if (row == n + 3) {
        w.text(2, "Idle time (alloc-needed)=");
        w.number(27, r.idleTime, kTimePicture);
        w.text(35, " " + unitName(s) + " per cycle");
    }
}

// Sets up the scrolling view through callbacks that draw rows, background and headings. They refer
// to the local view, the session and the result, so they may be used only while this function is
// running.
void showStationTable(BalancingSession& s, const LineBalancingResult& r) {
    xr::ModuleSessionState& st = S();
    fr::SolutionView view;
    // One row for each task and three for the summary lines that drawAnswerRow adds.
    view.lastRow = s.tasks() + 3;
    view.drawRow = [&](fr::RowWriter& w, int row) { drawAnswerRow(s, r, w, row); };
    view.setLayout = [&](bool) {
        st.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 3);
        st.rowSpacing = 1;
        // Every answer row fits down to the box's last line; a scrolled view stops one
        // line above it, as the cursor's moves clear that line for their messages.
        const int rows = st.screenLines - 3 - st.firstDataRow;
        // With 25 screen lines and the first data row at 7 there is room for 15 rows. An answer of
        // 15 rows uses them all, while one of 16 scrolls within 14.
        st.rowsPerScreen = static_cast<i16>(view.lastRow <= rows ? rows : rows - 1);
        // The cursor's column and the label width below repeat the position and width of the task
        // name in drawAnswerRow, and must change together with them.
        st.columnStart[0] = 14;
        st.topRowIndex = 0;
    };
    view.drawBackground = [&] {
        fr::showDataFrame();
        fr::showSolutionFrame();
        drawRunHeadings(s, r.cycleTime);
    };
    view.drawHeadings = [&] {
        plat::color(st.colorAnswers, st.colorMenuBackground);
        // Shows the tasks that are ready before anything has been assigned, in line with the ready
        // texts of the rows below.
        printAt(st.firstDataRow, 42, r.readyTexts.front());
    };
    view.keyLine = "F9=Print";
    // No rowLabel: the cursor's cell shows the name as the row has it (left-aligned), so a
    // row the cursor leaves looks as it was drawn.
    view.labelWidth = 7;
    fr::runSolutionView(view);
}

} // namespace

// Runs the balancing on the session's problem and ends in one of three ways: a refusal shows its
// box and places the cursor, a stop returns quietly, and a finished run is stored in the session
// and shown.
void runLineBalancing(BalancingSession& s) {
    xr::ModuleSessionState& st = S();
    fr::showSolutionFrame();
    const LineBalancingProblem problem = s.problem();
    const double start = plat::secondsSinceMidnight();
    bool headingsShown = false;
    // Handed to BalanceLine, which calls it during the assignment. Each call updates the elapsed
    // seconds and reports whether Esc was pressed; the instruction line is written on the first
    // call only.
    const auto stop = [&] {
        if (!headingsShown) {
            plat::color(st.colorInstructions, 0);
            printAt(st.screenLines - 1, 1, xr::padded("Press Esc key to stop", 80));
            headingsShown = true;
        }
        plat::color(st.colorInstructions, 0);
        printAt(st.screenLines, 40,
                plat::formatUsing("#####", static_cast<float>(ElapsedSeconds(
                                               start, plat::secondsSinceMidnight()))));
        return plat::pollKey() == kEsc;
    };
    const LineBalancingResult result = BalanceLine(problem, st.chosenModuleId, stop);
    if (result.end == RunEnd::Refused) {
        showRefusal(s, result, problem);
        return;
    }
    // Refused and stopped runs both return before the loop below, so the station columns in the
    // session keep their earlier values.
    if (result.end == RunEnd::Stopped) return;
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        const StationRow& row = result.rows[r];
        // Results go into table rows from 1 on, columns 2 to 5. Row 0 with the demand and cycle
        // time, and column 1 with the task times, are input and stay untouched. The rows follow
        // the result's order, so column 3 records which task each one is.
        const int at = static_cast<int>(r) + 1;
        s.table(at, 2) = static_cast<float>(row.station);
        s.table(at, 3) = static_cast<float>(row.task);
        s.table(at, 4) = row.time;
        s.table(at, 5) = row.timeLeft;
    }
    showStationTable(s, result);
}

} // namespace layout_balancing::balancing::screens
