// The textbook problem of three plants and three warehouses through every starting method,
// its maximization and its unbalanced variant; the small cases of the starting rules.
#include <gtest/gtest.h>

#include "solver_test_support.h"
#include "transportation_solve.h"

namespace transportation {
namespace {

using testing::MakeProblem;
using testing::Occupied;
using testing::Placed;
using testing::Positive;

// Costs (5, 4, 3 / 8, 4, 3 / 9, 7, 5), supplies 100, 300, 300, demands 300, 200, 200.
TransportProblem ThreePlants(ObjectiveSense sense = ObjectiveSense::Minimize,
                             std::initializer_list<float> demand = {300, 200, 200}) {
    return MakeProblem(3, 3, {5, 4, 3, 8, 4, 3, 9, 7, 5}, {100, 300, 300}, demand, sense);
}

TEST(StartingMethods, ThreePlantsStartsAsWorkedByHand) {
    const BalancedProblem p = Balance(ThreePlants());
    ASSERT_EQ(p.dummy, DummyLine::None);
    // Northwest corner: 100 down the first column, then 200 and the staircase to (3, 3).
    EXPECT_EQ(
        Occupied(NorthwestCorner(p)),
        (std::vector<Placed>{{1, 1, 100}, {2, 1, 200}, {2, 2, 100}, {3, 2, 100}, {3, 3, 200}}));
    // Minimum cost: (1, 3) and (2, 3) at 3, (2, 2) at 4 ties supply and demand (200 each),
    // two rows and two columns open, so the column goes and row 2 takes a 0 at (2, 1).
    EXPECT_EQ(Occupied(MinimumCost(p)),
              (std::vector<Placed>{{1, 3, 100}, {2, 1, 0}, {2, 2, 200}, {2, 3, 100}, {3, 1, 300}}));
    // Vogel: the optimum straight away.
    EXPECT_EQ(
        Occupied(Vogel(p)),
        (std::vector<Placed>{{1, 1, 100}, {2, 2, 200}, {2, 3, 100}, {3, 1, 200}, {3, 3, 100}}));
}

struct MethodCase {
    StartingMethod method;
    double startTotal;
    int pivots;
};

TEST(ModiIterations, EveryStartEndsAtTheOptimumOf3900) {
    const std::vector<Placed> optimum = {
        {1, 1, 100}, {2, 2, 200}, {2, 3, 100}, {3, 1, 200}, {3, 3, 100}};
    for (const MethodCase c : {MethodCase{StartingMethod::NorthwestCorner, 4200, 2},
                               MethodCase{StartingMethod::MinimumCost, 4100, 2},
                               MethodCase{StartingMethod::Vogel, 3900, 0},
                               MethodCase{StartingMethod::NoSteps, 3900, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.method));
        TransportationRun run(Balance(ThreePlants()), c.method);
        double firstTotal = -1;
        const RunStatus status = SolveToOptimum(run, [&](const TransportationRun& r) {
            if (r.iteration() == 1) firstTotal = r.total();
            return true;
        });
        ASSERT_EQ(status, RunStatus::Optimal);
        EXPECT_EQ(firstTotal, c.startTotal);
        EXPECT_EQ(run.pivots(), c.pivots);
        EXPECT_EQ(run.iteration(), c.pivots + 1);
        EXPECT_EQ(run.total(), 3900.0);
        EXPECT_EQ(Positive(run.allocation()), optimum);
    }
}

TEST(ModiIterations, DualsAndIndicesOfTheOptimum) {
    TransportationRun run(Balance(ThreePlants()), StartingMethod::Vogel);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    // Basis (1,1) (2,2) (2,3) (3,1) (3,3) with u1 = 0: v1 = 5, u3 = 4, v3 = 1, u2 = 2, v2 = 2.
    EXPECT_EQ(run.u(0), 0.0);
    EXPECT_EQ(run.u(1), 2.0);
    EXPECT_EQ(run.u(2), 4.0);
    EXPECT_EQ(run.v(0), 5.0);
    EXPECT_EQ(run.v(1), 2.0);
    EXPECT_EQ(run.v(2), 1.0);
    // Empty cells: (1,2) 4-0-2 = 2, (1,3) 3-0-1 = 2, (2,1) 8-2-5 = 1, (3,2) 7-4-2 = 1.
    EXPECT_EQ(run.index(0, 1), 2.0);
    EXPECT_EQ(run.index(0, 2), 2.0);
    EXPECT_EQ(run.index(1, 0), 1.0);
    EXPECT_EQ(run.index(2, 1), 1.0);
    EXPECT_FALSE(run.alternateOptimumExists());
}

TEST(ModiIterations, MaximizationOfTheSameNumbersEarns4600) {
    for (StartingMethod method :
         {StartingMethod::NorthwestCorner, StartingMethod::MinimumCost, StartingMethod::Vogel}) {
        TransportationRun run(Balance(ThreePlants(ObjectiveSense::Maximize)), method);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
        EXPECT_EQ(run.total(), 4600.0) << static_cast<int>(method);
        EXPECT_EQ(run.senseTotal(), -4600.0);
    }
}

TEST(ModiIterations, LessDemandAddsADummyColumnAndCosts3400) {
    const BalancedProblem p = Balance(ThreePlants(ObjectiveSense::Minimize, {300, 200, 100}));
    ASSERT_EQ(p.dummy, DummyLine::Column);
    ASSERT_EQ(p.columns, 4);
    EXPECT_EQ(p.demand[3], 100.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.c(i, 3), 0.0f);
    for (StartingMethod method :
         {StartingMethod::NorthwestCorner, StartingMethod::MinimumCost, StartingMethod::Vogel}) {
        TransportationRun run(p, method);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
        EXPECT_EQ(run.total(), 3400.0) << static_cast<int>(method);
    }
}

TEST(Balancing, TwoSourcesThreeDestinations) {
    // Balanced: no dummy; the northwest corner gives four cells.
    const BalancedProblem balanced =
        Balance(MakeProblem(2, 3, {1, 2, 3, 4, 5, 6}, {20, 30}, {10, 25, 15}));
    EXPECT_EQ(balanced.dummy, DummyLine::None);
    EXPECT_EQ(Occupied(NorthwestCorner(balanced)),
              (std::vector<Placed>{{1, 1, 10}, {1, 2, 10}, {2, 2, 15}, {2, 3, 15}}));
    // Demands 10, 25: a dummy column of 15.
    const BalancedProblem more = Balance(MakeProblem(2, 2, {1, 2, 3, 4}, {20, 30}, {10, 25}));
    EXPECT_EQ(more.dummy, DummyLine::Column);
    EXPECT_EQ(more.demand, (std::vector<double>{10, 25, 15}));
    // More demand than supply: a dummy row.
    const BalancedProblem less = Balance(MakeProblem(2, 2, {1, 2, 3, 4}, {5, 5}, {10, 25}));
    EXPECT_EQ(less.dummy, DummyLine::Row);
    EXPECT_EQ(less.supply, (std::vector<double>{5, 5, 25}));
    EXPECT_TRUE(less.isDummyCell(2, 0));
    EXPECT_FALSE(less.isDummyCell(1, 1));
}

TEST(Balancing, SevenDigitAmountsOn99RowsBalanceExactly) {
    // 99 supplies of 9999999 (sum 989999901, past 2^24 many times over) against 98 demands
    // of 9999999 and one of 9999999 as well: equal totals, no dummy. Single-precision sums
    // lose the last units and would add one.
    TransportProblem p(99, 99);
    for (int k = 0; k < 99; ++k) {
        p.supply[k] = 9999999.0f;
        p.demand[k] = 9999999.0f;
    }
    p.supply[0] = 9999998.0f;
    p.demand[98] = 9999998.0f;
    const BalancedProblem b = Balance(p);
    EXPECT_EQ(b.dummy, DummyLine::None);
    EXPECT_EQ(b.totalSupply, 989999900.0);
    // One unit more supply: a dummy column of exactly 1.
    p.supply[0] = 9999999.0f;
    const BalancedProblem d = Balance(p);
    ASSERT_EQ(d.dummy, DummyLine::Column);
    EXPECT_EQ(d.demand.back(), 1.0);
}

TEST(StartingMethods, NorthwestTieLeavesAZeroBelow) {
    // Supplies 10, 20 and demands 10, 20: (1,1) exhausts both; the 0 goes to (2,1).
    const BalancedProblem p = Balance(MakeProblem(2, 2, {1, 2, 3, 4}, {10, 20}, {10, 20}));
    EXPECT_EQ(Occupied(NorthwestCorner(p)),
              (std::vector<Placed>{{1, 1, 10}, {2, 1, 0}, {2, 2, 20}}));
    // A tie in the last row moves right: supplies 10, 10, demands 20, 0 leaves (2, 2) = 0.
    const BalancedProblem last = Balance(MakeProblem(2, 2, {1, 2, 3, 4}, {10, 10}, {20, 0}));
    EXPECT_EQ(Occupied(NorthwestCorner(last)),
              (std::vector<Placed>{{1, 1, 10}, {2, 1, 10}, {2, 2, 0}}));
}

TEST(StartingMethods, EveryStartHasMPlusNMinusOneCellsOnTies) {
    // All supplies and demands equal: ties at every step.
    const BalancedProblem p =
        Balance(MakeProblem(3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {5, 5, 5}, {5, 5, 5}));
    for (StartingMethod method :
         {StartingMethod::NorthwestCorner, StartingMethod::MinimumCost, StartingMethod::Vogel}) {
        const Allocation x = StartingSolution(p, method);
        EXPECT_EQ(x.occupiedCount(), 5) << static_cast<int>(method);
        TransportationRun run(p, method);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
        EXPECT_EQ(run.joinedCells(), 0);
        EXPECT_EQ(run.total(), 15.0);
    }
}

TEST(StartingMethods, MinimumCostTieGoesToTheRowWhenFewerColumnsAreOpen) {
    // 3 rows, 2 columns; (1,1) is cheapest and ties 10 with 10: fewer columns (2) than rows
    // (3) are open, so row 1 goes and column 1 takes a 0 later.
    const BalancedProblem p =
        Balance(MakeProblem(3, 2, {1, 5, 6, 2, 7, 3}, {10, 10, 10}, {10, 20}));
    EXPECT_EQ(Occupied(MinimumCost(p)),
              (std::vector<Placed>{{1, 1, 10}, {2, 2, 10}, {3, 1, 0}, {3, 2, 10}}));
}

TEST(StartingMethods, MaximizationStartsFromTheLargestProfits) {
    const BalancedProblem p = Balance(ThreePlants(ObjectiveSense::Maximize));
    EXPECT_TRUE(p.startsOnLargestProfit);
    // The largest profit 9 at (3, 1) comes first: 300 of 300 there.
    const Allocation x = MinimumCost(p);
    EXPECT_EQ(x(2, 0), 300.0);
}

TEST(StartingMethods, NegativeProfitsAreFoundLikeCosts) {
    // Every profit negative: the starts work on f x c, so each still fills M + N - 1 cells
    // and the run ends at the optimum, the smaller loss.
    const TransportProblem problem =
        MakeProblem(2, 2, {-4, -1, -2, -3}, {5, 5}, {5, 5}, ObjectiveSense::Maximize);
    const BalancedProblem p = Balance(problem);
    EXPECT_FALSE(p.startsOnLargestProfit);
    for (StartingMethod method :
         {StartingMethod::MinimumCost, StartingMethod::Vogel, StartingMethod::NorthwestCorner}) {
        EXPECT_EQ(StartingSolution(p, method).occupiedCount(), 3) << static_cast<int>(method);
        TransportationRun run(p, method);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
        // Plans: (1,1)+(2,2) = 5(-4) + 5(-3) = -35; (1,2)+(2,1) = 5(-1) + 5(-2) = -15.
        EXPECT_EQ(run.total(), -15.0);
    }
}

TEST(RunFlags, FollowTheOptionsAndTheSize) {
    struct Case {
        StartingMethod method;
        EnteringCellChooser chooser;
        IterationPrinting printing;
        int rows, columns, rowsPerScreen;
        bool stepping, student, printed, contrary;
    };
    using S = StartingMethod;
    using E = EnteringCellChooser;
    using P = IterationPrinting;
    const Case cases[] = {
        {S::NoSteps, E::Computer, P::Off, 3, 3, 12, false, false, false, false},
        {S::NorthwestCorner, E::Computer, P::Off, 3, 3, 12, true, false, false, false},
        {S::NoSteps, E::Student, P::Off, 3, 3, 12, false, false, false, true},
        {S::Vogel, E::Student, P::Off, 3, 3, 12, true, true, false, false},
        // Eight columns or L rows: no tableau, so no student either.
        {S::Vogel, E::Student, P::Off, 3, 8, 12, false, false, false, false},
        {S::Vogel, E::Student, P::Off, 12, 3, 12, false, false, false, false},
        // Printing: up to 8 columns and L rows; the computer chooses, nothing on the screen.
        {S::MinimumCost, E::Student, P::On, 12, 8, 12, false, false, true, false},
        {S::MinimumCost, E::Computer, P::On, 13, 8, 12, false, false, false, false},
        {S::MinimumCost, E::Computer, P::On, 3, 9, 12, false, false, false, false},
    };
    for (const Case& c : cases) {
        const RunFlags f =
            ComputeRunFlags({c.method, c.chooser, c.printing}, c.rows, c.columns, c.rowsPerScreen);
        const auto trace = ::testing::Message() << "method " << int(c.method) << " chooser "
                                                << int(c.chooser) << " print " << int(c.printing)
                                                << " size " << c.rows << "x" << c.columns;
        EXPECT_EQ(f.stepping, c.stepping) << trace;
        EXPECT_EQ(f.student, c.student) << trace;
        EXPECT_EQ(f.printing, c.printed) << trace;
        EXPECT_EQ(f.contraryNote, c.contrary) << trace;
    }
}

} // namespace
} // namespace transportation
