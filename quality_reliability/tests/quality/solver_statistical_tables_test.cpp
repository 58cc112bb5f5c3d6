// The statistical tables against the published factors and deviates, and the Poisson plan
// table against an independent inversion of the Poisson distribution.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "quality/statistical_tables.h"

namespace quality {
namespace {

// c = 0..49: R(c, 1..6), NP(c, 1), NP(c, 2), the Poisson means found to 12 digits by
// bisection on the Poisson distribution (50-digit arithmetic), rounded to three decimals.
constexpr double kPoissonPlanRows[50][8] = {
    {44.891, 58.404, 89.781, 229.105, 298.073, 458.211, 0.051, 0.010}, // 0
    {10.946, 13.349, 18.681, 26.184, 31.933, 44.686, 0.355, 0.149},    // 1
    {6.509, 7.699, 10.280, 12.206, 14.438, 19.278, 0.818, 0.436},      // 2
    {4.890, 5.675, 7.352, 8.115, 9.418, 12.202, 1.366, 0.823},         // 3
    {4.057, 4.646, 5.890, 6.249, 7.156, 9.072, 1.970, 1.279},          // 4
    {3.549, 4.023, 5.017, 5.195, 5.889, 7.343, 2.613, 1.785},          // 5
    {3.206, 3.605, 4.435, 4.520, 5.082, 6.253, 3.285, 2.330},          // 6
    {2.957, 3.303, 4.019, 4.050, 4.524, 5.506, 3.981, 2.906},          // 7
    {2.768, 3.074, 3.706, 3.705, 4.115, 4.962, 4.695, 3.507},          // 8
    {2.618, 2.895, 3.462, 3.440, 3.803, 4.548, 5.425, 4.130},          // 9
    {2.497, 2.750, 3.265, 3.229, 3.555, 4.222, 6.169, 4.771},          // 10
    {2.397, 2.630, 3.104, 3.058, 3.354, 3.959, 6.924, 5.428},          // 11
    {2.312, 2.528, 2.968, 2.915, 3.188, 3.742, 7.690, 6.099},          // 12
    {2.240, 2.442, 2.852, 2.795, 3.047, 3.559, 8.464, 6.782},          // 13
    {2.177, 2.367, 2.752, 2.692, 2.927, 3.403, 9.246, 7.477},          // 14
    {2.122, 2.301, 2.665, 2.603, 2.823, 3.269, 10.036, 8.181},         // 15
    {2.073, 2.243, 2.588, 2.524, 2.732, 3.151, 10.832, 8.895},         // 16
    {2.029, 2.192, 2.519, 2.455, 2.652, 3.048, 11.634, 9.616},         // 17
    {1.990, 2.145, 2.458, 2.393, 2.580, 2.956, 12.442, 10.346},        // 18
    {1.954, 2.103, 2.403, 2.337, 2.516, 2.874, 13.255, 11.082},        // 19
    {1.922, 2.065, 2.352, 2.287, 2.458, 2.799, 14.072, 11.825},        // 20
    {1.892, 2.030, 2.307, 2.241, 2.405, 2.732, 14.894, 12.574},        // 21
    {1.865, 1.998, 2.265, 2.200, 2.357, 2.671, 15.719, 13.329},        // 22
    {1.840, 1.969, 2.226, 2.162, 2.313, 2.615, 16.549, 14.089},        // 23
    {1.817, 1.942, 2.191, 2.126, 2.272, 2.564, 17.382, 14.853},        // 24
    {1.795, 1.917, 2.158, 2.094, 2.235, 2.516, 18.219, 15.623},        // 25
    {1.775, 1.893, 2.127, 2.064, 2.200, 2.472, 19.058, 16.397},        // 26
    {1.757, 1.871, 2.098, 2.036, 2.168, 2.431, 19.901, 17.175},        // 27
    {1.739, 1.850, 2.071, 2.009, 2.138, 2.393, 20.746, 17.957},        // 28
    {1.723, 1.831, 2.046, 1.985, 2.110, 2.358, 21.594, 18.742},        // 29
    {1.707, 1.813, 2.023, 1.962, 2.083, 2.324, 22.445, 19.532},        // 30
    {1.692, 1.796, 2.001, 1.940, 2.059, 2.293, 23.297, 20.324},        // 31
    {1.679, 1.780, 1.980, 1.920, 2.035, 2.264, 24.153, 21.120},        // 32
    {1.665, 1.764, 1.960, 1.900, 2.013, 2.236, 25.010, 21.919},        // 33
    {1.653, 1.750, 1.941, 1.882, 1.992, 2.210, 25.870, 22.721},        // 34
    {1.641, 1.736, 1.923, 1.865, 1.973, 2.185, 26.731, 23.526},        // 35
    {1.630, 1.723, 1.906, 1.848, 1.954, 2.162, 27.595, 24.333},        // 36
    {1.619, 1.710, 1.890, 1.833, 1.936, 2.139, 28.460, 25.143},        // 37
    {1.609, 1.698, 1.875, 1.818, 1.919, 2.118, 29.327, 25.955},        // 38
    {1.599, 1.687, 1.860, 1.804, 1.903, 2.098, 30.196, 26.770},        // 39
    {1.590, 1.676, 1.846, 1.790, 1.887, 2.079, 31.066, 27.587},        // 40
    {1.581, 1.666, 1.833, 1.777, 1.873, 2.060, 31.938, 28.406},        // 41
    {1.572, 1.656, 1.820, 1.765, 1.859, 2.043, 32.812, 29.228},        // 42
    {1.564, 1.646, 1.807, 1.753, 1.845, 2.026, 33.687, 30.052},        // 43
    {1.556, 1.637, 1.796, 1.742, 1.832, 2.010, 34.563, 30.877},        // 44
    {1.548, 1.628, 1.784, 1.731, 1.820, 1.994, 35.441, 31.705},        // 45
    {1.541, 1.619, 1.773, 1.720, 1.808, 1.980, 36.320, 32.534},        // 46
    {1.534, 1.611, 1.763, 1.710, 1.796, 1.965, 37.200, 33.365},        // 47
    {1.527, 1.603, 1.752, 1.701, 1.785, 1.952, 38.082, 34.198},        // 48
    {1.521, 1.596, 1.743, 1.691, 1.775, 1.938, 38.965, 35.032},        // 49
};

// Compares all 50 x 8 cells with the array above. The array counts from 0 while ratio() and np()
// number their columns from 1, so R(c, k) is element k - 1 and NP(c, a) is element 5 + a: NP(c, 1)
// is element 6 and NP(c, 2) element 7.
TEST(PoissonPlanTable, EveryCellMatchesTheIndependentInversion) {
    const PoissonPlanTable table;
    for (int c = 0; c <= 49; ++c) {
        for (int k = 1; k <= 6; ++k) {
            // The one cell where the published table differs from the rule (14.43840).
            const double expected = (c == 2 && k == 5) ? 14.439 : kPoissonPlanRows[c][k - 1];
            // The expected value is narrowed to float first, because the table is compared in
            // single precision; EXPECT_FLOAT_EQ then allows four units in the last place. That is
            // far finer than the third decimal, so a cell rounded the wrong way still fails.
            EXPECT_FLOAT_EQ(table.ratio(c, k), static_cast<float>(expected))
                << "R(" << c << ", " << k << ")";
        }
        for (int a = 1; a <= 2; ++a)
            EXPECT_FLOAT_EQ(table.np(c, a), static_cast<float>(kPoissonPlanRows[c][5 + a]))
                << "NP(" << c << ", " << a << ")";
    }
}

// A few rows are held to exact float equality, which is stricter than the sweep above. A table
// that kept unrounded values would fail here: the mean for c = 1 is 0.35536, but the cell must
// equal .355f. Row 49 covers the last row of the table, and row 2 carries the 14.439 that the
// sweep treats as its exception.
TEST(PoissonPlanTable, HoldsThePublishedTellingRows) {
    const PoissonPlanTable table;
    struct Row {
        int c;
        float r[6];
        float np[2];
    };
    const Row rows[] = {
        {1, {10.946f, 13.349f, 18.681f, 26.184f, 31.933f, 44.686f}, {.355f, .149f}},
        {2, {6.509f, 7.699f, 10.28f, 12.206f, 14.439f, 19.278f}, {.818f, .436f}},
        {10, {2.497f, 2.75f, 3.265f, 3.229f, 3.555f, 4.222f}, {6.169f, 4.771f}},
        {49, {1.521f, 1.596f, 1.743f, 1.691f, 1.775f, 1.938f}, {38.965f, 35.032f}},
    };
    for (const Row& row : rows) {
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(table.ratio(row.c, k), row.r[k - 1]) << "R(" << row.c << ", " << k << ")";
        for (int a = 1; a <= 2; ++a)
            EXPECT_EQ(table.np(row.c, a), row.np[a - 1]) << "NP(" << row.c << ", " << a << ")";
    }
    // These two cells are tied together: 1.366 is the mean for c = 3 at probability .95, and 4.89
    // is the mean at .10 divided by it.
    EXPECT_EQ(table.np(3, 1), 1.366f);
    EXPECT_EQ(table.ratio(3, 1), 4.89f);
}

// Starts at c = 1 because each cell is compared with the one before it. Strict means that no two
// neighbours may tie even after rounding to three decimals; the tightest steps are near the end,
// such as 1.527 to 1.521 in column 1.
TEST(PoissonPlanTable, EachRatioColumnFallsStrictlyAsCGrows) {
    const PoissonPlanTable table;
    for (int k = 1; k <= 6; ++k)
        for (int c = 1; c <= 49; ++c)
            EXPECT_LT(table.ratio(c, k), table.ratio(c - 1, k)) << "k " << k << " c " << c;
}

// Each call steps just past one edge: c runs from 0 to 49, the ratio columns from 1 to 6 and the
// NP columns from 1 to 2. Column 0 must be refused too, since a column number that starts at 1
// would otherwise turn into index -1.
TEST(PoissonPlanTable, RefusesCellsOutsideTheTable) {
    const PoissonPlanTable table;
    EXPECT_THROW(table.ratio(50, 1), std::out_of_range);
    EXPECT_THROW(table.ratio(1, 0), std::out_of_range);
    EXPECT_THROW(table.ratio(1, 7), std::out_of_range);
    EXPECT_THROW(table.np(-1, 1), std::out_of_range);
    EXPECT_THROW(table.np(1, 3), std::out_of_range);
}

// Ties the inversion to the table. For c = 0 the mean at .95 is -ln(.95) = 0.05129, held as NP(0,
// 1) = 0.051, and at .10 it is 2.30259. Their quotient is 44.891, which is R(0, 1), so the ratios
// come from the unrounded means: 2.30259 / 0.051 would give 45.149.
TEST(PoissonMeanForProbability, MatchesClosedFormAndIndependentInversion) {
    // P(0 events) = exp(-m).
    for (double p : {.95, .99, .10, .05, .01})
        EXPECT_NEAR(PoissonMeanForProbability(0, p), -std::log(p), 1e-12) << p;
    // c = 1: exp(-m)(1 + m) = .95 at m = 0.355361510698 (50-digit bisection).
    EXPECT_NEAR(PoissonMeanForProbability(1, .95), 0.355361510699, 1e-11);
    // c = 49, P = .01: 67.9033615855134.
    EXPECT_NEAR(PoissonMeanForProbability(49, .01), 67.9033615855134, 1e-10);
}

// The column is 3 x (first choice - 1) + second choice, so (2, 3) gives 3 + 3 = 6. The first
// choice picks the mean in the denominator (.95 or .99), the second the one in the numerator (.10,
// .05 or .01). A choice outside 1 to 2 or 1 to 3 gives 0 instead of throwing, and 0 is a column
// that ratio() refuses.
TEST(RatioColumn, CombinesTheTwoRiskChoices) {
    EXPECT_EQ(RatioColumn(1, 1), 1);
    EXPECT_EQ(RatioColumn(1, 3), 3);
    EXPECT_EQ(RatioColumn(2, 1), 4);
    EXPECT_EQ(RatioColumn(2, 3), 6);
    EXPECT_EQ(RatioColumn(0, 1), 0);
    EXPECT_EQ(RatioColumn(3, 1), 0);
    EXPECT_EQ(RatioColumn(1, 4), 0);
}

TEST(ControlChartFactorTable, HoldsThePublishedFactors) {
    struct Case {
        int n;
        float a2, d3, d4;
    };
    // The rows take both ends of the table, 2 and 25, and both sides of the step between 6 and 7,
    // where d3 first rises above 0.
    const Case cases[] = {
        {2, 1.88f, 0, 3.267f},      {5, .577f, 0, 2.115f},      {6, .483f, 0, 2.004f},
        {7, .419f, .076f, 1.924f},  {10, .308f, .223f, 1.777f}, {13, .249f, .308f, 1.692f},
        {14, .235f, .329f, 1.671f}, {20, .18f, .414f, 1.586f},  {25, .153f, .459f, 1.541f}};
    for (const Case& c : cases) {
        const ControlChartFactors f = ControlChartFactorTable::factors(c.n);
        EXPECT_EQ(f.a2, c.a2) << "n " << c.n;
        EXPECT_EQ(f.d3, c.d3) << "n " << c.n;
        EXPECT_EQ(f.d4, c.d4) << "n " << c.n;
    }
    // The lower factor is exactly 0 for all sizes up to 6, so a lower range limit made from it is
    // 0 as well.
    for (int n = 2; n <= 6; ++n) EXPECT_EQ(ControlChartFactorTable::factors(n).d3, 0.0f) << n;
    // Sizes 1 and 26 lie just outside the table. The load checks refuse the same two sample sizes
    // for variant 5, which keeps a loaded size from reaching this throw.
    EXPECT_THROW(ControlChartFactorTable::factors(1), std::out_of_range);
    EXPECT_THROW(ControlChartFactorTable::factors(26), std::out_of_range);
}

// Index k is a risk in whole percent: deviate(5) = 1.64 belongs to .05 and deviate(1) = 2.33 to
// .01. Index 0 holds 3.0 as a finite stand for risk 0, whose true normal deviate is unbounded. The
// deviates fall as k grows.
TEST(NormalDeviateTable, HoldsTheTwelveDeviates) {
    const float z[] = {3.0f,  2.33f, 2.05f, 1.88f, 1.75f, 1.64f,
                       1.56f, 1.47f, 1.41f, 1.34f, 1.28f, 1.22f};
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(NormalDeviateTable::deviate(k), z[k]) << k;
    EXPECT_THROW(NormalDeviateTable::deviate(12), std::out_of_range);
    EXPECT_THROW(NormalDeviateTable::deviate(-1), std::out_of_range);
}

TEST(ConfidenceLevels, FourLevelsWithTheirDeviates) {
    const float level[] = {.95f, .98f, .99f, .997f};
    const float z[] = {1.96f, 2.33f, 2.58f, 3.0f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(ConfidenceLevel(k), level[k - 1]);
        EXPECT_EQ(ConfidenceDeviate(k), z[k - 1]);
    }
    EXPECT_THROW(ConfidenceLevel(5), std::out_of_range);
}

} // namespace
} // namespace quality
