// The weighting method: scores, the best location and the tie count. Figures by hand, and for
// the 99-factor problem from a direct python sum.
#include <gtest/gtest.h>

#include "location_test_support.h"
#include "weighting_method.h"

namespace location {
namespace {

using testing::TableOf;

TEST(WeightingMethod, ScoresGoIntoTheRowAfterTheFactors) {
    // weights .5 .3 .2; city 1: 80 60 90 -> 76; city 2: 70 90 60 -> 74
    LocationTable table = TableOf({{0.5f, 0.3f, 0.2f}, {80, 60, 90}, {70, 90, 60}});
    const WeightingResult r = RunWeightingMethod(table, 3, 2);
    ASSERT_EQ(r.scores.size(), 2u);
    EXPECT_NEAR(r.scores[0], 76.0, 1e-5);
    EXPECT_NEAR(r.scores[1], 74.0, 1e-5);
    EXPECT_NEAR(table(4, 2), 76.0f, 1e-4f);
    EXPECT_NEAR(table(4, 3), 74.0f, 1e-4f);
    EXPECT_EQ(r.bestColumn, 2);
    EXPECT_EQ(r.tieCount, 1);
}

TEST(WeightingMethod, TheFirstOfEqualBestScoresIsNamedAndTheTieCounted) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> columns;
        int locations, bestColumn, ties;
    };
    const Case cases[] = {
        // 1*3+2*4 = 11, 1*5+2*3 = 11, 1*1+2*5 = 11
        {"three equal", {{1, 2}, {3, 4}, {5, 3}, {1, 5}}, 3, 2, 3},
        // 10, 12, 12: the later pair ties, the first of it is named
        {"later pair", {{1, 1}, {4, 6}, {6, 6}, {2, 10}}, 3, 3, 2},
        // a tie below the best does not count: 12, 10, 10
        {"tie below best", {{1, 1}, {6, 6}, {5, 5}, {4, 6}}, 3, 2, 1},
        // a tie with an earlier best is reset by a higher later score: 5, 5, 9
        {"reset by higher", {{1}, {5}, {5}, {9}}, 3, 4, 1},
        {"one location", {{2}, {3}}, 1, 2, 1},
        // all zero scores: the first location is best, every location ties
        {"all zero", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 3, 2, 3},
    };
    for (const Case& c : cases) {
        LocationTable table = TableOf(c.columns);
        const int factors = static_cast<int>(c.columns[0].size());
        const WeightingResult r = RunWeightingMethod(table, factors, c.locations);
        EXPECT_EQ(r.bestColumn, c.bestColumn) << c.name;
        EXPECT_EQ(r.tieCount, c.ties) << c.name;
    }
}

TEST(WeightingMethod, NinetyNineFactorsSixLocationsTieExactlyInAnyFactorOrder) {
    // weights (i mod 10) + 1, score of city k on factor i: (i (k + 2)) mod 10.
    const double expected[] = {2700, 2400, 1500, 2400, 2700, 2200};
    for (bool reversed : {false, true}) {
        LocationTable table;
        for (int i = 1; i <= 99; ++i) {
            const int row = reversed ? 100 - i : i;
            table(row, col::Weight) = static_cast<float>(i % 10 + 1);
            for (int k = 1; k <= 6; ++k) table(row, k + 1) = static_cast<float>((i * (k + 2)) % 10);
        }
        const WeightingResult r = RunWeightingMethod(table, 99, 6);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(r.scores[static_cast<std::size_t>(k)], expected[k]) << k;
            EXPECT_EQ(table(100, k + 2), static_cast<float>(expected[k])) << k;
        }
        EXPECT_EQ(r.bestColumn, 2);
        EXPECT_EQ(r.tieCount, 2);
    }
}

TEST(WeightingMethod, LargestNumbersKeepTheirDigits) {
    // 99 factors of weight 9999999 and scores 9999998 and 9999999: 99 * 9999999 * 9999998
    // and 99 * 9999999^2 differ by 989999901, far below single precision's resolution there.
    LocationTable table;
    for (int i = 1; i <= 99; ++i) {
        table(i, col::Weight) = 9999999.0f;
        table(i, 2) = 9999998.0f;
        table(i, 3) = 9999999.0f;
    }
    const WeightingResult r = RunWeightingMethod(table, 99, 2);
    EXPECT_DOUBLE_EQ(r.scores[0], 9899997030000198.0);
    EXPECT_DOUBLE_EQ(r.scores[1], 9899998020000099.0);
    EXPECT_EQ(r.bestColumn, 3);
    EXPECT_EQ(r.tieCount, 1);
}

} // namespace
} // namespace location
