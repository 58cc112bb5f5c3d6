// Where the graphic and the character curve put their points and labels, against hand
// figures.
#include <gtest/gtest.h>

#include "learning/learning_graph.h"

namespace layout_balancing::learning {
namespace {

LearningCurve curveOf(float y1, float n, float r) {
    return MakeLearningCurve({LearningModel::TimesFromCoefficient, y1, n, r});
}

// Up to 60 units the curve has one point for each unit, so the index in units is the unit number
// less 1.
TEST(GraphicCurve, EveryUnitUpToSixtyWithLabelsOnUnitsOneAfterAFifth) {
    const auto g = GraphicCurvePoints(curveOf(100, 20, 0.8f));
    ASSERT_EQ(g.units.size(), 20u);
    EXPECT_EQ(g.units.front(), 1);
    EXPECT_EQ(g.units.back(), 20);
    EXPECT_DOUBLE_EQ(g.times.front(), 100.0);
    // Labels go by position 6, 11, 16 and so on. Unit 1 gets none here, and the column is rounded
    // to the nearest whole number, so 42.55 becomes 43.
    EXPECT_NEAR(g.times[1], 80.0, 1e-9);
    // Units 6, 11, 16 at CINT(61 x / 20 + 9): 27.3, 42.55, 57.8.
    ASSERT_EQ(g.labels.size(), 3u);
    EXPECT_EQ(g.labels[0].column, 27);
    EXPECT_EQ(g.labels[1].column, 43);
    EXPECT_EQ(g.labels[2].column, 58);
    EXPECT_EQ(g.labels[2].unit, 16);
    EXPECT_EQ(g.labels[0].row, 22);
    // A curve of four units never reaches position 6, so it has no labels at all.
    EXPECT_TRUE(GraphicCurvePoints(curveOf(100, 4, 0.8f)).labels.empty());
}

TEST(GraphicCurve, SixtyPointsSpreadOverLongRuns) {
    const auto g = GraphicCurvePoints(curveOf(100, 100, 0.8f));
    ASSERT_EQ(g.units.size(), 60u);  // (1, Y1) and i = 2..60
    EXPECT_EQ(g.units[1], 2);        // INT(99 / 60 + 1)
    EXPECT_EQ(g.units[5], 9);        // i = 6: INT(5 x 99 / 60 + 1)
    // The spread stops short of N: INT(59 x 99 / 60 + 1) = INT(98.35) = 98, so unit 100 is not
    // among the points.
    EXPECT_EQ(g.units.back(), 98);   // i = 60
    // The label positions count points, not units. The first label is therefore at the sixth point
    // and shows that point's unit, 9.
    ASSERT_EQ(g.labels.size(), 11u); // i = 6, 11, ..., 56
    EXPECT_EQ(g.labels[0].column, 17);
    EXPECT_EQ(g.labels[0].unit, 9);
}

TEST(CharacterCurve, MarksAxisAndLabelsOfAShortCurve) {
    // Y1 100, r .8, N 4: the axis from 100 down to 64 (range 36); heights 16, 7.11, 2.76, 0.
    const auto c = CharacterCurvePoints(curveOf(100, 4, 0.8f), 4);
    EXPECT_DOUBLE_EQ(c.top, 100.0);
    EXPECT_NEAR(c.bottom, 64.0, 1e-9);
    EXPECT_NEAR(c.range, 36.0, 1e-9);
    // Seventeen values, one for each row from 3 to 19, evenly spaced from top to bottom. Index 8
    // is the middle: 100 - 8 x 36 / 16 = 82.
    EXPECT_DOUBLE_EQ(c.axisValues[0], 100.0);
    EXPECT_NEAR(c.axisValues[8], 82.0, 1e-9);
    EXPECT_NEAR(c.axisValues[16], 64.0, 1e-9);
    ASSERT_EQ(c.marks.size(), 4u);
    // The row is 19 less the rounded height: 7.11 becomes 7 and gives row 12, 2.76 becomes 3 and
    // gives row 16.
    const int rows[] = {3, 12, 16, 19};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(c.marks[static_cast<std::size_t>(k)].row, rows[k]) << k;
        EXPECT_EQ(c.marks[static_cast<std::size_t>(k)].column, k + 13) << k;
    }
    // Unlike the graphic curve, this one labels the first point. The label starts one column to
    // the left of its mark, while the tick stands in the mark's own column 13.
    ASSERT_EQ(c.labels.size(), 1u);
    EXPECT_EQ(c.labels[0].row, 21);
    EXPECT_EQ(c.labels[0].column, 12);
    EXPECT_EQ(c.tickColumns, std::vector<int>{13});
}

TEST(CharacterCurve, LongCurveTakesSixtyPointsAndTheLastTableUnit) {
    // N = 100: Tmin = T(100) = 22.7062; points i = 1, 2, 6, 30, 60 are units 1, 2, 9, 48, 98
    // at rows 3, 7, 13, 18, 19.
    const auto c = CharacterCurvePoints(curveOf(100, 100, 0.8f), 100);
    ASSERT_EQ(c.marks.size(), 60u);
    EXPECT_NEAR(c.bottom, 22.706166086789743, 1e-9);
    const struct {
        int i, unit, row;
    } points[] = {{1, 1, 3}, {2, 2, 7}, {6, 9, 13}, {30, 48, 18}, {60, 98, 19}};
    for (const auto& p : points) {
        EXPECT_EQ(c.units[static_cast<std::size_t>(p.i - 1)], p.unit) << p.i;
        EXPECT_EQ(c.marks[static_cast<std::size_t>(p.i - 1)].row, p.row) << p.i;
        EXPECT_EQ(c.marks[static_cast<std::size_t>(p.i - 1)].column, p.i + 12) << p.i;
    }
    EXPECT_EQ(c.labels.size(), 12u); // i = 1, 6, ..., 56
    EXPECT_EQ(c.labels[1].unit, 9);
    EXPECT_EQ(c.labels[1].column, 17);
}

TEST(CharacterCurve, FlatCurveUsesARangeOfOne) {
    // First and last time are equal here, so the range would be 0 and the heights would be divided
    // by it. A range of 1 takes its place, and the marks get height 0, which is row 19.
    const auto c = CharacterCurvePoints(curveOf(50, 10, 1), 10);
    EXPECT_DOUBLE_EQ(c.range, 1.0);
    EXPECT_DOUBLE_EQ(c.axisValues[0], 50.0);
    EXPECT_DOUBLE_EQ(c.axisValues[16], 49.0);
    for (const auto& m : c.marks) EXPECT_EQ(m.row, 19);
}

TEST(CharacterCurve, ARisingCurveFromAFileStaysOnTheAxis) {
    // r = 1.5 cannot be typed (the field's maximum is 1) but a file can hold it.
    const auto c = CharacterCurvePoints(curveOf(10, 8, 1.5f), 8);
    // Unit 8 is three doublings after unit 1, so its time is 33.75, now the largest. The axis has
    // to take its top from the larger of the two ends, otherwise the marks would leave rows 3 to
    // 19.
    EXPECT_NEAR(c.top, 10 * 8 * 1.5 * 1.5 * 1.5 / 8, 1e-9); // T(8) = 10 x 1.5^3
    for (const auto& m : c.marks) {
        EXPECT_GE(m.row, kCharacterTopRow);
        EXPECT_LE(m.row, kCharacterBottomRow);
    }
    // The curve runs the other way from a usual one: the first unit is the smallest and sits at
    // the foot.
    EXPECT_EQ(c.marks.front().row, kCharacterBottomRow);
    EXPECT_EQ(c.marks.back().row, kCharacterTopRow);
}

} // namespace
} // namespace layout_balancing::learning
