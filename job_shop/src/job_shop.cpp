// RunJobShopSequencing: the size of the problem, the data screen and the commands given on
// it, saving and loading.
#include "job_shop.h"

#include <algorithm>

#include "job_shop_data_screen.h"
#include "job_shop_procedure.h"
#include "job_shop_results.h"
#include "job_shop_session.h"
#include "problem_file_rules.h"
#include "result_layout.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

namespace job_shop::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

namespace {

// Puts the cursor on cell (1, 1), the first job's time on the first machine, and scrolls the
// window back to the start. A position kept from a larger problem could lie outside the new one.
void placeCursorAtStart() {
    S().currentRow = 1;
    S().currentColumn = 1;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

} // namespace

// The row count, machine count and method are written only after both the title and the size have
// been answered, so a false return leaves these three as this function found them.
bool NewJobShopProblem(JobShopSession& s) {
    xr::ModuleSessionState& st = S();
    fr::showDataFrame(true);
    if (!fr::editTitle(true)) return false;
    setProblemLimits();
    fr::SizeQuestion size;
    size.noun1 = "job";
    size.min1 = kMinJobs;
    size.max1 = kMaxJobs;
    // The present size is offered as the starting answer, clamped because the stored counts may
    // lie outside the limits.
    size.value1 = std::clamp<i16>(st.rowCount, kMinJobs, kMaxJobs);
    size.noun2 = "machine";
    size.min2 = kMinMachines;
    size.max2 = kMaxMachines;
    size.value2 = std::clamp<i16>(s.machines, kMinMachines, kMaxMachines);
    if (!fr::askSize(size)) return false;
    st.rowCount = size.value1;
    s.machines = size.value2;
    s.method = kNewProblemMethod;
    buildNewProblem(s);
    // The new problem belongs to no data file yet.
    st.dataFileName.clear();
    placeCursorAtStart();
    setCellPrompts();
    return true;
}

namespace {

// Describes the session's problem in the form the file menu takes. The column count is the file's,
// not the table's: 3 for one machine and 4 for two. CheckLoadedFile subtracts the same 2 to get
// the machines back.
fr::ProblemData problemData(JobShopSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.rows = s.jobs();
    p.columns = FileColumnCount(s.machines);
    p.withCellTexts = false;
    return p;
}

} // namespace

// The method and the current day go into row 0 of the table, and the table goes back into the
// session, before problemData picks it up. In another order the file would be written without
// them.
void SaveJobShopProblem(JobShopSession& s) {
    JobTable t = jobTable(s);
    PrepareSave(t, s.jobs(), s.machines, s.methodInUse());
    takeJobTable(s, t);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

// The file menu's load into copies: the file's problem replaces the one on screen only when
// it is a problem of one or two machines under a method the edition offers.
fr::LoadOutcome LoadJobShopProblem(JobShopSession& s) {
    xr::ModuleSessionState& st = S();
    fr::ProblemData problem = problemData(s);
    LoadedFileCheck check;
    // The callback judges the problem just read and leaves its verdict and counts in check, which
    // is declared outside so that the code after the call can use them.
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        JobTable cells;
        cells.assignFrom(file.table);
        check = CheckLoadedFile(file.rows, file.columns, cells, s.edition);
        switch (check.status) {
        case LoadedFileStatus::Accepted: return true;
        case LoadedFileStatus::TooManyJobs: fr::showScreen(xr::screen::DataTooLarge); break;
        case LoadedFileStatus::Refused:
            fr::showScreen(xr::box::DamagedFile, xr::box::DamagedFileText);
            break;
        }
        return false;
    });
    // This function has written nothing to the session up to here, so the early return keeps its
    // problem.
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    s.machines = check.machines;
    // With two machines check.method is Johnson, which no toggle list holds, so the session keeps
    // a one-machine method instead.
    s.method = check.machines == 1 ? check.method : kNewProblemMethod;
    st.rowCount = check.jobCount;
    JobTable t;
    t.assignFrom(problem.table);
    // Needs row 0 as the file had it: the current day is read from there and moved below the last
    // job before the row is cleared.
    TakeLoadedFile(t, check);
    // A new table at full bounds, so that no cell of the previous problem survives under a smaller
    // one.
    s.table = xr::RealTable(kTableRowBound, kTableColumnBound);
    takeJobTable(s, t);
    fr::widenLabels(problem.rowLabels, kTableRowBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    // The + 1 counts slot 0. The widening comes before the loop below, which indexes the machine
    // headings.
    fr::widenLabels(problem.columnLabels, kTableColumnBound + 1);
    s.columnLabels = std::move(problem.columnLabels);
    // Only a machine heading the file left blank gets its default, such as "mach. 1"; a typed one
    // is kept.
    for (int c = 1; c <= s.machines; ++c)
        if (xr::trimmed(s.columnLabels[c]).empty())
            s.columnLabels[c] =
                ColumnHeading(static_cast<i16>(c), s.machines, s.methodInUse(), s.edition);
    setFixedHeadings(s);
    // TakeLoadedFile cleared the result columns, so the flag has to agree with them.
    s.hasAnswers = false;
    placeCursorAtStart();
    setCellPrompts();
    return fr::LoadOutcome::Loaded;
}

void JobShopGrid::setLayout(bool keepCursor) {
    setDataLayout(s_, keepCursor);
}
void JobShopGrid::drawScreen() {
    drawDataScreen(s_);
}
void JobShopGrid::drawColumnLabels() {
    drawColumnHeadings(s_);
}
void JobShopGrid::drawRow(int windowRow) {
    drawDataRow(s_, windowRow);
}
void JobShopGrid::cellDefaults() {
    setCellKind(s_);
}
float JobShopGrid::editCell(int, int) {
    return editJobShopCell(s_);
}

// Inserts or deletes a job at the cursor. Column operations, the heading row and the current-day
// row are turned away with the alert sound before anything is changed.
void JobShopGrid::insertDelete(i16 op) {
    xr::ModuleSessionState& st = S();
    const int cursor = fr::cursorRow();
    if ((op != xr::rowcol::InsertRow && op != xr::rowcol::DeleteRow) || cursor < 1 ||
        cursor > st.rowCount) {
        lib().PlayAlertSound();
        return;
    }
    // The current day stands below the last job: it is taken out of the rows that move
    // and put back below the new last job.
    const float day = s_.currentDay();
    // Must come before the row count changes, because the day's row moves with the job count.
    s_.currentDayCell() = 0.0f;
    i16 refused = 0;
    // Of 99 possible jobs, 97 in use leave 2; the 0 for columns leaves no room for another one.
    i16 rowsLeft = static_cast<i16>(kMaxJobs - st.rowCount);
    i16 columnsLeft = 0;
    i16 columns = kTableColumnBound;
    lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.rowLabels,
                                s_.columnLabels, rowsLeft, columnsLeft);
    if (refused == 0) {
        // A deletion leaves the old last job's cells behind the new last row.
        for (int c = 1; c <= kTableColumnBound; ++c) s_.table(st.rowCount + 1, c) = 0.0f;
        s_.hasAnswers = false;
    }
    // Runs after a refusal too, since the cell was emptied in either case.
    if (s_.oneMachine()) s_.currentDayCell() = day;
}

void JobShopGrid::help() {
    ShowJobShopHelp(s_.edition);
}
void JobShopGrid::load() {
    LoadJobShopProblem(s_);
}
void JobShopGrid::save() {
    SaveJobShopProblem(s_);
}
void JobShopGrid::print() {
    printDataScreen(s_);
}
void JobShopGrid::run() {
    runJobShopProblem(s_);
}

namespace {

// Hands the steps of the model procedure to the functions above, all working on one session. It
// keeps only a reference, so the session must outlive the flow.
class JobShopFlow : public fr::ModelFlow {
  public:
    explicit JobShopFlow(JobShopSession& session) : s_(session) {}

    void help() override { ShowJobShopHelp(s_.edition); }
    bool newProblem() override { return NewJobShopProblem(s_); }
    bool loadFromSetup() override {
        // Loading starts from a count of one job; an accepted file then puts its own count in its
        // place.
        S().rowCount = 1;
        return LoadJobShopProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        // Each visit gets a new grid, while the problem stays in the session and so carries over
        // to the next visit.
        JobShopGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    JobShopSession& s_;
};

} // namespace

} // namespace job_shop::screens

namespace job_shop {

void RunJobShopSequencing(i16& actionCode, i16& editionIndex) {
    using screens::JobShopFlow;
    using screens::JobShopSession;
    // Declared before the flow that refers to it, so it is destroyed after it. The problem lasts
    // for this one call.
    JobShopSession s;
    s.edition = editionIndex;
    JobShopFlow flow(s);
    xr::frame::runModelProcedure(flow, actionCode);
}

} // namespace job_shop
