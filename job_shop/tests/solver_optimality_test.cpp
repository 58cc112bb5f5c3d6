// Each rule against what it is known to optimise, on problems of up to 8 jobs whose optimum
// was found by trying every sequence (python3 itertools.permutations, run outside the tests;
// current day 0): SPT the least total flow, EDD the least maximum tardiness, Moore the
// fewest late jobs, Johnson the least makespan.
#include <gtest/gtest.h>

#include <algorithm>

#include "job_shop_run.h"
#include "job_shop_test_support.h"

namespace job_shop {
namespace {

// The case joins two unrelated problems with the same number of jobs: times and dueDates go to the
// one-machine rules, times1 and times2 to Johnson's rule. The four optima after them belong to
// total flow, maximum tardiness, late jobs and makespan in that order.
struct BruteForceCase {
    std::vector<float> times;
    std::vector<float> dueDates;
    std::vector<float> times1;
    std::vector<float> times2;
    float leastTotalFlow;
    float leastMaxTardiness;
    int fewestLate;
    float leastMakespan;
};

// Second case by hand: times 7 2 in the order 2, 1 give flows 2 and 9, total 11; against due dates
// 1 and 6 they are 1 and 3 late, so the maximum is 3 and both jobs are late.
const BruteForceCase kCases[] = {
    {{2}, {1}, {0}, {9}, 2, 1, 1, 9},
    {{7, 2}, {6, 1}, {5, 1}, {3, 4}, 11, 3, 2, 9},
    {{0, 5, 9}, {3, 9, 7}, {0, 9, 0}, {9, 4, 4}, 19, 5, 1, 17},
    {{6, 3, 2, 1}, {1, 6, 6, 5}, {2, 6, 4, 8}, {2, 4, 4, 2}, 22, 6, 1, 22},
    {{6, 0, 5, 8, 0}, {7, 5, 9, 5, 9}, {6, 6, 2, 4, 9}, {5, 6, 9, 0, 4}, 35, 10, 2, 27},
    {{9, 9, 8, 8, 8, 6},
     {28, 6, 6, 29, 23, 7},
     {6, 6, 0, 3, 8, 3},
     {6, 0, 1, 7, 3, 2},
     159,
     19,
     3,
     26},
    {{0, 8, 6, 5, 2, 5, 5},
     {21, 7, 15, 2, 3, 18, 5},
     {3, 1, 0, 3, 6, 1, 2},
     {9, 7, 0, 1, 7, 8, 2},
     92,
     13,
     3,
     35},
    {{9, 4, 7, 7, 1, 5, 1},
     {20, 9, 4, 1, 6, 17, 12},
     {1, 5, 1, 2, 9, 6, 4},
     {2, 0, 1, 3, 5, 1, 3},
     97,
     14,
     2,
     28},
    {{8, 4, 7, 1, 2, 0, 4, 1},
     {16, 7, 13, 12, 4, 17, 6, 2},
     {3, 6, 9, 0, 3, 3, 7, 6},
     {0, 6, 7, 4, 3, 3, 1, 4},
     73,
     11,
     2,
     37},
    {{1, 9, 2, 2, 5, 0, 0, 7},
     {6, 9, 2, 16, 1, 9, 1, 7},
     {7, 3, 7, 8, 6, 2, 5, 5},
     {4, 0, 6, 9, 1, 2, 9, 8},
     62,
     15,
     3,
     44},
    {{5, 4, 8, 4, 3, 4, 4, 8},
     {6, 12, 27, 26, 17, 16, 23, 16},
     {2, 8, 3, 7, 6, 5, 1, 6},
     {8, 3, 2, 1, 0, 6, 5, 3},
     151,
     13,
     2,
     38},
};

// Sorting a copy and comparing it with 1..n catches a missing job, a repeated one, a number out of
// range and a wrong length in one step.
bool isPermutation(const Sequence& sequence, std::size_t n) {
    Sequence sorted = sequence;
    std::sort(sorted.begin(), sorted.end());
    return sorted == RowOrder(static_cast<i16>(n));
}

TEST(Optimality, EachRuleReachesTheBruteForceOptimum) {
    int caseNumber = 0;
    for (const BruteForceCase& c : kCases) {
        SCOPED_TRACE(++caseNumber);
        const auto n = static_cast<i16>(c.times.size());
        // With day 0 the tardiness is the flow time less the due date, which is how the optima
        // were worked out.
        const testing::OneMachineJobs jobs{c.times, c.dueDates, {}, 0};

        // Every rule gets a table of its own, because RunJobShop writes its results into the table
        // it is given.
        JobTable spt = testing::OneMachineTable(jobs);
        const JobShopRun byTime = RunJobShop(spt, n, 1, Method::ShortestTime);
        // This has to hold before the figures are compared: a sequence that lost a job could show
        // a total flow below the true optimum.
        ASSERT_TRUE(isPermutation(byTime.sequence, c.times.size()));
        EXPECT_EQ(byTime.measures.totalFlow, c.leastTotalFlow);

        JobTable edd = testing::OneMachineTable(jobs);
        const JobShopRun byDueDate = RunJobShop(edd, n, 1, Method::DueDate);
        ASSERT_TRUE(isPermutation(byDueDate.sequence, c.times.size()));
        EXPECT_EQ(*std::max_element(byDueDate.measures.tardiness.begin(),
                                    byDueDate.measures.tardiness.end()),
                  c.leastMaxTardiness);

        JobTable moore = testing::OneMachineTable(jobs);
        const JobShopRun byMoore = RunJobShop(moore, n, 1, Method::Moore);
        ASSERT_TRUE(isPermutation(byMoore.sequence, c.times.size()));
        // Strictly above 0: a job that finishes exactly on its due date is on time.
        const auto late =
            std::count_if(byMoore.measures.tardiness.begin(), byMoore.measures.tardiness.end(),
                          [](float t) { return t > 0.0f; });
        EXPECT_EQ(late, c.fewestLate);
        // The same number reached another way: onTimeCount comes from Moore's method, the count
        // above from the measured tardiness. They can be compared only because the day is 0; a
        // later day raises the tardiness but not the method's own count.
        EXPECT_EQ(n - byMoore.onTimeCount, c.fewestLate);

        JobTable johnson = testing::TwoMachineTable(c.times1, c.times2);
        const JobShopRun byJohnson = RunJobShop(johnson, n, 2, Method::Johnson);
        ASSERT_TRUE(isPermutation(byJohnson.sequence, c.times1.size()));
        EXPECT_EQ(byJohnson.makespan, c.leastMakespan);
    }
}

} // namespace
} // namespace job_shop
