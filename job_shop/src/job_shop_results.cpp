/*
 * Runs the scheduling on a copy of the session's table and shows the answers in a scrolled view. A
 * run that finds a job without operations ends in a message box with the cursor moved to that job,
 * and the session keeps its former table and answers. Otherwise the table and the run are stored
 * first, because the view's callbacks draw from the session.
 */
#include "job_shop_results.h"

#include "job_shop_data_screen.h"
#include "job_shop_rows.h"
#include "platform/numbers.h"
#include "result_layout.h"
#include "xrframe/data_grid.h"
#include "xrframe/solution_view.h"

namespace job_shop::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

// The scrolled view's key line: "F9=Print" from column 40, the arrows from column 60.
const std::string kKeyLine = std::string(39, ' ') + "F9=Print" + std::string(10, ' ');

void drawResultHeadings(JobShopSession& s) {
    xr::ModuleSessionState& st = S();
    plat::color(st.colorAnswers, st.colorMenuBackground);
    const int row = st.firstDataRow;
    // The same column choice as in writeAnswerLine, so the headings stand over their values.
    for (const i16 c : ShownResultColumns(s.machines, s.methodInUse(), s.run.measures.currentDay))
        printAt(row, columnStartOf(c), s.columnLabels[c]);
    if (s.methodInUse() == Method::CriticalRatio)
        printAt(st.dataBoxTopRow + 1, 2,
                "Today is day number" + xr::plainNumber(s.run.measures.currentDay) +
                    ".This was used for ratio calculation");
}

// The callbacks hold references to `s` and `view`, so the view has to be run before this function
// returns.
void showAnswers(JobShopSession& s) {
    fr::SolutionView view;
    view.lastRow = s.jobs() + linesAfterJobs(s);
    view.drawRow = [&](fr::RowWriter& w, int line) {
        if (line >= 1 && line <= view.lastRow) writeAnswerLine(s, w, line);
    };
    // The spacing is set after setDataLayout so that the compact value is the one that stands.
    view.setLayout = [&](bool compact) {
        setDataLayout(s, true);
        if (compact) S().rowSpacing = 1.0f;
    };
    view.drawBackground = [&] {
        drawDataScreen(s);
        fr::showSolutionFrame();
    };
    view.drawHeadings = [&] { drawResultHeadings(s); };
    view.keyLine = kKeyLine;
    // The cursor's cell is the name's field as the line shows it: a name re-aligned there
    // would stay so once the cursor moves on.
    view.labelWidth = kJobNameWidth;
    const fr::KeptGridPosition kept;
    fr::runSolutionView(view);
}

// After the box the cursor stands on the job's operations cell.
void placeCursorOn(int row, int column) {
    xr::ModuleSessionState& st = S();
    // A row below the window is brought to its last line: with 15 rows shown, row 18 gives a top
    // index of 3 and window row 15, and 3 + 15 = 18.
    if (row > st.lastRowShown) {
        st.topRowIndex = static_cast<i16>(row - st.lastRowShown);
        st.currentRow = st.lastRowShown;
    } else {
        st.topRowIndex = 0;
        st.currentRow = static_cast<float>(row);
    }
    st.leftColumnIndex = 0;
    st.currentColumn = static_cast<float>(column);
}

} // namespace

void runJobShopProblem(JobShopSession& s) {
    fr::showSolutionFrame();
    JobTable table = jobTable(s);
    const JobShopRun run = RunJobShop(table, s.jobs(), s.machines, s.methodInUse());
    if (run.status == run_message::NoOperations) {
        fr::messageBox(run.status,
                       " The number of operations in row " +
                           plat::numberText(static_cast<float>(run.row)) + " = 0",
                       " It must be at least 1");
        placeCursorOn(run.row, run.column);
        return;
    }
    takeJobTable(s, table);
    s.run = run;
    s.hasAnswers = true;
    setFixedHeadings(s);
    showAnswers(s);
}

} // namespace job_shop::screens
