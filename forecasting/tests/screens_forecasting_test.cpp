// The forecasting screens in the test program, through the headless console: help pages,
// labels, the checks at Run, the clearing rules of the data screen and row insertion.
#include <gtest/gtest.h>

#include <string>

#include "../../library/src/library_interface.h"
#include "../../library/tests/main_menu_fixture.h"
#include "forecasting.h"
#include "platform/runtime_error.h"
#include "xrframe/runtime_binding.h"

namespace {

using xr::i16;
using xr::testing::contains;
using xr::testing::HeadlessSession;
using Screens = std::vector<std::vector<std::string>>;

// Runs the forecasting procedure with `action` on a started program of `edition` until
// the keys run out; gives the snapshots.
Screens runForecasting(const std::string& script, i16 action = 2, i16 edition = 1, int lines = 25) {
    HeadlessSession session(script);
    xr::frame::bindLibrary(xr::libraryInterface());
    xr::testing::startedState(edition);
    auto& s = xr::state();
    if (lines != 25) {
        i16 mode = lines == 43 ? 2 : 3;
        s.screenLinesMode = mode;
        xr::SetScreenMode(mode);
    }
    s.chosenModuleId = 4;
    s.moduleMenuPosition = 12;
    s.moduleTitle = "Forecasting";
    s.moduleCode = "FOR";
    s.problemTitle = "Untitled";
    s.rowSpacing = 2;
    i16 actionCode = action, editionIndex = edition;
    s.actionCode = actionCode;
    try {
        forecasting::RunForecasting(s.actionCode, editionIndex);
    } catch (const plat::KeysExhausted&) {
    }
    return xr::testing::screens(session.snapshots());
}

std::string rowWith(const std::vector<std::string>& screen, const std::string& text) {
    for (const auto& row : screen)
        if (row.find(text) != std::string::npos) return row;
    return {};
}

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

} // namespace
