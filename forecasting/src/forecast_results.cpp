// Run: the arithmetic, then the solution screen with its keys, the exchange of columns
// and the printing of the solution rows.
#include "forecast_results.h"

#include <algorithm>

#include "forecast_checks.h"
#include "forecast_data_screen.h"
#include "forecast_solution.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "xrframe/data_grid.h"
#include "xrframe/row_writer.h"
#include "xrframe/solution_view.h"

namespace forecasting::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

namespace {

// The heading of a result column.
std::string resultHeading(const Solution& sol, int column) {
    if (!sol.regression) {
        if (sol.trendAdjusted()) {
            static const char* names[] = {"forecast", "   trend", "forecast", "   error"};
            if (column >= 3 && column <= 6) return names[column - 3];
        }
        if (sol.method() == 5 && column == 3) return "     x^2";
        if (sol.method() == 5 && column == 4) return "   x * y";
        if (sol.method() == 6) {
            static const char* names[] = {"CTD MA", "RATIO", "SEASONAL", "SMOOTHED"};
            if (column >= 3 && column <= 6) return rightAligned(names[column - 3], 8);
        }
    }
    if (column == sol.columns.forecast) return "Forecast";
    if (column == sol.columns.error) return " Error  ";
    if (column == sol.columns.absoluteError) return " |Error|";
    if (column == sol.columns.squaredError) return " Error^2";
    return std::string(8, ' ');
}

bool shownColumn(const Solution& sol, int column) {
    return column >= sol.firstShownColumn && column <= sol.lastShownColumn;
}

// The data columns a solution row shows besides its label: the demand (and the periods
// of the trend line), or every variable of the regression.
int lastDataColumn(const Solution& sol) {
    if (sol.regression) return sol.session->variables + 1;
    return sol.method() == 5 ? 2 : 1;
}

const char* dataPicture(const Solution& sol, int column) {
    return !sol.regression && column == 2 ? "#######" : "####.##";
}

// Which columns the totals and averages rows show.
bool totalShown(const Solution& sol, int column, bool averageRow) {
    if (column == sol.columns.forecast) return false;
    if (sol.regression) return shownColumn(sol, column);
    if (column == 1) return true;
    if (column == 2) return sol.method() == 5;
    if (!shownColumn(sol, column)) return false;
    if (sol.trendAdjusted() && (column == 3 || column == 4)) return false;
    if (averageRow && sol.method() == 5 && (column == 3 || column == 4)) return false;
    return true;
}

void drawLabel(fr::RowWriter& w, const std::string& label) {
    w.text(columnStartOf(0), rightAligned(label, 7));
}

void drawDataPart(const Solution& sol, fr::RowWriter& w, int row) {
    ForecastSession& s = *sol.session;
    drawLabel(w, s.rowLabels[row]);
    for (int c = 1; c <= lastDataColumn(sol); ++c)
        w.number(columnStartOf(c), s.table(row, c), dataPicture(sol, c));
}

void drawErrorNames(const Solution& sol, fr::RowWriter& w) {
    struct Name {
        int column;
        const char* text;
    };
    Name names[] = {{sol.columns.error, "  (Bias)"},
                    {sol.columns.absoluteError, "  (MAD)"},
                    {sol.columns.squaredError, "  (MSE)"}};
    std::sort(std::begin(names), std::end(names),
              [](const Name& a, const Name& b) { return a.column < b.column; });
    for (const Name& name : names) {
        if (!shownColumn(sol, name.column)) continue;
        if (!sol.regression && sol.method() == 5 && name.column == sol.columns.squaredError)
            w.text(columnStartOf(name.column) + 3, "(MSE)");
        else
            w.text(columnStartOf(name.column), name.text);
    }
}

void drawNextPeriodRow(const Solution& sol, fr::RowWriter& w) {
    if (sol.regression || sol.method() == 6) return;
    ForecastSession& s = *sol.session;
    const int n = sol.periods();
    const bool standardError = sol.method() <= 4 && sol.measures.standardErrorDefined;
    const int forecastColumn = sol.trendAdjusted() ? 5 : sol.columns.forecast;
    const int start = columnStartOf(forecastColumn);
    if (standardError && sol.trendAdjusted()) {
        w.text(2, "Standard error = ");
        w.number(19, sol.measures.standardError, "####.##");
    }
    if (sol.nextPeriodShown) {
        w.text(start - 21, "Next period forecast=");
        w.number(start, s.table(n + 1, forecastColumn), "####.##");
    }
    if (standardError && !sol.trendAdjusted()) {
        w.text(46, "Standard error = ");
        w.number(63, sol.measures.standardError, "####.##");
    }
}

void drawRegressionLineRow(const Solution& sol, fr::RowWriter& w) {
    if (sol.regression) {
        w.text(2, "Regression line : See summary table");
        return;
    }
    if (sol.method() != 5) return;
    w.text(2, "Regression line = : Y = ");
    w.number(26, sol.series.intercept, "####.##");
    w.text(34, " + ");
    w.number(37, sol.series.slope, "####.##");
    w.text(45, " * X");
}

void drawCorrelationRow(const Solution& sol, fr::RowWriter& w) {
    if (!sol.regression && sol.method() != 5) return;
    const float r = sol.regression ? sol.fit.correlation : sol.series.correlation;
    w.text(2, "Correlation coefficient = ");
    w.number(28, r, "#######.###");
    if (sol.periods() > 2 && sol.measures.standardErrorDefined) {
        w.text(52, "Standard error =");
        w.number(68, sol.measures.standardError, "#####.##");
    }
}

// Grid row `row` of the solution (1 .. lastResultRow).
void drawSolutionRow(const Solution& sol, fr::RowWriter& w, int row) {
    ForecastSession& s = *sol.session;
    const int n = sol.periods();
    if (row >= 1 && row <= n) {
        drawDataPart(sol, w, row);
        if (row < sol.measures.firstPeriod) {
            // Before the first forecast only the data (and the starting values) stand.
            if (!sol.regression && (sol.method() == 3 || sol.method() == 4) &&
                row == sol.series.startRow) {
                // As on the data screen, a starting forecast of 0 is left blank.
                if (s.table(row, 3) != 0.0f) w.number(columnStartOf(3), s.table(row, 3), "####.##");
                if (sol.method() == 4) w.number(columnStartOf(4), s.table(row, 4), "####.##");
            }
            return;
        }
        for (int c = sol.firstShownColumn; c <= sol.lastShownColumn; ++c)
            w.number(columnStartOf(c), s.table(row, c), "####.##");
        return;
    }
    if (row == n + 1 || row == n + 2) {
        drawLabel(w, s.rowLabels[row]);
        for (int c = 1; c <= std::max(sol.lastShownColumn, 2); ++c)
            if (totalShown(sol, c, row == n + 2))
                w.number(columnStartOf(c), s.table(row, c), dataPicture(sol, c));
        return;
    }
    if (row == n + 3) drawErrorNames(sol, w);
    if (row == n + 4) drawNextPeriodRow(sol, w);
    if (row == n + 5) drawRegressionLineRow(sol, w);
    if (row == n + 6) drawCorrelationRow(sol, w);
}

void drawSolutionHeadings(const Solution& sol) {
    ForecastSession& s = *sol.session;
    const int row = S().firstDataRow;
    plat::color(S().colorMainText, S().colorMenuBackground);
    printAt(row, 2, std::string(78, ' '));
    const int width = sol.regression ? 8 : 9;
    for (int c = 1; c <= lastDataColumn(sol); ++c)
        printAt(row, columnStartOf(c), rightAligned(s.columnLabels[c], width));
    for (int c = sol.firstShownColumn; c <= sol.lastShownColumn; ++c)
        printAt(row, columnStartOf(c), resultHeading(sol, c));
    if (sol.trendAdjusted()) {
        // On the beta row when the rows stand one line apart: beta stays readable at its left.
        printAt(row - 1, columnStartOf(3), "Unadjusted");
        printAt(row - 1, columnStartOf(5), "Adjusted");
    }
}

void drawCoefficients(const Solution& sol) {
    const int row = S().firstDataRow;
    plat::color(S().colorAnswers, S().colorMenuBackground);
    printAt(row - 2, 2, std::string(78, ' '));
    printAt(row - 1, 2, std::string(78, ' '));
    printAt(row - 1, columnStartOf(0), "Coef--->");
    for (int k = 0; k <= sol.fit.variables; ++k) {
        printAt(row - 2, columnStartOf(k + 1) + 2, "B" + plat::numberText(static_cast<float>(k)));
        numberAt(row - 1, columnStartOf(k + 1), sol.fit.coefficients[k], "####.##");
    }
}

void drawNotes(const Solution& sol) {
    xr::ModuleSessionState& st = S();
    if (sol.regression) return;
    if (sol.series.weightsScaledNote) {
        plat::color(st.colorAnswers, st.colorMenuBackground);
        printAt(st.screenLines - (sol.periods() == 10 ? 4 : 3), columnStartOf(1),
                "NOTE:Weights have been scaled");
    }
    if (sol.series.alphaWarning) {
        plat::color(st.colorInstructions, st.colorMenuBackground);
        printAt(st.screenLines - 3, 2, std::string("Warning:") + " - alpha has a strange value");
        plat::color(st.colorAnswers, st.colorMenuBackground);
    }
}

void exchangeColumns(Solution& sol) {
    ForecastSession& s = *sol.session;
    ForecastProblemTable t;
    t.assignFrom(s.table);
    ExchangeDeseasonalisedDemand(t, s.periods());
    t.copyTo(s.table);
}

void showSolution(Solution& sol) {
    ForecastSession& s = *sol.session;
    const int n = sol.periods();
    s.rowLabels[n + 1] = "TOTALS";
    s.rowLabels[n + 2] = "AVERAGE";
    fr::SolutionView view;
    view.lastRow = sol.lastResultRow;
    view.drawRow = [&](fr::RowWriter& w, int row) { drawSolutionRow(sol, w, row); };
    view.setLayout = [&](bool compact) {
        s.compactRows = compact;
        setDataLayout(s, true);
    };
    view.drawBackground = [&] {
        drawDataScreen(s);
        if (sol.regression) drawCoefficients(sol);
        fr::showSolutionFrame();
    };
    view.drawHeadings = [&] { drawSolutionHeadings(sol); };
    view.drawNotes = [&] { drawNotes(sol); };
    view.keyLine = solutionKeyLine(sol);
    view.offered = [&](char letter) {
        if (letter == 'G') return sol.graphOffered;
        if (letter == 'E') return sol.exchangeOffered();
        return true;
    };
    // The data rows keep their labels in the cursor's cell; the result rows below them
    // show what the screen shows there ("Correlation coefficient" ...).
    view.rowLabel = [&](int row, std::string& label) {
        if (row < 1 || row > n + 2) return false;
        label = s.rowLabels[row];
        return true;
    };
    const fr::KeptGridPosition kept;
    switch (fr::runSolutionView(view)) {
    case 'S': showSummaryTable(sol); break;
    case 'G': showForecastGraph(sol); break;
    case 'E': exchangeColumns(sol); break;
    default: break;
    }
}

void runTimeSeries(ForecastSession& s) {
    xr::ModuleSessionState& st = S();
    fr::showSolutionFrame();
    ForecastProblemTable t;
    t.assignFrom(s.table);
    Solution sol;
    sol.session = &s;
    sol.series = RunTimeSeriesMethod(t, s.periods(), s.forecastMethod(), s.edition, s.startRow);
    if (sol.series.messageCode != forecast_message::None) {
        showTimeSeriesMessage(sol.series.messageCode, sol.series.examinePeriod);
        st.currentRow = -2;
        st.currentColumn = 1;
        st.topRowIndex = 0;
        return;
    }
    t.copyTo(s.table);
    // The row the run started from (row 1 when the typed starting forecast was not
    // positive) is the one whose starting values the table now keeps.
    if (s.method == 3 || s.method == 4) s.startRow = sol.series.startRow;
    if (sol.series.alphaWarning) fr::beep();
    sol.columns = sol.series.columns;
    sol.measures = sol.series.measures;
    sol.firstShownColumn = 3;
    sol.lastShownColumn = 6;
    sol.lastResultRow = s.periods() + (s.method == 5 ? 6 : 4);
    sol.graphOffered = GraphOffered(t, s.periods(), s.forecastMethod());
    sol.nextPeriodShown = NextPeriodForecastShown(t, s.periods());
    showSolution(sol);
}

void runRegression(ForecastSession& s) {
    fr::showSolutionFrame();
    ForecastProblemTable t;
    t.assignFrom(s.table);
    Solution sol;
    sol.session = &s;
    sol.regression = true;
    sol.fit = RunRegression(t, s.periods(), s.variables, s.edition);
    if (sol.fit.messageCode != 0) {
        fr::messageBox(sol.fit.messageCode, std::string(kRegressionFailureFirstLine),
                       std::string(RegressionFailureSecondLine(sol.fit.failureLine)));
        return;
    }
    t.copyTo(s.table);
    sol.columns = sol.fit.columns;
    sol.measures = sol.fit.measures;
    sol.firstShownColumn = sol.columns.forecast;
    sol.lastShownColumn = std::min<int>(sol.columns.squaredError, 8);
    sol.lastResultRow = s.periods() + 6;
    showSolution(sol);
}

} // namespace

std::string solutionKeyLine(const Solution& sol) {
    std::string line = "F1=Summary Table   ";
    line += sol.graphOffered ? "F3=Graph" : std::string(8, ' ');
    if (sol.exchangeOffered()) line += "  F4=Exchange";
    line += std::string(sol.exchangeOffered() ? 5 : 18, ' ');
    line += "F9=Print";
    return line;
}

void runForecastProblem(ForecastSession& session) {
    if (session.regression())
        runRegression(session);
    else
        runTimeSeries(session);
}

} // namespace forecasting::screens
