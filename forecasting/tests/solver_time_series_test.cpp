// Time-series methods against hand computations and textbook tables.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "time_series_methods.h"

namespace forecasting {
namespace {

using Method = ForecastMethod;

// A problem table with the demand in column 1 and the periods 1..n in column 2.
ForecastProblemTable seriesTable(std::initializer_list<float> demand) {
    ForecastProblemTable table;
    int i = 0;
    for (float y : demand) {
        ++i;
        table(i, 1) = y;
        table(i, 2) = static_cast<float>(i);
    }
    return table;
}

// Shed sales, months 1..10: 10 12 13 16 19 23 26 30 28 18.
constexpr std::initializer_list<float> kShedSales = {10, 12, 13, 16, 19, 23, 26, 30, 28, 18};

TEST(MovingAverage, ThreePeriodForecastsAndErrorsMatchHandFigures) {
    auto table = seriesTable(kShedSales);
    table(1, 0) = 3.0f;
    const auto result = RunTimeSeriesMethod(table, 10, Method::MovingAverage, 1);
    ASSERT_EQ(result.messageCode, 0);

    // Forecasts of periods 4..11: means of the three periods before each.
    const std::vector<double> expected = {35.0 / 3, 41.0 / 3, 48.0 / 3, 58.0 / 3,
                                          68.0 / 3, 79.0 / 3, 84.0 / 3, 76.0 / 3};
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(table(t, 3), 0.0f) << "period " << t;
    for (int t = 4; t <= 11; ++t) EXPECT_NEAR(table(t, 3), expected[t - 4], 1e-4) << t;
    EXPECT_TRUE(result.hasNextPeriodForecast);
    EXPECT_NEAR(result.nextPeriodForecast, 76.0 / 3, 1e-4);

    EXPECT_EQ(result.measures.firstPeriod, 4);
    EXPECT_EQ(result.measures.errorTerms, 7);
    EXPECT_NEAR(table(4, 4), 13.0 / 3, 1e-4); // 16 - 11.667
    EXPECT_NEAR(table(10, 4), -10.0, 1e-4);   // 18 - 28
    EXPECT_NEAR(table(10, 5), 10.0, 1e-4);    // |error|
    EXPECT_NEAR(table(10, 6), 100.0, 1e-3);   // error^2
    // Totals: errors 13/3 16/3 21/3 20/3 22/3 5/3 -30/3.
    EXPECT_NEAR(table(11, 4), 67.0 / 3, 1e-4);
    EXPECT_NEAR(table(11, 5), 127.0 / 3, 1e-4);
    EXPECT_NEAR(table(11, 6), 2675.0 / 9, 1e-3);
    EXPECT_NEAR(table(12, 4), 67.0 / 21, 1e-4);   // bias
    EXPECT_NEAR(table(12, 5), 127.0 / 21, 1e-4);  // MAD
    EXPECT_NEAR(table(12, 6), 2675.0 / 63, 1e-3); // MSE
    EXPECT_NEAR(result.measures.mad, 127.0 / 21, 1e-4);
    // The demand's total and mean in the totals rows.
    EXPECT_FLOAT_EQ(table(11, 1), 195.0f);
    EXPECT_FLOAT_EQ(table(12, 1), 19.5f);
}

TEST(MovingAverage, StandardErrorDenominatorFollowsTheEdition) {
    struct Case {
        i16 edition;
        int denominator;
    };
    for (const Case c : {Case{1, 5}, Case{2, 7}, Case{3, 6}}) {
        auto table = seriesTable(kShedSales);
        table(1, 0) = 3.0f;
        const auto result = RunTimeSeriesMethod(table, 10, Method::MovingAverage, c.edition);
        ASSERT_TRUE(result.measures.standardErrorDefined);
        EXPECT_NEAR(result.measures.standardError, std::sqrt(2675.0 / 9 / c.denominator), 1e-4)
            << "edition " << c.edition;
    }
}

TEST(MovingAverage, NoStandardErrorWhenTheErrorTermsDoNotExceedTheOffset) {
    // P = n - 1 leaves one error term; edition 1 divides by m - 2 = -1.
    auto table = seriesTable(kShedSales);
    table(1, 0) = 9.0f;
    const auto result = RunTimeSeriesMethod(table, 10, Method::MovingAverage, 1);
    EXPECT_EQ(result.measures.errorTerms, 1);
    EXPECT_FALSE(result.measures.standardErrorDefined);
    EXPECT_EQ(result.measures.standardError, 0.0f);
}

TEST(MovingAverage, PeriodsEqualToTheSeriesGiveOnlyTheNextForecast) {
    auto table = seriesTable({4, 8, 6});
    table(1, 0) = 3.0f;
    const auto result = RunTimeSeriesMethod(table, 3, Method::MovingAverage, 2);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_NEAR(result.nextPeriodForecast, 6.0f, 1e-6);
    EXPECT_EQ(result.measures.errorTerms, 0);
    EXPECT_EQ(result.measures.bias, 0.0f);
    EXPECT_EQ(result.measures.mse, 0.0f);
    EXPECT_FALSE(result.measures.standardErrorDefined);
}

TEST(MovingAverage, ParameterIsRoundedHalvesToEven) {
    struct Case {
        float parameter;
        i16 periods;
    };
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{0.6f, 1}}) {
        auto table = seriesTable(kShedSales);
        table(1, 0) = c.parameter;
        const auto result = RunTimeSeriesMethod(table, 10, Method::MovingAverage, 1);
        EXPECT_EQ(result.periodsUsed, c.periods) << c.parameter;
        EXPECT_EQ(result.measures.firstPeriod, c.periods + 1);
    }
}

TEST(MovingAverage, ParameterBelowOneAbandonsTheRun) {
    for (const Method method :
         {Method::MovingAverage, Method::WeightedMovingAverage, Method::Decomposition}) {
        for (const float parameter : {0.0f, 0.5f, -3.0f}) {
            auto table = seriesTable(kShedSales);
            table(1, 0) = parameter;
            table(0, 1) = 1.0f;
            table(5, 3) = 42.0f; // a result of an earlier run stays until a run succeeds
            const auto result = RunTimeSeriesMethod(table, 10, method, 1);
            EXPECT_EQ(result.messageCode, forecast_message::PeriodsBelowOne)
                << static_cast<int>(method) << " " << parameter;
            EXPECT_EQ(table(5, 3), 42.0f);
        }
    }
}

TEST(MovingAverage, PeriodsBeyondTheSeriesGiveNoForecastAndNoCrash) {
    // A loaded problem can hold more periods in the average than it has data.
    auto table = seriesTable({1, 2, 3});
    table(1, 0) = 7.0f;
    const auto result = RunTimeSeriesMethod(table, 3, Method::MovingAverage, 1);
    EXPECT_EQ(result.messageCode, 0);
    EXPECT_FALSE(result.hasNextPeriodForecast);
    EXPECT_LE(result.measures.errorTerms, 0);
    EXPECT_EQ(result.measures.mad, 0.0f);
}

TEST(WeightedMovingAverage, WeightsThreeTwoOneAreScaledWithANote) {
    auto table = seriesTable(kShedSales);
    table(1, 0) = 3.0f;
    table(0, 1) = 3.0f; // most recent
    table(0, 2) = 2.0f;
    table(0, 3) = 1.0f; // oldest
    const auto result = RunTimeSeriesMethod(table, 10, Method::WeightedMovingAverage, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_TRUE(result.weightsScaledNote);
    // (3 * 13 + 2 * 12 + 10) / 6, (3 * 16 + 2 * 13 + 12) / 6, ...
    EXPECT_NEAR(table(4, 3), 73.0 / 6, 1e-4);
    EXPECT_NEAR(table(5, 3), 86.0 / 6, 1e-4);
    EXPECT_NEAR(table(6, 3), 102.0 / 6, 1e-4);
    EXPECT_NEAR(table(7, 3), 123.0 / 6, 1e-4);
    EXPECT_NEAR(table(11, 3), (3 * 18.0 + 2 * 28 + 30) / 6, 1e-4);
    // The weights as entered stay in the table.
    EXPECT_EQ(table(0, 1), 3.0f);
    EXPECT_FLOAT_EQ(SumOfWeights(table, 3), 6.0f);
}

TEST(WeightedMovingAverage, NoteOnlyWhenTheSumIsOffOneByMoreThanAHundredth) {
    struct Case {
        float w1, w2, w3;
        bool note;
    };
    for (const Case c : {Case{0.5f, 0.3f, 0.2f, false}, Case{0.5f, 0.3f, 0.205f, false},
                         Case{1.0f, 1.0f, 1.0f, true}, Case{0.5f, 0.3f, 0.1f, true}}) {
        auto table = seriesTable(kShedSales);
        table(1, 0) = 3.0f;
        table(0, 1) = c.w1;
        table(0, 2) = c.w2;
        table(0, 3) = c.w3;
        const auto result = RunTimeSeriesMethod(table, 10, Method::WeightedMovingAverage, 1);
        EXPECT_EQ(result.weightsScaledNote, c.note) << c.w1 + c.w2 + c.w3;
    }
}

TEST(WeightedMovingAverage, EqualWeightsGiveThePlainMovingAverage) {
    auto plain = seriesTable(kShedSales);
    plain(1, 0) = 3.0f;
    RunTimeSeriesMethod(plain, 10, Method::MovingAverage, 1);
    auto weighted = seriesTable(kShedSales);
    weighted(1, 0) = 3.0f;
    for (int k = 1; k <= 3; ++k) weighted(0, k) = 1.0f;
    RunTimeSeriesMethod(weighted, 10, Method::WeightedMovingAverage, 1);
    for (int t = 1; t <= 11; ++t) EXPECT_NEAR(weighted(t, 3), plain(t, 3), 1e-4) << t;
}

TEST(WeightedMovingAverage, WeightsSummingToZeroAbandonTheRun) {
    for (const float second : {-1.0f, -0.1f}) {
        auto table = seriesTable(kShedSales);
        table(1, 0) = 3.0f;
        table(0, 1) = 0.1f;
        table(0, 2) = second;
        table(0, 3) = second == -1.0f ? 0.9f : 0.0f; // 0.1 - 1 + 0.9 and 0.1 - 0.1: both 0
        const auto result = RunTimeSeriesMethod(table, 10, Method::WeightedMovingAverage, 1);
        EXPECT_EQ(result.messageCode, forecast_message::WeightsSumZero) << second;
    }
}

TEST(WeightedMovingAverage, SeventhWeightIsUsedAndNoMoreThanSeven) {
    auto table = seriesTable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int k = 1; k <= 7; ++k) table(0, k) = 0.0f;
    table(0, 7) = 1.0f; // all weight on the period seven back
    table(0, 8) = 5.0f; // not a weight: lies beyond the seven
    table(1, 0) = 9.0f; // more than seven periods, as only a loaded problem can hold
    const auto result = RunTimeSeriesMethod(table, 10, Method::WeightedMovingAverage, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_EQ(result.periodsUsed, 7);
    EXPECT_NEAR(table(8, 3), 1.0f, 1e-6);  // y(8 - 7)
    EXPECT_NEAR(table(11, 3), 4.0f, 1e-6); // y(11 - 7)
}

// Port tonnage, quarters 1..8, alpha 0.10 with a starting forecast of 175 in quarter 1:
// the textbook's forecasts 175.00 175.50 174.75 173.18 173.36 175.02 178.02 178.22 178.59.
constexpr std::initializer_list<float> kTonnage = {180, 168, 159, 175, 190, 205, 180, 182};

TEST(ExponentialSmoothing, TextbookTableWithAKnownStart) {
    auto table = seriesTable(kTonnage);
    table(1, 0) = 0.1f;
    table(1, 3) = 175.0f;
    const auto result = RunTimeSeriesMethod(table, 8, Method::ExponentialSmoothing, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_FALSE(result.alphaWarning);
    const double expected[] = {175.0,     175.5,      174.75,      173.175,     173.3575,
                               175.02175, 178.019575, 178.2176175, 178.59585575};
    for (int t = 1; t <= 9; ++t) EXPECT_NEAR(table(t, 3), expected[t - 1], 2e-4) << t;
    EXPECT_EQ(result.startRow, 1);
    EXPECT_EQ(result.measures.firstPeriod, 2);
    EXPECT_EQ(result.measures.errorTerms, 7);
    // The textbook's absolute errors total 82.459 over eight quarters, 5 of it in quarter 1,
    // which has no error term here: the errors start after the start row.
    EXPECT_EQ(table(1, 5), 0.0f);
    EXPECT_NEAR(table(9, 5), 82.4589 - 5.0, 1e-3);
    EXPECT_NEAR(result.measures.mad, (82.4589 - 5.0) / 7, 1e-3);
    EXPECT_NEAR(result.nextPeriodForecast, 178.5959, 1e-3);
}

TEST(ExponentialSmoothing, WithoutAStartTheFirstDemandIsTheFirstForecast) {
    auto table = seriesTable({10, 20, 30});
    table(1, 0) = 0.5f;
    const auto result = RunTimeSeriesMethod(table, 3, Method::ExponentialSmoothing, 1);
    EXPECT_EQ(table(1, 3), 10.0f);
    EXPECT_FLOAT_EQ(table(2, 3), 10.0f);
    EXPECT_FLOAT_EQ(table(3, 3), 15.0f);
    EXPECT_FLOAT_EQ(table(4, 3), 22.5f);
    EXPECT_EQ(result.measures.firstPeriod, 2);
    EXPECT_FLOAT_EQ(table(4, 4), 10.0f + 15.0f); // error total of periods 2 and 3
    EXPECT_FLOAT_EQ(table(5, 4), 12.5f);         // and their mean
}

TEST(ExponentialSmoothing, StartInRowThreeStartsTheErrorsAtFour) {
    auto table = seriesTable({10, 20, 30, 40, 50});
    table(1, 0) = 0.5f;
    table(2, 3) = -7.0f; // a negative starting forecast counts as none
    table(3, 3) = 28.0f;
    const auto result = RunTimeSeriesMethod(table, 5, Method::ExponentialSmoothing, 1);
    EXPECT_EQ(result.startRow, 3);
    EXPECT_EQ(result.measures.firstPeriod, 4);
    EXPECT_EQ(result.measures.errorTerms, 2);
    EXPECT_FLOAT_EQ(table(4, 3), 29.0f); // 28 + 0.5 (30 - 28)
    EXPECT_FLOAT_EQ(table(5, 3), 34.5f); // 29 + 0.5 (40 - 29)
    EXPECT_FLOAT_EQ(table(6, 3), 42.25f);
    EXPECT_EQ(table(1, 3), 0.0f);
    EXPECT_EQ(table(3, 4), 0.0f); // no error term in the start row
}

TEST(ExponentialSmoothing, StrangeAlphaWarnsAndGoesOn) {
    for (const float alpha : {0.0f, 1.0f, 1.5f, -0.2f}) {
        auto table = seriesTable({10, 20, 30});
        table(1, 0) = alpha;
        const auto result = RunTimeSeriesMethod(table, 3, Method::ExponentialSmoothing, 1);
        EXPECT_TRUE(result.alphaWarning) << alpha;
        EXPECT_EQ(result.messageCode, 0);
        EXPECT_FLOAT_EQ(table(2, 3), 10.0f + alpha * 0.0f);
        EXPECT_FLOAT_EQ(table(3, 3), 10.0f + alpha * 10.0f);
    }
}

TEST(ExponentialSmoothing, LoadedBetaIsIgnoredBySimpleSmoothing) {
    auto table = seriesTable({10, 20, 30});
    table(1, 0) = 0.5f;
    table(0, 1) = 0.7f;
    const auto result = RunTimeSeriesMethod(table, 3, Method::ExponentialSmoothing, 1);
    EXPECT_FALSE(result.trendAdjusted);
    EXPECT_EQ(result.columns.forecast, 3);
    EXPECT_FLOAT_EQ(table(4, 3), 22.5f);
}

TEST(ExponentialSmoothing, AGivenStartRowIgnoresTheForecastsOfAnEarlierRun) {
    // y = 0, 10, 12, 14 with alpha 0.5 and no starting forecast: F(1) = y(1) = 0, F(2) = 0,
    // F(3) = 5, F(4) = 8.5, F(5) = 11.25. After that run column 3 holds 5 in row 3, the
    // first positive cell; a rerun from the data screen's start row 1 must not start there.
    for (int startRow : {1, 3}) {
        auto table = seriesTable({0, 10, 12, 14});
        table(1, 0) = 0.5f;
        if (startRow == 3) table(3, 3) = 5.0f; // a typed start in row 3 still counts
        for (int run = 1; run <= 2; ++run) {
            const auto result = RunTimeSeriesMethod(table, 4, Method::ExponentialSmoothing, 1,
                                                    static_cast<i16>(startRow));
            SCOPED_TRACE(testing::Message() << "start " << startRow << " run " << run);
            EXPECT_EQ(result.startRow, startRow);
            EXPECT_EQ(result.measures.firstPeriod, startRow + 1);
            EXPECT_FLOAT_EQ(table(3, 3), 5.0f);
            EXPECT_FLOAT_EQ(table(4, 3), 8.5f);
            EXPECT_FLOAT_EQ(table(5, 3), 11.25f);
            if (startRow == 1) {
                EXPECT_FLOAT_EQ(table(5, 4), 10.0f + 7.0f + 5.5f); // errors of periods 2..4
                EXPECT_FLOAT_EQ(table(6, 4), 7.5f);
            }
        }
    }
    // Without a start row the first positive cell is taken, as for a table just loaded.
    auto table = seriesTable({0, 10, 12, 14});
    table(1, 0) = 0.5f;
    table(3, 3) = 5.0f;
    EXPECT_EQ(RunTimeSeriesMethod(table, 4, Method::ExponentialSmoothing, 1).startRow, 3);
    // A start row whose cell is not positive gives F(1) = y(1) from row 1.
    auto negative = seriesTable({4, 10, 12, 14});
    negative(1, 0) = 0.5f;
    negative(2, 3) = -3.0f;
    negative(3, 3) = 9.0f; // left by an earlier run
    const auto r = RunTimeSeriesMethod(negative, 4, Method::ExponentialSmoothing, 1, 2);
    EXPECT_EQ(r.startRow, 1);
    EXPECT_FLOAT_EQ(negative(2, 3), 4.0f);
    EXPECT_FLOAT_EQ(negative(3, 3), 7.0f); // 4 + 0.5 (10 - 4)
}

TEST(SmoothingWithTrend, HandComputedRunOfTheSmoothedValueTrendAndForecast) {
    // S(t) = S(t-1) + alpha (y(t-1) - S(t-1)); T(t) = (1 - beta) T(t-1) + beta (S(t) - S(t-1));
    // F(t) = S(t) + T(t). Start S(1) = 11, T(1) = 2, alpha 0.2, beta 0.4.
    auto table = seriesTable({12, 17, 20, 19, 24});
    table(1, 0) = 0.2f;
    table(0, 1) = 0.4f;
    table(1, 3) = 11.0f;
    table(1, 4) = 2.0f;
    const auto result = RunTimeSeriesMethod(table, 5, Method::ExponentialSmoothingWithTrend, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_TRUE(result.trendAdjusted);
    EXPECT_EQ(result.columns.forecast, 5);
    EXPECT_EQ(result.columns.error, 6);
    EXPECT_EQ(result.columns.absoluteError, 7);
    EXPECT_EQ(result.columns.squaredError, 8);

    const double smoothed[] = {11.0, 11.2, 12.36, 13.888, 14.9104, 16.72832};
    const double trend[] = {2.0, 1.28, 1.232, 1.3504, 1.2192, 1.458688};
    const double forecast[] = {0, 12.48, 13.592, 15.2384, 16.1296, 18.187008};
    for (int t = 1; t <= 6; ++t) {
        EXPECT_NEAR(table(t, 3), smoothed[t - 1], 1e-4) << t;
        EXPECT_NEAR(table(t, 4), trend[t - 1], 1e-4) << t;
        if (t >= 2) {
            EXPECT_NEAR(table(t, 5), forecast[t - 1], 1e-4) << t;
        }
    }
    const double errors[] = {4.52, 6.408, 3.7616, 7.8704};
    double squares = 0;
    for (int t = 2; t <= 5; ++t) {
        EXPECT_NEAR(table(t, 6), errors[t - 2], 1e-4) << t;
        EXPECT_NEAR(table(t, 7), errors[t - 2], 1e-4) << t;
        squares += errors[t - 2] * errors[t - 2];
    }
    EXPECT_NEAR(table(6, 8), squares, 1e-3);
    EXPECT_NEAR(result.nextPeriodForecast, 18.187008, 1e-4);
    EXPECT_EQ(result.measures.errorTerms, 4);
    EXPECT_NEAR(result.measures.bias, (4.52 + 6.408 + 3.7616 + 7.8704) / 4, 1e-4);
}

TEST(SmoothingWithTrend, BetaZeroGivesSimpleSmoothing) {
    auto simple = seriesTable(kTonnage);
    simple(1, 0) = 0.3f;
    simple(2, 3) = 170.0f;
    RunTimeSeriesMethod(simple, 8, Method::ExponentialSmoothing, 3);
    auto withTrend = seriesTable(kTonnage);
    withTrend(1, 0) = 0.3f;
    withTrend(2, 3) = 170.0f;
    const auto result = RunTimeSeriesMethod(withTrend, 8, Method::ExponentialSmoothingWithTrend, 3);
    EXPECT_FALSE(result.trendAdjusted);
    for (int t = 1; t <= 10; ++t)
        for (int c = 3; c <= 6; ++c) EXPECT_EQ(withTrend(t, c), simple(t, c)) << t << "," << c;
}

TEST(SmoothingWithTrend, RerunKeepsTheInitialTrendAndStart) {
    auto table = seriesTable({12, 17, 20, 19, 24});
    table(1, 0) = 0.2f;
    table(0, 1) = 0.4f;
    table(1, 3) = 11.0f;
    table(1, 4) = 2.0f;
    RunTimeSeriesMethod(table, 5, Method::ExponentialSmoothingWithTrend, 1);
    const auto again = RunTimeSeriesMethod(table, 5, Method::ExponentialSmoothingWithTrend, 1);
    EXPECT_EQ(again.startRow, 1);
    EXPECT_NEAR(table(6, 5), 18.187008, 1e-4);
}

// Electrical demand, years 1..7: 74 79 80 90 105 142 122. By hand: Sx 28, Sy 692, Sxx 140,
// Sxy 3063, Syy 72290; b = (3063 - 2768) / (140 - 112) = 295 / 28, a = 692 / 7 - 4 b.
TEST(TrendLine, LeastSquaresLineCorrelationAndLaterForecasts) {
    auto table = seriesTable({74, 79, 80, 90, 105, 142, 122});
    const auto result = RunTimeSeriesMethod(table, 7, Method::TrendLine, 1);
    ASSERT_EQ(result.messageCode, 0);
    const double b = 295.0 / 28;
    const double a = 692.0 / 7 - 4 * b;
    EXPECT_NEAR(result.slope, b, 1e-4);
    EXPECT_NEAR(result.intercept, a, 1e-3);
    EXPECT_NEAR(result.nextPeriodForecast, a + 8 * b, 1e-3);
    EXPECT_NEAR(result.laterForecasts[0], a + 9 * b, 1e-3);
    EXPECT_NEAR(result.laterForecasts[2], a + 11 * b, 1e-3);
    const double r =
        (7.0 * 3063 - 28.0 * 692) / std::sqrt((7.0 * 140 - 784) * (7.0 * 72290 - 692.0 * 692));
    EXPECT_NEAR(result.correlation, r, 1e-5);

    // The sums and means rows and the x^2, x*y columns.
    EXPECT_FLOAT_EQ(table(8, 2), 28.0f);
    EXPECT_FLOAT_EQ(table(8, 3), 140.0f);
    EXPECT_FLOAT_EQ(table(8, 4), 3063.0f);
    EXPECT_FLOAT_EQ(table(9, 2), 4.0f);
    EXPECT_FLOAT_EQ(table(6, 3), 36.0f);
    EXPECT_FLOAT_EQ(table(6, 4), 852.0f);

    // Errors in column 7, absolute in 8, squared in 6; every period counts.
    EXPECT_EQ(result.columns.forecast, 5);
    EXPECT_EQ(result.columns.error, 7);
    EXPECT_EQ(result.columns.absoluteError, 8);
    EXPECT_EQ(result.columns.squaredError, 6);
    double squares = 0;
    const float demand[] = {74, 79, 80, 90, 105, 142, 122};
    for (int x = 1; x <= 7; ++x) {
        const double e = demand[x - 1] - (a + b * x);
        EXPECT_NEAR(table(x, 5), a + b * x, 1e-3);
        EXPECT_NEAR(table(x, 7), e, 1e-3);
        EXPECT_NEAR(table(x, 6), e * e, 1e-2);
        squares += e * e;
    }
    EXPECT_NEAR(table(8, 7), 0.0, 1e-3);
    EXPECT_NEAR(table(8, 6), squares, 1e-2);
    EXPECT_NEAR(result.measures.standardError, std::sqrt(squares / 5), 1e-3);
    EXPECT_EQ(result.measures.errorTerms, 7);
}

TEST(TrendLine, FallingSeriesHasNegativeCorrelation) {
    auto table = seriesTable({9, 7, 5, 3});
    const auto result = RunTimeSeriesMethod(table, 4, Method::TrendLine, 2);
    EXPECT_FLOAT_EQ(result.slope, -2.0f);
    EXPECT_FLOAT_EQ(result.intercept, 11.0f);
    EXPECT_FLOAT_EQ(result.correlation, -1.0f);
    EXPECT_FLOAT_EQ(result.nextPeriodForecast, 1.0f);
}

TEST(TrendLine, EqualPeriodValuesGiveSlopeZeroAndTheMean) {
    // 0.1 is not exact in binary: the denominator comes out a rounding remainder, not 0.
    auto table = seriesTable({3, 5, 10});
    for (int i = 1; i <= 3; ++i) table(i, 2) = 0.1f;
    const auto result = RunTimeSeriesMethod(table, 3, Method::TrendLine, 1);
    EXPECT_EQ(result.slope, 0.0f);
    EXPECT_FLOAT_EQ(result.intercept, 6.0f);
    EXPECT_EQ(result.correlation, 0.0f);
    for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(table(i, 5), 6.0f);
}

TEST(TrendLine, ConstantDemandHasCorrelationZero) {
    auto table = seriesTable({0.3f, 0.3f, 0.3f, 0.3f, 0.3f});
    const auto result = RunTimeSeriesMethod(table, 5, Method::TrendLine, 1);
    EXPECT_NEAR(result.slope, 0.0f, 1e-6);
    EXPECT_EQ(result.correlation, 0.0f);
    EXPECT_FALSE(std::isnan(result.correlation));
}

TEST(Decomposition, OddSeasonsHandComputedIndicesAreNotRescaled) {
    // s = 3: centred averages of periods 2..5 are 6, 19/3, 7, 8; ratios 1, 27/19, 4/7, 1.
    auto table = seriesTable({3, 6, 9, 4, 8, 12});
    table(1, 0) = 3.0f;
    const auto result = RunTimeSeriesMethod(table, 6, Method::Decomposition, 1);
    ASSERT_EQ(result.messageCode, 0);
    ASSERT_EQ(result.seasonalIndex.size(), 3u);
    EXPECT_NEAR(result.seasonalIndex[0], 4.0 / 7, 1e-6);
    EXPECT_NEAR(result.seasonalIndex[1], 1.0, 1e-6);
    EXPECT_NEAR(result.seasonalIndex[2], 27.0 / 19, 1e-6);
    EXPECT_GT(std::fabs(result.seasonalIndex[0] + result.seasonalIndex[1] +
                        result.seasonalIndex[2] - 3.0f),
              0.005f);

    const double average[] = {0, 6, 19.0 / 3, 7, 8, 0};
    const double ratio[] = {0, 1, 27.0 / 19, 4.0 / 7, 1, 0};
    const double deseasonalised[] = {5.25, 6, 19.0 / 3, 7, 8, 12 * 19.0 / 27};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(table(i, 3), average[i - 1], 1e-5) << i;
        EXPECT_NEAR(table(i, 4), ratio[i - 1], 1e-5) << i;
        EXPECT_NEAR(table(i, 6), deseasonalised[i - 1], 1e-4) << i;
    }
    EXPECT_NEAR(table(1, 5), 4.0 / 7, 1e-6);
    EXPECT_NEAR(table(6, 5), 27.0 / 19, 1e-6);
    // Errors y - deseasonalised from period 1 on; no next-period forecast.
    EXPECT_EQ(result.measures.firstPeriod, 1);
    EXPECT_NEAR(table(1, 7), 3 - 5.25, 1e-4);
    EXPECT_FALSE(result.hasNextPeriodForecast);
    EXPECT_EQ(table(7, 6), 0.0f);
    EXPECT_EQ(result.columns.forecast, 6);
    EXPECT_EQ(result.columns.squaredError, 9);
}

TEST(Decomposition, EvenSeasonsWeighTheWindowEndsByHalf) {
    // A level of 100 with the quarterly pattern 0.8 1.2 1.1 0.9: every 2x4 window averages
    // exactly 100, so the ratios are the pattern itself.
    auto table = seriesTable({80, 120, 110, 90, 80, 120, 110, 90, 80, 120, 110, 90});
    table(1, 0) = 4.0f;
    const auto result = RunTimeSeriesMethod(table, 12, Method::Decomposition, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_EQ(table(2, 3), 0.0f);
    // Period 3: (80 + 80) / 2 + 120 + 110 + 90 = 400.
    EXPECT_NEAR(table(3, 3), 100.0f, 1e-4);
    EXPECT_NEAR(table(10, 3), 100.0f, 1e-4);
    EXPECT_EQ(table(11, 3), 0.0f);
    const float pattern[] = {0.8f, 1.2f, 1.1f, 0.9f};
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(result.seasonalIndex[j], pattern[j], 1e-6);
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(table(i, 6), 100.0f, 1e-4) << i;

    // After the exchange the series is level and the indices come out 1.
    ExchangeDeseasonalisedDemand(table, 12);
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(table(i, 1), 100.0f, 1e-4);
    const auto again = RunTimeSeriesMethod(table, 12, Method::Decomposition, 1);
    for (const float index : again.seasonalIndex) EXPECT_NEAR(index, 1.0f, 1e-5);
}

TEST(Decomposition, UndividableWindowsAndSeasonsNameTheirPeriod) {
    struct Case {
        const char* what;
        std::vector<float> demand;
        float seasons;
        i16 period;
    };
    const Case cases[] = {
        {"window of zeros", {5, 0, 0, 0, 7, 8}, 3, 3},
        {"window that cancels", {0.1f, 0.2f, -0.3f, 1, 2, 3}, 3, 2},
        {"season without a ratio", {1, 2, 3, 4, 5, 6}, 5, 1},
        {"season whose index is 0", {0, 5, 0, 5, 0, 5}, 2, 1},
    };
    for (const Case& c : cases) {
        ForecastProblemTable table;
        for (std::size_t i = 0; i < c.demand.size(); ++i) {
            table(static_cast<int>(i) + 1, 1) = c.demand[i];
            table(static_cast<int>(i) + 1, 2) = static_cast<float>(i + 1);
        }
        table(1, 0) = c.seasons;
        table(4, 6) = 9.0f; // an earlier result, untouched by the abandoned run
        const auto result =
            RunTimeSeriesMethod(table, static_cast<i16>(c.demand.size()), Method::Decomposition, 1);
        EXPECT_EQ(result.messageCode, forecast_message::CannotDecompose) << c.what;
        EXPECT_EQ(result.examinePeriod, c.period) << c.what;
        EXPECT_EQ(table(4, 6), 9.0f) << c.what;
    }
}

TEST(RunResults, AnotherRunClearsWhatAnEarlierRunLeft) {
    // P = 2 writes forecasts from period 3; a later P = 5 must not leave them in 3..5, where
    // the graph would draw them.
    auto table = seriesTable(kShedSales);
    table(1, 0) = 2.0f;
    RunTimeSeriesMethod(table, 10, Method::MovingAverage, 1);
    ASSERT_GT(table(3, 3), 0.0f);
    table(1, 0) = 5.0f;
    RunTimeSeriesMethod(table, 10, Method::MovingAverage, 1);
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(table(t, 3), 0.0f) << t;
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(table(t, 4), 0.0f) << t;
}

TEST(RunResults, TotalsRowsAreClearedForEveryMethodColumn) {
    auto table = seriesTable({1, 2, 3, 4});
    for (int c = 1; c <= 12; ++c) {
        table(5, c) = 99.0f;
        table(6, c) = 99.0f;
    }
    table(1, 0) = 2.0f;
    RunTimeSeriesMethod(table, 4, Method::MovingAverage, 1);
    EXPECT_FLOAT_EQ(table(5, 1), 10.0f);
    EXPECT_FLOAT_EQ(table(6, 1), 2.5f);
    EXPECT_EQ(table(5, 2), 0.0f);
    EXPECT_EQ(table(6, 2), 0.0f);
    EXPECT_EQ(table(6, 9), 0.0f);
}

TEST(RunResults, PeriodCountOutsideTheTableIsRefused) {
    ForecastProblemTable table;
    EXPECT_THROW(RunTimeSeriesMethod(table, 0, Method::MovingAverage, 1), std::invalid_argument);
    EXPECT_THROW(RunTimeSeriesMethod(table, 100, Method::MovingAverage, 1), std::invalid_argument);
}

TEST(SolutionFacts, NextPeriodForecastAndGraphFollowThePeriodValues) {
    auto table = seriesTable({5, 6, 7, 8});
    EXPECT_TRUE(NextPeriodForecastShown(table, 4));
    EXPECT_TRUE(GraphOffered(table, 4, Method::TrendLine));
    table(4, 2) = 6.0f; // periods 1 2 3 6
    EXPECT_FALSE(NextPeriodForecastShown(table, 4));
    EXPECT_FALSE(GraphOffered(table, 4, Method::TrendLine));
    EXPECT_TRUE(GraphOffered(table, 4, Method::MovingAverage));
    // Years 1991..1994: runs on by one, but not 1..n.
    for (int i = 1; i <= 4; ++i) table(i, 2) = 1990.0f + static_cast<float>(i);
    EXPECT_TRUE(NextPeriodForecastShown(table, 4));
    EXPECT_FALSE(GraphOffered(table, 4, Method::TrendLine));
}

TEST(GraphScale, PeriodsWithoutForecastPullTheBottomToZero) {
    auto table = seriesTable(kShedSales);
    table(1, 0) = 3.0f;
    const auto result = RunTimeSeriesMethod(table, 10, Method::MovingAverage, 1);
    const auto scale = ComputeGraphScale(table, 10, result.columns.forecast);
    EXPECT_EQ(scale.xMax, 12.0f);
    EXPECT_EQ(scale.yMin, 0.0f);
    EXPECT_EQ(scale.yMax, 30.0f);
}

TEST(GraphScale, NextForecastRaisesTheTop) {
    auto table = seriesTable({10, 20, 30});
    const auto result = RunTimeSeriesMethod(table, 3, Method::TrendLine, 1);
    const auto scale = ComputeGraphScale(table, 3, result.columns.forecast);
    EXPECT_FLOAT_EQ(scale.yMin, 10.0f);
    EXPECT_FLOAT_EQ(scale.yMax, 40.0f);
}

TEST(GraphScale, ConstantSeriesStillHasAWindowOfHeight) {
    auto table = seriesTable({5, 5, 5, 5});
    const auto result = RunTimeSeriesMethod(table, 4, Method::TrendLine, 1);
    const auto scale = ComputeGraphScale(table, 4, result.columns.forecast);
    EXPECT_LT(scale.yMin, 5.0f);
    EXPECT_GT(scale.yMax, 5.0f);

    auto zeros = seriesTable({0, 0, 0});
    const auto zeroScale = ComputeGraphScale(zeros, 3, 3);
    EXPECT_EQ(zeroScale.yMin, 0.0f);
    EXPECT_EQ(zeroScale.yMax, 1.0f);
}

} // namespace
} // namespace forecasting
