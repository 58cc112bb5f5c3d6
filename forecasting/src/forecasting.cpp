// RunForecasting: the options menu, the size of the problem, the data screen and the
// commands given on it.
#include "forecasting.h"

#include <algorithm>

#include "forecast_checks.h"
#include "forecast_data_screen.h"
#include "forecast_print.h"
#include "forecast_results.h"
#include "forecast_session.h"
#include "platform/numbers.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"

namespace forecasting {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

void dimensionProblem(ForecastSession& s) {
    s.table.redim(kTableRowBound, kTableColumnBound);
    s.rowLabels.assign(kTableRowBound + 1, std::string());
    s.columnLabels.assign(kTableColumnBound + 1, std::string());
    s.cellTexts = xr::TextTable();
}

void fillLabels(ForecastSession& s) {
    const int n = s.periods();
    for (int i = 1; i <= n; ++i) s.rowLabels[i] = periodLabel(s, i);
    if (s.regression()) {
        s.columnLabels[1] = "Dpnd(y)";
        for (int k = 1; k <= s.variables; ++k)
            s.columnLabels[k + 1] = "X" + plat::numberTextTrimmed(static_cast<float>(k));
    } else {
        s.rowLabels[0] = "Weights->";
        s.columnLabels[1] = "Demand(y)";
        s.columnLabels[2] = "Period(x)";
        for (int i = 1; i <= n; ++i) s.table(i, 2) = static_cast<float>(i);
        s.table(n + 1, 1) = 0.0f;
    }
}

void placeCursorAtStart(const ForecastSession& s) {
    S().currentRow = s.regression() ? 1.0f : -3.0f;
    S().currentColumn = 1;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

// Steps 1 to 5 of a new problem. False when the user left (Esc or the return item).
bool newProblem(ForecastSession& s) {
    xr::ModuleSessionState& st = S();
    for (;;) {
        plat::color(st.colorMainText, 0);
        printAt(st.screenLines - 1, 1, std::string(80, ' '));
        printAt(st.screenLines, 1, std::string(79, ' '));
        const i16 choice =
            fr::boxMenu({"", "Time Series Analysis",
                         "Least Squares - Simple and Multiple Regression", st.returnItemText},
                        "Options", s.subModule, 10, 10, 21, 70);
        if (choice == 3) return false;
        s.subModule = choice == 2 ? kRegression : kTimeSeries;

        fr::showDataFrame(true);
        if (!fr::editTitle(true)) return false;

        setProblemLimits();
        fr::SizeQuestion size =
            sizeQuestion(s, s.regression() ? "observation" : "past data period");
        if (!fr::askSize(size)) return false;
        st.rowCount = size.value1;
        s.variables = s.regression() ? size.value2 : 3;

        placeCursorAtStart(s);
        st.dataFileName.clear();
        st.errorFlag = 0;
        // Without the memory for the problem the options come again.
        if (!fr::underOutOfMemoryTrap([&] { dimensionProblem(s); })) continue;
        s.method = s.regression() ? s.method : 1;
        s.startRow = 1;
        fillLabels(s);
        setCellPrompts(s);
        return true;
    }
}

fr::ProblemData problemData(ForecastSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = s.cellTexts;
    p.rows = s.fileRows();
    p.columns = s.fileColumns();
    return p;
}

// The file menu's load into copies of the problem, which replace it only when the file's
// problem fits the model: a refused file leaves the problem on screen as it was.
fr::LoadOutcome loadProblem(ForecastSession& s) {
    xr::ModuleSessionState& st = S();
    fr::ProblemData problem = problemData(s);
    i16 subModule = kTimeSeries;
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        LoadedProblem loaded;
        loaded.rows = file.rows;
        loaded.columns = file.columns;
        loaded.subModule = st.modelVariant == kRegression ? kRegression : kTimeSeries;
        loaded.table = &file.table;
        subModule = loaded.subModule;
        return loadedProblemFits(loaded);
    });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    s.table = fr::widenedTable(problem.table, kTableRowBound, kTableColumnBound);
    fr::widenLabels(problem.rowLabels, kTableRowBound + 1);
    fr::widenLabels(problem.columnLabels, kTableColumnBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    s.columnLabels = std::move(problem.columnLabels);
    st.rowCount = static_cast<i16>(problem.rows - 2);
    s.subModule = subModule;
    const long method = plat::roundHalfEven(s.table(0, 0));
    s.method = static_cast<i16>(method >= 1 && method <= 6 ? method : 1);
    s.variables = s.regression() ? static_cast<i16>(problem.columns - 1) : 3;
    s.startRow = 1;
    if (!s.regression() && (s.method == 3 || s.method == 4)) {
        ForecastProblemTable t;
        t.assignFrom(s.table);
        s.startRow = ApplyStartRowRule(t, st.rowCount);
        t.copyTo(s.table);
    }
    placeCursorAtStart(s);
    setCellPrompts(s);
    return fr::LoadOutcome::Loaded;
}

void saveProblem(ForecastSession& s) {
    s.table(0, 0) = static_cast<float>(s.method);
    S().modelVariant = s.subModule;
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

class ForecastGrid : public fr::SessionGrid<ForecastSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { setDataLayout(s_, keepCursor); }
    void drawScreen() override { drawDataScreen(s_); }
    void drawColumnLabels() override { drawColumnHeadings(s_); }
    void drawRow(int windowRow) override { drawDataRow(s_, windowRow); }
    void cellDefaults() override { applyCellLimits(s_); }
    float editCell(int row, int column) override { return editForecastCell(s_, row, column); }

    void insertDelete(i16 op) override {
        // Deleting with the cursor on the headings row (or the label column) would move the
        // data over the parameters kept in row 0 and column 0.
        if ((op == xr::rowcol::DeleteRow && fr::cursorRow() < 1) ||
            (op == xr::rowcol::DeleteColumn && fr::cursorColumn() < 1)) {
            lib().PlayAlertSound();
            return;
        }
        xr::ModuleSessionState& st = S();
        const int n = s_.periods();
        const int cursor = fr::cursorRow();
        i16 refused = 0;
        i16 rowsLeft = static_cast<i16>(kMaxPeriods - n);
        i16 columnsLeft = static_cast<i16>(kMaxIndependentVariables - s_.variables);
        // In a time series the initial trend (column 4) belongs to its row as much as the
        // demand, the period and the starting forecast do.
        i16 columns = s_.regression() ? static_cast<i16>(s_.variables + 1) : 4;
        lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.rowLabels,
                                    s_.columnLabels, rowsLeft, columnsLeft);
        if (refused != 0) return;
        if (s_.regression()) {
            s_.variables = static_cast<i16>(columns - 1);
            return;
        }
        if (op == xr::rowcol::InsertRow) {
            const int row = fr::cursorRow();
            if (row >= 1 && row <= st.rowCount) s_.table(row, 2) = static_cast<float>(row);
        }
        if (s_.method == 3 || s_.method == 4) keepStartRowInStep(op, cursor);
    }

  protected:
    void help() override {
        i16 page = s_.regression() ? kRegressionHelpPage : s_.method;
        ShowForecastingHelp(page, s_.edition);
    }
    void load() override { loadProblem(s_); }
    void save() override { saveProblem(s_); }
    void print() override { printDataScreen(s_); }
    void run() override { runForecastProblem(s_); }

  private:
    // The start row follows its row through an insertion or deletion; without a positive
    // starting forecast (or when its row was deleted) row 1 starts, keeping the initial
    // trend typed for it. Columns 3 and 4 of the other rows may hold a run's forecasts and
    // trends, which now stand in the wrong periods and could be taken for starting values:
    // they are cleared.
    void keepStartRowInStep(i16 op, int cursor) {
        const int n = S().rowCount;
        int start = s_.startRow;
        const bool deleted = op == xr::rowcol::DeleteRow && start == cursor;
        if (op == xr::rowcol::InsertRow && start > cursor) ++start;
        if (op == xr::rowcol::DeleteRow && start > cursor) --start;
        float forecast = 0.0f, trend = 0.0f;
        if (!deleted && start >= 1 && start <= n) {
            forecast = s_.table(start, 3);
            trend = s_.table(start, 4);
        }
        if (!(forecast > 0.0f)) {
            start = 1;
            forecast = 0.0f;
        }
        for (int i = 1; i <= n; ++i) {
            s_.table(i, 3) = 0.0f;
            s_.table(i, 4) = 0.0f;
        }
        s_.table(start, 3) = forecast;
        s_.table(start, 4) = trend;
        s_.startRow = static_cast<i16>(start);
    }
};

class ForecastFlow : public fr::ModelFlow {
  public:
    explicit ForecastFlow(ForecastSession& session) : s_(session) {}

    void help() override {
        i16 page = 0;
        ShowForecastingHelp(page, s_.edition);
    }
    bool newProblem() override { return forecasting::newProblem(s_); }
    bool loadFromSetup() override {
        dimensionProblem(s_);
        S().rowCount = 2;
        return loadProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        ForecastGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    ForecastSession& s_;
};

} // namespace

void RunForecasting(i16& actionCode, i16& editionIndex) {
    ForecastSession s;
    s.edition = editionIndex;
    ForecastFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace forecasting
