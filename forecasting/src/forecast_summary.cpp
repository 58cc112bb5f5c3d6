// The forecasting summary table: method, error measures, standard error, regression line
// and the forecasts ahead, on one screen.
#include <algorithm>

#include "forecast_solution.h"
#include "platform/numbers.h"

namespace forecasting::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

namespace {

void drawSummary(Solution& sol) {
    xr::ModuleSessionState& st = S();
    ForecastSession& s = *sol.session;
    fr::clearRectangle(st.dataBoxTopRow + 1, 2, st.screenLines - 3, 79);
    const int ss = st.dataBoxTopRow;
    plat::color(st.colorAnswers, st.colorMenuBackground);
    printAt(ss + 2, 23, "Forecasting Summary Table");

    std::string method = "Method used: ";
    method += sol.regression ? std::string("Multiple Regression")
                             : std::string(ForecastMethodName(s.forecastMethod()));
    printAt(ss + 4, 3, method);
    int column = 3 + static_cast<int>(method.size());
    if (!sol.regression && (sol.method() == 1 || sol.method() == 2)) {
        printAt(ss + 4, column, "   - ");
        column = xr::nextPrintZone(column + 4);
        printAt(ss + 4, column, plainNumber(sol.series.periodsUsed) + " periods");
    } else if (!sol.regression && (sol.method() == 3 || sol.method() == 4)) {
        const std::string alpha = " \xE0 =" + plainNumber(sol.series.alpha);
        printAt(ss + 4, column, alpha);
        column += static_cast<int>(alpha.size());
        if (sol.method() == 4)
            printAt(ss + 4, xr::nextPrintZone(column - 1),
                    " ,\xE1 =" + plainNumber(sol.series.beta));
    } else if (!sol.regression && sol.method() == 5) {
        printAt(ss + 5, 20, "Regression line = : Y = ");
        numberAt(ss + 5, 44, sol.series.intercept, "####.##");
        printAt(ss + 5, 52, " + ");
        numberAt(ss + 5, 55, sol.series.slope, "####.##");
        printAt(ss + 5, 63, " * X");
    }

    const ErrorMeasures& m = sol.measures;
    printAt(ss + 6, 3, "Bias =");
    numberAt(ss + 6, 10, m.bias, "#####.###");
    printAt(ss + 8, 3, "MAD  =");
    numberAt(ss + 8, 10, m.mad, "#####.###");
    printAt(ss + 10, 3, "MSE  =");
    numberAt(ss + 10, 10, m.mse, "#####.###");
    if (m.standardErrorDefined) {
        const int row = sol.regression ? ss + 12 : ss + 10;
        const int col = sol.regression ? 3 : 23;
        printAt(row, col, "Standard Error =");
        numberAt(row, col + 16, m.standardError, "#####.##");
        printAt(row, col + 25,
                " Using " + std::string(StandardErrorOffsetText(s.edition)) + " in denominator ");
    }

    if (sol.regression) {
        const int k = sol.fit.variables;
        printAt(ss + 4, 43, "Regression line : ");
        const std::string dependent = s.columnLabels[1] + " = ";
        printAt(ss + 5, 43, dependent);
        numberAt(ss + 5, 43 + static_cast<int>(dependent.size()), sol.fit.coefficients[0],
                 "####.##");
        for (int v = 1; v <= k; ++v) {
            numberAt(ss + 5 + v, 50, sol.fit.coefficients[v], "+ +###.##");
            printAt(ss + 5 + v, 60, "*" + s.columnLabels[v + 1]);
        }
        const int row = ss + k + 7 + (k == 5 ? 1 : 0);
        printAt(row, 43, "Correlation coefficient = ");
        numberAt(row, 69, sol.fit.correlation, "######.##");
        return;
    }
    if (sol.method() == 5) {
        printAt(ss + 12, 43, "Correlation coefficient = ");
        numberAt(ss + 12, 69, sol.series.correlation, "######.##");
    }
    if (sol.method() <= 5) {
        printAt(ss + 12, 3,
                "Forecast for next period = " + plainNumber(sol.series.nextPeriodForecast));
    }
    if (sol.method() == 5) {
        static const char* ahead[] = {
            "Forecast 2 periods in future = ", "Forecast 3 periods in future = ",
            "Forecast 4 periods in future = "};
        for (int i = 0; i < 3; ++i)
            printAt(ss + 14 + 2 * i, 3, ahead[i] + plainNumber(sol.series.laterForecasts[i]));
    }
}

} // namespace

void showSummaryTable(Solution& sol) {
    do {
        drawSummary(sol);
    } while (fr::solutionFooter("") == xr::screen::PrintHalted);
}

} // namespace forecasting::screens
