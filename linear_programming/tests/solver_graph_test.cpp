// The graph of a two-variable problem: window, lines, fill point, optimum and labels.
#include <gtest/gtest.h>

#include <cmath>

#include "lp_graph_geometry.h"
#include "lp_test_support.h"

namespace linear_programming {
namespace {

using testing::MakeProblem;
constexpr auto LE = ConstraintSign::LessOrEqual;
constexpr auto EQ = ConstraintSign::Equal;
constexpr auto GE = ConstraintSign::GreaterOrEqual;
constexpr auto Max = ObjectiveSense::Maximize;

void ExpectSegment(const GraphSegment& s, GraphPoint a, GraphPoint b, const char* what) {
    const bool forward = std::fabs(s.from.x - a.x) < 1e-9 && std::fabs(s.from.y - a.y) < 1e-9 &&
                         std::fabs(s.to.x - b.x) < 1e-9 && std::fabs(s.to.y - b.y) < 1e-9;
    const bool backward = std::fabs(s.from.x - b.x) < 1e-9 && std::fabs(s.from.y - b.y) < 1e-9 &&
                          std::fabs(s.to.x - a.x) < 1e-9 && std::fabs(s.to.y - a.y) < 1e-9;
    EXPECT_TRUE(forward || backward) << what << ": (" << s.from.x << ", " << s.from.y << ") - ("
                                     << s.to.x << ", " << s.to.y << ")";
}

TEST(LpGraph, WyndorWindowLinesAndOptimalText) {
    const auto problem =
        MakeProblem(Max, {3, 5}, {{{1, 0}, LE, 4}, {{0, 2}, LE, 12}, {{3, 2}, LE, 18}});
    const LpGraphGeometry g = ComputeLpGraph(problem, 2, 6);
    EXPECT_DOUBLE_EQ(g.xMaximum, 6.0);
    EXPECT_DOUBLE_EQ(g.yMaximum, 9.0);
    ASSERT_EQ(g.lines.size(), 3u);
    ExpectSegment(g.lines[0], {4, 0}, {4, 9}, "x1 = 4 from the axis to the top");
    ExpectSegment(g.lines[1], {0, 6}, {6, 6}, "x2 = 6 from the axis to the right edge");
    ExpectSegment(g.lines[2], {6, 0}, {0, 9}, "between the intercepts");
    EXPECT_TRUE(g.fillRegion);
    EXPECT_TRUE(GraphPointFeasible(problem, g.fillSeed));
    EXPECT_EQ(g.optimalRow, 8);     // 20 - 18 * 6 / 9
    EXPECT_EQ(g.optimalColumn, 34); // 14 + 60 * 2 / 6
    EXPECT_DOUBLE_EQ(g.circleRadius, 0.3);
    EXPECT_EQ(g.points.size(), 6u);
}

TEST(LpGraph, WindowCoversAnOptimumBeyondThePositiveIntercepts) {
    // max x1 + x2, x1 - x2 <= 2, x2 <= 3: optimum (5, 3); the only positive x intercept is 2.
    const auto problem = MakeProblem(Max, {1, 1}, {{{1, -1}, LE, 2}, {{0, 1}, LE, 3}});
    const LpGraphGeometry g = ComputeLpGraph(problem, 5, 3);
    EXPECT_DOUBLE_EQ(g.xMaximum, 5.0);
    EXPECT_DOUBLE_EQ(g.yMaximum, 3.0);
    ASSERT_EQ(g.lines.size(), 2u);
    // The negative intercept's end is where the line leaves the window.
    ExpectSegment(g.lines[0], {2, 0}, {5, 3}, "x1 - x2 = 2");
    for (const GraphPoint& p : g.points) {
        EXPECT_GE(p.x, 0.0);
        EXPECT_LE(p.x, g.xMaximum);
        EXPECT_GE(p.y, 0.0);
        EXPECT_LE(p.y, g.yMaximum);
    }
    EXPECT_EQ(g.optimalColumn, 74);
    EXPECT_EQ(g.optimalRow, 2);
}

TEST(LpGraph, ZeroRowsNothingInfiniteAndEqualityWithinRounding) {
    // A row with both coefficients 0 is skipped; a line with one zero coefficient has one
    // intercept; 0.1 x1 + 0.2 x2 = 0.3 holds at (1, 1) although 0.1 + 0.2 != 0.3 in binary.
    const auto problem =
        MakeProblem(Max, {1, 1}, {{{0, 0}, LE, 5}, {{0.1f, 0.2f}, EQ, 0.3f}, {{1, 0}, GE, 0.5f}});
    const LpGraphGeometry g = ComputeLpGraph(problem, 1, 1);
    for (const GraphSegment& s : g.lines) {
        EXPECT_NE(s.constraint, 1);
        for (const double v : {s.from.x, s.from.y, s.to.x, s.to.y}) EXPECT_TRUE(std::isfinite(v));
    }
    EXPECT_EQ(g.lines.size(), 2u);
    EXPECT_TRUE(GraphPointFeasible(problem, {1, 1}));
    EXPECT_FALSE(GraphPointFeasible(problem, {1, 1.01}));
    EXPECT_TRUE(std::isfinite(g.xMaximum));
    EXPECT_TRUE(std::isfinite(g.yMaximum));
}

TEST(LpGraph, ARangeThatStaysZeroIsOneAndNoFeasiblePointNoFill) {
    // -x1 - x2 >= 1 has no point in the quadrant; its intercepts are negative.
    const auto problem = MakeProblem(Max, {1, 1}, {{{-1, -1}, GE, 1}, {{-1, 0}, GE, 1}});
    const LpGraphGeometry g = ComputeLpGraph(problem, 0, 0);
    EXPECT_DOUBLE_EQ(g.xMaximum, 1.0);
    EXPECT_DOUBLE_EQ(g.yMaximum, 1.0);
    EXPECT_TRUE(g.lines.empty());
    EXPECT_FALSE(g.fillRegion);
}

TEST(LpGraph, RoundsHalvesToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
}

} // namespace
} // namespace linear_programming
