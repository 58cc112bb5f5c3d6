// The forecasting screens in the test program, through the headless console: help pages,
// labels, the checks at Run, the clearing rules of the data screen and row insertion.
#include <gtest/gtest.h>

#include <string>

#include "forecasting.h"
#include "forecasting_test_support.h"
#include "platform/runtime_error.h"
#include "xrframe/runtime_binding.h"
#include "xrtesting/started_state.h"

namespace {

using xr::i16;
using xr::testing::contains;
using xr::testing::HeadlessSession;
using Screens = std::vector<std::vector<std::string>>;

// Runs the forecasting procedure with `action` on a started program of `edition` until
// the keys run out; gives the snapshots.
Screens runForecasting(const std::string& script, i16 action = 2, i16 edition = 1, int lines = 25) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    run.lines = lines;
    return xr::testing::runModel(forecasting::testing::forecastingModule(), script,
                                 forecasting::RunForecasting, run);
}

using forecasting::testing::rowWith;

TEST(ForecastingHelp, GeneralPageNamesTheEditionsDenominator) {
    const struct {
        i16 edition;
        const char* note;
    } cases[] = {{1, "NOTE:Standard error is computed using n-2 in the denominator."},
                 {2, "NOTE:Standard error is computed using n in the denominator."},
                 {3, "NOTE:Standard error is computed using n-1 in the denominator."}};
    for (const auto& c : cases) {
        const Screens shots = runForecasting("{Snap}", 1, c.edition);
        ASSERT_GE(shots.size(), 1u);
        EXPECT_TRUE(contains(shots[0], c.note)) << c.edition;
        // Twenty lines on a 25-line screen: the box starts on row 2.
        EXPECT_NE(shots[0][2].find("This is the FORECASTING module."), std::string::npos);
    }
}

TEST(ForecastingHelp, RegressionAlwaysShowsTheMultipleRegressionPage) {
    const Screens shots = runForecasting("nl{Enter}3{Enter}1{Enter}{F1}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "This is the MULTIPLE REGRESSION MODEL"));
    EXPECT_TRUE(contains(shots[0], " Otherwise, enter the sets of data as y, x1, x2, etc."));
}

TEST(ForecastingDataScreen, TwelvePeriodsAreMonthsOtherCountsYears) {
    const Screens months = runForecasting("nt{Enter}12{Enter}{Snap}");
    ASSERT_GE(months.size(), 1u);
    EXPECT_TRUE(contains(months[0], "    Jan"));
    EXPECT_TRUE(contains(months[0], "    Dec"));
    const Screens years = runForecasting("nt{Enter}11{Enter}{Snap}");
    ASSERT_GE(years.size(), 1u);
    EXPECT_TRUE(contains(years[0], "year 11"));
    EXPECT_FALSE(contains(years[0], "Jan"));
}

TEST(ForecastingDataScreen, RunWithoutPeriodsShowsItsMessageBox) {
    const Screens shots = runForecasting("nt{Enter}4{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "ERROR CODE 12.1"));
    EXPECT_TRUE(contains(shots[0], "Number of periods in moving average must be at least 1"));
}

TEST(ForecastingDataScreen, WeightsThatSumToZeroAreRefused) {
    const Screens shots = runForecasting("nt{Enter}4{Enter}{Space}{Down}2{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "ERROR CODE 12.2"));
    EXPECT_TRUE(contains(shots[0], "The sum of the weights is 0"));
}

TEST(ForecastingDataScreen, ChangingFromWeightsToSmoothingWithTrendClearsTheWeights) {
    // Weighted moving average with weight 1 = 5, then the method toggled on to smoothing
    // with trend: the old weight must not become beta.
    const Screens shots =
        runForecasting("nt{Enter}4{Enter}{Space}{Down}1{Down}5{Up}{Up}{Space}{Space}{Down}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "Method-->Exponential smoothing with trend"));
    EXPECT_NE(rowWith(shots[0], "beta(").find("0.00"), std::string::npos)
        << rowWith(shots[0], "beta(");
    EXPECT_EQ(rowWith(shots[0], "beta(").find("5"), std::string::npos);
}

TEST(ForecastingDataScreen, AStartingForecastClearsTheOthers) {
    // Smoothing: starting forecasts typed in rows 1 and then 3; only row 3 keeps one.
    const std::string toSmoothing = "nt{Enter}5{Enter}{Space}{Space}{Down}.5{Down}{Down}{Down}";
    const Screens shots = runForecasting(toSmoothing + "{Right}{Right}7{Down}{Down}9{Down}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_EQ(rowWith(shots[0], " year 1").find("7.00"), std::string::npos)
        << rowWith(shots[0], " year 1");
    EXPECT_NE(rowWith(shots[0], " year 3").find("9.00"), std::string::npos)
        << rowWith(shots[0], " year 3");
}

TEST(ForecastingDataScreen, InsertedRowTakesItsPeriodAndTheTrendMovesWithItsRow) {
    // Smoothing with trend over 3 periods, the starting forecast and trend in row 2; a row
    // inserted after row 1 moves them to row 3 and gets the period 2.
    const std::string script = "nt{Enter}3{Enter}{Space}{Space}{Space}{Down}.5{Down}.2{Down}{Down}"
                               "{Down}{Right}{Right}20{Right}3{Left}{Left}{Left}{Up}"
                               "{Esc}{Ins}{Snap}";
    const Screens shots = runForecasting(script);
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(contains(s, "NURO 2"));
    EXPECT_NE(rowWith(s, "NURO 2").find("  2.00"), std::string::npos) << rowWith(s, "NURO 2");
    EXPECT_NE(rowWith(s, " year 2").find("20.00       3.00"), std::string::npos)
        << rowWith(s, " year 2");
}

TEST(ForecastingSolution, ResultsStayOnA43LineScreen) {
    // Ten periods of a trend line on 43 lines would be spaced two rows apart; their
    // results would run past the bottom. They are shown one row apart instead.
    std::string script = "nt{Enter}10{Enter}{Space}{Space}{Space}{Space}{Down}{Down}{Down}";
    for (int i = 1; i <= 10; ++i) script += std::to_string(2 * i) + "{Enter}{Right}{Left}";
    script += "{F10}{Snap}";
    const Screens shots = runForecasting(script, 2, 1, 43);
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots.back();
    ASSERT_EQ(s.size(), 43u);
    EXPECT_TRUE(contains(s, "Correlation coefficient ="));
    // The correlation row lies inside the data box (above row 41).
    for (int row = 40; row < 43; ++row) EXPECT_EQ(s[row].find("Correlation"), std::string::npos);
}

TEST(ForecastingSolution, AConstantSeriesStillDrawsItsGraph) {
    const Screens shots =
        runForecasting("nt{Enter}3{Enter}{Space}{Space}{Space}{Space}{Down}{Down}{Down}{Down}"
                       "5{Down}5{Down}5{Down}{F10}{F3}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots.back(), "Data is given by solid line; forecasts by dashed line"));
    EXPECT_FALSE(contains(shots.back(), "ERROR CODE"));
}

// A data-box row: the frame's sides around 78 columns holding `texts` at their screen
// columns (2 is the first column inside the frame).
std::string boxRowWith(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string inside(78, ' ');
    for (const auto& [column, text] : texts) inside.replace(column - 2, text.size(), text);
    while (!inside.empty() && inside.back() == ' ') inside.pop_back();
    inside.resize(78, ' ');
    return "\u2551" + inside + "\u2551";
}

TEST(ForecastingRegression, RowLabelsInsertRowsOnlyAVariablesCellAlsoColumns) {
    // From the label column Ins inserts a row at once; on a variable's cell it asks.
    const Screens onLabel = runForecasting("nl{Enter}3{Enter}1{Enter}7{Enter}{Left}{Left}{Esc}"
                                           "{Ins}{Snap}");
    ASSERT_GE(onLabel.size(), 1u);
    EXPECT_FALSE(contains(onLabel[0], "Press 'r', 'c' or Esc key"));
    EXPECT_EQ(rowWith(onLabel[0], "NURO 2"),
              boxRowWith({{2, " NURO 2"}, {11, "    0.00"}, {19, "    0.00"}}));
    EXPECT_EQ(rowWith(onLabel[0], "obs  1"),
              boxRowWith({{2, " obs  1"}, {11, "    7.00"}, {19, "    0.00"}}));
    const Screens onValue = runForecasting("nl{Enter}3{Enter}1{Enter}{Esc}{Ins}{Snap}");
    ASSERT_GE(onValue.size(), 1u);
    EXPECT_TRUE(contains(onValue[0], "Press 'r', 'c' or Esc key"));
}

TEST(ForecastingDataScreen, ParameterCannotExceedItsMethodsLimit) {
    // The periods of a weighted average stop at 7 even over 10 periods, the seasons at
    // n \ 2, the periods of a plain average at n. A refused entry leaves the cell at 0.
    const struct {
        const char* method; // spaces on the method cell
        int periods;
        const char* typed;
        const char* shown; // the parameter row, "########" from column 11
    } cases[] = {
        {"{Space}", 10, "8", "       0"},
        {"{Space}", 10, "7", "       7"},
        {"{Space}{Space}{Space}{Space}{Space}", 10, "6", "       0"},
        {"{Space}{Space}{Space}{Space}{Space}", 10, "5", "       5"},
        {"{Space}{Space}{Space}{Space}{Space}", 11, "5", "       5"},
        {"", 4, "5", "       0"},
        {"", 4, "4", "       4"},
    };
    for (const auto& c : cases) {
        const std::string script = "nt{Enter}" + std::to_string(c.periods) + "{Enter}" + c.method +
                                   "{Down}" + c.typed + "{Enter}{Snap}";
        const Screens shots = runForecasting(script);
        ASSERT_GE(shots.size(), 1u);
        const std::string row = rowWith(shots[0], "-->  ").empty() ? rowWith(shots[0], "Seasns")
                                                                   : rowWith(shots[0], "-->  ");
        // Column 11 of the screen is byte 12 of the row (the frame's side takes 3 bytes).
        ASSERT_GE(row.size(), 20u) << c.typed;
        EXPECT_EQ(row.substr(12, 8), c.shown) << c.periods << " periods, typed " << c.typed;
    }
}

// Smoothing with trend, alpha = beta = 0.5, demand 10, 12, 14, 16 and no starting values:
//   S(1) = 10, T(1) = 0;  S(2) = 10, T(2) = 0, F(2) = 10, e = 2;
//   S(3) = 11, T(3) = 0.5, F(3) = 11.5, e = 2.5;  S(4) = 12.5, T(4) = 1, F(4) = 13.5, e = 2.5;
//   S(5) = 14.25, T(5) = 1.375, F(5) = 15.625.  Sum of errors 7, of squares 16.5, m = 3.
const std::string kTrendSmoothing = "nt{Enter}4{Enter}{Space}{Space}{Space}{Down}.5{Down}.5{Down}"
                                    "{Down}10{Enter}12{Enter}14{Enter}16{Enter}";

TEST(ForecastingSolution, SmoothingWithTrendShowsBothForecastsAndKeepsBeta) {
    const Screens shots = runForecasting(kTrendSmoothing + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    // The beta row keeps beta; the labels of the two forecasts stand over columns 3 and 5
    // (code page 437's beta is the Greek beta U+03B2, two bytes in the snapshot).
    std::string betaRow = rowWith(s, "Unadjusted");
    const auto beta = betaRow.find("\u03b2");
    ASSERT_NE(beta, std::string::npos) << betaRow;
    betaRow.replace(beta, 2, "b");
    EXPECT_EQ(
        betaRow,
        boxRowWith({{2, "beta(b) "}, {11, "   0.500"}, {32, "Unadjusted"}, {54, "Adjusted"}}));
    EXPECT_EQ(rowWith(s, "Demand(y)"), boxRowWith({{11, "Demand(y)"},
                                                   {32, "forecast"},
                                                   {43, "   trend"},
                                                   {54, "forecast"},
                                                   {65, "   error"}}));
    EXPECT_EQ(rowWith(s, " year 1"),
              boxRowWith({{2, " year 1"}, {11, "   10.00"}, {32, "   10.00"}, {43, "    0.00"}}));
    EXPECT_EQ(rowWith(s, " year 3"), boxRowWith({{2, " year 3"},
                                                 {11, "   14.00"},
                                                 {32, "   11.00"},
                                                 {43, "    0.50"},
                                                 {54, "   11.50"},
                                                 {65, "    2.50"}}));
    EXPECT_EQ(rowWith(s, "TOTALS"),
              boxRowWith({{2, " TOTALS"}, {11, "   52.00"}, {65, "    7.00"}}));
    // Edition 1 divides 16.5 by m - 2 = 1: 4.062019.
    EXPECT_EQ(rowWith(s, "Standard error"), boxRowWith({{2, "Standard error = "},
                                                        {19, " 4.06202"},
                                                        {33, "Next period forecast="},
                                                        {54, "  15.625"}}));
}

TEST(ForecastingSummary, StandardErrorFollowsTheEditionAndNeedsMoreTermsThanItsOffset) {
    // Demand 10, 12, ..., 20. Two periods: every error is 3 (m = 4, squares 36), so the
    // standard error is sqrt(36 / 2) = 4.2426407 (4.24264 in single precision's seven
    // digits), sqrt(36 / 4) = 3 and sqrt(36 / 3) = 3.464102
    // under editions 1, 2 and 3. Five periods leave one error term: none under editions 1
    // and 3 (m - k = -1 and 0).
    const struct {
        i16 edition;
        const char* periods;
        const char* solution; // row n + 4 from column 46; empty: none
        const char* summary;
    } cases[] = {
        {1, "2", "Standard error =  4.24264",
         "Standard Error =  4.24264 Using n-2 in denominator "},
        {2, "2", "Standard error =     3.00", "Standard Error =     3.00 Using n in denominator "},
        {3, "2", "Standard error =   3.4641",
         "Standard Error = 3.464102 Using n-1 in denominator "},
        {1, "5", "", ""},
        {3, "5", "", ""},
    };
    for (const auto& c : cases) {
        const std::string script = std::string("nt{Enter}6{Enter}{Down}") + c.periods +
                                   "{Down}{Down}{Down}10{Enter}12{Enter}14{Enter}16{Enter}"
                                   "18{Enter}20{Enter}{F10}{Snap}{F1}{Snap}";
        const Screens shots = runForecasting(script, 2, c.edition);
        ASSERT_GE(shots.size(), 2u);
        const std::string solution = rowWith(shots[0], "Next period forecast=");
        ASSERT_FALSE(solution.empty()) << c.edition << " " << c.periods;
        if (*c.solution) {
            EXPECT_NE(solution.find(c.solution), std::string::npos) << c.edition << solution;
            EXPECT_TRUE(contains(shots[1], c.summary))
                << c.edition << rowWith(shots[1], "Standard");
            EXPECT_TRUE(contains(shots[1], "MSE  =      9.000")) << c.edition;
        } else {
            EXPECT_EQ(solution.find("Standard error"), std::string::npos) << solution;
            EXPECT_FALSE(contains(shots[1], "Standard Error")) << c.edition;
        }
    }
}

TEST(ForecastingSolution, TrendLineOverEditedPeriodsOffersNoGraph) {
    // x = 7, 2, 3, 4: not 1..n. The key line leaves the F3 area blank and F3 does nothing.
    const Screens shots =
        runForecasting("nt{Enter}4{Enter}{Space}{Space}{Space}{Space}{Down}{Down}{Down}{Down}"
                       "5{Enter}7{Enter}{F10}{Snap}{F3}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    for (const auto& s : shots) {
        EXPECT_EQ(s[23].substr(0, 27), "F1=Summary Table           ");
        EXPECT_FALSE(contains(s, "Data is given by solid line"));
        EXPECT_TRUE(contains(s, "Regression line = : Y ="));
    }
}

TEST(ForecastingSolution, ExchangePutsTheDeseasonalisedDemandIntoTheDataColumn) {
    // Three seasons over 3, 6, 9, 4, 8, 12: centred averages 6, 19/3, 7, 8 for periods 2..5,
    // indices 4/7, 1, 27/19; deseasonalised 5.25, 6, 6.33, 7, 8, 8.44.
    const Screens shots = runForecasting(
        "nt{Enter}6{Enter}{Space}{Space}{Space}{Space}{Space}{Down}3{Down}{Down}{Down}3{Enter}"
        "6{Enter}9{Enter}4{Enter}8{Enter}12{Enter}{F10}{Snap}{F4}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "F1=Summary Table   F3=Graph  F4=Exchange"));
    EXPECT_EQ(rowWith(shots[0], " year 1"), boxRowWith({{2, " year 1"},
                                                        {11, "    3.00"},
                                                        {32, "    0.00"},
                                                        {43, "    0.00"},
                                                        {54, " .571429"},
                                                        {65, "    5.25"}}));
    const char* exchanged[] = {"    5.25", "    6.00", " 6.33333",
                               "    7.00", "    8.00", " 8.44444"};
    for (int i = 0; i < 6; ++i) {
        const std::string label = " year " + std::to_string(i + 1);
        // 12 x 19 / 27 = 8.4444: its last shown digit is the formatter's rounding.
        const std::string row = rowWith(shots[1], label);
        if (i == 5)
            EXPECT_EQ(row.substr(0, 19), boxRowWith({{2, label}, {11, " 8.4444"}}).substr(0, 19));
        else
            EXPECT_EQ(row, boxRowWith({{2, label}, {11, exchanged[i]}})) << label;
    }
}

} // namespace

namespace {

// A graph whose forecasts overflow (smoothing with a trend, beta 50, sixty periods) shows
// the error box on the text screen; "continue" comes back to the data screen with the
// problem as typed.
TEST(ForecastingErrors, ContinuingAfterAnOverflowKeepsTheProblem) {
    std::string keys = "nt{Enter}60{Enter}{Space}{Space}{Space}{Down}.9{Enter}50{Enter}{Down}";
    for (int i = 1; i <= 60; ++i) keys += std::to_string(i * 13 % 50 + 100) + "{Enter}";
    const Screens shots = runForecasting(keys + "{F10}g{Snap}c{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "A bad error has occurred."));
    EXPECT_TRUE(contains(shots[1], "Data Screen"));
    EXPECT_TRUE(contains(shots[1], "beta(\u03b2)    50.000"));
    EXPECT_EQ(rowWith(shots[1], " year 2").substr(0, 20), "\u2551 year 2    126.00");
}

} // namespace

namespace {

// The title edit on a scrolled grid leaves the cursor on the home row, a header row that
// does not scroll: what is typed there goes to the header's own cell, never to the data
// row the window shows at that height.
TEST(ForecastingDataScreen, TheTitleEditOnAScrolledGridNeverReachesADataRow) {
    struct Case {
        const char* name;
        const char* keys;
        const char* prompt;
    };
    const Case cases[] = {
        {"time series", "nt{Enter}20{Enter}{End}{F8}{Enter}{Snap}99{Enter}{Snap}",
         "toggle the forecasting method"},
        {"regression", "nl{Enter}20{Enter}1{Enter}{End}{F8}{Enter}{Snap}99{Enter}{Snap}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Screens shots = runForecasting(c.keys);
        ASSERT_GE(shots.size(), 2u);
        if (*c.prompt) {
            EXPECT_TRUE(contains(shots[0], c.prompt));
        }
        for (const auto& row : shots[1]) EXPECT_EQ(row.find("99.00"), std::string::npos) << row;
    }
}

} // namespace

namespace {

// Each space bar on the method shows the new method's rows at once, the cursor still on
// the method.
TEST(ForecastingDataScreen, TheMethodsRowsFollowTheSpaceBarAtOnce) {
    const Screens shots = runForecasting("nt{Enter}5{Enter}{Space}{Snap}{Space}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "Weights->"));
    EXPECT_TRUE(contains(shots[0], "toggle the forecasting method"));
    EXPECT_FALSE(contains(shots[1], "Weights->"));
    EXPECT_TRUE(contains(shots[1], "alpha(\u03b1)"));
    EXPECT_TRUE(contains(shots[1], "toggle the forecasting method"));
}

} // namespace
