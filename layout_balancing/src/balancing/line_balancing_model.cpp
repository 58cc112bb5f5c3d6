// RunLineBalancing: the size of a new problem, the data screen and the commands given on
// it, and the problem file.
#include "balancing/line_balancing_model.h"

#include "balancing/balancing_screen.h"
#include "help/layout_balancing_help.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"

namespace layout_balancing {

namespace {

using namespace balancing;
using namespace balancing::screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// Boxes that refuse a file that does not hold a balancing problem.
constexpr i16 kTooFewRows = -50;
constexpr i16 kSettingsOutOfRange = -60;

// Returns a copy, so loading into it leaves the session as it was. The three rows beyond the tasks
// carry the settings that storeSettings puts there.
fr::ProblemData problemData(BalancingSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = s.predecessors;
    p.withCellTexts = true;
    p.rows = static_cast<i16>(s.tasks() + 3);
    p.columns = kFileColumns;
    return p;
}

// The value must also be whole: 2.5 truncates to 2, differs from it and is refused, so a later
// cast to an enum loses nothing.
bool inRange(float value, int low, int high) {
    return value == static_cast<float>(static_cast<int>(value)) &&
           value >= static_cast<float>(low) && value <= static_cast<float>(high);
}

// `tooLarge`, when given, tells that the file held more tasks than the program takes.
fr::LoadOutcome loadBalancing(BalancingSession& s, bool* tooLarge = nullptr) {
    fr::ProblemData problem = problemData(s);
    int tasks = 0;
    // The checks run inside the load call, on the file's own data. Each refusal returns false
    // before anything has been copied into the session, so the problem on the screen survives a
    // bad file.
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        // Undoes the + 3 of problemData: a file of 8 rows holds 5 tasks, and one of 3 rows holds
        // none and is refused.
        tasks = file.rows - 3;
        if (tasks < 1) {
            fr::messageBox(kTooFewRows, "The file does not hold a line balancing problem",
                           "It has fewer than 4 rows");
            return false;
        }
        if (tasks > S().maxRows) {
            fr::showScreen(xr::screen::DataTooLarge);
            if (tooLarge) *tooLarge = true;
            return false;
        }
        const auto& t = file.table;
        // The row bound is tested first because restoreSettings reads column 0 down to row 4; the
        // && keeps the cells from being read when the table is shorter.
        const bool settings = t.rowBound() >= 4 && inRange(t(1, 0), 1, kRuleCount) &&
                              inRange(t(2, 0), 1, kTimeUnitCount) &&
                              inRange(t(3, 0), 1, kTimeUnitCount);
        if (!settings) {
            fr::messageBox(kSettingsOutOfRange, "The file does not hold a line balancing problem",
                           "Its rule or a time unit is out of range");
            return false;
        }
        return true;
    });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    // The session's arrays go back to the bounds dimensionBalancing gave them, whatever the size
    // of the file, so that rows inserted later still have a place.
    const int rows = S().maxRows + 3;
    s.table = fr::widenedTable(problem.table, rows, 5);
    fr::widenLabels(problem.rowLabels, static_cast<std::size_t>(rows) + 1);
    s.rowLabels = std::move(problem.rowLabels);
    xr::TextTable texts(rows, kLastColumn);
    // Copies only the cells both tables have; the rest keep the value a new TextTable gives them.
    for (int r = 0; r <= rows && r <= problem.cellTexts.rowBound(); ++r)
        for (int c = 0; c <= kLastColumn && c <= problem.cellTexts.columnBound(); ++c)
            texts(r, c) = problem.cellTexts(r, c);
    s.predecessors = std::move(texts);
    // Must come before restoreSettings, which finds the cycle time and the demand units from the
    // task count. With the old count it would read them from the wrong rows.
    S().rowCount = static_cast<i16>(tasks);
    restoreSettings(s);
    xr::ModuleSessionState& st = S();
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
    st.currentRow = kRuleRow;
    st.currentColumn = 1;
    return outcome;
}

void saveBalancing(BalancingSession& s) {
    // The settings have to be in the table before problemData copies it, or the file would get the
    // earlier ones.
    storeSettings(s);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

// Passes the calls of the cell loop on to the screen functions with the session. Only insertDelete
// and load do work of their own here.
class BalancingGrid : public fr::SessionGrid<BalancingSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { setBalancingLayout(s_, keepCursor); }
    void drawScreen() override { drawBalancingScreen(s_); }
    void drawColumnLabels() override { drawBalancingColumnLabels(s_); }
    void drawRow(int windowRow) override { drawBalancingRow(s_, windowRow); }
    void cellDefaults() override { applyBalancingCellLimits(s_); }
    float editCell(int, int) override { return editBalancingCell(s_); }

    // Rows move with their predecessor texts; a new row names no predecessor.
    void insertDelete(i16 op) override {
        xr::ModuleSessionState& st = S();
        const int cursor = fr::cursorRow();
        if (op != xr::rowcol::InsertRow && op != xr::rowcol::DeleteRow) {
            lib().PlayAlertSound();
            return;
        }
        // The header lines have rows below 1, so the cursor must stand on a task for its row to be
        // used as an index below.
        if (cursor < 1 || cursor > s_.tasks()) {
            lib().PlayAlertSound();
            return;
        }
        i16 refused = 0, columns = 1, columnsLeft = 0;
        i16 rowsLeft = static_cast<i16>(kMaxTasks - s_.tasks());
        xr::TextArray columnLabels = s_.columnLabels;
        // Moves the task times and names only. The predecessor texts are in a table the call does
        // not get, so they are shifted by hand below.
        lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.rowLabels,
                                    columnLabels, rowsLeft, columnsLeft);
        if (refused != 0) return;
        // Read after the call, so this is the new task count, on which both shifts depend.
        const int n = s_.tasks();
        if (op == xr::rowcol::InsertRow) {
            // The new row stands below the cursor. With 3 tasks and the cursor on 2, n is now 4:
            // row 4 takes the texts of row 3, then row 3 is emptied. Going upwards from the last
            // row reads each row before it is overwritten.
            for (int r = n; r >= cursor + 2; --r)
                for (int c = 2; c <= kLastColumn; ++c)
                    s_.predecessors(r, c) = s_.predecessors(r - 1, c);
            for (int c = 2; c <= kLastColumn; ++c)
                s_.predecessors(cursor + 1, c) = kEmptyPredecessor;
        } else {
            // Runs downwards for the same reason. Deleting row 2 of 4 leaves n = 3: rows 2 and 3
            // take rows 3 and 4, and the old last row, n + 1, is emptied. When the last task is
            // deleted the loop does nothing and only the emptying remains.
            for (int r = cursor; r <= n; ++r)
                for (int c = 2; c <= kLastColumn; ++c)
                    s_.predecessors(r, c) = s_.predecessors(r + 1, c);
            for (int c = 2; c <= kLastColumn; ++c) s_.predecessors(n + 1, c) = kEmptyPredecessor;
        }
    }

  protected:
    void help() override { ShowLineBalancingHelp(); }
    // A file of more tasks than the program takes: after its message the module starts
    // again from the setup screen.
    void load() override {
        bool tooLarge = false;
        loadBalancing(s_, &tooLarge);
        if (tooLarge) leaveToSetupScreen();
    }
    void save() override { saveBalancing(s_); }
    void print() override { printBalancingData(s_); }
    void run() override { runLineBalancing(s_); }
};

class BalancingFlow : public fr::ModelFlow {
  public:
    explicit BalancingFlow(BalancingSession& session) : s_(session) {}

    void help() override { ShowLineBalancingHelp(); }
    bool newProblem() override {
        xr::ModuleSessionState& st = S();
        fr::showDataFrame(true);
        if (!fr::editTitle(true)) return false;
        fr::SizeQuestion size;
        size.noun1 = "task";
        size.min1 = 1;
        size.max1 = st.maxRows;
        size.value1 = 1;
        if (!fr::askSize(size)) return false;
        st.rowCount = size.value1;
        if (!dimensionBalancing(s_)) return false;
        // The dimensioning can end with a smaller maxRows than the one offered in the question, so
        // the count is cut again before newBalancingProblem writes that many rows.
        if (st.rowCount > st.maxRows) st.rowCount = st.maxRows;
        newBalancingProblem(s_);
        st.dataFileName.clear();
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
        st.currentRow = kRuleRow;
        st.currentColumn = 1;
        return true;
    }
    bool loadFromSetup() override {
        if (!dimensionBalancing(s_)) return false;
        // A default problem of one task gives loadBalancing a valid session to start from, and a
        // load that does not succeed returns false.
        S().rowCount = 1;
        newBalancingProblem(s_);
        return loadBalancing(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        BalancingGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    BalancingSession& s_;
};

} // namespace

// The session lives in this call and the flow only refers to it, so the problem is gone on return.
// maxRows has to be set before dimensionBalancing, which takes its sizes from it; if that fails,
// the caller is sent to the setup screen without the flow being started.
void RunLineBalancing(i16& actionCode, i16& editionIndex) {
    S().maxRows = kMaxTasks;
    setBalancingPrompts();
    BalancingSession s;
    s.edition = editionIndex;
    if (!dimensionBalancing(s)) {
        actionCode = xr::action::SetupScreen;
        return;
    }
    BalancingFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace layout_balancing
