// The forecasting program file run headless: what a cell shows while it is edited and
// after, where the data screen's own figures stand, reruns of a smoothing, and the
// solution's footer and graph labels, each checked as exact screen rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "forecasting_test_support.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::ProgramRun;
using xr::testing::screens;
using xr::testing::TempFolder;

using forecasting::testing::programFile;

using xr::testing::Screen;

using forecasting::testing::rowWith;

// A data-box row: the frame's sides around 78 columns of `inside` (UTF-8, filled with
// blanks).
std::string boxRow(std::string inside) {
    std::size_t columns = 0;
    for (unsigned char c : inside)
        if ((c & 0xC0) != 0x80) ++columns;
    if (columns < 78) inside.append(78 - columns, ' ');
    return "\u2551" + inside + "\u2551";
}

// Start-up through the title page (edition Z), Forecasting on the main menu, a new time
// series problem with the title kept.
const std::string kNewSeries = "Zfnt{Enter}";

class ForecastingScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(programFile())) FAIL() << "xrvud2 is not built";
    }
    std::vector<Screen> run(const std::string& script, const std::string& options = "1") {
        const ProgramRun r = xr::testing::runProgramHeadless(
            programFile(), script, folder_.path(),
            {{"XRVUD_PRINTER", (folder_.path() / "printer.txt").string()}}, {options});
        EXPECT_EQ(r.status, 3) << r.errors;
        return screens(r.snapshots);
    }
    TempFolder folder_{"forecasting-screens"};
};

TEST_F(ForecastingScreens, ParameterCellShowsItsValueInTheColumnsTheGridDrawsIt) {
    // The periods of the moving average: entered, typed, left; then alpha of a smoothing.
    const auto shots = run(kNewSeries + "5{Enter}{Down}{Snap}2{Snap}{Enter}{Snap}{Up}{Up}" +
                           "{Space}{Space}{Down}{Snap}.3{Snap}{Enter}{Snap}");
    ASSERT_EQ(shots.size(), 7u);
    EXPECT_EQ(rowWith(shots[0], "n pds-->"), boxRow("n pds-->        0"));
    EXPECT_EQ(rowWith(shots[1], "n pds-->"), boxRow("n pds-->        2"));
    EXPECT_EQ(rowWith(shots[2], "n pds-->"), boxRow("n pds-->        2"));
    // alpha: the grid's 0.000, the typed .3, the stored 0.300 all end in column 18.
    EXPECT_EQ(rowWith(shots[3], "alpha("), boxRow("alpha(\u03b1)    0.000"));
    EXPECT_EQ(rowWith(shots[4], "alpha("), boxRow("alpha(\u03b1)       .3"));
    EXPECT_EQ(rowWith(shots[5], "alpha("), boxRow("alpha(\u03b1)    0.300"));
}

TEST_F(ForecastingScreens, DemandCellTypedOverStandsInItsColumns) {
    const auto shots =
        run(kNewSeries + "3{Enter}{Down}{Down}{Down}{Down}{Snap}1234.5{Snap}{Enter}{Snap}7{Snap}");
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_EQ(rowWith(shots[0], " year 1"), boxRow(" year 1      0.00"));
    EXPECT_EQ(rowWith(shots[1], " year 1"), boxRow(" year 1    1234.5"));
    // Stored, it is shown through the column's picture: two decimals fit.
    EXPECT_EQ(rowWith(shots[2], " year 1"), boxRow(" year 1   1234.50"));
    EXPECT_EQ(rowWith(shots[3], " year 2"), boxRow(" year 2         7"));
}

TEST_F(ForecastingScreens, SumOfWeightsLeavesTheWeightsRowAloneOnATallScreen) {
    // 43 lines and 8 periods: the rows stand two screen lines apart, the weights row is
    // two lines above the headings. The sum goes on the parameter row.
    const auto shots =
        run(kNewSeries + "8{Enter}{Space}{Down}7{Down}7{Enter}6{Enter}5{Enter}4{Enter}3{Enter}"
                         "2{Enter}1{Enter}{Snap}",
            "1H");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0][7],
              boxRow("n pds-->        7                     Sum of weights =    28.0000"));
    EXPECT_EQ(shots[0][9], boxRow("Weights-> 7.00      6.00       5.00       4.00       3.00       "
                                  "2.00 1.00"));
}

// Smoothing with alpha 0.3 over y = 0, 10, 12, 14, 16 and no starting forecast:
// F(1) = y(1) = 0, F(2) = 0, F(3) = 3, F(4) = 5.7, F(5) = 8.19, next 10.533; errors of
// periods 2..5: 10, 9, 8.3, 7.81 (total 35.11, squares 310.886).
const std::string kSmoothingFromZero = kNewSeries +
                                       "5{Enter}{Space}{Space}{Down}.3{Enter}{Down}{Down}{Down}"
                                       "10{Enter}12{Enter}14{Enter}16{Enter}";
const std::string kSmoothingTotals =
    boxRow(" TOTALS     52.00                           35.11      35.11    310.886");

TEST_F(ForecastingScreens, SmoothingRunAgainStartsFromTheSameRow) {
    // The first run leaves its forecasts in the starting-forecast column; the first
    // positive one (3, in period 3) is not a starting forecast for the next run.
    const auto shots = run(kSmoothingFromZero + "{F10}{Snap}{Esc}{F10}{Snap}");
    ASSERT_EQ(shots.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // The start row's forecast, y(1) = 0, is left blank as on the data screen.
        EXPECT_EQ(rowWith(shots[i], " year 1"), boxRow(" year 1      0.00")) << i;
        EXPECT_EQ(rowWith(shots[i], " year 2"),
                  boxRow(" year 2     10.00                 0.00      10.00      10.00     100.00"))
            << i;
        EXPECT_EQ(rowWith(shots[i], "TOTALS"), kSmoothingTotals) << i;
        EXPECT_NE(rowWith(shots[i], "Next period forecast=  10.533").find("Standard error"),
                  std::string::npos)
            << i;
    }
}

TEST_F(ForecastingScreens, RowInsertedAfterASmoothingRunKeepsTheStartInRowOne) {
    // After the run the cursor is back on period 1's x; a row inserted after it has
    // demand 0: y = 0, 0, 10, 12, 14, 16. The run starts at period 1 again: forecasts
    // 0, 0, 0, 3, 5.7, 8.19, the same five error terms as before.
    const auto shots = run(kSmoothingFromZero + "{F10}{Esc}{Esc}{Ins}{Snap}{F10}{Snap}");
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(rowWith(shots[0], "NURO 2"), boxRow(" NURO 2      0.00      2.00"));
    // The forecasts of the earlier run are gone from the starting-forecast column.
    EXPECT_EQ(rowWith(shots[0], " year 4"), boxRow(" year 4     14.00      4.00"));
    EXPECT_EQ(rowWith(shots[1], " year 2"),
              boxRow(" year 2     10.00                 0.00      10.00      10.00     100.00"));
    EXPECT_EQ(rowWith(shots[1], "TOTALS"), kSmoothingTotals);
}

TEST_F(ForecastingScreens, CursorOnAResultLineOfAScrollingSolutionLeavesItsTextStanding) {
    // A trend line over 15 periods (y = x = 1..15) scrolls; End puts the cursor on the
    // last result line, the correlation, whose first columns are its text, not a label.
    std::string script =
        kNewSeries + "15{Enter}{Space}{Space}{Space}{Space}{Down}{Down}{Down}{Down}";
    for (int i = 1; i <= 15; ++i) script += std::to_string(i) + "{Enter}{Enter}";
    const auto shots = run(script + "{F10}{End}{Snap}{Up}{Snap}");
    ASSERT_EQ(shots.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rowWith(shots[i], "Correlation"),
                  boxRow("Correlation coefficient =        1.000            Standard error =     "
                         "0.00"))
            << i;
        EXPECT_EQ(rowWith(shots[i], "Regression line"),
                  boxRow("Regression line = : Y =     0.00 +     1.00 * X"))
            << i;
    }
}

TEST_F(ForecastingScreens, SolutionFooterNamesThePrintKeyOnce) {
    const auto shots = run(kNewSeries + "3{Enter}{Down}1{Down}{Down}{Down}1{Enter}2{Enter}3{Enter}"
                                        "{F10}{Snap}");
    ASSERT_EQ(shots.size(), 2u);
    const std::string& bar = shots[0][23];
    EXPECT_EQ(bar, "F1=Summary Table   F3=Graph" + std::string(37, ' ') + "F9=Print    Esc");
}

TEST_F(ForecastingScreens, GraphValueAtTheFootOfTheAxisEndsBeforeTheAxis) {
    // Smoothing of 100, 110, 120, 130: every period has a forecast, the lowest value is
    // 100. Its label ends in column 10; column 11 is the corner of the axes.
    const auto shots = run(kNewSeries + "4{Enter}{Space}{Space}{Down}.5{Enter}{Down}{Down}"
                                        "100{Enter}110{Enter}120{Enter}130{Enter}{F10}{F3}{Snap}");
    ASSERT_EQ(shots.size(), 2u);
    const std::string& foot = shots[0][20];
    EXPECT_EQ(foot.substr(0, 10), "       100");
    EXPECT_EQ(foot.substr(10, 3), "\u28c7"); // the corner's Braille cell
    EXPECT_EQ(shots[0][21], "        0" + std::string(61, ' ') + "6");
}

} // namespace
