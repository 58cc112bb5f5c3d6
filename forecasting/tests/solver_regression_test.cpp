// Simple and multiple regression against hand computations and exact data.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "regression.h"

namespace forecasting {
namespace {

// y in column 1, x1..xK in columns 2..K+1; one inner vector per observation: {y, x1, ...}.
ForecastProblemTable regressionTable(const std::vector<std::vector<float>>& observations) {
    ForecastProblemTable table;
    for (std::size_t i = 0; i < observations.size(); ++i)
        for (std::size_t c = 0; c < observations[i].size(); ++c)
            table(static_cast<int>(i) + 1, static_cast<int>(c) + 1) = observations[i][c];
    return table;
}

TEST(SimpleRegression, SlopeInterceptCorrelationAndErrorsByHand) {
    // x 1..5, y 2 4 5 4 5: Sxy about the means 6, Sxx 10, Syy 6; b1 0.6, b0 4 - 0.6 * 3 = 2.2,
    // r = 6 / sqrt(60). Fitted 2.8 3.4 4.0 4.6 5.2, errors -0.8 0.6 1 -0.6 -0.2, SSE 2.4.
    auto table = regressionTable({{2, 1}, {4, 2}, {5, 3}, {4, 4}, {5, 5}});
    const auto result = RunRegression(table, 5, 1, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_NEAR(result.coefficients[0], 2.2, 1e-5);
    EXPECT_NEAR(result.coefficients[1], 0.6, 1e-5);
    EXPECT_NEAR(result.correlation, 6 / std::sqrt(60.0), 1e-6);

    EXPECT_EQ(result.columns.forecast, 3);
    EXPECT_EQ(result.columns.error, 4);
    EXPECT_EQ(result.columns.absoluteError, 5);
    EXPECT_EQ(result.columns.squaredError, 6);
    const double fitted[] = {2.8, 3.4, 4.0, 4.6, 5.2};
    const double errors[] = {-0.8, 0.6, 1.0, -0.6, -0.2};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(table(i, 3), fitted[i - 1], 1e-5) << i;
        EXPECT_NEAR(table(i, 4), errors[i - 1], 1e-5) << i;
        EXPECT_NEAR(table(i, 5), std::fabs(errors[i - 1]), 1e-5) << i;
        EXPECT_NEAR(table(i, 6), errors[i - 1] * errors[i - 1], 1e-5) << i;
    }
    EXPECT_NEAR(table(6, 4), 0.0, 1e-5);
    EXPECT_NEAR(table(6, 5), 3.2, 1e-5);
    EXPECT_NEAR(table(6, 6), 2.4, 1e-5);
    EXPECT_NEAR(table(7, 5), 0.64, 1e-5); // MAD
    EXPECT_NEAR(table(7, 6), 0.48, 1e-5); // MSE
    EXPECT_EQ(result.measures.firstPeriod, 1);
    EXPECT_EQ(result.measures.errorTerms, 5);
    EXPECT_NEAR(result.measures.standardError, std::sqrt(2.4 / 3), 1e-5);
}

TEST(SimpleRegression, StandardErrorDividesByNMinusTheEditionOffset) {
    struct Case {
        i16 edition;
        double denominator;
    };
    for (const Case c : {Case{1, 3}, Case{2, 5}, Case{3, 4}}) {
        auto table = regressionTable({{2, 1}, {4, 2}, {5, 3}, {4, 4}, {5, 5}});
        const auto result = RunRegression(table, 5, 1, c.edition);
        EXPECT_NEAR(result.measures.standardError, std::sqrt(2.4 / c.denominator), 1e-5)
            << c.edition;
    }
}

TEST(SimpleRegression, CorrelationCarriesTheSignOfTheSlope) {
    auto table = regressionTable({{5, 1}, {4, 2}, {2, 3}, {4, 4}, {2, 5}});
    const auto result = RunRegression(table, 5, 1, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_LT(result.coefficients[1], 0.0f);
    EXPECT_LT(result.correlation, 0.0f);
}

TEST(SimpleRegression, TwoObservationsGiveAnExactLine) {
    struct Case {
        float y1, y2;
        float slope, correlation;
    };
    for (const Case c : {Case{3, 7, 2, 1}, Case{7, 3, -2, -1}, Case{5, 5, 0, 0}}) {
        auto table = regressionTable({{c.y1, 1}, {c.y2, 3}});
        const auto result = RunRegression(table, 2, 1, 2);
        ASSERT_EQ(result.messageCode, 0);
        EXPECT_NEAR(result.coefficients[1], c.slope, 1e-5);
        EXPECT_NEAR(result.correlation, c.correlation, 1e-6);
        EXPECT_NEAR(table(3, 6), 0.0, 1e-5); // no squared error
    }
}

TEST(MultipleRegression, ExactPlaneWithTwoVariables) {
    // y = 1 + 2 x1 + 3 x2 on points that do not lie on a line.
    std::vector<std::vector<float>> rows;
    const float x1[] = {1, 2, 3, 4, 5};
    const float x2[] = {2, 1, 4, 3, 6};
    for (int i = 0; i < 5; ++i) rows.push_back({1 + 2 * x1[i] + 3 * x2[i], x1[i], x2[i]});
    auto table = regressionTable(rows);
    const auto result = RunRegression(table, 5, 2, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_NEAR(result.coefficients[0], 1.0, 1e-4);
    EXPECT_NEAR(result.coefficients[1], 2.0, 1e-5);
    EXPECT_NEAR(result.coefficients[2], 3.0, 1e-5);
    EXPECT_EQ(result.coefficients[3], 0.0f);
    EXPECT_NEAR(result.correlation, 1.0, 1e-6);
    EXPECT_EQ(result.columns.forecast, 4);
    EXPECT_EQ(result.columns.squaredError, 7);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(table(i, 4), table(i, 1), 1e-4) << i;
    EXPECT_NEAR(table(6, 7), 0.0, 1e-6);
}

TEST(MultipleRegression, TwoVariablesByHandFromTheNormalEquations) {
    // x1 = 0 1 0 1, x2 = 0 0 1 1, y = 1 2 4 6, a two-by-two layout: b1 = mean y at x1 = 1 less
    // mean y at x1 = 0 = 4 - 2.5 = 1.5; b2 = 5 - 1.5 = 3.5; b0 = 3.25 - 0.5 (b1 + b2) = 0.75.
    // Fitted 0.75 2.25 4.25 5.75, errors 0.25 -0.25 -0.25 0.25.
    auto table = regressionTable({{1, 0, 0}, {2, 1, 0}, {4, 0, 1}, {6, 1, 1}});
    const auto result = RunRegression(table, 4, 2, 2);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_NEAR(result.coefficients[0], 0.75, 1e-6);
    EXPECT_NEAR(result.coefficients[1], 1.5, 1e-6);
    EXPECT_NEAR(result.coefficients[2], 3.5, 1e-6);
    const double errors[] = {0.25, -0.25, -0.25, 0.25};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(table(i, 5), errors[i - 1], 1e-6) << i;
    EXPECT_NEAR(table(5, 7), 0.25, 1e-6);
    EXPECT_NEAR(result.measures.standardError, 0.25, 1e-6); // sqrt(0.25 / 4), edition 2
    // r of fitted and observed: fitted deviations -2.5 -1 1 2.5, observed -2.25 -1.25 0.75 2.75.
    const double sfy = 2.5 * 2.25 + 1.25 + 0.75 + 2.5 * 2.75;
    const double sff = 2 * 6.25 + 2;
    const double syy = 2.25 * 2.25 + 1.25 * 1.25 + 0.75 * 0.75 + 2.75 * 2.75;
    EXPECT_NEAR(result.correlation, sfy / std::sqrt(sff * syy), 1e-6);
}

TEST(MultipleRegression, SixVariablesLeaveErrorsOrthogonalToEveryColumn) {
    std::vector<std::vector<float>> rows;
    for (int i = 1; i <= 99; ++i) {
        std::vector<float> row(7);
        for (int k = 1; k <= 6; ++k)
            row[static_cast<std::size_t>(k)] = static_cast<float>((i * (k + 2) * 37 + k * k) % 101);
        row[0] = 5 + row[1] - 2 * row[2] + 0.5f * row[3] + 0.25f * row[6] +
                 static_cast<float>((i * 13) % 7) - 3;
        rows.push_back(row);
    }
    auto table = regressionTable(rows);
    const auto result = RunRegression(table, 99, 6, 1);
    ASSERT_EQ(result.messageCode, 0);
    EXPECT_EQ(result.columns.error, 9);
    // Least squares: the errors sum to 0 and are orthogonal to each variable.
    for (int k = 0; k <= 6; ++k) {
        double dot = 0, size = 0;
        for (int i = 1; i <= 99; ++i) {
            const double x = k == 0 ? 1.0 : table(i, k + 1);
            dot += table(i, 9) * x;
            size += std::fabs(x);
        }
        EXPECT_NEAR(dot / size, 0.0, 1e-3) << "variable " << k;
    }
    EXPECT_NEAR(result.coefficients[1], 1.0, 0.05);
    EXPECT_NEAR(result.coefficients[2], -2.0, 0.05);
    EXPECT_GT(result.correlation, 0.9f);
    EXPECT_LE(result.correlation, 1.0f);
}

TEST(RegressionFailures, DependentColumnsGiveMinusFortyWithTheMultiplesLine) {
    struct Case {
        const char* what;
        std::vector<std::vector<float>> rows;
        i16 variables;
    };
    const Case cases[] = {
        {"identical columns", {{1, 1, 1}, {3, 2, 2}, {2, 3, 3}, {5, 4, 4}}, 2},
        {"x2 = 2 x1 + 3", {{1, 1, 5}, {3, 2, 7}, {2, 3, 9}, {5, 4, 11}}, 2},
        {"constant column", {{1, 7}, {3, 7}, {2, 7}}, 1},
        {"tenths that cancel",
         {{1, 0.1f, 0.3f}, {2, 0.2f, 0.6f}, {4, 0.7f, 2.1f}, {3, 0.4f, 1.2f}},
         2},
    };
    for (const Case& c : cases) {
        auto table = regressionTable(c.rows);
        table(2, 9) = 42.0f; // a cell the failed run must leave alone
        const auto n = static_cast<i16>(c.rows.size());
        const auto result = RunRegression(table, n, c.variables, 1);
        EXPECT_EQ(result.messageCode, -40) << c.what;
        EXPECT_NE(result.failureStep, 0) << c.what;
        EXPECT_EQ(result.failureLine, RegressionFailureLine::SumOfMultiples) << c.what;
        EXPECT_EQ(table(2, 9), 42.0f) << c.what;
    }
    EXPECT_EQ(RegressionFailureSecondLine(RegressionFailureLine::SumOfMultiples),
              "One column is the sum of multiples of other columns or constant");
}

TEST(RegressionFailures, MoreCoefficientsThanObservationsAreRefusedBeforeSolving) {
    struct Case {
        i16 observations;
        i16 variables;
    };
    for (const Case c : {Case{3, 3}, Case{2, 2}, Case{4, 6}}) {
        auto table = regressionTable({{1, 2, 3, 5, 7, 11, 13},
                                      {4, 1, 9, 2, 6, 5, 3},
                                      {2, 8, 1, 4, 4, 1, 8},
                                      {7, 3, 3, 9, 1, 2, 6}});
        const auto result = RunRegression(table, c.observations, c.variables, 1);
        EXPECT_EQ(result.messageCode, -40) << c.observations << " " << c.variables;
        EXPECT_EQ(result.failureLine, RegressionFailureLine::TooFewObservations);
    }
    EXPECT_EQ(RegressionFailureSecondLine(RegressionFailureLine::TooFewObservations),
              "The number of observations must be greater than # of independent variables");
}

TEST(RegressionFailures, AsManyObservationsAsCoefficientsFitExactly) {
    auto table = regressionTable({{6, 1, 2}, {7, 2, 1}, {15, 3, 4}});
    const auto result = RunRegression(table, 3, 2, 2);
    ASSERT_EQ(result.messageCode, 0);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(table(i, 5), 0.0, 1e-4) << i;
}

TEST(RegressionFailures, OutOfRangeSizesAreRefused) {
    ForecastProblemTable table;
    EXPECT_THROW(RunRegression(table, 5, 0, 1), std::invalid_argument);
    EXPECT_THROW(RunRegression(table, 5, 7, 1), std::invalid_argument);
    EXPECT_THROW(RunRegression(table, 100, 2, 1), std::invalid_argument);
}

TEST(NormalEquations, InverseThatFailsTheDiagonalCheckIsReported) {
    // x1 = 1001..1004 and x2 = x1 but for a small d at one point, beside the intercept: Xt X
    // is so nearly singular that its inverse, where the inversion goes through at all, is
    // mostly rounding. Which d land where is a matter of rounding, so the scan checks the rule
    // itself: a successful inversion whose product with Xt X is off 1 on the diagonal by more
    // than 0.01 is step 99, and some d of the scan are such cases.
    int reported = 0;
    for (double d = 4e-4; d > 5e-5; d *= 0.93) {
        Matrix design(1, 4, 0, 2);
        Matrix observed(1, 4, 0, 0);
        Matrix transposed(0, 2, 1, 4);
        for (int i = 1; i <= 4; ++i) {
            design(i, 0) = 1;
            design(i, 1) = 1000.0 + i;
            design(i, 2) = 1000.0 + i + (i == 3 ? d : 0.0);
            observed(i, 0) = i * i;
            for (int k = 0; k <= 2; ++k) transposed(k, i) = design(i, k);
        }
        Matrix product(0, 2, 0, 2), inverse(0, 2, 0, 2), check(0, 2, 0, 2);
        ASSERT_EQ(MatrixMultiply(transposed, design, product), 0);
        inverse = product;
        const MatrixStatus inverted = MatrixInvert(inverse);
        ASSERT_EQ(MatrixMultiply(product, inverse, check), 0);
        double deviation = 0;
        for (int k = 0; k <= 2; ++k) deviation = std::fmax(deviation, std::fabs(check(k, k) - 1));

        Matrix b(0, 2, 0, 0);
        const i16 step = SolveNormalEquations(design, observed, b);
        if (inverted != 0) {
            EXPECT_EQ(step, regression_failure::Inverse) << d;
        } else if (deviation > 0.01) {
            EXPECT_EQ(step, regression_failure::InverseCheck) << d;
            ++reported;
        } else {
            EXPECT_EQ(step, 0) << d;
        }
    }
    EXPECT_GT(reported, 0);
}

TEST(NormalEquations, WrongResultShapeIsTheCoefficientStep) {
    Matrix design(1, 3, 0, 1);
    Matrix observed(1, 3, 0, 0);
    for (int i = 1; i <= 3; ++i) {
        design(i, 0) = 1;
        design(i, 1) = i;
        observed(i, 0) = 2 * i;
    }
    Matrix wrong(0, 2, 0, 0);
    EXPECT_EQ(SolveNormalEquations(design, observed, wrong), regression_failure::Coefficients);
    Matrix right(0, 1, 0, 0);
    EXPECT_EQ(SolveNormalEquations(design, observed, right), 0);
    EXPECT_NEAR(right(0, 0), 0.0, 1e-12);
    EXPECT_NEAR(right(1, 0), 2.0, 1e-12);
}

} // namespace
} // namespace forecasting
