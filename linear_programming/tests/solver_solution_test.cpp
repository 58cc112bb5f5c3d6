// The result figures of an optimal tableau: values, objective, shadow prices, slack, the
// multiple-optima note and both rangings, against textbook and hand figures; the rangings are
// also checked by solving again at and beyond each limit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "lp_solution.h"
#include "lp_test_support.h"
#include "simplex_solver.h"

namespace linear_programming {
namespace {

using testing::MakeProblem;
constexpr auto LE = ConstraintSign::LessOrEqual;
constexpr auto EQ = ConstraintSign::Equal;
constexpr auto GE = ConstraintSign::GreaterOrEqual;
constexpr auto Max = ObjectiveSense::Maximize;
constexpr auto Min = ObjectiveSense::Minimize;

LpSolution Solved(const LpProblemTable& problem) {
    const SimplexOutcome outcome = SolveSimplex(problem, {});
    EXPECT_EQ(outcome.status, SimplexStatus::Optimal);
    return ComputeLpSolution(problem, outcome.tableau);
}

LpProblemTable Wyndor() {
    return MakeProblem(Max, {3, 5}, {{{1, 0}, LE, 4}, {{0, 2}, LE, 12}, {{3, 2}, LE, 18}});
}
LpProblemTable TwoCoverRows() {
    return MakeProblem(Min, {2, 3}, {{{1, 1}, GE, 4}, {{1, 2}, GE, 6}});
}
// max x1 + 2 x2 + 3 x3, x1 + x2 + x3 = 10, x1 - x2 >= 2, x3 <= 4: (4, 2, 4), z = 20; by hand
// dz/db = 1.5, -0.5, 1.5; b1 from 6 up, b2 from -6 to 6, b3 from 0 to 8.
LpProblemTable WithEquality() {
    return MakeProblem(Max, {1, 2, 3},
                       {{{1, 1, 1}, EQ, 10}, {{1, -1, 0}, GE, 2}, {{0, 0, 1}, LE, 4}});
}

void ExpectRange(const Range& range, double lower, double upper, const char* what) {
    if (std::isinf(lower)) {
        EXPECT_TRUE(range.lowerInfinite) << what;
    } else {
        EXPECT_FALSE(range.lowerInfinite) << what;
        EXPECT_NEAR(range.lower, lower, 1e-5) << what;
    }
    if (std::isinf(upper)) {
        EXPECT_TRUE(range.upperInfinite) << what;
    } else {
        EXPECT_FALSE(range.upperInfinite) << what;
        EXPECT_NEAR(range.upper, upper, 1e-5) << what;
    }
}

constexpr double kInf = INFINITY;

TEST(LpSolution, WyndorValuesPricesSlackAndRanges) {
    const LpSolution s = Solved(Wyndor());
    EXPECT_FLOAT_EQ(s.objective, 36.0f);
    EXPECT_FLOAT_EQ(s.value[1], 2.0f);
    EXPECT_FLOAT_EQ(s.value[2], 6.0f);
    EXPECT_FLOAT_EQ(s.reducedCost[1], 0.0f);
    EXPECT_FLOAT_EQ(s.reducedCost[2], 0.0f);
    const float prices[] = {0.0f, 1.5f, 1.0f};
    const float slack[] = {2.0f, 0.0f, 0.0f};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(s.shadowPrice[static_cast<std::size_t>(i)], prices[i - 1], 1e-6) << i;
        EXPECT_NEAR(s.slackOrSurplus[static_cast<std::size_t>(i)], slack[i - 1], 1e-6) << i;
    }
    EXPECT_NEAR(s.activity[1], 2.0, 1e-6);
    EXPECT_NEAR(s.activity[2], 12.0, 1e-6);
    EXPECT_NEAR(s.activity[3], 18.0, 1e-6);
    ExpectRange(s.costRange[1], 0.0, 7.5, "c1");
    ExpectRange(s.costRange[2], 2.0, kInf, "c2");
    ExpectRange(s.rhsRange[1], 2.0, kInf, "b1");
    ExpectRange(s.rhsRange[2], 6.0, 18.0, "b2");
    ExpectRange(s.rhsRange[3], 12.0, 24.0, "b3");
    EXPECT_FALSE(s.multipleOptima);
}

TEST(LpSolution, MinimisationKeepsTheSignOfTheNegatedObjective) {
    const LpSolution s = Solved(TwoCoverRows());
    EXPECT_FLOAT_EQ(s.objective, 10.0f);
    EXPECT_FLOAT_EQ(s.value[1], 2.0f);
    EXPECT_FLOAT_EQ(s.value[2], 2.0f);
    EXPECT_NEAR(s.shadowPrice[1], -1.0, 1e-6);
    EXPECT_NEAR(s.shadowPrice[2], -1.0, 1e-6);
    EXPECT_NEAR(s.slackOrSurplus[1], 0.0, 1e-6);
    ExpectRange(s.costRange[1], 1.5, 3.0, "c1");
    ExpectRange(s.costRange[2], 2.0, 4.0, "c2");
    ExpectRange(s.rhsRange[1], 3.0, 6.0, "b1");
    ExpectRange(s.rhsRange[2], 4.0, 8.0, "b2");
}

TEST(LpSolution, EqualityRowPricedThroughItsArtificial) {
    const LpSolution s = Solved(WithEquality());
    EXPECT_FLOAT_EQ(s.objective, 20.0f);
    EXPECT_NEAR(s.value[1], 4.0, 1e-6);
    EXPECT_NEAR(s.value[2], 2.0, 1e-6);
    EXPECT_NEAR(s.value[3], 4.0, 1e-6);
    EXPECT_NEAR(s.shadowPrice[1], 1.5, 1e-6);
    EXPECT_NEAR(s.shadowPrice[2], -0.5, 1e-6);
    EXPECT_NEAR(s.shadowPrice[3], 1.5, 1e-6);
    EXPECT_FLOAT_EQ(s.slackOrSurplus[1], 0.0f); // its own column, the artificial, is at 0
    ExpectRange(s.rhsRange[1], 6.0, kInf, "b1");
    ExpectRange(s.rhsRange[2], -6.0, 6.0, "b2");
    ExpectRange(s.rhsRange[3], 0.0, 8.0, "b3");
}

TEST(LpSolution, NonBasicVariableRangesByTheSense) {
    // max 1 x1 + 4 x2 + 1 x3, x1 + x2 + x3 <= 5: x2 = 5, reduced costs 3 and 3.
    const LpSolution mx =
        Solved(MakeProblem(Max, {1, 4, 1}, {{{1, 1, 1}, LE, 5}, {{1, 0, 0}, LE, 9}}));
    EXPECT_FLOAT_EQ(mx.objective, 20.0f);
    EXPECT_NEAR(mx.reducedCost[1], 3.0, 1e-6);
    ExpectRange(mx.costRange[1], -kInf, 4.0, "max c1");
    ExpectRange(mx.costRange[2], 1.0, kInf, "max c2");
    // A non-binding row: its slack, b - slack below, no limit above.
    EXPECT_NEAR(mx.slackOrSurplus[2], 9.0, 1e-6);
    ExpectRange(mx.rhsRange[2], 0.0, kInf, "max b2");

    // min 3 x1 + 1 x2, x1 + x2 >= 2: x2 = 2, x1 reduced cost 2: c1 from 1 up.
    const LpSolution mn = Solved(MakeProblem(Min, {3, 1}, {{{1, 1}, GE, 2}, {{1, 0}, LE, 7}}));
    EXPECT_FLOAT_EQ(mn.objective, 2.0f);
    EXPECT_NEAR(mn.reducedCost[1], 2.0, 1e-6);
    ExpectRange(mn.costRange[1], 1.0, kInf, "min c1");
    ExpectRange(mn.costRange[2], 0.0, 3.0, "min c2");
}

TEST(LpSolution, NegativeOptimumOfAMaximisationKeepsItsSign) {
    // max -x1 - x2 with x1 + x2 >= 3: -3.
    const LpSolution s = Solved(MakeProblem(Max, {-1, -1}, {{{1, 1}, GE, 3}, {{1, 0}, LE, 5}}));
    EXPECT_FLOAT_EQ(s.objective, -3.0f);
}

TEST(LpSolution, MultipleOptimaOnlyWhenTheAlternativeMovesTheSolution) {
    // max 2 x1 + 4 x2, x1 + 2 x2 <= 5, x1 + x2 <= 4: the edge from (0, 2.5) to (3, 1).
    const LpSolution edge = Solved(MakeProblem(Max, {2, 4}, {{{1, 2}, LE, 5}, {{1, 1}, LE, 4}}));
    EXPECT_FLOAT_EQ(edge.objective, 10.0f);
    EXPECT_TRUE(edge.multipleOptima);
    EXPECT_EQ(edge.alternativeColumn, 1);
    // The zero reduced cost gets the ordinary non-basic range: up to 2 + 0.
    ExpectRange(edge.costRange[1], -kInf, 2.0, "c1");

    // max x1, x1 <= 1, x1 + x2 <= 1: x2 has T(0, j) = 0, but its pivot is degenerate and the
    // optimum (1, 0) is the only one.
    const LpSolution single = Solved(MakeProblem(Max, {1, 0}, {{{1, 0}, LE, 1}, {{1, 1}, LE, 1}}));
    EXPECT_FLOAT_EQ(single.objective, 1.0f);
    EXPECT_FALSE(single.multipleOptima);

    // A variable on no row with cost 0 can grow for ever at the same objective.
    const LpSolution ray = Solved(MakeProblem(Max, {1, 0}, {{{1, 0}, LE, 1}, {{2, 0}, LE, 3}}));
    EXPECT_TRUE(ray.multipleOptima);
    EXPECT_EQ(ray.alternativeColumn, 2);
}

TEST(LpSolution, ZeroRatioLimitsOnlyTheSideItsSignSelects) {
    // max 2 x1 + 4 x2, x1 + 2 x2 <= 5, x1 + x2 <= 4: x2 = 2.5 is basic with x1 non-basic at a
    // zero reduced cost. In x2's row the x1 column gives the ratio 0 with a < 0: c2 may not
    // fall (then (3, 1) is better), but it may rise without limit. Setting both limits to 0
    // would claim that any rise of c2 changes the solution.
    const LpSolution s = Solved(MakeProblem(Max, {2, 4}, {{{1, 2}, LE, 5}, {{1, 1}, LE, 4}}));
    ASSERT_NEAR(s.value[2], 2.5, 1e-6);
    ExpectRange(s.costRange[2], 4.0, kInf, "c2");
    EXPECT_EQ(s.costRange[2].decrease, 0.0f);
}

TEST(LpSolution, OnlyTheNoLimitSentinelIsInfinite) {
    // max x1, x1 - x2 <= 0, x2 <= 3000000: b1 may fall to -3000000 (x1 reaches 0), a finite
    // limit however large.
    const LpSolution s =
        Solved(MakeProblem(Max, {1, 0}, {{{1, -1}, LE, 0}, {{0, 1}, LE, 3000000}}));
    EXPECT_FLOAT_EQ(s.objective, 3000000.0f);
    EXPECT_FALSE(s.rhsRange[1].lowerInfinite);
    EXPECT_FLOAT_EQ(s.rhsRange[1].lower, -3000000.0f);
    EXPECT_TRUE(s.rhsRange[1].upperInfinite);
}

TEST(LpSolution, FiguresWithinTheToleranceOfZeroAreZero) {
    EXPECT_EQ(ShownValue(3e-6), 0.0f);
    EXPECT_EQ(ShownValue(-3e-6), 0.0f);
    EXPECT_FALSE(std::signbit(ShownValue(-3e-6)));
    EXPECT_EQ(ShownValue(2e-5), 2e-5f);
    EXPECT_EQ(ShownValue(-7.25), -7.25f);
}

TEST(LpSolution, SolvingAgainShowsZeroForColumnsNoLongerBasic) {
    auto problem = Wyndor();
    const LpSolution first = Solved(problem);
    EXPECT_GT(first.value[1], 0.0f);
    problem(0, 1) = 0.0f; // x1 worth nothing: only x2 stays basic
    const LpSolution second = Solved(problem);
    EXPECT_FLOAT_EQ(second.objective, 30.0f);
    EXPECT_FLOAT_EQ(second.value[2], 6.0f);
    // Whichever optimal point is found, the non-basic columns show 0.
    for (int j = 1; j < static_cast<int>(second.columnValue.size()); ++j) {
        if (second.basic[static_cast<std::size_t>(j)]) continue;
        EXPECT_EQ(second.columnValue[static_cast<std::size_t>(j)], 0.0f) << j;
    }
}

// ---- ranging against solving again ----

double Optimum(const LpProblemTable& problem, bool* feasible = nullptr) {
    const SimplexOutcome outcome = SolveSimplex(problem, {});
    if (feasible != nullptr) *feasible = outcome.status == SimplexStatus::Optimal;
    // Unbounded: better than any solution.
    if (outcome.status == SimplexStatus::Unbounded)
        return problem.sense() == ObjectiveSense::Maximize ? INFINITY : -INFINITY;
    if (outcome.status != SimplexStatus::Optimal) return NAN;
    const SimplexTableau& t = outcome.tableau;
    return problem.sense() == ObjectiveSense::Maximize ? -t(0, t.rhsColumn()) : t(0, t.rhsColumn());
}

// At a cost limit the solution found stays optimal; beyond it the optimum is better than
// the old solution can give. At a right-hand-side limit the optimum follows the shadow price;
// beyond it the price no longer holds (or the problem becomes infeasible).
void CheckRangesBySolvingAgain(const LpProblemTable& problem, const char* name) {
    const LpSolution s = Solved(problem);
    const bool maximizing = problem.sense() == ObjectiveSense::Maximize;
    const int n = problem.variables();
    auto oldValueAt = [&](const LpProblemTable& p) {
        double z = 0.0;
        for (int j = 1; j <= n; ++j)
            z += static_cast<double>(p(0, j)) * s.value[static_cast<std::size_t>(j)];
        return z;
    };
    for (int j = 1; j <= n; ++j) {
        const Range& r = s.costRange[static_cast<std::size_t>(j)];
        for (int side = 0; side < 2; ++side) {
            if (side == 0 ? r.lowerInfinite : r.upperInfinite) continue;
            const float limit = side == 0 ? r.lower : r.upper;
            const float beyond =
                limit + (side == 0 ? -1.0f : 1.0f) * 0.05f * std::fmax(1.0f, std::fabs(limit));
            auto p = problem;
            p(0, j) = limit;
            EXPECT_NEAR(Optimum(p), oldValueAt(p), 1e-4 * std::fmax(1.0, std::fabs(oldValueAt(p))))
                << name << " c" << j << (side == 0 ? " lower" : " upper");
            p(0, j) = beyond;
            const double better =
                maximizing ? Optimum(p) - oldValueAt(p) : oldValueAt(p) - Optimum(p);
            EXPECT_GT(better, 1e-6) << name << " c" << j << (side == 0 ? " below" : " above");
        }
    }
    for (int i = 1; i <= problem.constraints(); ++i) {
        const Range& r = s.rhsRange[static_cast<std::size_t>(i)];
        const double b = problem(i, problem.rhsColumn());
        const double slope = maximizing ? s.shadowPrice[static_cast<std::size_t>(i)]
                                        : -s.shadowPrice[static_cast<std::size_t>(i)];
        for (int side = 0; side < 2; ++side) {
            if (side == 0 ? r.lowerInfinite : r.upperInfinite) continue;
            const float limit = side == 0 ? r.lower : r.upper;
            const float beyond =
                limit + (side == 0 ? -1.0f : 1.0f) * 0.05f * std::fmax(1.0f, std::fabs(limit));
            auto p = problem;
            p(i, p.rhsColumn()) = limit;
            const double predicted = s.objective + slope * (limit - b);
            EXPECT_NEAR(Optimum(p), predicted, 1e-4 * std::fmax(1.0, std::fabs(predicted)))
                << name << " b" << i << (side == 0 ? " lower" : " upper");
            p(i, p.rhsColumn()) = beyond;
            bool feasible = false;
            const double there = Optimum(p, &feasible);
            if (feasible) {
                const double off = std::fabs(there - (s.objective + slope * (beyond - b)));
                EXPECT_GT(off, 1e-6) << name << " b" << i << (side == 0 ? " below" : " above");
            }
        }
    }
}

TEST(LpRanging, LimitsHoldWhenSolvedAgain) {
    CheckRangesBySolvingAgain(Wyndor(), "wyndor");
    CheckRangesBySolvingAgain(TwoCoverRows(), "two cover rows");
    CheckRangesBySolvingAgain(WithEquality(), "with equality");
    CheckRangesBySolvingAgain(testing::DenseProblem(testing::DenseFamily::MixedSigns, 8, 6, 11),
                              "dense A 8x6");
    CheckRangesBySolvingAgain(testing::DenseProblem(testing::DenseFamily::AllAtLeast, 8, 6, 12),
                              "dense B 8x6");
}

} // namespace
} // namespace linear_programming
