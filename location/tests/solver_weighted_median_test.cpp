// The weight total, its half and the even flag, and the median search. Figures by hand and from
// python: sorting and cumulating, and a brute force over the sites for the site that minimises
// the sum of w |x - m| (the medians below are among its minimisers).
#include <gtest/gtest.h>

#include "location_test_support.h"
#include "weighted_median.h"

namespace location {
namespace {

using testing::TableOf;

struct MedianCase {
    const char* name;
    std::vector<float> weights, coordinates;
    double sum, half;
    bool whole, even;
    int medianRow;
    float median;
};

TEST(WeightedMedian, HalfEvenFlagAndMedianSite) {
    const MedianCase cases[] = {
        // total 4 even: half 2, the site at 3 (brute force: 3 and 5 both minimise)
        {"even total", {1, 1, 1, 1}, {5, 1, 3, 7}, 4, 2, true, true, 3, 3},
        // total 3 odd: half 3 div 2 + 1 = 2, the site at 10
        {"odd total", {1, 2}, {0, 10}, 3, 2, true, false, 2, 10},
        // a weight of 1.5: half = 3.5 / 2, no even flag
        {"half weight", {1.5f, 1, 1}, {4, 2, 9}, 3.5, 1.75, false, false, 1, 4},
        // equal coordinates: the earlier row (1) is taken before row 2
        {"equal coordinates", {2, 1, 2}, {3, 3, 1}, 5, 3, true, false, 1, 3},
        {"negative coordinates", {3, 1, 4, 2, 5}, {-10, -2.5f, 4, -7, 0}, 15, 8, true, false, 5, 0},
        // zero weights are taken without moving the cumulated weight
        {"zero weights among", {0, 1, 0, 2}, {1, 5, -3, 8}, 3, 2, true, false, 4, 8},
        {"one site", {7}, {-4}, 7, 4, true, false, 1, -4},
        // total 2 even, half 1: the first site reaches it
        {"two equal halves", {1, 1}, {9, 2}, 2, 1, true, true, 2, 2},
    };
    for (const MedianCase& c : cases) {
        const LocationTable table = TableOf({c.weights, c.coordinates});
        const int sites = static_cast<int>(c.weights.size());
        const WeightTotal total = TotalWeight(table, sites);
        EXPECT_EQ(total.sum, c.sum) << c.name;
        EXPECT_EQ(total.half, c.half) << c.name;
        EXPECT_EQ(total.wholeWeights, c.whole) << c.name;
        EXPECT_EQ(total.even, c.even) << c.name;
        const MedianSite m = FindWeightedMedian(table, sites, col::Coordinate, total.half);
        EXPECT_EQ(m.row, c.medianRow) << c.name;
        EXPECT_EQ(m.coordinate, c.median) << c.name;
    }
}

TEST(WeightedMedian, TakenMarksAreTheSitesUpToTheMedian) {
    const LocationTable table = TableOf({{1, 1, 1, 1}, {5, 1, 3, 7}});
    std::vector<bool> taken;
    FindWeightedMedian(table, 4, col::Coordinate, 2.0, taken);
    EXPECT_EQ(taken, (std::vector<bool>{false, false, true, true, false}));
}

TEST(WeightedMedian, TotalsBeyondSixteenBitsAndSinglePrecisionKeepTheirParity) {
    // Four weights of 10000: 40000 does not fit 16 bits; even, half 20000.
    LocationTable four = TableOf({{10000, 10000, 10000, 10000}});
    const WeightTotal t4 = TotalWeight(four, 4);
    EXPECT_EQ(t4.sum, 40000.0);
    EXPECT_EQ(t4.half, 20000.0);
    EXPECT_TRUE(t4.even);
    // 99 weights of 9999999: 989999901 is odd (a single-precision sum gives 989999936, even).
    LocationTable big;
    for (int i = 1; i <= 99; ++i) big(i, col::Weight) = 9999999.0f;
    const WeightTotal t = TotalWeight(big, 99);
    EXPECT_EQ(t.sum, 989999901.0);
    EXPECT_EQ(t.half, 494999951.0);
    EXPECT_FALSE(t.even);
    // Every coordinate 0: the 50th site in row order reaches the half.
    EXPECT_EQ(FindWeightedMedian(big, 99, col::Coordinate, t.half).row, 50);
}

TEST(WeightedMedian, AllWeightsZero) {
    const LocationTable table = TableOf({{0, 0, 0}, {4, -1, 2}});
    const WeightTotal t = TotalWeight(table, 3);
    EXPECT_EQ(t.sum, 0.0);
    EXPECT_TRUE(IsZeroWeight(table, 3, t.sum));
    EXPECT_FALSE(IsZeroWeight(TableOf({{0, 0.001f}}), 2, 0.001));
    // Weights from a file that cancel count as zero; the cell editors give no sign.
    const LocationTable cancelling = TableOf({{9999999, -9999999}});
    EXPECT_TRUE(IsZeroWeight(cancelling, 2, TotalWeight(cancelling, 2).sum));
}

TEST(WeightedMedian, NinetyNineSites) {
    // python: sum 495 (odd), half 248; x: row 64 at -5; y: row 45 at 9 (brute force agrees)
    const LocationTable table = testing::NinetyNineSites();
    const WeightTotal t = TotalWeight(table, 99);
    EXPECT_EQ(t.sum, 495.0);
    EXPECT_EQ(t.half, 248.0);
    EXPECT_FALSE(t.even);
    const MedianSite mx = FindWeightedMedian(table, 99, col::X, t.half);
    const MedianSite my = FindWeightedMedian(table, 99, col::Y, t.half);
    EXPECT_EQ(mx.row, 64);
    EXPECT_EQ(mx.coordinate, -5.0f);
    EXPECT_EQ(my.row, 45);
    EXPECT_EQ(my.coordinate, 9.0f);
}

} // namespace
} // namespace location
