// Moore's method and Johnson's rule on the worked examples and hand-made ties.
#include <gtest/gtest.h>

#include "job_shop_run.h"
#include "job_shop_test_support.h"
#include "johnson_rule.h"
#include "moore_method.h"

namespace job_shop {
namespace {

TEST(Moore, ThreeJobsRemoveTheFirst) {
    // (4, 5), (3, 6), (2, 7): at job 2 the time 7 passes 6; job 1 is the longest so far.
    const MooreSequence m = MooreMethod({4, 3, 2}, {5, 6, 7});
    EXPECT_EQ(m.sequence, (Sequence{2, 3, 1}));
    EXPECT_EQ(m.onTimeCount, 2);
}

TEST(Moore, TextbookFiveJobs) {
    // Times 7 8 4 6 6, due 9 17 18 19 21: job 2 leaves at job 3 (19 > 18), job 1 at job 5
    // (23 > 21); jobs 3, 4, 5 on time, the removed ones after them in order of removal.
    const MooreSequence m = MooreMethod({7, 8, 4, 6, 6}, {9, 17, 18, 19, 21});
    EXPECT_EQ(m.sequence, (Sequence{3, 4, 5, 2, 1}));
    EXPECT_EQ(m.onTimeCount, 3);
}

TEST(Moore, LongestIsComparedUnrounded) {
    // Times 2.4 then 2.3: rounding the longest to 2 would take the 2.3 job for the longer.
    const MooreSequence m = MooreMethod({2.4f, 2.3f}, {3, 4.6f});
    EXPECT_EQ(m.sequence, (Sequence{2, 1}));
    EXPECT_EQ(m.onTimeCount, 1);
}

TEST(Moore, ExchangeSortMayReorderEqualDueDates) {
    // Due 5, 5, 3: positions 1 and 3 swap, then 5 at 2 is not smaller than 5 at 1.
    EXPECT_EQ(MooreMethod({1, 1, 1}, {5, 5, 3}).sequence, (Sequence{3, 2, 1}));
}

TEST(Moore, EdgeCases) {
    struct Case {
        const char* name;
        std::vector<float> times;
        std::vector<float> dues;
        Sequence sequence;
        i16 onTime;
    };
    const Case cases[] = {
        {"one job on time", {3}, {3}, {1}, 1},
        {"one job late", {3}, {2}, {1}, 0},
        {"all late: each removal leaves the rest", {5, 5, 5}, {1, 1, 1}, {1, 2, 3}, 0},
        {"zero times are never late", {0, 0}, {0, 0}, {1, 2}, 2},
        {"due date 0 counts", {1, 0}, {0, 4}, {2, 1}, 1},
        {"all on time: due-date order", {1, 1, 1}, {9, 3, 6}, {2, 3, 1}, 3},
        {"negative due date, no time yet", {0, 2}, {-1, 5}, {2, 1}, 1},
    };
    for (const Case& c : cases) {
        const MooreSequence m = MooreMethod(c.times, c.dues);
        EXPECT_EQ(m.sequence, c.sequence) << c.name;
        EXPECT_EQ(m.onTimeCount, c.onTime) << c.name;
    }
}

TEST(Moore, RunIgnoresTheCurrentDayForLateness) {
    // Day 10: lateness is still judged against the due dates alone; tardiness uses the day.
    JobTable table = testing::OneMachineTable({{4, 3, 2}, {5, 6, 7}, {}, 10});
    const JobShopRun run = RunJobShop(table, 3, 1, Method::Moore);
    EXPECT_EQ(run.sequence, (Sequence{2, 3, 1}));
    EXPECT_EQ(run.onTimeCount, 2);
    EXPECT_EQ(table(2, one_machine::kTardiness), 6.0f); // finishes day 12, due 6
}

TEST(Johnson, ThreeJobsByHand) {
    // (3, 6), (5, 2), (1, 2): job 3 first, job 2 last; Done 2 3, 10, 12.
    JobTable table = testing::TwoMachineTable({3, 5, 1}, {6, 2, 2});
    const JobShopRun run = RunJobShop(table, 3, 2, Method::ShortestTime);
    EXPECT_EQ(run.method, Method::Johnson);
    EXPECT_EQ(run.sequence, (Sequence{3, 1, 2}));
    EXPECT_EQ(run.makespan, 12.0f);
    const float position[] = {2, 3, 1};
    const float done1[] = {4, 9, 1};
    const float done2[] = {10, 12, 3};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(table(j, two_machines::kPosition), position[j - 1]);
        EXPECT_EQ(table(j, two_machines::kDone1), done1[j - 1]);
        EXPECT_EQ(table(j, two_machines::kDone2), done2[j - 1]);
        EXPECT_EQ(table(j, two_machines::kTardiness), 0.0f);
    }
}

TEST(Johnson, TextbookFiveJobs) {
    // A (5, 2), B (3, 6), C (8, 4), D (10, 7), E (7, 12): B E D C A, makespan 35. D's 7 on
    // machine 2 is found before E's 7 on machine 1 (row order), so D takes the back first.
    const JohnsonSchedule s = JohnsonRule({5, 3, 8, 10, 7}, {2, 6, 4, 7, 12});
    EXPECT_EQ(s.sequence, (Sequence{2, 5, 4, 3, 1}));
    EXPECT_EQ(s.done1, (std::vector<float>{33, 3, 28, 20, 10}));
    EXPECT_EQ(s.done2, (std::vector<float>{35, 9, 33, 29, 22}));
    EXPECT_EQ(s.makespan, 35.0f);
}

TEST(Johnson, Ties) {
    struct Case {
        const char* name;
        std::vector<float> t1;
        std::vector<float> t2;
        Sequence sequence;
        float makespan;
    };
    const Case cases[] = {
        {"all equal: machine 1 first, row order", {2, 2, 2}, {2, 2, 2}, {1, 2, 3}, 8},
        {"machine 2 of an earlier row before machine 1 of a later", {3, 1}, {1, 3}, {2, 1}, 5},
        {"same job, both machines equal: machine 1", {1, 4}, {1, 4}, {1, 2}, 9},
        {"zero times", {0, 4}, {5, 0}, {1, 2}, 5},
        {"one job", {4}, {3}, {1}, 7},
        {"all zero", {0, 0}, {0, 0}, {1, 2}, 0},
    };
    for (const Case& c : cases) {
        const JohnsonSchedule s = JohnsonRule(c.t1, c.t2);
        EXPECT_EQ(s.sequence, c.sequence) << c.name;
        EXPECT_EQ(s.makespan, c.makespan) << c.name;
    }
}

TEST(Johnson, NinetyNineJobs) {
    // Job j: (j, 100 - j). Jobs 1..49 have the smaller time on machine 1 and go to the
    // front in row order; jobs 51..99 to the back, 99 last; job 50 (50, 50) in the middle.
    std::vector<float> t1;
    std::vector<float> t2;
    for (int j = 1; j <= 99; ++j) {
        t1.push_back(static_cast<float>(j));
        t2.push_back(static_cast<float>(100 - j));
    }
    const JohnsonSchedule s = JohnsonRule(t1, t2);
    EXPECT_EQ(s.sequence, RowOrder(99));
    // Machine 2 waits only for the first job: 1 + sum of machine 2 times (4950).
    EXPECT_EQ(s.makespan, 4951.0f);
}

} // namespace
} // namespace job_shop
