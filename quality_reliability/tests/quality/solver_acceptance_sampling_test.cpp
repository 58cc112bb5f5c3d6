// Acceptance probability, attributes plans and the risks of a plan against the binomial
// distribution and plans worked in exact decimal arithmetic (python3, outside the tests).
#include <gtest/gtest.h>

#include <cmath>

#include "quality/acceptance_probability.h"
#include "quality/attributes_plan.h"
#include "quality/plan_errors.h"

namespace quality {
namespace {

// Binomial P(X <= c) for the single-precision fraction p, summed term by term in 50-digit
// arithmetic.
struct BinomialCase {
    double p;
    i32 n;
    double c;
    double expected;
};
const BinomialCase kBinomial[] = {
    {0.009999999776482582, 137, 3, 0.95049272532202722},
    {0.05000000074505806, 137, 3, 0.084426781013371181},
    // (1 - p)^n underflows double here; the sum does not.
    {0.09000000357627869, 9999, 999, 0.99969771723469759},
    {0.09000000357627869, 9999, 899, 0.49618911351517792},
    {0.09000000357627869, 9999, 900, 0.51012798282745902},
    {0.5, 20, 10, 0.58809852600097656},
    {9.999999747378752e-05, 317050, 45, 0.99000085478380205},
    {0.00019999999494757503, 317050, 45, 0.0094381967341363189},
    {0.30000001192092896, 1, 0, 0.69999998807907104},
    {0.30000001192092896, 1, 1, 1.0},
    {0.9900000095367432, 100, 98, 0.26423766847538598},
    {0.9990000128746033, 1000, 990, 1.0741574431772085e-7},
    {9.999999747378752e-05, 39810, 7, 0.94999846539118864},
    {0.0003000000142492354, 39810, 7, 0.091990926481916076},
    {0.20000000298023224, 9999, 4999, 1.0},
    {0.6000000238418579, 9999, 4999, 4.5180938006322526e-91},
    {0.5, 9999, 4999, 0.5},
};

TEST(AcceptanceProbability, MatchesTheBinomialDistribution) {
    for (const BinomialCase& c : kBinomial) {
        const double pa = AcceptanceProbability(c.p, c.n, c.c);
        EXPECT_NEAR(pa, c.expected, 1e-9 * c.expected + 1e-14)
            << "p " << c.p << " n " << c.n << " c " << c.c;
    }
}

TEST(AcceptanceProbability, ExactAtTheEnds) {
    // p = 0 accepts every lot; p = 1 accepts only when c reaches n.
    EXPECT_EQ(AcceptanceProbability(0.0, 50, 0), 1.0);
    EXPECT_EQ(AcceptanceProbability(1.0, 50, 49), 0.0);
    EXPECT_EQ(AcceptanceProbability(1.0, 50, 50), 1.0);
    EXPECT_EQ(AcceptanceProbability(1.0, 1, 0), 0.0);
    EXPECT_EQ(AcceptanceProbability(1.0, 1, 1), 1.0);
    // n = 1: accept unless the one item is defective.
    EXPECT_NEAR(AcceptanceProbability(0.25, 1, 0), 0.75, 1e-15);
    // c = 0 is (1 - p)^n.
    EXPECT_NEAR(AcceptanceProbability(0.1, 10, 0), std::pow(0.9, 10), 1e-15);
    // c >= n accepts everything, c < 0 nothing.
    EXPECT_EQ(AcceptanceProbability(0.7, 5, 9), 1.0);
    EXPECT_EQ(AcceptanceProbability(0.7, 5, -1), 0.0);
    // c is rounded, halves to even: 2.5 counts as 2.
    EXPECT_EQ(AcceptanceProbability(0.3, 10, 2.5), AcceptanceProbability(0.3, 10, 2));
}

// Rises in p by no more than the log-gamma rounding (about 1e-10, far below single precision).
TEST(AcceptanceProbability, NeverLeavesZeroToOneAndFallsInP) {
    for (i32 n : {1, 2, 17, 9999, 317050}) {
        for (double c : {0.0, 1.0, 3.0, 45.0, 998.0}) {
            double last = 1.0;
            for (int i = 0; i <= 100; ++i) {
                const double pa = AcceptanceProbability(i / 100.0, n, c);
                ASSERT_GE(pa, 0.0) << n;
                ASSERT_LE(pa, 1.0) << n << " " << c << " " << i;
                ASSERT_LE(pa, last + 1e-9) << n << " " << c << " " << i;
                last = pa;
            }
        }
    }
}

// Plans worked with the table values in exact decimals: c the smallest from 1 with
// R(c, k) <= LTPD / AQL, n = NP(c, a) / AQL rounded up.
struct PlanCase {
    float aql, ltpd;
    int a, b;
    i16 status;
    i16 c;
    i32 n;
};
const PlanCase kPlans[] = {
    {.01f, .05f, 1, 1, 0, 3, 137},       // ratio 5: R(2, 1) 6.509 > 5 >= R(3, 1) 4.89; 1.366 / .01
    {.0001f, .0003f, 1, 1, 0, 7, 39810}, // n past 16 bits
    {.0001f, .0002f, 2, 3, 0, 45, 317050}, // 31.705 / .0001, not 317051
    {.0004f, .0032f, 1, 1, 0, 2, 2045},    // .818 / .0004, not 2046
    {.001f, .00489f, 1, 1, 0, 3, 1366},    // the ratio equals R(3, 1) = 4.89
    {.01f, .99f, 1, 1, 0, 1, 36},          // a ratio above R(1, k): c = 1
    {.01f, .99f, 2, 3, 0, 1, 15},
    {.02f, .08f, 1, 2, 0, 6, 165},
    {.02f, .08f, 1, 3, 0, 8, 235},
    {.005f, .03f, 2, 1, 0, 5, 357},
    {.005f, .03f, 2, 2, 0, 5, 357},
    {.03f, .09f, 2, 3, 0, 18, 345},
    {.015f, .1f, 1, 2, 0, 3, 92},
    {.0123f, .0456f, 2, 2, 0, 10, 388},
    {.0001f, .99f, 2, 3, 0, 1, 1490},
    {.05f, .05f, 1, 1, qc_message::PlanBeyondTable, 0, 0}, // ratio 1 < R(49, k)
    {.05f, 0.0f, 1, 1, qc_message::PlanBeyondTable, 0, 0},
    {.99f, .99f, 1, 1, qc_message::PlanBeyondTable, 0, 0},
    {.01f, .005f, 2, 3, qc_message::PlanBeyondTable, 0, 0},
    {0.0f, .05f, 1, 1, qc_message::AqlNotPositive, 0, 0},
    {.01f, .05f, 3, 1, qc_message::OutsideFieldLimits, 0, 0},
    {.01f, .05f, 1, 0, qc_message::OutsideFieldLimits, 0, 0},
};

TEST(FindAttributesPlan, MatchesPlansWorkedInDecimals) {
    const PoissonPlanTable table;
    for (const PlanCase& pc : kPlans) {
        const AttributesPlan plan = FindAttributesPlan(table, pc.aql, pc.ltpd, pc.a, pc.b);
        EXPECT_EQ(plan.status, pc.status) << pc.aql << " " << pc.ltpd << " " << pc.a << pc.b;
        if (pc.status != 0) continue;
        EXPECT_EQ(plan.c, pc.c) << pc.aql << " " << pc.ltpd << " " << pc.a << pc.b;
        EXPECT_EQ(plan.n, pc.n) << pc.aql << " " << pc.ltpd << " " << pc.a << pc.b;
        EXPECT_EQ(plan.ratioColumn, 3 * (pc.a - 1) + pc.b);
    }
}

TEST(FindAttributesPlan, NeverProposesCZeroAndHonoursEveryRatioColumn) {
    const PoissonPlanTable table;
    for (int a = 1; a <= 2; ++a) {
        for (int b = 1; b <= 3; ++b) {
            const int k = 3 * (a - 1) + b;
            // Just at R(1, k) and far above it: c = 1.
            EXPECT_EQ(FindAttributesPlan(table, .001f, table.ratio(1, k) * .001f, a, b).c, 1);
            EXPECT_EQ(FindAttributesPlan(table, .0001f, .99f, a, b).c, 1);
            // Just at R(49, k): c = 49; a little below it: no plan.
            EXPECT_EQ(FindAttributesPlan(table, .01f, table.ratio(49, k) * .01f, a, b).c, 49);
            EXPECT_EQ(FindAttributesPlan(table, .01f, table.ratio(49, k) * .0099f, a, b).status,
                      qc_message::PlanBeyondTable);
        }
    }
}

TEST(SampleSizeFromCell, RoundsHalvesToEvenAndHoldsTheEnds) {
    EXPECT_EQ(SampleSizeFromCell(2.5f), 2);
    EXPECT_EQ(SampleSizeFromCell(3.5f), 4);
    EXPECT_EQ(SampleSizeFromCell(0.4f), 0);
    EXPECT_EQ(SampleSizeFromCell(9999.0f), 9999);
    EXPECT_EQ(SampleSizeFromCell(1e12f), INT32_MAX);
    EXPECT_EQ(SampleSizeFromCell(-1e12f), INT32_MIN);
}

TEST(ComputePlanErrors, ActualRisksOfThePlan) {
    // The plan of AQL .01, LTPD .05: alpha = 1 - Pa(.01), beta = Pa(.05).
    const PlanErrors e = ComputePlanErrors(.01f, .05f, 137, 3.0f);
    ASSERT_EQ(e.status, 0);
    EXPECT_NEAR(e.producerRisk, 1.0 - 0.95049272532202722, 1e-7);
    EXPECT_NEAR(e.consumerRisk, 0.084426781013371181, 1e-7);

    // n 9999, c 999 at p .09: the producer's risk is about .0003, not 1.
    const PlanErrors big = ComputePlanErrors(.09f, .09f, 9999, 999.0f);
    ASSERT_EQ(big.status, 0);
    EXPECT_NEAR(big.producerRisk, 1.0 - 0.99969771723469759, 1e-7);
    EXPECT_NEAR(big.consumerRisk, 0.99969771723469759, 1e-7);

    // c = 0 uses (1 - p)^n; c = n accepts every lot.
    EXPECT_NEAR(ComputePlanErrors(.1f, .2f, 10, 0.0f).consumerRisk, std::pow(0.8, 10), 1e-6);
    const PlanErrors all = ComputePlanErrors(.5f, 1.0f, 7, 7.0f);
    EXPECT_EQ(all.producerRisk, 0.0f);
    EXPECT_EQ(all.consumerRisk, 1.0f);
    // n = 1 at p = 1: the lot is refused.
    EXPECT_EQ(ComputePlanErrors(.5f, 1.0f, 1, 0.0f).consumerRisk, 0.0f);
}

TEST(ComputePlanErrors, RefusesPlansThatCannotBe) {
    EXPECT_EQ(ComputePlanErrors(.01f, .05f, 0, 0.0f).status, qc_message::SampleSizeNotPositive);
    EXPECT_EQ(ComputePlanErrors(.01f, .05f, -3, 0.0f).status, qc_message::SampleSizeNotPositive);
    EXPECT_EQ(ComputePlanErrors(.01f, .05f, 5, 6.0f).status, qc_message::CriticalAboveSampleSize);
    EXPECT_EQ(ComputePlanErrors(.01f, .05f, 5, 5.0f).status, qc_message::None);
}

} // namespace
} // namespace quality
