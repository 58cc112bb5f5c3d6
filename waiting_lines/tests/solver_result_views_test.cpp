// The probability table (F2) and the time factor (F1) of the results screen.
#include <gtest/gtest.h>

#include <vector>

#include "queueing_test_support.h"
#include "result_views.h"

namespace waiting_lines {
namespace {

using testing::formTable;

std::vector<ProbabilityRow> tableOf(i16 model, float lambda, float mu, float servers,
                                    float extra = 0) {
    auto table = formTable(model, lambda, mu, servers, extra);
    return ProbabilityTable(RunQueueingModel(table, model).results);
}

TEST(ProbabilityTable, SingleServerRhoHalfListsSixteenRows) {
    const auto rows = tableOf(1, 1, 2, 1);
    ASSERT_EQ(rows.size(), 16u);
    // P(k) = .5^(k + 1); P(n <= k) = 1 - .5^(k + 1); P(n > k) = .5^(k + 1).
    double power = 0.5;
    for (int k = 0; k <= 15; ++k, power /= 2) {
        EXPECT_EQ(rows[k].k, k);
        EXPECT_FLOAT_EQ(rows[k].probability, static_cast<float>(power)) << k;
        EXPECT_FLOAT_EQ(rows[k].cumulative, static_cast<float>(1 - power)) << k;
        EXPECT_NEAR(rows[k].decumulative, power, 1e-7) << k;
    }
}

TEST(ProbabilityTable, FiniteModelsStopAtTheirLastState) {
    EXPECT_EQ(tableOf(6, 1, 2, 1, 4).size(), 5u); // k = 0..4
    EXPECT_EQ(tableOf(9, 1, 2, 2, 15).size(), 16u);
    EXPECT_EQ(tableOf(8, 1, 2, 1, 3).size(), 4u);
    // Beyond the form's limits (M = 99) the table still lists k = 0..15 only.
    EXPECT_EQ(tableOf(7, 60, 1, 50, 99).size(), 16u);
    const auto full = tableOf(6, 1, 2, 1, 4);
    EXPECT_NEAR(full.back().cumulative, 1.0, 1e-6);
}

TEST(ProbabilityTable, ModelsWithoutProbabilitiesHaveNoTable) {
    EXPECT_TRUE(tableOf(2, 1, 2, 1).empty());
    EXPECT_TRUE(tableOf(3, 1, 2, 1, 0.3f).empty());
    EXPECT_TRUE(tableOf(4, 1, 2, 1, 2).empty());
}

TEST(ProbabilityTable, DecumulativeNeverBelowZero) {
    // Single-precision probabilities that sum a little past 1.
    QueueingResults results;
    results.probability = {0.6f, 0.40001f, 0.1f};
    const auto rows = ProbabilityTable(results);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].decumulative, 0.0f);
    EXPECT_EQ(rows[2].decumulative, 0.0f);
    // Every state of a finite queue near saturation: the last decumulative is 0, not -1e-8.
    for (const ProbabilityRow& row : tableOf(6, 400, 1, 1, 15)) EXPECT_GE(row.decumulative, 0.0f);
}

TEST(TimeFactor, AlternatesSixtyAndThirtySixHundred) {
    float factor = kFirstTimeFactor;
    const float expected[] = {60, 3600, 60, 3600, 60};
    for (float e : expected) {
        factor = NextTimeFactor(factor);
        EXPECT_EQ(factor, e);
    }
}

} // namespace
} // namespace waiting_lines
