// Degenerate bases: zero cells kept, ties on entering and leaving, bases that do not span,
// long runs of pivots that move nothing, and the alternate-optimum test.
#include <gtest/gtest.h>

#include "assignment.h"
#include "seeded_problems.h"
#include "solver_test_support.h"

namespace transportation {
namespace {

using testing::MakeProblem;
using testing::Occupied;
using testing::Placed;

TEST(Degeneracy, TiedMinusCellsTheFirstOnThePathLeaves) {
    // Supplies and demands 10, 10: the northwest corner gives (1,1) 10, (2,1) 0, (2,2) 10.
    // Costs (5, 1 / 1, 5): (1,2) has index 1 - 0 - 9 = -8 and enters; its path is
    // (1,2)+ (2,2)- (2,1)+ (1,1)-, both - cells hold 10, and (2,2), first on the path, leaves
    // while (1,1) stays occupied at 0.
    TransportationRun run(Balance(MakeProblem(2, 2, {5, 1, 1, 5}, {10, 10}, {10, 10})),
                          StartingMethod::NorthwestCorner);
    run.beginIteration();
    EXPECT_EQ(run.index(0, 1), -8.0);
    ASSERT_EQ(run.computerChoice(), (Cell{0, 1}));
    const PivotOutcome out = run.pivot({0, 1});
    EXPECT_EQ(out.leaving, (Cell{1, 1}));
    EXPECT_EQ(out.theta, 10.0);
    EXPECT_EQ(out.pathLength, 4);
    EXPECT_EQ(Occupied(run.allocation()), (std::vector<Placed>{{1, 1, 0}, {1, 2, 10}, {2, 1, 10}}));
    run.beginIteration();
    EXPECT_TRUE(run.optimal());
    EXPECT_EQ(run.total(), 20.0);
    EXPECT_EQ(run.iteration(), 2);
}

TEST(Degeneracy, TiedMostNegativeIndicesTheFirstRowByRowEnters) {
    // All amounts 10: the northwest corner occupies (1,1) (2,1)0 (2,2) (3,2)0 (3,3), each at
    // cost 10, so u = 0 and v = 10 and an empty cell's index is its cost - 10. (1,2) and
    // (2,3) both have -3.
    TransportationRun run(
        Balance(MakeProblem(3, 3, {10, 7, 9, 10, 10, 7, 9, 10, 10}, {10, 10, 10}, {10, 10, 10})),
        StartingMethod::NorthwestCorner);
    run.beginIteration();
    EXPECT_EQ(run.index(0, 1), -3.0);
    EXPECT_EQ(run.index(1, 2), -3.0);
    EXPECT_EQ(run.index(0, 2), -1.0);
    EXPECT_EQ(run.computerChoice(), (Cell{0, 1}));
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    // Plans: (1,2)+(2,3)+(3,1) = 7 + 7 + 9 = 23 per unit of 10.
    EXPECT_EQ(run.total(), 230.0);
}

TEST(Degeneracy, ABasisThatDoesNotSpanIsJoinedByZeroCells) {
    // Four cells of a 3 x 3 problem in two pieces: {(1,1), (1,2), (2,2)} and {(3,3)}; a 0 cell
    // joins row 3 and the run goes on to the optimum (worked: 1 + 1 + 1 per unit, 30).
    const BalancedProblem p =
        Balance(MakeProblem(3, 3, {1, 4, 4, 4, 1, 4, 4, 4, 1}, {10, 10, 10}, {10, 10, 10}));
    Allocation start(3, 3);
    start(0, 0) = 10;
    start(0, 1) = 0;
    start(1, 1) = 10;
    start(2, 2) = 10;
    TransportationRun run(p, start);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    EXPECT_EQ(run.joinedCells(), 1);
    EXPECT_EQ(run.allocation().occupiedCount(), 5);
    EXPECT_EQ(run.total(), 30.0);
}

TEST(Degeneracy, AStartOfOnlyOneCellIsCompletedAndSolved) {
    const BalancedProblem p = Balance(MakeProblem(2, 3, {3, 1, 2, 2, 3, 1}, {0, 0}, {0, 0, 0}));
    Allocation start(2, 3);
    start(1, 2) = 0;
    TransportationRun run(p, start);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    EXPECT_EQ(run.allocation().occupiedCount(), 4);
    EXPECT_EQ(run.total(), 0.0);
}

TEST(Degeneracy, AssignmentsFromTheNorthwestCornerPivotMostlyOnZero) {
    // An assignment's basis has n cells of 1 and n - 1 zeros: most pivots move nothing, and
    // long runs of them are where cycling would start. Each start ends at the optimum.
    const BalancedProblem p = Balance(AsAssignment(testing::SeededAssignment(11, 30, 30, 999)));
    for (StartingMethod method :
         {StartingMethod::NorthwestCorner, StartingMethod::MinimumCost, StartingMethod::Vogel}) {
        TransportationRun run(p, method);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal) << int(method);
        EXPECT_EQ(run.total(), 1985.0) << int(method);
        if (method == StartingMethod::NorthwestCorner) {
            EXPECT_GT(run.degeneratePivots(), 0);
        }
    }
}

TEST(Degeneracy, EqualCostsEverywhereAreOptimalAtOnce) {
    TransportProblem flat(40, 40);
    for (float& c : flat.cost) c = 7.0f;
    TransportationRun run(Balance(AsAssignment(flat)), StartingMethod::NorthwestCorner);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    EXPECT_EQ(run.pivots(), 0);
    EXPECT_EQ(run.total(), 280.0);
}

TEST(AlternateOptima, ZeroIndexCountsOnlyWhenItsPivotWouldMove) {
    // Equal costs, amounts 10 and 10: (1,2) has index 0 and its path moves 10: another
    // optimum, (1,2) + (2,1).
    TransportationRun moving(Balance(MakeProblem(2, 2, {1, 1, 1, 1}, {10, 10}, {10, 10})),
                             StartingMethod::NorthwestCorner);
    moving.beginIteration();
    EXPECT_EQ(moving.index(0, 1), 0.0);
    EXPECT_TRUE(moving.wouldMove({0, 1}));
    EXPECT_TRUE(moving.alternateOptimumExists());
    // Demands 20 and 0: the basis (1,1) 10, (2,1) 10, (2,2) 0; (1,2) again has index 0,
    // but its path gives up the 0 of (2,2): nothing moves, and no other optimum exists.
    TransportationRun still(Balance(MakeProblem(2, 2, {1, 1, 1, 1}, {10, 10}, {20, 0})),
                            StartingMethod::NorthwestCorner);
    still.beginIteration();
    EXPECT_EQ(Occupied(still.allocation()),
              (std::vector<Placed>{{1, 1, 10}, {2, 1, 10}, {2, 2, 0}}));
    EXPECT_EQ(still.index(0, 1), 0.0);
    EXPECT_FALSE(still.wouldMove({0, 1}));
    EXPECT_FALSE(still.alternateOptimumExists());
}

TEST(StudentChoice, AnEmptyCellEntersWhateverItsIndex) {
    // From the optimum of the three plants a student enters (1, 2) (index 2): the total
    // rises by theta x 2 = 100 x 2; the next iteration shows (1, 2) with an index of 0.
    TransportationRun run(
        Balance(MakeProblem(3, 3, {5, 4, 3, 8, 4, 3, 9, 7, 5}, {100, 300, 300}, {300, 200, 200})),
        StartingMethod::Vogel);
    run.beginIteration();
    ASSERT_TRUE(run.optimal());
    EXPECT_EQ(run.index(0, 1), 2.0);
    const PivotOutcome out = run.pivot({0, 1});
    EXPECT_EQ(out.theta, 100.0);
    run.beginIteration();
    EXPECT_EQ(run.total(), 4100.0);
    EXPECT_FALSE(run.optimal());
}

TEST(Tolerance, FractionalCostsGiveExactZeroIndices) {
    // Costs in tenths do not add up exactly in binary; the indices of an optimum with ties
    // must still read 0, not -1e-16, or the run would pivot on rounding.
    const BalancedProblem p = Balance(MakeProblem(
        3, 3, {0.1f, 0.2f, 0.3f, 0.2f, 0.3f, 0.4f, 0.3f, 0.4f, 0.5f}, {1, 1, 1}, {1, 1, 1}));
    for (StartingMethod method :
         {StartingMethod::NorthwestCorner, StartingMethod::MinimumCost, StartingMethod::Vogel}) {
        TransportationRun run(p, method);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
        EXPECT_LE(run.pivots(), 4);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(run.index(i, j), 0.0) << i << "," << j;
    }
}

} // namespace
} // namespace transportation
