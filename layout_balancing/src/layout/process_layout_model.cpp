// RunProcessLayout: the size and symmetry of a new problem, the data screen and the
// commands given on it.
#include "layout/process_layout_model.h"

#include "help/layout_balancing_help.h"
#include "layout_session.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"

namespace layout_balancing {

namespace {

using namespace layout;
using namespace layout::screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// Boxes that refuse a file that does not hold a layout problem.
constexpr i16 kRowsFitNoLayout = -10;
constexpr i16 kNoSymmetryChoice = -20;

// The session's table and labels in the form the load and save calls take. The row count is the
// saved one, derived from the department count, because the table holds the flows with the
// distances below them.
fr::ProblemData problemData(LayoutSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.rows = static_cast<i16>(SavedRowCount(s.departments()));
    p.columns = S().lastGridColumn;
    return p;
}

// Loads into a separate ProblemData and hands it to the session only once the outcome is Loaded. A
// file the check below refuses, or any other outcome, therefore leaves the table, labels, symmetry
// and cursor as they were.
fr::LoadOutcome loadLayout(LayoutSession& s) {
    fr::ProblemData problem = problemData(s);
    int departments = 0;
    DistanceSymmetry symmetry = DistanceSymmetry::Symmetric;
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        departments = DepartmentsForSavedRows(file.rows);
        if (departments == 0) {
            fr::messageBox(kRowsFitNoLayout, "The file does not hold a layout problem",
                           "Its rows fit no number of departments from 3 to 8");
            return false;
        }
        // Cell (0, 0) carries the symmetry choice, written there by saveLayout. The exact
        // comparison comes before the conversion to an integer, so 1.5 is refused rather than cut
        // to 1.
        const float choice = file.table(0, 0);
        if (choice != 1.0f && choice != 2.0f) {
            fr::messageBox(kNoSymmetryChoice, "The file does not hold a layout problem",
                           "Its symmetry choice must be 1 or 2");
            return false;
        }
        symmetry = static_cast<DistanceSymmetry>(static_cast<i16>(choice));
        return true;
    });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    // A file may bring a smaller table than the session works with, so table and labels are
    // widened to the full bound before they are taken over. Labels need one entry more because
    // they are indexed from 0.
    s.table = fr::widenedTable(problem.table, kTableBound, kTableBound);
    fr::widenLabels(problem.rowLabels, kTableBound + 1);
    fr::widenLabels(problem.columnLabels, kTableBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    s.columnLabels = std::move(problem.columnLabels);
    // This is the department count, not the file's row count: departments() reads it, and
    // fixedRoom() adds it to find its label, so with 8 departments the entry of department 3 is at
    // 11.
    S().rowCount = static_cast<i16>(departments);
    s.symmetry = symmetry;
    s.lastRow = 1;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
    S().currentRow = 1;
    S().currentColumn = 1;
    return outcome;
}

void saveLayout(LayoutSession& s) {
    // Must come before problemData, which takes the table as it then stands; otherwise the file
    // would carry an earlier symmetry choice.
    s.table(0, 0) = static_cast<float>(s.symmetry);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

// Connects the shared cell loop to this session. Rows are drawn only as a whole by drawWindowRows,
// so the hooks for single rows and column labels stay empty. Insert and delete just sound the
// alert, since the size is settled by newProblem or a load.
class LayoutGrid : public fr::SessionGrid<LayoutSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { setLayoutGrid(s_, keepCursor); }
    void drawScreen() override { drawLayoutScreen(s_); }
    void drawColumnLabels() override {}
    void drawRow(int) override {}
    void drawWindowRows() override { drawLayoutRows(s_); }
    void insertDelete(i16) override { lib().PlayAlertSound(); }
    float editCell(int, int) override { return editLayoutCell(s_); }

  protected:
    void help() override { ShowLayoutHelp(); }
    void load() override { loadLayout(s_); }
    void save() override { saveLayout(s_); }
    void run() override { runProcessLayout(s_); }
};

class LayoutFlow : public fr::ModelFlow {
  public:
    explicit LayoutFlow(LayoutSession& session) : s_(session) {}

    void help() override { ShowLayoutHelp(); }
    // Leaving the title or the size question returns false before the session is touched, so the
    // problem held so far survives.
    bool newProblem() override {
        xr::ModuleSessionState& st = S();
        st.dataBoxTopRow = 4;
        fr::showDataFrame(true);
        if (!fr::editTitle(true)) return false;
        fr::SizeQuestion size;
        size.noun1 = "department";
        size.min1 = kMinDepartments;
        size.max1 = kMaxDepartments;
        size.value1 = kMinDepartments;
        if (!fr::askSize(size)) return false;
        const i16 choice =
            fr::boxMenu({"", "symmetric distances", "not symmetric distances"}, "Symmetry", 1,
                        st.dataBoxTopRow + 3, 40, st.dataBoxTopRow + 9, 70);
        // Every result other than 2 counts as symmetric.
        s_.symmetry = choice == 2 ? DistanceSymmetry::NotSymmetric : DistanceSymmetry::Symmetric;
        // Set before the session is dimensioned and labelled, because departments() reads the size
        // from here.
        st.rowCount = size.value1;
        dimensionLayout(s_);
        fillDefaultLabels(s_);
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
        st.currentRow = 1;
        st.currentColumn = 1;
        st.dataFileName.clear();
        s_.lastRow = 1;
        return true;
    }
    // Gives the session its dimensions and the smallest valid size first, so that loadLayout has a
    // well-formed problem to start from; a successful load then replaces that size.
    bool loadFromSetup() override {
        dimensionLayout(s_);
        S().rowCount = kMinDepartments;
        return loadLayout(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        LayoutGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    LayoutSession& s_;
};

} // namespace

// The session lives for this one call. It is declared before the flow, which holds a reference to
// it and so must be destroyed first.
void RunProcessLayout(i16& actionCode) {
    setLayoutPrompts();
    LayoutSession s;
    LayoutFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace layout_balancing
