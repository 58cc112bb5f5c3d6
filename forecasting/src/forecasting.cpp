// RunForecasting: the options menu, the size of the problem, the data screen and the
// commands given on it.
#include "forecasting.h"

#include <algorithm>

#include "forecast_checks.h"
#include "forecast_data_screen.h"
#include "forecast_print.h"
#include "forecast_results.h"
#include "forecast_session.h"
#include "forecast_text.h"
#include "platform/numbers.h"
#include "xrframe/data_grid.h"
#include "xrframe/program_frame.h"

namespace forecasting {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

void leaveProcedure(i16& actionCode) {
    actionCode = 2;
}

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
        xr::TextArray items{"", "Time Series Analysis",
                            "Least Squares - Simple and Multiple Regression", st.returnItemText};
        std::string title = "Options";
        i16 choice = s.subModule, top = 10, left = 10, bottom = 21, right = 70, columns = 1;
        lib().ShowBoxMenu(items, title, choice, top, left, bottom, right, columns);
        if (choice == 3) return false;
        s.subModule = choice == 2 ? kRegression : kTimeSeries;

        showScreen(2, "", "a");
        i16 code = 9;
        std::string mode = "a";
        lib().ShowScreen(code, st.problemTitle, mode);
        if (code == -99) return false;

        setProblemLimits();
        i16 status = 0, min1 = 2, max1 = st.maxRows, min2 = 1, max2 = 6;
        i16 count = s.regression() ? 2 : 1;
        std::string noun1 = s.regression() ? "observation" : "past data period";
        std::string noun2 = "independ. variable";
        i16 variables = 1;
        lib().AskIntegerInRange(count, noun1, min1, max1, st.rowCount, noun2, min2, max2, variables,
                                status);
        if (status == 0) return false;
        s.variables = s.regression() ? variables : 3;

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

// A table of at least the model's bounds holding `source`'s cells (a file's table is
// dimensioned by its own size).
xr::RealTable widened(const xr::RealTable& source) {
    xr::RealTable table(std::max(kTableRowBound, source.rowBound()),
                        std::max(kTableColumnBound, source.columnBound()));
    for (int r = 0; r <= source.rowBound(); ++r)
        for (int c = 0; c <= source.columnBound(); ++c) table(r, c) = source(r, c);
    return table;
}

enum class LoadOutcome { Loaded, NothingLoaded, Refused };

// The file menu's load into copies of the problem, which replace it only when the file's
// problem fits the model: a refused file leaves the problem on screen as it was.
LoadOutcome loadProblem(ForecastSession& s) {
    xr::ModuleSessionState& st = S();
    xr::RealTable table = s.table;
    xr::TextArray rowLabels = s.rowLabels, columnLabels = s.columnLabels;
    xr::TextTable cellTexts;
    std::string title = st.problemTitle;
    const std::string fileName = st.dataFileName;
    const i16 variant = st.modelVariant;
    i16 op = 2, loadedModule = 0, rows = s.fileRows(), columns = s.fileColumns();
    i16 mode = st.trueConstant;
    lib().DataFileMenu(op, loadedModule, table, rowLabels, columnLabels, cellTexts, rows, columns,
                       mode, title);
    if (loadedModule == 0) return LoadOutcome::NothingLoaded;
    LoadedProblem loaded;
    loaded.rows = rows;
    loaded.columns = columns;
    loaded.subModule = st.modelVariant == kRegression ? kRegression : kTimeSeries;
    if (!loadedProblemFits(loaded)) {
        st.dataFileName = fileName;
        st.modelVariant = variant;
        return LoadOutcome::Refused;
    }
    s.table = widened(table);
    rowLabels.resize(std::max<std::size_t>(rowLabels.size(), kTableRowBound + 1));
    columnLabels.resize(std::max<std::size_t>(columnLabels.size(), kTableColumnBound + 1));
    s.rowLabels = std::move(rowLabels);
    s.columnLabels = std::move(columnLabels);
    st.problemTitle = title;
    st.rowCount = static_cast<i16>(rows - 2);
    s.subModule = loaded.subModule;
    const long method = plat::roundHalfEven(s.table(0, 0));
    s.method = static_cast<i16>(method >= 1 && method <= 6 ? method : 1);
    s.variables = s.regression() ? static_cast<i16>(columns - 1) : 3;
    s.startRow = 1;
    if (!s.regression() && (s.method == 3 || s.method == 4)) {
        ForecastProblemTable t;
        t.assignFrom(s.table);
        s.startRow = ApplyStartRowRule(t, st.rowCount);
        t.copyTo(s.table);
    }
    placeCursorAtStart(s);
    setCellPrompts(s);
    return LoadOutcome::Loaded;
}

void saveProblem(ForecastSession& s) {
    xr::ModuleSessionState& st = S();
    s.table(0, 0) = static_cast<float>(s.method);
    st.modelVariant = s.subModule;
    i16 op = 1, savedModule = st.chosenModuleId, rows = s.fileRows(), columns = s.fileColumns();
    i16 mode = st.trueConstant;
    lib().DataFileMenu(op, savedModule, s.table, s.rowLabels, s.columnLabels, s.cellTexts, rows,
                       columns, mode, st.problemTitle);
}

class ForecastGrid : public fr::GridModel {
  public:
    explicit ForecastGrid(ForecastSession& session) : s_(session) {}

    void setLayout(bool keepCursor) override { setDataLayout(s_, keepCursor); }
    void drawScreen() override { drawDataScreen(s_); }
    void drawColumnLabels() override { drawColumnHeadings(s_); }
    void drawRow(int windowRow) override { drawDataRow(s_, windowRow); }
    void cellDefaults() override { applyCellLimits(s_); }
    float editCell(int row, int column) override { return editForecastCell(s_, row, column); }

    void insertDelete(i16 op) override {
        // Deleting with the cursor on the headings row (or the label column) would move the
        // data over the parameters kept in row 0 and column 0.
        if ((op == 12 && fr::cursorRow() < 1) || (op == 14 && fr::cursorColumn() < 1)) {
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
        if (op == 11) {
            const int row = fr::cursorRow();
            if (row >= 1 && row <= st.rowCount) s_.table(row, 2) = static_cast<float>(row);
        }
        if (s_.method == 3 || s_.method == 4) keepStartRowInStep(op, cursor);
    }

    fr::CommandOutcome command(int code) override {
        xr::ModuleSessionState& st = S();
        switch (code) {
        case 1: {
            i16 page = s_.regression() ? kRegressionHelpPage : s_.method;
            ShowForecastingHelp(page, s_.edition);
            break;
        }
        case 2: return fr::CommandOutcome::NewProblem;
        case 3: loadProblem(s_); break;
        case 5: showScreen(1); break;
        case 7: saveProblem(s_); break;
        case 8: {
            i16 titleCode = 7;
            std::string mode;
            lib().ShowScreen(titleCode, st.problemTitle, mode);
            return fr::CommandOutcome::Continue;
        }
        case 9: printDataScreen(s_); break;
        case 10: runForecastProblem(s_); break;
        default: return fr::CommandOutcome::Continue;
        }
        drawDataScreen(s_);
        return fr::CommandOutcome::Continue;
    }

  private:
    // The start row follows its row through an insertion or deletion; without a positive
    // starting forecast (or when its row was deleted) row 1 starts, keeping the initial
    // trend typed for it. Columns 3 and 4 of the other rows may hold a run's forecasts and
    // trends, which now stand in the wrong periods and could be taken for starting values:
    // they are cleared.
    void keepStartRowInStep(i16 op, int cursor) {
        const int n = S().rowCount;
        int start = s_.startRow;
        const bool deleted = op == 12 && start == cursor;
        if (op == 11 && start > cursor) ++start;
        if (op == 12 && start > cursor) --start;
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

    ForecastSession& s_;
};

enum class Step { NewProblem, DataScreen };

} // namespace

void RunForecasting(i16& actionCode, i16& editionIndex) {
    ForecastSession s;
    s.edition = editionIndex;
    s.screenActive = 2;
    Step step = Step::NewProblem;
    switch (actionCode) {
    case 1: {
        i16 page = 0;
        ShowForecastingHelp(page, s.edition);
        leaveProcedure(actionCode);
        return;
    }
    case 2: step = Step::NewProblem; break;
    case 3:
        dimensionProblem(s);
        S().rowCount = 2;
        if (loadProblem(s) != LoadOutcome::Loaded) {
            leaveProcedure(actionCode);
            return;
        }
        step = Step::DataScreen;
        break;
    case 5:
        showScreen(1);
        leaveProcedure(actionCode);
        return;
    default: leaveProcedure(actionCode); return;
    }
    for (;;) {
        if (step == Step::NewProblem) {
            if (!newProblem(s)) {
                leaveProcedure(actionCode);
                return;
            }
        }
        ForecastGrid grid(s);
        const fr::CommandOutcome outcome = fr::runCellLoop(grid);
        if (outcome == fr::CommandOutcome::NewProblem) {
            step = Step::NewProblem;
            continue;
        }
        // Main or Quit: the loop has put 4 or 6 into the action code.
        if (S().actionCode != 4 && S().actionCode != 6) leaveProcedure(actionCode);
        return;
    }
}

} // namespace forecasting
