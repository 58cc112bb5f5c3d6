// The problem table's rules shared by the screens and the arithmetic, and the error measures.
#include <gtest/gtest.h>

#include <cmath>

#include "error_measures.h"
#include "forecast_table.h"
#include "time_series_methods.h"

namespace forecasting {
namespace {

TEST(ProblemTable, MethodNamesAndEditionOffsets) {
    EXPECT_EQ(ForecastMethodName(ForecastMethod::MovingAverage), "Moving averages (Unweighted)");
    EXPECT_EQ(ForecastMethodName(ForecastMethod::Decomposition), "Deseasonalize Data (using MA)");
    EXPECT_EQ(ForecastMethodName(static_cast<ForecastMethod>(9)), "");
    EXPECT_EQ(StandardErrorOffset(1), 2);
    EXPECT_EQ(StandardErrorOffset(2), 0);
    EXPECT_EQ(StandardErrorOffset(3), 1);
    EXPECT_EQ(StandardErrorOffsetText(1), "n-2");
    EXPECT_EQ(StandardErrorOffsetText(2), "n");
    EXPECT_EQ(StandardErrorOffsetText(3), "n-1");
}

TEST(ProblemTable, CellsOutsideTheBoundsThrow) {
    ForecastProblemTable table;
    EXPECT_NO_THROW(table(105, 12) = 1.0f);
    EXPECT_THROW(table(106, 0), std::out_of_range);
    EXPECT_THROW(table(0, 13), std::out_of_range);
    EXPECT_THROW(table(-1, 0), std::out_of_range);
}

TEST(MethodChange, TrendLineResultsNeverBecomeTheNextInitialTrend) {
    // A trend-line run leaves x*y in column 4 and x^2 in column 3: after the change to
    // smoothing with trend they would be the starting forecast and the initial trend.
    ForecastProblemTable table;
    for (int i = 1; i <= 5; ++i) {
        table(i, 1) = static_cast<float>(10 + i);
        table(i, 2) = static_cast<float>(i);
    }
    RunTimeSeriesMethod(table, 5, ForecastMethod::TrendLine, 1);
    ASSERT_NE(table(1, 4), 0.0f);
    table(0, 1) = 0.3f; // beta or weight 1
    table(0, 7) = 0.2f; // weight 7
    table(1, 0) = 3.0f;
    table(50, 9) = 4.0f; // left from a larger problem before rows were deleted
    ClearOnMethodChange(table, 5);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(table(0, k), 0.0f) << k;
    EXPECT_EQ(table(1, 0), 0.0f);
    for (int i = 1; i <= 105; ++i)
        for (int c = 3; c <= 12; ++c) ASSERT_EQ(table(i, c), 0.0f) << i << "," << c;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(table(i, 1), static_cast<float>(10 + i));
        EXPECT_EQ(table(i, 2), static_cast<float>(i));
    }

    table(1, 0) = 0.5f;
    table(0, 1) = 0.5f;
    const auto result =
        RunTimeSeriesMethod(table, 5, ForecastMethod::ExponentialSmoothingWithTrend, 1);
    EXPECT_EQ(result.startRow, 1);
    EXPECT_EQ(table(1, 3), 11.0f); // the first demand, not 1 = x^2
    EXPECT_EQ(table(1, 4), 0.0f);  // no initial trend
}

TEST(StartRowRule, FirstNonZeroStartingForecastWinsAndLaterOnesAreCleared) {
    ForecastProblemTable table;
    table(3, 3) = -2.0f; // the rule of the data screen: any non-zero value
    table(5, 3) = 7.0f;
    table(8, 3) = 9.0f;
    EXPECT_EQ(ApplyStartRowRule(table, 10), 3);
    EXPECT_EQ(table(3, 3), -2.0f);
    EXPECT_EQ(table(5, 3), 0.0f);
    EXPECT_EQ(table(8, 3), 0.0f);

    ForecastProblemTable none;
    EXPECT_EQ(ApplyStartRowRule(none, 10), 1);
}

TEST(ErrorMeasures, CountOnlyThePeriodsFromTheFirstForecast) {
    ForecastProblemTable table;
    const float demand[] = {5, 7, 9, 11};
    const float forecast[] = {0, 6, 10, 8};
    for (int t = 1; t <= 4; ++t) {
        table(t, 1) = demand[t - 1];
        table(t, 3) = forecast[t - 1];
    }
    table(5, 4) = 50.0f; // stale totals are replaced
    const auto measures = ComputeErrorMeasures(table, 4, ResultColumns{3, 4, 5, 6}, 2, 3);
    // Errors 1, -1, 3 in periods 2..4; period 1 is before the first forecast.
    EXPECT_EQ(table(1, 4), 0.0f);
    EXPECT_FLOAT_EQ(table(5, 4), 3.0f);
    EXPECT_FLOAT_EQ(table(5, 5), 5.0f);
    EXPECT_FLOAT_EQ(table(5, 6), 11.0f);
    EXPECT_FLOAT_EQ(table(6, 4), 1.0f);
    EXPECT_FLOAT_EQ(table(6, 5), 5.0f / 3);
    EXPECT_FLOAT_EQ(table(6, 6), 11.0f / 3);
    EXPECT_EQ(measures.errorTerms, 3);
    EXPECT_EQ(measures.offset, 1);
    EXPECT_TRUE(measures.standardErrorDefined);
    EXPECT_FLOAT_EQ(measures.standardError, std::sqrt(11.0f / 2));
}

TEST(ErrorMeasures, NoErrorTermsGiveZeroAveragesAndNoStandardError) {
    ForecastProblemTable table;
    table(1, 1) = 4.0f;
    table(2, 1) = 6.0f;
    table(3, 4) = 8.0f;
    const auto measures = ComputeErrorMeasures(table, 2, ResultColumns{3, 4, 5, 6}, 3, 2);
    EXPECT_EQ(measures.errorTerms, 0);
    EXPECT_EQ(table(3, 4), 0.0f);
    EXPECT_EQ(table(4, 4), 0.0f);
    EXPECT_EQ(measures.mse, 0.0f);
    EXPECT_FALSE(measures.standardErrorDefined);
}

} // namespace
} // namespace forecasting
