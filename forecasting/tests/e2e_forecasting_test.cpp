// The forecasting program file run headless from its start: problems typed in, run,
// saved, loaded and printed, and the screens checked against figures worked by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forecasting_test_support.h"
#include "platform/numbers.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::ProgramRun;
using xr::testing::screens;
using xr::testing::TempFolder;

using forecasting::testing::programFile;

using xr::testing::Screen;

bool has(const Screen& screen, const std::string& text) {
    for (const auto& row : screen)
        if (row.find(text) != std::string::npos) return true;
    return false;
}

using forecasting::testing::rowWith;

// Start-up through the title page (edition Z), Forecasting on the main menu.
const std::string kToForecasting = "Zf";
// New problem, time series, the title kept, five periods.
const std::string kFivePeriods = "nt{Enter}5{Enter}";
// Moving average of 3 periods over the demand 10, 12, 14, 16, 18.
const std::string kMovingAverage =
    kFivePeriods + "{Down}3{Down}{Down}{Down}10{Enter}12{Enter}14{Enter}16{Enter}18{Enter}";

class ForecastingProgram : public xr::testing::ProgramFixture {
  protected:
    ForecastingProgram() : ProgramFixture("xrvud2", "forecasting-e2e") {}
};

TEST_F(ForecastingProgram, MovingAverageSolutionMatchesHandComputedForecasts) {
    const ProgramRun r = run(kToForecasting + kMovingAverage + "{F10}{Snap}");
    EXPECT_EQ(r.status, 3);
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_TRUE(has(s, "   Solution    "));
    // F(4) = (10 + 12 + 14) / 3 = 12, F(5) = 14; errors 4 and 4; next period 16.
    EXPECT_EQ(rowWith(s, " year 4"),
              "║ year 4     16.00                12.00       4.00       4.00      16.00       ║");
    EXPECT_EQ(rowWith(s, " year 5"),
              "║ year 5     18.00                14.00       4.00       4.00      16.00       ║");
    EXPECT_EQ(rowWith(s, " year 3"), "║ year 3     14.00" + std::string(61, ' ') + "║");
    EXPECT_EQ(rowWith(s, "TOTALS"),
              "║ TOTALS     70.00                            8.00       8.00      32.00       ║");
    EXPECT_EQ(rowWith(s, "AVERAGE"),
              "║AVERAGE     14.00                            4.00       4.00      16.00       ║");
    EXPECT_TRUE(has(s, "Next period forecast=   16.00"));
    // Two error terms with the edition's n-2: no standard error.
    EXPECT_FALSE(has(s, "Standard error"));
    EXPECT_TRUE(has(s, "F1=Summary Table   F3=Graph"));
}

TEST_F(ForecastingProgram, SummaryTableOfTheMovingAverage) {
    const ProgramRun r = run(kToForecasting + kMovingAverage + "{F10}{F1}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_TRUE(has(s, "Forecasting Summary Table"));
    EXPECT_TRUE(has(s, "Method used: Moving averages (Unweighted)"));
    EXPECT_TRUE(has(s, " 3  periods"));
    EXPECT_TRUE(has(s, "Bias =      4.000"));
    EXPECT_TRUE(has(s, "MAD  =      4.000"));
    EXPECT_TRUE(has(s, "MSE  =     16.000"));
    EXPECT_TRUE(has(s, "Forecast for next period =  16"));
}

TEST_F(ForecastingProgram, RegressionCoefficientsAndCorrelation) {
    // y = 3, 5, 4, 8 on x = 1..4: b1 = Sxy / Sxx = 7 / 5 = 1.4, b0 = 5 - 1.4 x 2.5 = 1.5;
    // fitted 2.9, 4.3, 5.7, 7.1; r = 7 / sqrt(5 x 14) = 0.837.
    const ProgramRun r = run(
        kToForecasting + "nl{Enter}4{Enter}1{Enter}3{Enter}1{Enter}5{Enter}2{Enter}4{Enter}3{Enter}"
                         "8{Enter}4{Enter}{F10}{Snap}{F1}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    const Screen& s = shots[0];
    EXPECT_TRUE(has(s, "Coef--->     1.50    1.40"));
    EXPECT_TRUE(has(s, "B 0     B 1"));
    EXPECT_EQ(rowWith(s, "obs  3"),
              "║ obs  3      4.00    3.00    5.70   -1.70    1.70    2.89                     ║");
    EXPECT_TRUE(has(s, "Correlation coefficient =      0.83666")) << rowWith(s, "Correlation");
    EXPECT_TRUE(has(s, "Regression line : See summary table"));
    EXPECT_TRUE(has(shots[1], "Method used: Multiple Regression"));
    EXPECT_TRUE(has(shots[1], "Dpnd(y) =     1.50"));
    EXPECT_TRUE(has(shots[1], "Correlation coefficient =    0.83666"));
    // MSE 4.2 / 4; standard error sqrt(4.2 / (4 - 2)).
    EXPECT_TRUE(has(shots[1], "MSE  =      1.050"));
    EXPECT_TRUE(has(shots[1], "Standard Error = 1.449138 Using n-2 in denominator"));
}

TEST_F(ForecastingProgram, RegressionWithMoreCoefficientsThanObservationsIsRefused) {
    // Two observations, two independent variables: three coefficients cannot be fitted.
    const ProgramRun r = run(kToForecasting + "nl{Enter}2{Enter}2{Enter}{F10}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "There is some problem with the regression. Check your data."));
    EXPECT_TRUE(has(shots[0],
                    "The number of observations must be greater than # of independent variables"));
}

// Weighted moving average over 8 periods with all seven weights 7..1 (sum 28):
// F(8) = (7x70 + 6x60 + 5x50 + 4x40 + 3x30 + 2x20 + 10) / 28 = 50, F(9) = 60.
const std::string kSevenWeights = "nt{Enter}8{Enter}{Space}{Down}7{Down}7{Enter}6{Enter}5{Enter}"
                                  "4{Enter}3{Enter}2{Enter}1{Down}{Down}10{Enter}20{Enter}30{Enter}"
                                  "40{Enter}50{Enter}60{Enter}70{Enter}80{Enter}";

TEST_F(ForecastingProgram, SavedProblemLoadsBackWithTheSeventhWeight) {
    const ProgramRun saved = run(kToForecasting + kSevenWeights + "{F7}wma7{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    const fs::path file = folder_.path() / "wma7.FOR";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = xr::testing::fileText(file);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "3.31,4,1,0,\"\"");
    EXPECT_NE(text.find("\r\n10,7\r\n"), std::string::npos); // n + 2 rows, 7 columns

    const ProgramRun loaded = run(kToForecasting + "la:wma7{Enter}{Snap}{F10}{Snap}");
    const auto shots = screens(loaded.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Method-->Weighted moving averages"));
    EXPECT_TRUE(
        has(shots[0], "Weights-> 7.00      6.00       5.00       4.00       3.00       2.00 1.00"))
        << rowWith(shots[0], "Weights");
    EXPECT_TRUE(has(shots[0], "Sum of weights =    28.0000"));
    EXPECT_TRUE(
        has(shots[1],
            "║ year 8     80.00                50.00      30.00      30.00     900.00       ║"));
    EXPECT_TRUE(has(shots[1], "Next period forecast=   60.00"));
}

TEST_F(ForecastingProgram, AFileOfSixColumnsStillLoads) {
    // Two periods of a moving average of 1 period, written with six columns.
    std::ofstream out(folder_.path() / "old6.FOR", std::ios::binary);
    out << "3.31,4,1,0,\"Old\"\r\n4,6\r\n";
    for (const char* label : {"", "Demand(y)", "Period(x)", "", "", "", ""})
        out << '"' << label << "\"\r\n";
    for (const char* label : {"Weights->", "year 1", "year 2", "", ""})
        out << '"' << label << "\"\r\n";
    out << "6\r\n";
    const float cells[5][7] = {{1, 0, 0, 0, 0, 0, 0},
                               {1, 5, 1, 0, 0, 0, 0},
                               {0, 9, 2, 0, 0, 0, 0},
                               {0, 0, 0, 0, 0, 0, 0},
                               {0, 0, 0, 0, 0, 0, 0}};
    for (const auto& row : cells)
        for (float v : row) out << v << "\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
    out.close();
    const ProgramRun r = run(kToForecasting + "la:old6{Enter}{F10}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    // F(2) = y(1) = 5, error 4; next period 9.
    EXPECT_EQ(rowWith(shots[0], " year 2"),
              "║ year 2      9.00                 5.00       4.00       4.00      16.00       ║");
    EXPECT_TRUE(has(shots[0], "Next period forecast=    9.00"));
}

TEST_F(ForecastingProgram, AFileTooLargeForTheModelIsRefusedWithAMessageAboutIt) {
    // 105 periods: more than the model's 99, though within what a file may hold.
    std::ofstream out(folder_.path() / "big.FOR", std::ios::binary);
    out << "3.31,4,1,0,\"Big\"\r\n107,7\r\n";
    for (int c = 0; c <= 7; ++c) out << "\"\"\r\n";
    for (int r = 0; r <= 107; ++r) out << "\"\"\r\n";
    out << "7\r\n";
    for (int i = 0; i < 108 * 8; ++i) out << "1\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
    out.close();
    const ProgramRun r = run(kToForecasting + "la:big{Enter}{Snap}{Enter}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "This data file is too large for the forecasting model"));
    EXPECT_TRUE(has(shots[0], "It holds 105 rows of data; at most 99 can be used"));
    // Back on the setup screen.
    EXPECT_TRUE(has(shots[1], "Setup Screen"));
}

TEST_F(ForecastingProgram, SolutionAndDataArePrintedToThePrintFile) {
    const ProgramRun r = run(kToForecasting + kMovingAverage + "{F9}{F10}P{Snap}");
    EXPECT_EQ(r.status, 3);
    const std::string printed = xr::testing::fileText(folder_.path() / "printer.txt");
    // The data screen first, then the solution screen.
    const auto data = printed.find(" year 4     16.00");
    ASSERT_NE(data, std::string::npos) << printed;
    EXPECT_NE(printed.find(
                  " year 4     16.00                12.00       4.00       4.00      16.00", data),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Next period forecast=   16.00"), std::string::npos);
}

TEST_F(ForecastingProgram, LongSolutionScrollsAndPrintsEveryRow) {
    // Fifteen periods do not fit with their results: the solution scrolls, and its print
    // holds every result row, also those not on the screen.
    std::string script = kToForecasting + "nt{Enter}15{Enter}{Down}1{Down}{Down}{Down}";
    for (int i = 1; i <= 15; ++i) script += std::to_string(i) + "{Enter}";
    script += "{F10}{Snap}P{Snap}";
    const ProgramRun r = run(script);
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(
        has(shots[0],
            "Use direction keys to scroll through the answers; F9 or P to print; Esc to end"));
    const std::string printed = xr::testing::fileText(folder_.path() / "printer.txt");
    // F(t) = y(t - 1) = t - 1, every error 1; 14 error terms.
    EXPECT_NE(printed.find("year 15"), std::string::npos) << printed;
    EXPECT_NE(printed.find("TOTALS"), std::string::npos);
    EXPECT_NE(printed.find("Next period forecast="), std::string::npos);
    EXPECT_NE(printed.find("15.00                14.00       1.00       1.00       1.00"),
              std::string::npos)
        << printed;
}

} // namespace

namespace {

// Values no cell of the data screen takes make the file no forecasting problem: an alpha
// of 3.4E+38, a weight of 1E+38, a weighted average of eight periods (seven weights exist).
TEST_F(ForecastingProgram, AFileWithValuesItsCellsRefuseIsNotLoaded) {
    struct Case {
        const char* name;
        float method, parameter, weight;
    };
    const Case cases[] = {
        {"alpha", 3, 3.4e38f, 0}, {"weight", 2, 2, 1e38f}, {"eight weighted periods", 2, 8, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream out(folder_.path() / "odd.FOR", std::ios::binary);
        out << "3.31,4,1,0,\"Odd\"\r\n10,7\r\n";
        for (int k = 0; k <= 7; ++k) out << "\"\"\r\n";
        for (int k = 0; k <= 10; ++k) out << "\"\"\r\n";
        out << "7\r\n";
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 7; ++j) {
                float v = 0;
                if (i == 0 && j == 0) v = c.method;
                if (i == 0 && j >= 1) v = c.weight;
                if (i == 1 && j == 0) v = c.parameter;
                if (i >= 1 && i <= 8 && j == 1) v = static_cast<float>(10 * i);
                if (i >= 1 && i <= 8 && j == 2) v = static_cast<float>(i);
                out << plat::numberTextTrimmed(v) << "\r\n";
            }
        out << "-1,-1\r\n\"done\"\r\n";
        out.close();
        const ProgramRun r = run(kToForecasting + "la:odd{Enter}{Snap}");
        const auto shots = screens(r.snapshots);
        ASSERT_GE(shots.size(), 1u);
        EXPECT_TRUE(has(shots[0], "This data file does not hold a forecasting problem"))
            << r.snapshots;
        EXPECT_TRUE(has(shots[0], "holds more than its cell takes"));
    }
}

} // namespace
