// The assignment model and its bottleneck: the three-job example worked by hand, unequal
// numbers of jobs and machines, and the costs the forbidding must not be fooled by.
#include <gtest/gtest.h>

#include "assignment.h"
#include "solver_test_support.h"

namespace transportation {
namespace {

using testing::MakeProblem;
using testing::Placed;
using testing::Positive;

TransportProblem ThreeJobs(float scale = 1.0f) {
    TransportProblem p(3, 3);
    const float costs[] = {2, 9, 3, 5, 6, 4, 7, 8, 6};
    for (int k = 0; k < 9; ++k) p.cost[k] = costs[k] * scale;
    return p;
}

TEST(Assignment, ThreeJobsByVogelAndModi) {
    const BalancedProblem p = Balance(AsAssignment(ThreeJobs()));
    ASSERT_EQ(p.dummy, DummyLine::None);
    TransportationRun run(p, StartingMethod::NoSteps);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    EXPECT_EQ(run.total(), 14.0);
    EXPECT_EQ(Positive(run.allocation()), (std::vector<Placed>{{1, 1, 1}, {2, 3, 1}, {3, 2, 1}}));
    EXPECT_EQ(LargestUsedCost(p, run.allocation()), 8.0f);
    // The diagonal costs 14 as well: an empty cell of index 0 that would move.
    EXPECT_TRUE(run.alternateOptimumExists());
}

TEST(Assignment, BottleneckOfThreeJobsIsSixOnTheDiagonal) {
    for (float scale : {1.0f, 1e6f, 0.1f}) {
        SCOPED_TRACE(scale);
        const BalancedProblem p = Balance(AsAssignment(ThreeJobs(scale)));
        TransportationRun run(p, StartingMethod::NoSteps);
        ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
        const BottleneckResult b = SolveBottleneck(p, run.allocation(), StartingMethod::NoSteps);
        ASSERT_EQ(b.status, RunStatus::Optimal);
        // Forbidding 9 and 8 leaves the diagonal (2, 6, 6); forbidding 6 and more leaves job 3
        // nothing, so the diagonal stays.
        EXPECT_EQ(b.passes, 1);
        EXPECT_EQ(b.forbidAttempts, 2);
        EXPECT_EQ(b.bottleneck, 6.0f * scale);
        EXPECT_EQ(Positive(b.assignment), (std::vector<Placed>{{1, 1, 1}, {2, 2, 1}, {3, 3, 1}}));
        // The costs the passes worked on are not the problem's.
        EXPECT_EQ(p.c(0, 1), 9.0f * scale);
    }
}

TEST(Assignment, UnitAmountsWhateverTheTableHolds) {
    TransportProblem problem = ThreeJobs();
    problem.supply = {5, 0, 7};
    problem.demand = {2, 2, 2};
    const TransportProblem unit = AsAssignment(problem);
    EXPECT_EQ(unit.supply, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(unit.demand, (std::vector<float>{1, 1, 1}));
}

TEST(Assignment, FourJobsOnThreeMachinesGetOneDummyMachine) {
    const BalancedProblem p = Balance(AsAssignment(
        MakeProblem(4, 3, {4, 8, 6, 3, 5, 9, 7, 2, 4, 9, 9, 9}, {1, 1, 1, 1}, {1, 1, 1})));
    ASSERT_EQ(p.dummy, DummyLine::Column);
    EXPECT_EQ(p.demand.back(), 1.0);
    TransportationRun run(p, StartingMethod::NoSteps);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    // Job 4 costs 9 everywhere and goes to the dummy; of the plans for jobs 1 to 3,
    // (1,3) 6 + (2,1) 3 + (3,2) 2 = 11 is the least (the diagonal costs 13).
    EXPECT_EQ(run.total(), 11.0);
    EXPECT_EQ(run.allocation()(3, 3), 1.0);
}

TEST(Assignment, TwoJobsOnFiveMachinesGetOneDummyJobOfThree) {
    const BalancedProblem p = Balance(
        AsAssignment(MakeProblem(2, 5, {5, 4, 3, 2, 1, 1, 2, 3, 4, 5}, {1, 1}, {1, 1, 1, 1, 1})));
    ASSERT_EQ(p.dummy, DummyLine::Row);
    EXPECT_EQ(p.supply.back(), 3.0);
    TransportationRun run(p, StartingMethod::NoSteps);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    EXPECT_EQ(run.total(), 2.0);
    double dummyTotal = 0;
    for (int j = 0; j < 5; ++j) dummyTotal += run.occupied(2, j) ? run.allocation()(2, j) : 0;
    EXPECT_EQ(dummyTotal, 3.0);
}

TEST(Bottleneck, NegativeCostsAreForbiddenToo) {
    // Minimize (-5, -1 / -2, -7): the optimum (1,1) + (2,2) = -12 has B = -5; forbidding -5
    // and more leaves job 1 nothing. B is the largest used cost, not 0.
    const BalancedProblem p = Balance(AsAssignment(MakeProblem(2, 2, {-5, -1, -2, -7}, {}, {})));
    TransportationRun run(p, StartingMethod::NoSteps);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    EXPECT_EQ(run.total(), -12.0);
    const BottleneckResult b = SolveBottleneck(p, run.allocation(), StartingMethod::NoSteps);
    EXPECT_EQ(b.status, RunStatus::Optimal);
    EXPECT_EQ(b.bottleneck, -5.0f);
    EXPECT_EQ(b.passes, 0);
}

TEST(Bottleneck, LargeCostDifferencesDoNotBeatTheForbidding) {
    // Forbidding by adding a fixed 2^20 lets cost differences above it win; the penalty
    // here exceeds twice all costs. Minimize (1, 5e6 / 4e6, 3e6 / ...): optimum (1,1)+(2,2)
    // = 3000001 with B = 3e6; the other plan (1,2)+(2,1) has B = 5e6; B stays 3e6.
    const BalancedProblem p =
        Balance(AsAssignment(MakeProblem(2, 2, {1, 5e6f, 4e6f, 3e6f}, {}, {})));
    TransportationRun run(p, StartingMethod::NoSteps);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    const BottleneckResult b = SolveBottleneck(p, run.allocation(), StartingMethod::NoSteps);
    EXPECT_EQ(b.bottleneck, 3e6f);
    EXPECT_EQ(Positive(b.assignment), (std::vector<Placed>{{1, 1, 1}, {2, 2, 1}}));
}

TEST(Bottleneck, DummyCellsAreNeverForbidden) {
    // Three jobs, two machines: one job waits on the dummy whatever B is.
    const BalancedProblem p = Balance(AsAssignment(MakeProblem(3, 2, {1, 9, 9, 2, 5, 5}, {}, {})));
    TransportationRun run(p, StartingMethod::NoSteps);
    ASSERT_EQ(SolveToOptimum(run), RunStatus::Optimal);
    EXPECT_EQ(run.total(), 3.0);
    const BottleneckResult b = SolveBottleneck(p, run.allocation(), StartingMethod::NoSteps);
    EXPECT_EQ(b.bottleneck, 2.0f);
}

TEST(Bottleneck, MatchingTestSeesTheSmallerSide) {
    const BalancedProblem wide = Balance(AsAssignment(TransportProblem(2, 4)));
    std::vector<char> allowed(wide.working.size(), 0);
    allowed[wide.at(0, 1)] = 1;
    EXPECT_FALSE(CanAssignAvoiding(wide, allowed));
    allowed[wide.at(1, 1)] = 1;
    EXPECT_FALSE(CanAssignAvoiding(wide, allowed)); // both jobs want machine 2 only
    allowed[wide.at(1, 3)] = 1;
    EXPECT_TRUE(CanAssignAvoiding(wide, allowed));
}

} // namespace
} // namespace transportation
