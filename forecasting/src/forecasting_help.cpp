// The forecasting program's help pages, shown with the library's help pager.
#include <string>
#include <vector>

#include "forecasting.h"
#include "xrframe/calls.h"

namespace forecasting {

namespace {

using Page = std::vector<std::string>;

const char* const kDataEntry[] = {
    "The past data is entered in the column labeled DEMAND(y). The first",
    "column can be used to name the periods if you like. There are default",
    "names given. ",
};

const char* const kPeriodRule[] = {
    "   Critical to the moving average method is the number of periods to",
    "be used in computing the averages. This must be at least 1 and not more",
    "than the number of periods of data. ",
};

Page withDataEntry(const std::string& first) {
    Page page{first};
    for (const char* line : kDataEntry) page.emplace_back(line);
    return page;
}

std::string denominatorNote(xr::i16 edition) {
    const char* offset = edition == 2 ? "" : edition == 3 ? "-1" : "-2";
    return std::string("NOTE:Standard error is computed using n") + offset + " in the denominator.";
}

Page generalPage(xr::i16 edition) {
    return {
        "   This is the FORECASTING module. It can be used for the analysis of a",
        "time series or for multiple regression. For a time series enter the",
        "number of past periods of data (do not count the period to be",
        "forecast). The methods available are",
        "      n-period moving averages (with or without weights)",
        "   or Exponential smoothing (simple or with trend)",
        "   or Least squares/regression(REGRES)",
        "   or Decomposition (multiplicative).",
        "   For multiple regression enter the number of observations and the",
        "number of independent variables.",
        "   The method cell at the top of the data screen may be changed as",
        "often as you want; each run uses the method shown.",
        "   The output gives the forecast for the next period and the errors,",
        "which includes bias, MAD, MSE and standard error.",
        "",
        "",
        "",
        denominatorNote(edition),
        "Specific information on the techniques can be found by choosing HELP",
        "AFTER choosing the technique.",
    };
}

Page movingAveragePage(bool weighted) {
    Page page = withDataEntry(weighted ? "   This is the WEIGHTED MOVING AVERAGE METHOD. "
                                       : "   This is the MOVING AVERAGE METHOD. ");
    page.emplace_back("   Enter the number of periods in the row labeled n pds.");
    for (const char* line : kPeriodRule) page.emplace_back(line);
    if (!weighted) {
        page.emplace_back("Each forecast is the average of that many periods before it.");
        return page;
    }
    page.emplace_back("For weighted moving averages the number of periods must be 7 or less.");
    page.emplace_back("   The weights are entered in the row labeled Weights->, most recent");
    page.emplace_back("to oldest from left to right. The weights are scaled to sum to 1:");
    page.emplace_back("if your weights are 4, 3 and 1 then the weights that will be used");
    page.emplace_back("are  4/8, 3/8 and 1/8.");
    page.resize(15);
    return page;
}

Page smoothingPage(bool withTrend) {
    Page page = withDataEntry(std::string("   This is the EXPONENTIAL SMOOTHING") +
                              (withTrend ? " WITH TREND" : "") + " METHOD");
    page.emplace_back("");
    page.emplace_back(std::string("   There are ") + (withTrend ? "three" : "two") +
                      " pieces of information which must be entered.");
    page.emplace_back("   The smoothing constant alpha (\xE0) (between 0 and 1) is entered in");
    page.emplace_back("the row labeled alpha.");
    if (withTrend) {
        page.emplace_back("   The trend constant beta (\xE1) (between 0 and 1) is entered in the");
        page.emplace_back("row labeled beta. An initial trend may be entered in the TREND column");
        page.emplace_back("in the row of the starting forecast; if");
        page.emplace_back("you do not the program uses 0 as the initial trend.");
    }
    page.emplace_back("   A starting forecast may be entered in the FORECAST column at the");
    page.emplace_back("period where smoothing is to start. Without one the first data value");
    page.emplace_back("is the forecast for period 1.");
    page.resize(15);
    return page;
}

Page trendLinePage() {
    Page page = withDataEntry("   This is the LINEAR REGRESSION/LEAST SQUARES METHOD");
    page.emplace_back("");
    page.emplace_back("   For the linear regression method the column marked 'PERIOD(x)'");
    page.emplace_back("may be changed, so that the demand is regressed on any x values.");
    page.emplace_back("   The output gives the regression line, the correlation coefficient");
    page.emplace_back("and the forecasts for the next four periods.");
    page.resize(10);
    return page;
}

Page decompositionPage() {
    Page page = withDataEntry("   This is the DECOMPOSITION METHOD. ");
    page.emplace_back("");
    page.emplace_back("The number of seasons must be at least 1 and less than half of the number");
    page.emplace_back("of periods of data. ");
    page.emplace_back("   After the solution the exchange key (F4) puts the deseasonalized");
    page.emplace_back("data into the data column. THIS WILL DESTROY THE ORIGINAL DATA. Be ");
    page.emplace_back("sure to save it prior to exchanging these columns");
    page.emplace_back("");
    page.resize(12);
    return page;
}

Page multipleRegressionPage() {
    return {
        "   This is the MULTIPLE REGRESSION MODEL",
        "",
        " If the number of independent variables is one then this is ",
        " simple regression.",
        " Otherwise, enter the sets of data as y, x1, x2, etc.",
    };
}

} // namespace

void ShowForecastingHelp(xr::i16& page, xr::i16& editionIndex) {
    Page lines;
    switch (page) {
    case 0: lines = generalPage(editionIndex); break;
    case 1: lines = movingAveragePage(false); break;
    case 2: lines = movingAveragePage(true); break;
    case 3: lines = smoothingPage(false); break;
    case 4: lines = smoothingPage(true); break;
    case 5: lines = trendLinePage(); break;
    case 6: lines = decompositionPage(); break;
    case 99: lines = multipleRegressionPage(); break;
    default: return;
    }
    xr::frame::showHelpPage(lines);
}

} // namespace forecasting
