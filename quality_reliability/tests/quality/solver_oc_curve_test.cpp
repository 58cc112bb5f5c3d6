// The OC and AOQ curves of a plan and the character curve's geometry.
#include <gtest/gtest.h>

#include "quality/oc_curve.h"

namespace quality {
namespace {

TEST(BuildOcCurve, PointsAndTheAoqScaleOfAPlan) {
    // n 137, c 3 with AQL .01, LTPD .05: xmax = 2 x .05; figures from the binomial
    // distribution in 40-digit arithmetic.
    const OcCurve curve = BuildOcCurve(.01f, .05f, 137, 3.0f);
    EXPECT_FLOAT_EQ(curve.xmax, 0.1f);
    EXPECT_FLOAT_EQ(curve.graphXmax, 0.1f);
    EXPECT_EQ(curve.p[0], 0.0);
    EXPECT_EQ(curve.accept[0], 1.0);
    EXPECT_NEAR(curve.accept[10], 0.803955762362399, 1e-9);
    EXPECT_NEAR(curve.accept[20], 0.326790255939133, 1e-9);
    EXPECT_NEAR(curve.accept[60], 0.000380373842359635, 1e-12);
    EXPECT_NEAR(curve.p[60], 0.1, 1e-8);
    // The largest Pa x p lies at point 14 (index 13).
    EXPECT_NEAR(curve.aoqMax, 0.0141789552860904, 1e-10);
    EXPECT_EQ(curve.aoqMax, curve.aoq[13]);
    EXPECT_EQ(curve.aoqGraphYmax, curve.aoqMax);
}

TEST(BuildOcCurve, HorizontalRangeRules) {
    // The larger of the two, doubled.
    EXPECT_FLOAT_EQ(BuildOcCurve(.04f, .01f, 50, 1.0f).xmax, .08f);
    EXPECT_FLOAT_EQ(BuildOcCurve(.01f, .04f, 50, 1.0f).xmax, .08f);
    // AQL .3, LTPD .6: at most 1, and the last point at p = 1 where Pa is 0 (c < n).
    const OcCurve wide = BuildOcCurve(.3f, .6f, 20, 2.0f);
    EXPECT_EQ(wide.xmax, 1.0f);
    EXPECT_EQ(wide.p[60], 1.0);
    EXPECT_EQ(wide.accept[60], 0.0);
    EXPECT_EQ(wide.aoq[60], 0.0);
}

TEST(BuildOcCurve, ZeroRangeUsesAUnitWindow) {
    // AQL = LTPD = 0: every point at p = 0, accepted; the window and the AOQ scale take 1.
    const OcCurve flat = BuildOcCurve(0.0f, 0.0f, 10, 1.0f);
    EXPECT_EQ(flat.xmax, 0.0f);
    EXPECT_EQ(flat.graphXmax, 1.0f);
    for (double pa : flat.accept) EXPECT_EQ(pa, 1.0);
    EXPECT_EQ(flat.aoqMax, 0.0);
    EXPECT_EQ(flat.aoqGraphYmax, 1.0);
    EXPECT_EQ(GraphLabelColumn(0.0, flat.graphXmax), 9);
}

TEST(GraphLabelColumn, PlacesValuesAlongTheSixtyColumns) {
    EXPECT_EQ(GraphLabelColumn(.01, .1), 15);
    EXPECT_EQ(GraphLabelColumn(.05, .1), 39);
    EXPECT_EQ(GraphLabelColumn(.1, .1), 69);
}

TEST(CharacterCurve, ScaleCyclesThroughFiveFactors) {
    int s = kFirstCurveScale;
    const int expected[] = {2, 4, 8, 16, 1, 2};
    for (int next : expected) {
        s = NextCurveScale(s);
        EXPECT_EQ(s, next);
    }
}

TEST(CharacterCurve, APointStandsAtTheLabelOfItsProbability) {
    for (int s : {1, 2, 4, 8, 16}) {
        for (int row = kCurveTopRow; row <= kCurveBottomRow; ++row) {
            const double label = CharacterCurveLabel(row, s);
            EXPECT_NEAR(CharacterCurveRow(label, s), row, 1e-9) << "s " << s << " row " << row;
        }
    }
    // Labels: 1 at the top, 1 - 16 x .05 / s at the bottom.
    EXPECT_DOUBLE_EQ(CharacterCurveLabel(3, 1), 1.0);
    EXPECT_NEAR(CharacterCurveLabel(19, 1), 0.2, 1e-12);
    EXPECT_NEAR(CharacterCurveLabel(19, 16), 0.95, 1e-12);
    // Pa .2 sits on the bottom row at s = 1; Pa .15 falls below the axis and is not drawn.
    EXPECT_NEAR(CharacterCurveRow(0.2, 1), 19.0, 1e-12);
    EXPECT_NEAR(CharacterCurveRow(0.15, 1), 20.0, 1e-12);
}

TEST(CharacterCurve, PointsBelowTheAxisAreLeftOut) {
    const OcCurve curve = BuildOcCurve(.01f, .05f, 137, 3.0f);
    // Point 1 (p = 0, Pa = 1): top row, column 14.
    const CharacterPoint first = CharacterCurvePoint(curve, 1, 1);
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.row, 3);
    EXPECT_EQ(first.column, 14);
    // Point 11: Pa .80396 -> row (1 - .80396) x 20 + 3 = 6.92 -> 7.
    const CharacterPoint eleventh = CharacterCurvePoint(curve, 11, 1);
    EXPECT_TRUE(eleventh.shown);
    EXPECT_EQ(eleventh.row, 7);
    // Point 61: Pa .00038 lies below the axis.
    EXPECT_FALSE(CharacterCurvePoint(curve, 61, 1).shown);
    // At s = 16 only Pa of .95 and more are drawn: point 11 is gone.
    EXPECT_FALSE(CharacterCurvePoint(curve, 11, 16).shown);
}

} // namespace
} // namespace quality
