// The control charts through the headless console: the grid of groups, the p chart's
// limits and graph, the mean and range charts, and their message boxes.
#include <gtest/gtest.h>

#include <string>

#include "../qr_test_support.h"
#include "quality/quality_control.h"
#include "xrtesting/scoped_setting.h"

namespace {

using namespace qr::testing;

// Drives the p chart and the mean and range charts with typed keys and reads the text of the
// screens captured at {Snap}. A script picks the chart, gives a title, the number of samples and
// the sample size, fills the grid, solves with F10 and may open the graph with F2, which needs a
// solved chart first. The tests assert the number of captured screens before indexing them, since
// a script that ends early would leave fewer.
Screens runQuality(const std::string& script) {
    xr::testing::ModelRun run;
    run.edition = 2;
    return xr::testing::runModel(qualityModule(), script, quality::RunQualityControl, run);
}

// p and x choose the charts on the menu; then the title and the two sizes.
std::string pChart(int samples, int size) {
    // pChart(13, 100) types pChart, Enter, 13, Enter, 100, Enter: the first letter picks the menu
    // item and the remaining letters become the title. The cursor is then in the cell of sample 1.
    return "pChart{Enter}" + std::to_string(samples) + "{Enter}" + std::to_string(size) + "{Enter}";
}
std::string meanRange(int samples, int size) {
    return "xChart{Enter}" + std::to_string(samples) + "{Enter}" + std::to_string(size) + "{Enter}";
}

TEST(ChartGrid, ThirteenSamplesMakeTwoGroupsAndTheCursorSkipsTheNumbers) {
    // From sample 1, Right passes over group 2's number column onto sample 13.
    const Screens shots = runQuality(pChart(13, 100) + "{Right}7{Enter}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(contains(s, "Sample     Number of                    Sample     Number of"));
    EXPECT_TRUE(contains(s, "    1            0                         13            7"));
    EXPECT_TRUE(contains(s, "   12            0"));
    // Sample 14 would stand in row 2 of group 2. Enter after the 7 has moved the cursor down to
    // that row, which is why the refusal below is on the screen.
    EXPECT_FALSE(contains(s, "   14 "));
    // Row 2 of group 2 holds no sample: its cell takes no value.
    EXPECT_TRUE(contains(s, "This entry can not be changed"));
}

TEST(ChartGrid, ThirtySixSamplesMakeThreeGroups) {
    // Row 12 carries the last sample of each group, 12, 24 and 36, so this one line shows that all
    // three groups are full. Nothing is typed, so the cells show their initial zeros.
    const Screens shots = runQuality(meanRange(36, 5) + "{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(
        shots[0], "   12     0.00     0.00       24     0.00     0.00       36     0.00     0.00"));
}

TEST(PChartScreen, LimitsAtFourConfidenceLevelsClippedToTheUnitInterval) {
    // Defects 8, 9, 7 of 10: p-bar .8, sigma .1265; every UCL passes 1.
    const Screens shots = runQuality(pChart(3, 10) + "8{Enter}9{Enter}7{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(contains(s, "    1            8    0.8000"));
    EXPECT_TRUE(contains(s, "                     95%        98%        99%        99.7%"));
    // Even the narrowest level passes the end: .8 + 1.96 x .126491 = 1.0479.
    EXPECT_TRUE(contains(s, "Upper Control Limit  1.0000     1.0000     1.0000     1.0000"));
    EXPECT_TRUE(contains(s, "Center Line (p-bar)  0.8000     0.8000     0.8000     0.8000"));
    // These are .8 - z x .126491 with z 1.96, 2.33, 2.58 and 3; the first is .8 - .24792 = .55208.
    EXPECT_TRUE(contains(s, "Lower Control Limit  .55208     .50528     .47365     .42053"));
    EXPECT_TRUE(contains(s, "\xE2\x94\x82 .126491"));
    EXPECT_TRUE(contains(s, "F2=Graph"));
}

TEST(PChartScreen, OneSampleIsTheCentreLine) {
    // The first screen is taken before the value is typed, while the prompt for the centre line is
    // still shown.
    const Screens shots = runQuality(pChart(1, 2) + "{Snap}.5{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "Center"));
    EXPECT_TRUE(contains(shots[0], "Enter the center line"));
    EXPECT_FALSE(contains(shots[1], "Percent"));
    EXPECT_TRUE(contains(shots[1], "Center Line (p-bar)  0.5000"));
    // Sigma is sqrt(.5 x .5 / 2) = .3536, so at 95% the limits would be 1.19 and -.19; both are
    // clipped.
    EXPECT_TRUE(contains(shots[1], "Upper Control Limit  1.0000"));
    EXPECT_TRUE(contains(shots[1], "Lower Control Limit  0.0000"));
}

// Two Enters leave the cursor on sample 3, so three Ups reach the sample size. The 8 fits the old
// size of 10 and is too large only after the change, so solving has to compare the defects with
// the size again.
TEST(PChartScreen, DefectsAboveASampleSizeTypedLaterAreRefused) {
    // 8 defects in sample 2, then the sample size 5 typed in the header cell.
    const Screens shots =
        runQuality(pChart(3, 10) + "1{Enter}8{Enter}{Up}{Up}{Up}5{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(
        contains(shots[0], "The number of defects in sample 2 is greater than sample size"));
}

TEST(PChartScreen, ASampleSizeBelowTwoIsRefused) {
    // One Up from the first grid cell reaches the sample size in the header.
    const Screens shots = runQuality(pChart(3, 10) + "{Up}1{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "The sample size must be least 2"));
}

TEST(PChartGraph, OpensAtThreeSigmaAndTogglesTheConfidence) {
    // The first F3 wraps from 99.7% to 95%; three more pass 98% and 99% and come back to 99.7%.
    const Screens shots = runQuality(
        pChart(3, 10) + "8{Enter}9{Enter}7{Enter}{F10}{F2}{Snap}{F3}{Snap}{F3}{F3}{F3}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(contains(shots[0], "99.7% Control Chart"));
    EXPECT_TRUE(contains(shots[0], "F3=Toggle 95%, 98%, 99%, 99.7% charts"));
    EXPECT_TRUE(contains(shots[0], "sample number"));
    EXPECT_TRUE(contains(shots[0], "pbar"));
    EXPECT_TRUE(contains(shots[1], " 95% Control Chart"));
    EXPECT_TRUE(contains(shots[2], "99.7% Control Chart"));
}

TEST(PChartGraph, AnUpperLimitClippedToOneIsLabelledWithoutOverflow) {
    // Defects 8, 9, 7 of 10: p-bar .8, every UCL clipped to 1.
    const Screens shots = runQuality(pChart(3, 10) + "8{Enter}9{Enter}7{Enter}{F10}{F2}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "    1.0000"));
    EXPECT_TRUE(contains(shots[0], "    .8000 "));
    EXPECT_TRUE(contains(shots[0], "    .4205 ")); // .8 - 3 x .126491
    // With its leading digit 1.0000 is one character longer than .8000. A percent sign in front
    // would mark a number too wide for its print field.
    EXPECT_FALSE(contains(shots[0], "%1.0000"));
}

TEST(PChartGraph, LimitsOnOneRowLeaveTheLastNameWhole) {
    // No defects: UCL, p-bar and LCL are all 0 and share the bottom row.
    const Screens shots = runQuality(pChart(3, 100) + "{F10}{F2}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "    .0000 "));
    EXPECT_TRUE(contains(shots[0], " LCL"));
    // The name pbar is one letter longer than LCL. Writing LCL over it on the shared row without
    // clearing the rest would leave the r standing.
    EXPECT_FALSE(contains(shots[0], "LCLr"));
}

TEST(PChartGraph, WithoutGraphicsTheBoxSaysSo) {
    // The setting needs a named variable that lives through the run; a temporary would be
    // destroyed at the end of its own statement.
    xr::testing::ScopedSetting noGraphics("XRVUD_NO_GRAPHICS", "1");
    const Screens shots = runQuality(pChart(3, 10) + "8{Enter}{F10}{F2}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "You do not have a graphics card - you can not draw the graph"));
}

TEST(MeanRangeScreen, SixSamplesOfFive) {
    // Means 10.2 9.8 10.1 10.4 9.9 10.0, ranges .8 1.1 .6 .9 1.2 .7: UCL 10.57635,
    // centre 10.06667, LCL 9.55698; range UCL 1.86825, R-bar .88333, LCL 0 (D3 is 0).
    std::string script = meanRange(6, 5);
    const char* means[] = {"10.2", "9.8", "10.1", "10.4", "9.9", "10.0"};
    const char* ranges[] = {".8", "1.1", ".6", ".9", "1.2", ".7"};
    // After a pair the cursor is in the range column, so Down and Left bring it to the mean of the
    // next sample. The arrow keys end the entry, so no Enter is needed.
    for (int i = 0; i < 6; ++i)
        script += std::string(means[i]) + "{Right}" + ranges[i] + "{Down}{Left}";
    const Screens shots = runQuality(script + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(contains(s, "    6         10.00       0.70"));
    // The limits are 10.06667 + .577 x .88333 and 2.115 x .88333, with the factors for samples of
    // 5.
    EXPECT_TRUE(contains(s, "Upper Control Limit  10.57635   1.86825"));
    EXPECT_TRUE(contains(s, "Center Line ( ave )  10.06667  .8833333"));
    EXPECT_TRUE(contains(s, "Lower Control Limit  9.556983      0.00"));
}

TEST(MeanRangeScreen, SampleSizesOffTheFactorTableAreRefused) {
    // The factors cover sizes 2 to 25, so 1 and 26 are the nearest sizes that must be refused.
    const Screens small = runQuality(meanRange(2, 5) + "{Up}1{Enter}{F10}{Snap}");
    ASSERT_GE(small.size(), 1u);
    EXPECT_TRUE(contains(small[0], "The sample size must be least 2"));
    const Screens large = runQuality(meanRange(2, 5) + "{Up}26{Enter}{F10}{Snap}");
    ASSERT_GE(large.size(), 1u);
    EXPECT_TRUE(contains(large[0], "The sample size must be less than 26"));
}

} // namespace
