// Variables sampling plans against plans worked in exact fractions (python3, outside the
// tests) with the held deviates.
#include <gtest/gtest.h>

#include <cmath>

#include "quality/variables_plan.h"

namespace quality {
namespace {

struct Case {
    float mu0, mu1, alpha, beta, sigma;
    double n;
    double critical;
    bool interpolated;
    double zAlpha, zBeta;
};
// First row: n = (1.64 + 1.28)^2 x 1^2 / .5^2 = 34.1, rounded up to 35, and the critical value is
// 10 + 1.64 x 1 / sqrt(35) = 10.2772. When mu1 is below mu0 the same distance is subtracted. The
// critical value uses the rounded n, not 34.1.
const Case kCases[] = {
    {10, 10.5f, .05f, .10f, 1, 35, 10.2772105956, false, 1.64, 1.28},
    {10, 9.5f, .05f, .10f, 1, 35, 9.72278940445, false, 1.64, 1.28},   // lower tail
    {100, 102, .025f, .05f, 4, 52, 101.089985886, true, 1.965, 1.64},  // mean of z(2), z(3)
    {50, 49, .01f, .01f, 2.5f, 136, 49.5005103708, false, 2.33, 2.33}, // 100 x .01 is 1
    {5, 6, .1f, .1f, .01f, 1, 5.0128, false, 1.28, 1.28},              // n below 1 -> 1
    {20, 25, .001f, .1f, 3, 7, 23.325709398, true, 2.933, 1.28},       // between z(0), z(1)
    {1, 2, .05f, .05f, 1, 11, 1.49447860511, false, 1.64, 1.64},
};

TEST(FindVariablesPlan, MatchesPlansWorkedInFractions) {
    for (const Case& c : kCases) {
        const VariablesPlan plan = FindVariablesPlan(c.mu0, c.mu1, c.alpha, c.beta, c.sigma);
        ASSERT_EQ(plan.status, 0) << c.mu0 << " " << c.mu1;
        EXPECT_EQ(plan.n, c.n) << c.mu0 << " " << c.mu1 << " " << c.alpha;
        // The tolerance is relative, because the inputs are single precision and their error grows
        // with the size of the means.
        EXPECT_NEAR(plan.criticalValue, c.critical, 2e-6 * std::fabs(c.critical))
            << c.mu0 << " " << c.mu1;
        EXPECT_EQ(plan.interpolated, c.interpolated) << c.alpha << " " << c.beta;
        EXPECT_NEAR(plan.zAlpha, c.zAlpha, 1e-6);
        EXPECT_NEAR(plan.zBeta, c.zBeta, 1e-6);
    }
}

// n has to stay a double: 3.6e25 is far beyond a 64-bit integer, which ends near 9.2e18.
TEST(FindVariablesPlan, HugeSampleSizeStaysAReal) {
    // sigma 9999999, means .00001 apart, risks 0 (z = 3): n = 36 x 9999999^2 / .00001^2,
    // 3.59999928e25 with exact decimals; the single-precision .00001 is a little below it.
    const VariablesPlan plan = FindVariablesPlan(0.0f, .00001f, 0.0f, 0.0f, 9999999.0f);
    ASSERT_EQ(plan.status, 0);
    const double difference = static_cast<double>(.00001f);
    const double expected = std::ceil(36.0 * 9999999.0 * 9999999.0 / (difference * difference));
    EXPECT_NEAR(plan.n, expected, 1e-12 * expected);
    EXPECT_GT(plan.n, 3.5e25);
    // With equal deviates the critical value falls midway between the means: 3 x sigma / sqrt(n)
    // is half their difference.
    EXPECT_NEAR(plan.criticalValue, 5.0e-6, 1e-11);
}

TEST(FindVariablesPlan, RefusesCloseMeansAndTinySigma) {
    EXPECT_EQ(FindVariablesPlan(10, 10, .05f, .1f, 1).status, qc_message::MeansTooClose);
    // 10.000001f does not collapse to 10; it is the next float above it, so this tests a minimum
    // distance and not mere equality.
    EXPECT_EQ(FindVariablesPlan(10, 10.000001f, .05f, .1f, 1).status, qc_message::MeansTooClose);
    EXPECT_EQ(FindVariablesPlan(10, 11, .05f, .1f, 0).status, qc_message::SigmaTooSmall);
    EXPECT_EQ(FindVariablesPlan(10, 11, .05f, .1f, .000001f).status, qc_message::SigmaTooSmall);
    // The means come first.
    EXPECT_EQ(FindVariablesPlan(10, 10, .05f, .1f, 0).status, qc_message::MeansTooClose);
    // A risk past the fields' .1 cannot be read from the table.
    EXPECT_EQ(FindVariablesPlan(10, 11, .2f, .1f, 1).status, qc_message::OutsideFieldLimits);
    EXPECT_EQ(FindVariablesPlan(10, 11, .05f, -.01f, 1).status, qc_message::OutsideFieldLimits);
}

// Single-precision risks are not exact percents: 100 x .01f worked in double is 0.99999998. Such a
// value must still count as entry 1, or a plain .01 would be reported as interpolated.
TEST(DeviateOfRisk, WholePercentsNeedNoInterpolation) {
    const float risks[] = {0.0f, .01f, .02f, .03f, .04f, .05f, .06f, .07f, .08f, .09f, .1f};
    const double z[] = {3.0, 2.33, 2.05, 1.88, 1.75, 1.64, 1.56, 1.47, 1.41, 1.34, 1.28};
    for (int k = 0; k <= 10; ++k) {
        double deviate = 0.0;
        bool interpolated = false;
        ASSERT_TRUE(DeviateOfRisk(risks[k], deviate, interpolated)) << k;
        EXPECT_NEAR(deviate, z[k], 1e-6) << k;
        EXPECT_FALSE(interpolated) << k;
    }
    double deviate = 0.0;
    bool interpolated = false;
    ASSERT_TRUE(DeviateOfRisk(.095f, deviate, interpolated));
    // .095 is 9.5 percent, halfway between entries 9 and 10, so the deviate is 1.31.
    EXPECT_NEAR(deviate, (1.34 + 1.28) / 2, 1e-6);
    EXPECT_TRUE(interpolated);
}

} // namespace
} // namespace quality
