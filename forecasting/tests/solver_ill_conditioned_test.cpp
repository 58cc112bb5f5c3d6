// The trend line and the regression on data that cancels: calendar years as x, squares
// of years, large offsets, the classic sixteen-year employment series. Every expected
// figure is the exact least-squares solution of the single-precision inputs, worked in
// rational arithmetic outside the test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "regression.h"
#include "time_series_methods.h"
#include "xrtesting/case_table.h"

namespace forecasting {
namespace {

struct TrendCase {
    const char* name;
    std::vector<float> x, y;
    double slope, intercept, correlation, nextForecast;
};

TEST(IllConditionedTrendLine, SumsAboutTheMeansKeepEveryDigit) {
    std::vector<float> million, hundred;
    for (int i = 1; i <= 99; ++i) {
        hundred.push_back(static_cast<float>(i));
        million.push_back(static_cast<float>(1000000 + (i * 37) % 101 - i));
    }
    std::vector<float> squares;
    for (int year = 2000; year < 2010; ++year) squares.push_back(static_cast<float>(year * year));
    std::vector<float> offset;
    for (int i = 1; i <= 10; ++i) offset.push_back(1e6f + static_cast<float>(i));
    const TrendCase cases[] = {
        {"years as x",
         {2019, 2020, 2021, 2022},
         {1120, 1160, 963, 1210},
         7.3,
         -13636.4,
         0.08830921562663381,
         1131.5},
        {"y near a million", hundred, million, -0.9971057513914656, 1000050.2189239332,
         -0.7011193142339226, 999950.5083487941},
        {"squares of years",
         squares,
         {5, 7, 6, 9, 8, 11, 10, 13, 12, 15},
         0.00025095946306529074,
         -998.7622749410355,
         0.9506720109502255,
         14.130696666449225},
        {"a large offset",
         offset,
         {3, 5, 4, 6, 8, 7, 9, 11, 10, 12},
         0.9636363636363636,
         -963634.1636363637,
         0.9636363636363636,
         12.8},
    };
    xr::testing::forEachCase(cases, [](const TrendCase& c) {
        ForecastProblemTable table;
        const int n = static_cast<int>(c.x.size());
        for (int i = 1; i <= n; ++i) {
            table(i, 1) = c.y[static_cast<std::size_t>(i - 1)];
            table(i, 2) = c.x[static_cast<std::size_t>(i - 1)];
        }
        const TimeSeriesResult r = RunTimeSeriesMethod(table, n, ForecastMethod::TrendLine, 1);
        EXPECT_NEAR(r.slope, c.slope, 2e-6 * std::fabs(c.slope));
        EXPECT_NEAR(r.intercept, c.intercept, 2e-6 * std::fabs(c.intercept));
        EXPECT_NEAR(r.correlation, c.correlation, 1e-6);
        EXPECT_NEAR(table(n + 1, 5), c.nextForecast, 2e-6 * std::fabs(c.nextForecast));
    });
}

TEST(IllConditionedTrendLine, SlopeAndCorrelationVanishOnlyForEqualValues) {
    ForecastProblemTable equalX;
    for (int i = 1; i <= 4; ++i) {
        equalX(i, 1) = static_cast<float>(i * 3);
        equalX(i, 2) = 2020;
    }
    const TimeSeriesResult a = RunTimeSeriesMethod(equalX, 4, ForecastMethod::TrendLine, 1);
    EXPECT_EQ(a.slope, 0.0f);
    EXPECT_EQ(a.correlation, 0.0f);
    ForecastProblemTable equalY;
    for (int i = 1; i <= 4; ++i) {
        equalY(i, 1) = 1e6f;
        equalY(i, 2) = static_cast<float>(2018 + i);
    }
    const TimeSeriesResult b = RunTimeSeriesMethod(equalY, 4, ForecastMethod::TrendLine, 1);
    EXPECT_EQ(b.slope, 0.0f);
    EXPECT_EQ(b.correlation, 0.0f);
    EXPECT_FLOAT_EQ(equalY(5, 5), 1e6f);
}

// The sixteen-year employment series with its six regressors (price deflator, national
// product, unemployed, armed forces, population, year).
const float kDeflator[] = {83.0f,  88.5f,  88.2f,  89.5f,  96.2f,  98.1f,  99.0f,  100.0f,
                           101.2f, 104.6f, 108.4f, 110.8f, 112.6f, 114.2f, 115.7f, 116.9f};
const float kProduct[] = {234289, 259426, 258054, 284599, 328975, 346999, 365385, 363112,
                          397469, 419180, 442769, 444546, 482704, 502601, 518173, 554894};
const float kUnemployed[] = {2356, 2325, 3682, 3351, 2099, 1932, 1870, 3578,
                             2904, 2822, 2936, 4681, 3813, 3931, 4806, 4007};
const float kArmed[] = {1590, 1456, 1616, 1650, 3099, 3594, 3547, 3350,
                        3048, 2857, 2798, 2637, 2552, 2514, 2572, 2827};
const float kPopulation[] = {107608, 108632, 109773, 110929, 112075, 113270, 115094, 116219,
                             117388, 118734, 120445, 121950, 123366, 125368, 127852, 130081};
const float kEmployed[] = {60323, 61122, 60171, 61187, 63221, 63639, 64989, 63761,
                           66019, 67857, 68169, 66513, 68655, 69564, 69331, 70551};

ForecastProblemTable employment(int rows, bool allRegressors) {
    ForecastProblemTable table;
    for (int i = 1; i <= rows; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const float year = static_cast<float>(1946 + i);
        table(i, 1) = kEmployed[k];
        if (allRegressors) {
            const float columns[] = {kDeflator[k], kProduct[k],    kUnemployed[k],
                                     kArmed[k],    kPopulation[k], year};
            for (int c = 0; c < 6; ++c) table(i, c + 2) = columns[c];
        } else {
            table(i, 2) = year;
            table(i, 3) = year * year;
        }
    }
    return table;
}

struct RegressionCase {
    const char* name;
    int rows;
    bool allRegressors;
    std::vector<double> coefficients;
    double correlation;
};

TEST(IllConditionedRegression, SolvableProblemsAreSolvedForTheColumnsAsTyped) {
    const RegressionCase cases[] = {
        {"year and year squared",
         16,
         false,
         {-25614352.249719888, 25561.108403361344, -6.355742296918767},
         0.971971242331876},
        {"all six regressors",
         16,
         true,
         {-3482258.129864595, 15.061670259149805, -0.03581912497038034, -2.020229122778935,
          -1.0332266834155404, -0.05110447630261935, 1829.1512270240146},
         0.9977369413719925},
        {"an exact fit of seven rows",
         7,
         true,
         {4405421.473491928, 7.082333112600671, 0.06768978700397141, -0.015337830169445245,
          -0.1612515658278809, 1.3176323588334553, -2312.80972603978},
         1.0},
        {"eight rows",
         8,
         true,
         {3276956.0098619736, -1.06924508619608, 0.056162780900694355, -0.3028550758820066,
          -0.24449032101112517, 1.052203907428912, -1716.3862232815213},
         0.9997432884143249},
        {"ten rows",
         10,
         true,
         {3640563.052552308, 8.394332436021056, 0.06909224424054254, -0.39711603491451264,
          -0.8594604690240941, 1.1641054814191145, -1910.7668223001856},
         0.9975934733367323},
    };
    xr::testing::forEachCase(cases, [](const RegressionCase& c) {
        ForecastProblemTable table = employment(c.rows, c.allRegressors);
        const i16 k = static_cast<i16>(c.coefficients.size() - 1);
        const RegressionResult r = RunRegression(table, static_cast<i16>(c.rows), k, 1);
        ASSERT_EQ(r.messageCode, 0);
        for (std::size_t j = 0; j < c.coefficients.size(); ++j)
            EXPECT_NEAR(r.coefficients[j], c.coefficients[j], 1e-4 * std::fabs(c.coefficients[j]))
                << "b" << j;
        EXPECT_NEAR(r.correlation, c.correlation, 1e-5);
    });
}

TEST(IllConditionedRegression, AConstantOrDuplicatedColumnIsStillRefused) {
    for (bool duplicated : {false, true}) {
        SCOPED_TRACE(duplicated);
        ForecastProblemTable table = employment(16, false);
        for (int i = 1; i <= 16; ++i) table(i, 3) = duplicated ? table(i, 2) : 1954.0f;
        const RegressionResult r = RunRegression(table, 16, 2, 1);
        EXPECT_NE(r.messageCode, 0);
        EXPECT_EQ(r.failureLine, RegressionFailureLine::SumOfMultiples);
    }
}

} // namespace
} // namespace forecasting
