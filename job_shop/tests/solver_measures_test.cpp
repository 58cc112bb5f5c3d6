// Finishing days and tardiness against the current day, worked by hand, and the sums of
// large problems against exact figures.
#include <gtest/gtest.h>

#include "job_shop_run.h"
#include "job_shop_test_support.h"
#include "one_machine_measures.h"

namespace job_shop {
namespace {

TEST(Measures, TardinessAgainstTheCurrentDay) {
    struct Case {
        float day;
        float due;
        double flow;
        float tardiness;
    };
    const Case cases[] = {
        {0, 5, 7, 2},     // day ignored: flow - due
        {0, 5, 5, 0},     // finishes on its due date
        {0, 0, 7, 0},     // due date 0: no due date
        {10, 11, 3, 1},   // finishes on day 12
        {10, 12, 2.5, 0}, // finishes on day 11.5, before its due date: never negative
        {10, 12, 3, 0},   // finishes on day 12, its due date
        {20, 5, 4, 18},   // the due date is long past
        {-3, 5, 7, 2},    // a negative day counts as 0
        {1, 1, 0.5, 0},   // finishes on day 0.5
        {1, 1, 1.5, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Tardiness(c.day, c.due, c.flow), c.tardiness)
            << "day " << c.day << " due " << c.due << " flow " << c.flow;
}

TEST(Measures, NoNegativeTardinessReachesTheTotals) {
    // Day 10, jobs (2.5, due 12) and (1, due 14): finishing days 11.5 and 12.5.
    JobTable table = testing::OneMachineTable({{2.5f, 1}, {12, 14}, {}, 10});
    const JobShopRun run = RunJobShop(table, 2, 1, Method::FirstComeFirstServed);
    EXPECT_EQ(table(1, one_machine::kFinish), 11.5f);
    EXPECT_EQ(table(2, one_machine::kFinish), 12.5f);
    EXPECT_EQ(run.measures.totalTardiness, 0.0);
    EXPECT_EQ(table(3, one_machine::kTardiness), 0.0f);
    EXPECT_EQ(table(4, one_machine::kTardiness), 0.0f);
    EXPECT_EQ(table(3, one_machine::kFinish), 24.0f); // total of the shown finish column
}

TEST(Measures, NegativeCurrentDayIsIgnored) {
    JobTable table = testing::OneMachineTable({{4, 3}, {5, 5}, {}, -7});
    const JobShopRun run = RunJobShop(table, 2, 1, Method::FirstComeFirstServed);
    EXPECT_EQ(run.measures.currentDay, 0.0f);
    EXPECT_EQ(table(1, one_machine::kFinish), 0.0f); // not shown, not written
    EXPECT_EQ(table(2, one_machine::kTardiness), 2.0f);
}

TEST(Measures, NinetyNineJobsSums) {
    // Times 99, 98, ..., 1 (job j takes 100 - j). SPT takes them in reverse: the k-th flow
    // is k(k+1)/2, the total 166650 = 99*100*101/6; LPT in row order: 328350 = sum of k^2.
    std::vector<float> times;
    std::vector<float> dues(99, 0.0f);
    for (int j = 1; j <= 99; ++j) times.push_back(static_cast<float>(100 - j));
    JobTable table = testing::OneMachineTable({times, dues, {}, 0});
    const JobShopRun spt = RunJobShop(table, 99, 1, Method::ShortestTime);
    ASSERT_EQ(spt.sequence.size(), 99u);
    for (int p = 0; p < 99; ++p) EXPECT_EQ(spt.sequence[static_cast<std::size_t>(p)], 99 - p);
    EXPECT_EQ(spt.measures.totalFlow, 166650.0);
    EXPECT_EQ(spt.measures.totalProcessing, 4950.0);
    EXPECT_FLOAT_EQ(spt.measures.averageJobsInSystem, 33.666667f);
    EXPECT_EQ(table(100, one_machine::kFlow), 166650.0f);
    EXPECT_EQ(table(101, one_machine::kFlow), 166650.0f / 99.0f);
    EXPECT_EQ(table(99, one_machine::kPosition), 1.0f);

    const JobShopRun lpt = RunJobShop(table, 99, 1, Method::LongestTime);
    EXPECT_EQ(lpt.sequence, RowOrder(99));
    EXPECT_EQ(lpt.measures.totalFlow, 328350.0);
    EXPECT_FLOAT_EQ(lpt.measures.averageJobsInSystem, 66.333333f);
}

TEST(Measures, LargestValuesKeepTheirDigits) {
    // 99 jobs of 9999999: the total flow 9999999 * 4950 = 49499995050 is past a float's
    // digits; summed in double it is off by at most a float's rounding of the result.
    std::vector<float> times(99, 9999999.0f);
    std::vector<float> dues(99, 9999999.0f);
    JobTable table = testing::OneMachineTable({times, dues, {}, 9999999.0f});
    const JobShopRun run = RunJobShop(table, 99, 1, Method::ShortestTime);
    EXPECT_NEAR(run.measures.totalFlow, 49499995050.0, 49499995050.0 * 1e-7);
    EXPECT_FLOAT_EQ(run.measures.averageFlow, 499999950.0f);
    EXPECT_FLOAT_EQ(run.measures.averageJobsInSystem, 50.0f);
    // Job 1 finishes on day 9999998 + 9999999, 9999999 days after its due date.
    EXPECT_EQ(table(1, one_machine::kTardiness), 9999998.0f);
}

} // namespace
} // namespace job_shop
