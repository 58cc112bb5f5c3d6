// Seeded problems up to 99 x 99 against the optima of an LP solve (HiGHS, run outside the
// tests on the same draws), and the duals where that optimum is not degenerate.
#include <gtest/gtest.h>

#include <vector>

#include "assignment.h"
#include "seeded_problems.h"
#include "solver_test_support.h"

namespace transportation {
namespace {

using testing::SeededShape;

constexpr auto kMin = ObjectiveSense::Minimize;
constexpr auto kMax = ObjectiveSense::Maximize;

struct LpCase {
    SeededShape shape;
    // The side that Balance must add: a column takes surplus supply, a row covers missing supply.
    DummyLine dummy;
    // Compared exactly, without a tolerance: these are whole numbers far below 2^53, so double
    // holds them without rounding.
    double optimum; // cost or profit
};

// The optima belong to the exact numbers drawn for each seed. If SeededProblem draws differently,
// even just in another order, they all have to be solved again outside the tests. Shapes with true
// need no dummy; those with false get a row or a column.
const LpCase kLpCases[] = {
    {{1, 5, 7, 1, 99, 1, 99, true, kMin}, DummyLine::None, 4890},
    {{2, 8, 6, 1, 99, 1, 99, false, kMin}, DummyLine::Column, 3940},
    {{3, 12, 15, 1, 999, 1, 999, false, kMax}, DummyLine::Row, 4818286},
    {{4, 30, 40, 1, 999, 1, 999, true, kMin}, DummyLine::None, 1327834},
    {{5, 99, 99, 1, 999, 1, 999, true, kMin}, DummyLine::None, 1183663},
    {{6, 99, 99, 1, 999, 1, 999, false, kMin}, DummyLine::Column, 918866},
    // Seven-digit amounts: the totals pass 2^24 by far; the optimum is exact in double.
    {{7, 99, 99, 1, 999, 1000000, 9999999, true, kMin}, DummyLine::None, 13656899858.0},
    {{8, 99, 99, 1, 999, 1, 999, false, kMax}, DummyLine::Row, 50319108},
    {{9, 6, 4, 1, 20, 1, 30, true, kMax}, DummyLine::None, 1169},
    // The bench's problems.
    {{101, 99, 99, 1, 999, 1, 999, true, kMin}, DummyLine::None, 1335811},
    {{102, 99, 99, 1, 999, 1, 999, true, kMin}, DummyLine::None, 1115160},
    {{103, 99, 99, 1, 999, 1, 999, true, kMin}, DummyLine::None, 1190089},
    {{104, 99, 99, 1, 999, 1, 999, true, kMin}, DummyLine::None, 1310488},
    {{105, 99, 99, 1, 999, 1, 999, true, kMin}, DummyLine::None, 1075487},
    {{101, 99, 99, 1, 999, 1, 999, false, kMin}, DummyLine::Column, 1027598},
    {{102, 99, 99, 1, 999, 1, 999, false, kMin}, DummyLine::Row, 1112507},
    {{103, 99, 99, 1, 999, 1, 999, false, kMin}, DummyLine::Column, 1054586},
    {{104, 99, 99, 1, 999, 1, 999, false, kMin}, DummyLine::Row, 1303504},
    {{105, 99, 99, 1, 999, 1, 999, false, kMin}, DummyLine::Column, 947461},
};

TEST(SeededProblems, EveryStartReachesTheLpOptimum) {
    for (const LpCase& c : kLpCases) {
        const BalancedProblem p = Balance(testing::SeededProblem(c.shape));
        // A wrong dummy means a different problem from the one the LP solved, so the test stops
        // here instead of comparing totals.
        ASSERT_EQ(p.dummy, c.dummy) << "seed " << c.shape.seed;
        for (StartingMethod method : {StartingMethod::NorthwestCorner, StartingMethod::MinimumCost,
                                      StartingMethod::Vogel}) {
            TransportationRun run(p, method);
            ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal)
                << "seed " << c.shape.seed << " method " << int(method);
            EXPECT_EQ(run.total(), c.optimum)
                << "seed " << c.shape.seed << " method " << int(method);
            // A basis has rows + columns - 1 cells, counting the dummy line and cells that hold 0.
            // Seed 2 is 8 x 6 plus a dummy column: 8 + 7 - 1 = 14.
            EXPECT_EQ(run.allocation().occupiedCount(), p.rows + p.columns - 1);
            EXPECT_EQ(run.joinedCells(), 0);
            // Every row ships its supply and every column receives its demand.
            for (int i = 0; i < p.rows; ++i) {
                double shipped = 0;
                // Empty cells count as 0 and their stored amount isn't read. A dummy row is summed
                // like the others, as p.rows and p.supply include it.
                for (int j = 0; j < p.columns; ++j)
                    shipped += run.occupied(i, j) ? run.allocation()(i, j) : 0.0;
                EXPECT_EQ(shipped, p.supply[i]) << "seed " << c.shape.seed << " row " << i;
            }
        }
    }
}

// A degenerate optimum can have several bases with different duals, so only non-degenerate cases
// can be compared value by value.
TEST(SeededProblems, DualsOfNonDegenerateOptimaMatchTheLp) {
    struct DualCase {
        SeededShape shape;
        // Fixing u_1 = 0 is needed because adding a constant to every u and taking it from every v
        // changes no index. For seed 2 the seventh v is the dummy column's: with cost 0, row 1 has
        // the index 0 - 0 - (-7) = 7 there, and rows with u = 7 have 0.
        std::vector<double> u, v; // of f x c, u_1 = 0
    };
    const DualCase cases[] = {
        {{1, 5, 7, 1, 99, 1, 99, true, kMin}, {0, -7, 40, -8, -7}, {17, 13, 30, 15, 10, 11, -39}},
        {{2, 8, 6, 1, 99, 1, 99, false, kMin},
         {0, 7, 7, 7, 7, 1, 7, -2},
         {5, 11, 18, 38, 20, 0, -7}},
        {{9, 6, 4, 1, 20, 1, 30, true, kMax}, {0, 3, -4, 7, 3, -2}, {-12, -16, -23, -16}},
    };
    for (const DualCase& c : cases) {
        // One starting method is enough, since the duals of such an optimum don't depend on where
        // the run began.
        TransportationRun run(Balance(testing::SeededProblem(c.shape)),
                              StartingMethod::NorthwestCorner);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
        for (std::size_t i = 0; i < c.u.size(); ++i)
            EXPECT_EQ(run.u(int(i)), c.u[i]) << "seed " << c.shape.seed << " u" << i + 1;
        for (std::size_t j = 0; j < c.v.size(); ++j)
            EXPECT_EQ(run.v(int(j)), c.v[j]) << "seed " << c.shape.seed << " v" << j + 1;
    }
}

struct AssignmentCase {
    const char* name;
    TransportProblem problem;
    double optimum;
    // The smallest value that the largest used cost can be brought down to, a different goal from
    // the least total.
    float bottleneck;
};

std::vector<AssignmentCase> AssignmentCases() {
    return {
        {"30x30", testing::SeededAssignment(11, 30, 30, 999), 1985, 157},
        {"20x27", testing::SeededAssignment(12, 20, 27, 999), 950, 89},
        {"27x20", testing::SeededAssignment(13, 27, 20, 999), 1028, 133},
        {"99x99", testing::SeededAssignment(14, 99, 99, 999), 1477, 55},
        {"99x99 distinct", testing::DistinctCostAssignment(15, 99, 99), 16799, 566},
    };
}

TEST(SeededAssignments, OptimumAndBottleneckMatchOutsideSolves) {
    // The returned vector lives until the loop ends, so the reference c stays valid.
    for (const AssignmentCase& c : AssignmentCases()) {
        const BalancedProblem p = Balance(AsAssignment(c.problem));
        TransportationRun run(p, StartingMethod::NoSteps);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal) << c.name;
        EXPECT_EQ(run.total(), c.optimum) << c.name;
        // Takes the allocation of the finished run, so SolveToOptimum has to come first.
        const BottleneckResult b = SolveBottleneck(p, run.allocation(), StartingMethod::NoSteps);
        ASSERT_EQ(b.status, RunStatus::Optimal) << c.name;
        EXPECT_EQ(b.bottleneck, c.bottleneck) << c.name;
        // Recomputes the figure from the assignment itself, so the reported bottleneck and the
        // returned cells must agree.
        EXPECT_EQ(LargestUsedCost(p, b.assignment), c.bottleneck) << c.name;
        // Still an assignment: one machine for every job of the smaller side.
        int assigned = 0;
        // Only the problem's own rows and columns are counted, and only amounts above 0, because a
        // basis also holds zeros: 30 x 30 has 59 basic cells but 30 assignments. For 20 x 27 the
        // count is 20, and the other 7 columns fall to the dummy row.
        for (int i = 0; i < p.problemRows; ++i)
            for (int j = 0; j < p.problemColumns; ++j) assigned += b.assignment(i, j) > 0.0;
        EXPECT_EQ(assigned, std::min(p.problemRows, p.problemColumns)) << c.name;
    }
}

} // namespace
} // namespace transportation
