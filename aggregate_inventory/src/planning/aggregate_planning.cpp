// RunAggregatePlanning: the title and size of a new problem, the data screen and the
// commands given on it; ShowAggregateHelp.
#include "planning/aggregate_planning.h"

#include "planning/aggregate_help_text.h"
#include "planning/aggregate_session.h"
#include "platform/numbers.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrrunlib/codes.h"

namespace aggregate {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// Message box of a file whose choices or size the model cannot hold.
constexpr i16 kNotLegalFileBox = -99;
// Rows and columns any number of which may still be inserted (the limits are maxRows).
constexpr i16 kNoBudget = 999;

void placeCursorAtStart() {
    S().currentRow = grid_row::Method;
    S().currentColumn = kChoiceColumn;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

bool newProblem(AggregateSession& s) {
    xr::ModuleSessionState& st = S();
    fr::showDataFrame(true);
    if (!fr::editTitle(true)) return false;
    st.maxRows = kMaxPeriods;
    st.minRows = kMinPeriods;
    fr::SizeQuestion size;
    size.noun1 = "time period";
    size.min1 = kMinPeriods;
    size.max1 = st.maxRows;
    size.value1 = st.rowCount >= kMinPeriods && st.rowCount <= kMaxPeriods ? st.rowCount : 1;
    if (!fr::askSize(size)) return false;
    st.rowCount = size.value1;
    s.method = PlanMethod::SmoothProduction;
    s.treatment = DefaultShortageTreatment(s.edition);
    s.firstMethodArrival = true;
    placeCursorAtStart();
    st.dataFileName.clear();
    dimensionProblem(s);
    fillPeriodLabels(s);
    return true;
}

fr::ProblemData problemData(AggregateSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.rows = SavedRowCount(s.periods());
    p.columns = column::Last;
    return p;
}

// The file menu's load into copies: a file whose choices or size the model cannot hold
// leaves the problem on screen as it was.
fr::LoadOutcome loadProblem(AggregateSession& s) {
    fr::ProblemData problem = problemData(s);
    LoadedAggregateProblem loaded;
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        loaded = ReadLoadedChoices(file.table, file.rows, file.columns,
                                   DefaultShortageTreatment(s.edition));
        if (!loaded.legal) {
            fr::messageBox(kNotLegalFileBox, "This is not a legal file");
            return false;
        }
        if (loaded.periodsTooMany) {
            fr::showScreen(xr::screen::DataTooLarge);
            return false;
        }
        return true;
    });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    s.table = fr::widenedTable(problem.table, AggregateProblemTable::kRowBound,
                               AggregateProblemTable::kColumnBound);
    fr::widenLabels(problem.rowLabels, AggregateProblemTable::kRowBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    S().rowCount = loaded.periods;
    s.method = loaded.method;
    s.treatment = loaded.treatment;
    s.firstMethodArrival = false;
    placeCursorAtStart();
    return fr::LoadOutcome::Loaded;
}

void saveProblem(AggregateSession& s) {
    AggregateProblemTable t;
    t.assignFrom(s.table);
    StoreChoicesForSave(t, s.periods(), s.method, s.treatment);
    t.copyTo(s.table);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

class AggregateGrid : public fr::SessionGrid<AggregateSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { setDataLayout(s_, keepCursor); }
    void drawScreen() override { drawDataScreen(s_); }
    void drawColumnLabels() override { drawColumnHeadings(s_); }
    void drawRow(int windowRow) override { drawDataRow(s_, windowRow); }
    float editCell(int, int) override { return editAggregateCell(s_); }

    void insertDelete(i16 op) override {
        const int row = fr::cursorRow();
        // Rows are edited only from "Init" and the periods; deleting "Init" would move
        // period 1 over the top values and the label. Ins on "Init" adds a first period.
        if (row < grid_row::Init || (op == xr::rowcol::DeleteRow && row == grid_row::Init)) {
            for (int i = 0; i < 3; ++i) lib().PlayAlertSound();
            return;
        }
        xr::ModuleSessionState& st = S();
        if (row == grid_row::Init) {
            insertFirstPeriod();
            return;
        }
        i16 refused = 0, columns = column::Last, rowsLeft = kNoBudget, columnsLeft = kNoBudget;
        lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.rowLabels,
                                    s_.columnLabels, rowsLeft, columnsLeft);
    }

  protected:
    void help() override {
        i16 method = static_cast<i16>(s_.method);
        ShowAggregateHelp(method);
    }
    void load() override { loadProblem(s_); }
    void save() override { saveProblem(s_); }
    void print() override { printDataScreen(s_); }
    void run() override { runAggregatePlan(s_); }

  private:
    // The library inserts after the cursor's row and only from a data row; from "Init" the
    // new row goes before period 1, as the library would put it after row 0.
    void insertFirstPeriod() {
        xr::ModuleSessionState& st = S();
        const int n = s_.periods();
        if (n >= st.maxRows) {
            fr::showScreen(xr::box::InsertLimit,
                           "You are at the upper limit for the number of rows for this module");
            return;
        }
        for (int r = n + 1; r >= 2; --r) {
            for (int c = column::Demand; c <= column::Last; ++c)
                s_.table(r, c) = s_.table(r - 1, c);
            s_.rowLabels[r] = s_.rowLabels[r - 1];
        }
        for (int c = column::Demand; c <= column::Last; ++c) s_.table(1, c) = 0.0f;
        s_.rowLabels[1] = "NURO" + plat::numberText(1.0f);
        ++st.rowCount;
        st.lastGridRow = st.rowCount;
        st.topRowIndex = 0;
        st.currentRow = 1;
    }
};

class AggregateFlow : public fr::ModelFlow {
  public:
    explicit AggregateFlow(AggregateSession& session) : s_(session) {}

    void help() override {
        i16 method = 0;
        ShowAggregateHelp(method);
    }
    bool newProblem() override { return aggregate::newProblem(s_); }
    bool loadFromSetup() override {
        dimensionProblem(s_);
        S().rowCount = 1;
        return loadProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        AggregateGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    AggregateSession& s_;
};

} // namespace

void ShowAggregateHelp(i16& method) {
    const std::vector<std::string> page = AggregateHelpPage(method);
    fr::showHelpPage(xr::TextArray(page.begin(), page.end()));
}

void RunAggregatePlanning(i16& actionCode, i16& editionIndex) {
    AggregateSession s;
    s.edition = editionIndex;
    AggregateFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace aggregate
