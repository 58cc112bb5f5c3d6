// One- and two-dimensional siting and the distance tables. The weighted centre was checked in
// python as the numerical minimiser of the sum of w d^2 (golden section search on each axis),
// the distance sums by a direct double loop over the sites.
#include <gtest/gtest.h>

#include "distance_table.h"
#include "location_test_support.h"
#include "one_dimensional_siting.h"
#include "two_dimensional_siting.h"

namespace location {
namespace {

using testing::TableOf;

TEST(OneDimensionalSiting, EvenTotalMedianAndMean) {
    // Each inner list is a column, not a site: first the weights, then x, then y where there is
    // one. Rows and columns of the table count from 1.
    const LocationTable table = TableOf({{1, 1, 1, 1}, {5, 1, 3, 7}});
    const OneDimensionalResult r = RunOneDimensionalSiting(table, 4);
    EXPECT_EQ(r.status, SitingStatus::Solved);
    EXPECT_EQ(r.total.sum, 4.0);
    EXPECT_EQ(r.total.half, 2.0);
    EXPECT_TRUE(r.total.even);
    // In order of coordinate the weights reach 1 at row 2 and 2 at row 3. Reaching the half
    // exactly is enough; asking for more than the half would move the median on to 5.
    EXPECT_EQ(r.median.row, 3);
    EXPECT_EQ(r.median.coordinate, 3.0f);
    EXPECT_EQ(r.mean, 4.0);
}

TEST(OneDimensionalSiting, OddTotalAndNegativeCoordinates) {
    const LocationTable odd = TableOf({{1, 2}, {0, 10}});
    const OneDimensionalResult r = RunOneDimensionalSiting(odd, 2);
    EXPECT_EQ(r.median.coordinate, 10.0f);
    EXPECT_FALSE(r.total.even);
    // The weighted mean is (1 * 0 + 2 * 10) / 3.
    EXPECT_NEAR(r.mean, 6.666666666666667, 1e-12);

    const LocationTable west = TableOf({{3, 1, 4, 2, 5}, {-10, -2.5f, 4, -7, 0}});
    const OneDimensionalResult w = RunOneDimensionalSiting(west, 5);
    // The total 15 gives a half of 8. From west to east the weights add up to 3 at -10, 5 at -7, 6
    // at -2.5 and 11 at 0, so row 5 is the median.
    EXPECT_EQ(w.median.row, 5);
    EXPECT_NEAR(w.mean, -2.033333333333333, 1e-12);
}

TEST(OneDimensionalSiting, ZeroWeightsStopBeforeAnyMedian) {
    const LocationTable table = TableOf({{0, 0}, {3, 8}});
    const OneDimensionalResult r = RunOneDimensionalSiting(table, 2);
    EXPECT_EQ(r.status, SitingStatus::ZeroWeightSum);
    // Rows start at 1, so row 0 says that no median was looked for. The mean stays 0 because there
    // is no sum to divide by.
    EXPECT_EQ(r.median.row, 0);
    EXPECT_EQ(r.mean, 0.0);
}

TEST(TwoDimensionalSiting, WorkingColumnsSumsCentresAndMedians) {
    // The table is not const here, unlike in one dimension: the run writes the weighted
    // coordinates into columns 4 and 5 and the sums into the row after the last site.
    LocationTable table = TableOf({{3, 1, 4, 2, 5}, {-10, -2.5f, 4, -7, 0}, {6, -3, 2, 9, -1.5f}});
    const TwoDimensionalResult r = RunTwoDimensionalSiting(table, 5);
    ASSERT_EQ(r.status, SitingStatus::Solved);
    const float wx[] = {-30, -2.5f, 16, -14, 0};
    const float wy[] = {18, -3, 8, 18, -7.5f};
    // Every product is a multiple of one half, which a float holds exactly, so plain equality is
    // right for these cells.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(table(i, col::WeightedX), wx[i - 1]) << i;
        EXPECT_EQ(table(i, col::WeightedY), wy[i - 1]) << i;
    }
    // row 6: 15, -15.5, 12.5, -30.5, 33.5
    EXPECT_EQ(table(6, 1), 15.0f);
    EXPECT_EQ(table(6, 2), -15.5f);
    EXPECT_EQ(table(6, 3), 12.5f);
    EXPECT_EQ(table(6, 4), -30.5f);
    EXPECT_EQ(table(6, 5), 33.5f);
    // The plain mean divides by the number of sites, -15.5 / 5; the weighted one divides by the
    // total weight, -30.5 / 15.
    EXPECT_NEAR(r.meanX, -3.1, 1e-12);
    EXPECT_NEAR(r.meanY, 2.5, 1e-12);
    // numerical minimiser: -2.03333328, 2.23333338
    EXPECT_NEAR(r.weightedX, -2.0333333, 1e-6);
    EXPECT_NEAR(r.weightedY, 2.2333334, 1e-6);
    // The average row mixes both divisors: x and y go by the count passed in, the weighted columns
    // by the sum of the weights.
    const AverageRow avg = AveragesOf(r, 5);
    EXPECT_NEAR(avg.x, -3.1, 1e-12);
    EXPECT_NEAR(avg.weightedY, 2.2333334, 1e-6);
    // half 8: x median at row 5 (0), y median at row 3 (2)
    EXPECT_EQ(r.total.half, 8.0);
    EXPECT_EQ(r.medianX.row, 5);
    EXPECT_EQ(r.medianX.coordinate, 0.0f);
    // On the y axis the weights add up to 1 at -3, 6 at -1.5 and 10 at 2. The two medians are
    // found separately and may come from different sites, here rows 5 and 3.
    EXPECT_EQ(r.medianY.row, 3);
    EXPECT_EQ(r.medianY.coordinate, 2.0f);
}

TEST(TwoDimensionalSiting, AllWeightsZeroFillTheSumsButNoResults) {
    LocationTable table = TableOf({{0, 0, 0}, {1, 2, 3}, {4, 5, 6}});
    const TwoDimensionalResult r = RunTwoDimensionalSiting(table, 3);
    EXPECT_EQ(r.status, SitingStatus::ZeroWeightSum);
    // The sum row, row 4 for three sites, is filled before the weights are tested: 1 + 2 + 3 = 6
    // is there although the status reports an error.
    EXPECT_EQ(table(4, 2), 6.0f);
    EXPECT_EQ(r.weightedX, 0.0);
    EXPECT_EQ(r.medianX.row, 0);
}

TEST(TwoDimensionalSiting, OneSite) {
    LocationTable table = TableOf({{2}, {-7}, {3}});
    const TwoDimensionalResult r = RunTwoDimensionalSiting(table, 1);
    EXPECT_EQ(r.weightedX, -7.0);
    EXPECT_EQ(r.meanY, 3.0);
    EXPECT_EQ(r.medianX.row, 1);
    ComputeDistanceTable(table, 1, DisplayMode::AirDistance);
    // A single site has only itself to be measured against, so both distance columns are 0
    // whatever its weight of 2.
    EXPECT_EQ(table(1, 4), 0.0f);
    EXPECT_EQ(table(1, 5), 0.0f);
}

TEST(TwoDimensionalSiting, NinetyNineSites) {
    LocationTable table = testing::NinetyNineSites();
    const TwoDimensionalResult r = RunTwoDimensionalSiting(table, 99);
    // 99 is the largest size, and the sum row then falls on row 100. The weighted centres are
    // -1140 / 495 and 2995 / 495, and the odd total gives a half of 248.
    EXPECT_EQ(r.sums.weight, 495.0);
    EXPECT_EQ(r.sums.x, 36.0);
    EXPECT_EQ(r.sums.y, -34.0);
    EXPECT_EQ(r.sums.weightedX, -1140.0);
    EXPECT_EQ(r.sums.weightedY, 2995.0);
    EXPECT_NEAR(r.weightedX, -2.303030303030303, 1e-12);
    EXPECT_NEAR(r.weightedY, 6.05050505050505, 1e-12);
    EXPECT_EQ(r.medianX.coordinate, -5.0f);
    EXPECT_EQ(r.medianY.coordinate, 9.0f);
}

TEST(DistanceTable, ThreeSitesOnALine) {
    LocationTable table = TableOf({{1, 1, 1}, {0, 3, 6}, {0, 4, 8}});
    // The siting run comes first because it writes the sum row checked below. The distance table
    // then replaces columns 4 and 5 in the rows of the sites only.
    RunTwoDimensionalSiting(table, 3);
    ComputeDistanceTable(table, 3, DisplayMode::AirDistance);
    const float air[] = {15, 10, 15};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(table(i, 4), air[i - 1]) << i;
        EXPECT_EQ(table(i, 5), air[i - 1]) << i;
    }
    // The sum row keeps the weighted coordinates' sums: 9 and 12.
    EXPECT_EQ(table(4, 4), 9.0f);
    EXPECT_EQ(table(4, 5), 12.0f);
    // The second mode is computed over the first without a new siting run; it needs only the
    // weights and coordinates in columns 1 to 3.
    ComputeDistanceTable(table, 3, DisplayMode::CityBlockDistance);
    const float city[] = {21, 14, 21};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(table(i, 4), city[i - 1]) << i;
}

TEST(DistanceTable, WeightedSumsAgreeWithADirectDoubleLoop) {
    struct Row {
        int site;
        double air, airWeighted, city, cityWeighted;
    };
    {
        LocationTable table =
            TableOf({{3, 1, 4, 2, 5}, {-10, -2.5f, 4, -7, 0}, {6, -3, 2, 9, -1.5f}});
        const Row rows[] = {
            {1, 43.0182349795403, 140.94153500234268, 58, 188},
            {2, 35.64746581268729, 108.15795344835922, 48.5, 148.5},
            {3, 41.11430722876202, 104.5334432217587, 55, 139},
            {4, 42.71648057962484, 140.79469424157514, 58, 194},
            {5, 33.34997831791394, 86.91462650113988, 46.5, 121.5},
        };
        for (const Row& row : rows) {
            // Each distance is multiplied by the weight of the site it leads to, not by that of
            // the row's own site. For site 1 by city block: 16.5 * 1 + 18 * 4 + 6 * 2 + 17.5 * 5 =
            // 188, where its own weight would give 58 * 3 = 174.
            ComputeDistancesOfSite(table, 5, row.site, DisplayMode::AirDistance);
            // Air distances are sums of square roots, so a few units in the last place of a float
            // are allowed. City block sums are exact here and compared as such.
            EXPECT_FLOAT_EQ(table(row.site, 4), static_cast<float>(row.air)) << row.site;
            EXPECT_FLOAT_EQ(table(row.site, 5), static_cast<float>(row.airWeighted)) << row.site;
            ComputeDistancesOfSite(table, 5, row.site, DisplayMode::CityBlockDistance);
            EXPECT_EQ(table(row.site, 4), static_cast<float>(row.city)) << row.site;
            EXPECT_EQ(table(row.site, 5), static_cast<float>(row.cityWeighted)) << row.site;
        }
    }
    LocationTable big = testing::NinetyNineSites();
    const Row rows[] = {
        {1, 3916.394190345769, 16292.350454579342, 5076, 20901},
        {50, 4263.912367586711, 19595.756353147975, 5495, 24818},
        {99, 5457.375730375144, 27804.14881374906, 6932, 34531},
    };
    // The first, a middle and the last site of the full table are enough to catch a loop that
    // misses an end.
    for (const Row& row : rows) {
        ComputeDistancesOfSite(big, 99, row.site, DisplayMode::AirDistance);
        EXPECT_FLOAT_EQ(big(row.site, 4), static_cast<float>(row.air)) << row.site;
        EXPECT_FLOAT_EQ(big(row.site, 5), static_cast<float>(row.airWeighted)) << row.site;
        ComputeDistancesOfSite(big, 99, row.site, DisplayMode::CityBlockDistance);
        EXPECT_EQ(big(row.site, 4), static_cast<float>(row.city)) << row.site;
        EXPECT_EQ(big(row.site, 5), static_cast<float>(row.cityWeighted)) << row.site;
    }
}

TEST(DistanceTable, ModesAlternateFromTheStraightLineTable) {
    EXPECT_EQ(NextDistanceMode(DisplayMode::WeightedCoordinates), DisplayMode::AirDistance);
    EXPECT_EQ(NextDistanceMode(DisplayMode::AirDistance), DisplayMode::CityBlockDistance);
    // From the city block table the way leads back to the air table. None of the three modes leads
    // to the weighted coordinates, so they are shown only until the first switch.
    EXPECT_EQ(NextDistanceMode(DisplayMode::CityBlockDistance), DisplayMode::AirDistance);
}

} // namespace
} // namespace location
