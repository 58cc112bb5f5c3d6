// The p chart and the mean and range charts against hand computations (python3, outside the
// tests), and the grid of up to 36 samples in groups of 12.
#include <gtest/gtest.h>

#include <vector>

#include "quality/chart_layout.h"
#include "quality/mean_range_charts.h"
#include "quality/p_chart.h"

namespace quality {
namespace {

// Checks the arithmetic behind the control charts and the mapping between grid cells and samples.
// Limits are a centre line plus and minus a factor times a spread, clipped where they would leave
// the possible range, and bad input comes back as a status rather than limits. The layout tests
// follow a sample from its number to a row and column and back, then check that the groups shown
// side by side are packed into one run of rows. Rows, columns and samples count from 1, while the
// vectors count from 0.
TEST(PChart, TwentySamplesOfAHundred) {
    const std::vector<float> defects = {3, 1, 4, 2, 0, 5, 3, 2, 1, 4, 6, 2, 3, 1, 2, 4, 3, 5, 2, 3};
    const PChartResult r = ComputePChart(defects, 100);
    ASSERT_EQ(r.status, 0);
    // There are 56 defects in 20 x 100 items: 56 / 2000 = .028.
    EXPECT_FLOAT_EQ(r.pBar, 0.028f);
    EXPECT_NEAR(r.sigmaP, 0.016497272501841024, 1e-8);
    // These are p-bar + z x sigma with z 1.96, 2.33, 2.58 and 3: .028 + 1.96 x .016497 = .060335.
    // Below the centre even the smallest z gives -.0043, hence the zeros in the loop.
    const double upper[] = {0.0603346541036084, 0.06643864492928958, 0.07056296305474985,
                            0.07749181750552307};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(r.limits[k].upper, upper[k], 1e-7) << k;
        EXPECT_EQ(r.limits[k].lower, 0.0f) << k; // clipped at 0
    }
    ASSERT_EQ(r.fractionDefective.size(), 20u);
    // Index 10 is sample 11, with 6 defects in 100.
    EXPECT_FLOAT_EQ(r.fractionDefective[10], 0.06f);
}

TEST(PChart, LimitsClippedToTheUnitInterval) {
    // p-bar .8 with ten items: every upper limit passes 1.
    const PChartResult r = ComputePChart({8, 9, 7}, 10);
    ASSERT_EQ(r.status, 0);
    EXPECT_NEAR(r.pBar, 0.8, 1e-7);
    const double lower[] = {0.5520774314427992, 0.5052757220723071, 0.4736529454706233,
                            0.42052668077979455};
    for (int k = 0; k < 4; ++k) {
        // Clipping gives exactly 1, so the upper limits compare without a tolerance; the lower
        // ones are computed and need one.
        EXPECT_EQ(r.limits[k].upper, 1.0f) << k;
        EXPECT_NEAR(r.limits[k].lower, lower[k], 1e-7) << k;
    }
}

TEST(PChart, ZeroDefectsAndOneSample) {
    // p-bar 0: sigma 0, the limits 0 and a graph scale of .1.
    const PChartResult none = ComputePChart({0, 0, 0}, 50);
    ASSERT_EQ(none.status, 0);
    EXPECT_EQ(none.pBar, 0.0f);
    EXPECT_EQ(none.sigmaP, 0.0f);
    EXPECT_EQ(none.limits[3].upper, 0.0f);
    // A row on the graph comes from value / scale, so with an upper limit of 0 the scale still has
    // to be above 0.
    EXPECT_EQ(PChartGraphYmax(none.limits[3].upper), 0.1f);

    // One sample: its cell is the centre line; no fraction column.
    const PChartResult one = ComputePChart({.5f}, 2);
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(one.pBar, .5f);
    // Sigma is sqrt(.5 x .5 / 2), taken from the typed centre line as if it were a computed p-bar.
    EXPECT_NEAR(one.sigmaP, 0.3535533905932738, 1e-7);
    EXPECT_TRUE(one.fractionDefective.empty());
    EXPECT_EQ(one.limits[0].upper, 1.0f);
    EXPECT_EQ(one.limits[0].lower, 0.0f);

    // Every item defective: p-bar 1, sigma 0.
    const PChartResult all = ComputePChart({20, 20}, 20);
    ASSERT_EQ(all.status, 0);
    EXPECT_EQ(all.pBar, 1.0f);
    // At p-bar 1 the factor 1 - p-bar is 0, so all limits fall on the centre line.
    EXPECT_EQ(all.sigmaP, 0.0f);
    EXPECT_EQ(all.limits[3].upper, 1.0f);
    EXPECT_EQ(all.limits[3].lower, 1.0f);
}

TEST(PChart, RefusesASampleSizeBelowTwoAndDefectsAboveIt) {
    EXPECT_EQ(ComputePChart({0, 1}, 1).status, qc_message::SampleSizeBelowTwo);
    EXPECT_EQ(ComputePChart({0, 1}, 0).status, qc_message::SampleSizeBelowTwo);
    const PChartResult r = ComputePChart({1, 2, 11, 12}, 10);
    EXPECT_EQ(r.status, qc_message::DefectsAboveSampleSize);
    // Samples 3 and 4 both exceed 10; the first one is reported, counted from 1.
    EXPECT_EQ(r.offendingSample, 3);
    EXPECT_EQ(ComputePChart({10, 10}, 10).status, 0); // equal to n is allowed
}

TEST(PChartGraph, ScaleRowsColumnsAndConfidenceCycle) {
    // The scale leaves room above the upper limit, here half as much again.
    EXPECT_FLOAT_EQ(PChartGraphYmax(.1f), .15f);
    EXPECT_EQ(PChartGraphRow(0.1f, 0.15f), 7); // 20 - 13.33
    EXPECT_EQ(PChartGraphRow(0.0f, 0.15f), 20);
    EXPECT_EQ(PChartSampleColumn(1, 36), 12); // 60 / 36 + 10 = 11.67
    EXPECT_EQ(PChartSampleColumn(36, 36), 70);
    // The axis spans 60 columns after an offset of 10, so sample 1 of 4 is at 60 / 4 + 10 = 25.
    EXPECT_EQ(PChartSampleColumn(1, 4), 25);
    // The confidence index runs from 1 to 4 while limits runs from 0 to 3, so index 4, the 99.7%
    // level, is limits[3]. The graph opens there, and the first step wraps to 1.
    int k = kGraphConfidenceIndex;
    const int expected[] = {1, 2, 3, 4, 1};
    for (int next : expected) {
        k = NextConfidenceIndex(k);
        EXPECT_EQ(k, next);
    }
}

TEST(MeanRangeCharts, SixSamplesOfFive) {
    const MeanRangeResult r = ComputeMeanRangeCharts({10.2f, 9.8f, 10.1f, 10.4f, 9.9f, 10.0f},
                                                     {.8f, 1.1f, .6f, .9f, 1.2f, .7f}, 5);
    ASSERT_EQ(r.status, 0);
    // The average range is 5.3 / 6 = .88333 and the factor for 5 items is .577: 10.06667 + .50968
    // = 10.57635. The range limit is 2.115 x .88333 = 1.86825.
    EXPECT_NEAR(r.mean.upper, 10.57635, 1e-5);
    EXPECT_NEAR(r.mean.centre, 10.066666666666666, 1e-5);
    EXPECT_NEAR(r.mean.lower, 9.556983333333333, 1e-5);
    EXPECT_NEAR(r.range.upper, 1.86825, 1e-6);
    EXPECT_NEAR(r.range.centre, 0.8833333333333333, 1e-6);
    EXPECT_EQ(r.range.lower, 0.0f); // D3 is 0 for n = 5
}

TEST(MeanRangeCharts, TenItemsUseD3AndANegativeLowerLimitIsZero) {
    const MeanRangeResult ten =
        ComputeMeanRangeCharts({5.02f, 4.98f, 5.01f}, {.05f, .07f, .06f}, 10);
    ASSERT_EQ(ten.status, 0);
    // The mean of 5.00333 and average range of .06 with the factor .308 give 5.00333 + .01848. The
    // range limits are 1.777 x .06 = .10662 and .223 x .06 = .01338.
    EXPECT_NEAR(ten.mean.upper, 5.021813333333333, 1e-5);
    EXPECT_NEAR(ten.mean.lower, 4.984853333333333, 1e-5);
    EXPECT_NEAR(ten.range.upper, 0.10662, 1e-6);
    EXPECT_NEAR(ten.range.lower, 0.01338, 1e-6);

    const MeanRangeResult low = ComputeMeanRangeCharts({1.0f, 0.5f}, {2.0f, 1.5f}, 2);
    ASSERT_EQ(low.status, 0);
    // .75 + 1.88 x 1.75 = 4.04; the range limit below is 3.267 x 1.75.
    EXPECT_NEAR(low.mean.upper, 4.04, 1e-5);
    EXPECT_EQ(low.mean.lower, 0.0f); // .75 - 1.88 x 1.75 < 0
    EXPECT_NEAR(low.range.upper, 5.71725, 1e-5);

    // One sample: the typed centre line and average range.
    const MeanRangeResult one = ComputeMeanRangeCharts({20.0f}, {4.0f}, 4);
    EXPECT_NEAR(one.mean.upper, 20.0 + .729 * 4.0, 1e-5);
    EXPECT_NEAR(one.range.upper, 2.282 * 4.0, 1e-5);
}

TEST(MeanRangeCharts, RefusesSampleSizesOffTheTable) {
    // Sizes 1 and 26 lie just outside the factor table, and 25 is its last usable row.
    EXPECT_EQ(ComputeMeanRangeCharts({1}, {1}, 1).status, qc_message::SampleSizeBelowTwo);
    EXPECT_EQ(ComputeMeanRangeCharts({1}, {1}, 26).status, qc_message::SampleSizeAbove25);
    EXPECT_EQ(ComputeMeanRangeCharts({1}, {1}, 25).status, 0);
}

TEST(ChartLayout, GroupsColumnsAndOffsets) {
    struct Case {
        int samples, groups, rows, pColumns, mrColumns;
        i16 offset2, offset3;
    };
    const Case cases[] = {{1, 1, 1, 1, 2, 0, 0},     {12, 1, 12, 1, 2, 0, 0},
                          {13, 2, 12, 3, 5, 40, 0},  {24, 2, 12, 3, 5, 40, 0},
                          {25, 3, 12, 5, 8, 27, 54}, {36, 3, 12, 5, 8, 27, 54}};
    for (const Case& c : cases) {
        EXPECT_EQ(GroupCount(c.samples), c.groups) << c.samples;
        EXPECT_EQ(GridRows(c.samples), c.rows) << c.samples;
        EXPECT_EQ(GridColumnCount(ChartKind::PChart, c.samples), c.pColumns) << c.samples;
        EXPECT_EQ(GridColumnCount(ChartKind::MeanRange, c.samples), c.mrColumns) << c.samples;
        // The numbers of group 1 are row labels, not a grid column. With g groups a p chart
        // therefore has 2g - 1 columns and the mean and range grid 3g - 1, and the screen
        // positions are one more to include the labels.
        EXPECT_EQ(GridScreenColumns(ChartKind::PChart, c.samples).size(), c.pColumns + 1u);
        EXPECT_EQ(GridScreenColumns(ChartKind::MeanRange, c.samples).size(), c.mrColumns + 1u);
        // An offset is asked for only where the group exists.
        if (c.groups >= 2) {
            EXPECT_EQ(GroupOffset(2, c.samples), c.offset2) << c.samples;
        }
        if (c.groups == 3) {
            EXPECT_EQ(GroupOffset(3, c.samples), c.offset3) << c.samples;
        }
    }
    // Thirty samples need three groups, so the positions of group 1 repeat 27 and 54 columns
    // further right: 2 and 9, 29 and 36, 56 and 63.
    EXPECT_EQ(GridScreenColumns(ChartKind::PChart, 30), (std::vector<i16>{2, 9, 29, 36, 56, 63}));
    EXPECT_EQ(GridScreenColumns(ChartKind::MeanRange, 30),
              (std::vector<i16>{2, 8, 17, 29, 35, 44, 56, 62, 71}));
}

TEST(ChartLayout, CursorPassesOverTheNumberColumns) {
    // The flag gives the direction of travel, true for right. In a p chart columns 2 and 4 hold
    // sample numbers, in the other grid 3 and 6; from these the cursor goes one further, and from
    // a value column it stays.
    EXPECT_EQ(CursorColumn(ChartKind::PChart, 2, true), 3);
    EXPECT_EQ(CursorColumn(ChartKind::PChart, 2, false), 1);
    EXPECT_EQ(CursorColumn(ChartKind::PChart, 4, true), 5);
    EXPECT_EQ(CursorColumn(ChartKind::PChart, 3, true), 3);
    EXPECT_EQ(CursorColumn(ChartKind::MeanRange, 3, true), 4);
    EXPECT_EQ(CursorColumn(ChartKind::MeanRange, 6, false), 5);
    EXPECT_EQ(CursorColumn(ChartKind::MeanRange, 5, false), 5);
}

TEST(ChartLayout, CellsStandForSamplesAndThoseBeyondAreLocked) {
    // 13 samples: sample 13 is row 1 of group 2; rows 2..12 of group 2 take no value.
    EXPECT_EQ(SampleOfCell(ChartKind::PChart, 1, 3), 13);
    EXPECT_FALSE(IsLockedCell(ChartKind::PChart, 13, 1, 3));
    EXPECT_TRUE(IsLockedCell(ChartKind::PChart, 13, 2, 3));
    EXPECT_FALSE(IsLockedCell(ChartKind::PChart, 13, 12, 1));
    // The sample is 12 x (group - 1) + row: column 8 belongs to group 3, so row 12 is 24 + 12 =
    // 36.
    EXPECT_EQ(SampleOfCell(ChartKind::MeanRange, 12, 8), 36);
    EXPECT_EQ(SampleOfCell(ChartKind::MeanRange, 5, 5), 17);
    // With 30 samples row 7 of group 3 would be sample 31, so it is locked; row 6 is sample 30,
    // the last open one.
    EXPECT_TRUE(IsLockedCell(ChartKind::MeanRange, 30, 7, 7));
    EXPECT_FALSE(IsLockedCell(ChartKind::MeanRange, 30, 6, 8));
    EXPECT_EQ(SampleOfCell(ChartKind::MeanRange, 1, 6), 0); // a number column
    // This is the inverse of SampleOfCell: 27 - 24 = row 3 of group 3, whose value column is 5.
    const GridCell cell = CellOfSample(ChartKind::PChart, 27);
    EXPECT_EQ(cell.row, 3);
    EXPECT_EQ(cell.column, 5);
}

// A table with the (row, column) access that PackSamples needs. The extra row and column allow
// counting from 1 up to row 36 and column 8, and the zeros make an untouched cell recognisable.
struct SmallTable {
    float cells[38][9] = {};
    float& operator()(int r, int c) { return cells[r][c]; }
};

TEST(PackSamples, GroupsLandInRowsThirteenToThirtySix) {
    SmallTable t;
    // Each mean equals its sample number and each range is 100 more, so a value packed into the
    // wrong row or column shows at once.
    for (int r = 1; r <= 12; ++r) {
        t(r, 1) = r;       // group 1 means
        t(r, 2) = 100 + r; // group 1 ranges
        t(r, 4) = 12 + r;
        t(r, 5) = 112 + r;
        t(r, 7) = 24 + r;
        t(r, 8) = 124 + r;
    }
    // The cells are filled for 36 samples but only 30 are declared, so rows 31 to 36 must stay
    // untouched.
    PackSamples(t, ChartKind::MeanRange, 30);
    for (int s = 1; s <= 30; ++s) {
        EXPECT_EQ(t(s, 1), s) << s;
        EXPECT_EQ(t(s, 2), 100 + s) << s;
    }
    EXPECT_EQ(t(31, 1), 0.0f); // beyond the samples nothing is packed

    SmallTable p;
    // In the p chart groups 2 and 3 keep their values in columns 3 and 5, with one value for a
    // sample.
    for (int r = 1; r <= 12; ++r) {
        p(r, 3) = 12 + r;
        p(r, 5) = 24 + r;
    }
    PackSamples(p, ChartKind::PChart, 36);
    EXPECT_EQ(p(13, 1), 13.0f);
    EXPECT_EQ(p(36, 1), 36.0f);
    EXPECT_EQ(p(36, 2), 0.0f); // the p chart has no range column
}

} // namespace
} // namespace quality
