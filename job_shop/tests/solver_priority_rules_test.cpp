// The one-machine priority rules and their measures against a textbook example (five jobs,
// times 6 2 8 3 9, due dates 8 6 18 15 23, the current day ignored) and hand computations.
#include <gtest/gtest.h>

#include "adjacent_pass_sort.h"
#include "job_shop_run.h"
#include "job_shop_test_support.h"

namespace job_shop {
namespace {

using testing::OneMachineJobs;
using testing::OneMachineTable;

// The averages are the totals over the five jobs. The average number of jobs in the system is the
// total flow over the sum of the times, for the shortest-time rule 65 / 28 = 2.3214286.
struct RuleCase {
    Method method;
    Sequence sequence;
    double totalFlow;
    double averageFlow;
    float averageJobsInSystem;
    double totalTardiness;
    double averageTardiness;
};

TEST(PriorityRules, TextbookFiveJobsByEveryRule) {
    const OneMachineJobs jobs{{6, 2, 8, 3, 9}, {8, 6, 18, 15, 23}, {}, 0};
    // Longest time by hand: the order 5 3 1 4 2 finishes at 9, 17, 23, 26, 28, total 103. Jobs 1,
    // 4 and 2 are 15, 11 and 22 late, total 48.
    const RuleCase cases[] = {
        {Method::ShortestTime, {2, 4, 1, 3, 5}, 65, 13.0, 2.3214286f, 9, 1.8},
        {Method::FirstComeFirstServed, {1, 2, 3, 4, 5}, 77, 15.4, 2.75f, 11, 2.2},
        {Method::DueDate, {2, 1, 4, 3, 5}, 68, 13.6, 2.4285714f, 6, 1.2},
        {Method::LongestTime, {5, 3, 1, 4, 2}, 103, 20.6, 3.6785714f, 48, 9.6},
        // Slack 2 4 10 12 14: the due-date order here as well.
        {Method::Slack, {1, 2, 3, 4, 5}, 77, 15.4, 2.75f, 11, 2.2},
    };
    for (const RuleCase& c : cases) {
        // The enumerator's number is added to each failure message, since all the rules share the
        // same assertions.
        SCOPED_TRACE(static_cast<int>(c.method));
        JobTable table = OneMachineTable(jobs);
        const JobShopRun run = RunJobShop(table, 5, 1, c.method);
        // A refused run has no results to compare, so the test stops here, before the sequence is
        // used to index the table.
        ASSERT_EQ(run.status, run_message::None);
        EXPECT_EQ(run.sequence, c.sequence);
        // Totals are compared as doubles. The averages are narrowed to float first, because a
        // decimal such as 15.4 differs between the two types.
        EXPECT_DOUBLE_EQ(run.measures.totalFlow, c.totalFlow);
        EXPECT_FLOAT_EQ(run.measures.averageFlow, static_cast<float>(c.averageFlow));
        EXPECT_TRUE(run.measures.hasAverageJobsInSystem);
        EXPECT_FLOAT_EQ(run.measures.averageJobsInSystem, c.averageJobsInSystem);
        EXPECT_DOUBLE_EQ(run.measures.totalTardiness, c.totalTardiness);
        EXPECT_FLOAT_EQ(run.measures.averageTardiness, static_cast<float>(c.averageTardiness));
        // The table: positions, totals in row n + 1, averages in row n + 2.
        for (std::size_t p = 0; p < c.sequence.size(); ++p)
            EXPECT_EQ(table(c.sequence[p], one_machine::kPosition), static_cast<float>(p + 1));
        EXPECT_FLOAT_EQ(table(6, one_machine::kFlow), static_cast<float>(c.totalFlow));
        EXPECT_FLOAT_EQ(table(6, one_machine::kTardiness), static_cast<float>(c.totalTardiness));
        EXPECT_FLOAT_EQ(table(7, one_machine::kFlow), static_cast<float>(c.averageFlow));
        EXPECT_FLOAT_EQ(table(7, one_machine::kTardiness), static_cast<float>(c.averageTardiness));
        // The current day is 0: no finishing day is written.
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(table(j, one_machine::kFinish), 0.0f);
    }
}

// The arrays are indexed by job, not by position: job 4 runs second, after job 2, so its flow is 2
// + 3 = 5.
TEST(PriorityRules, ShortestTimeFlowAndTardinessPerJob) {
    JobTable table = OneMachineTable({{6, 2, 8, 3, 9}, {8, 6, 18, 15, 23}, {}, 0});
    RunJobShop(table, 5, 1, Method::ShortestTime);
    const float flow[] = {11, 2, 19, 5, 28};
    const float tardy[] = {3, 0, 1, 0, 5};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(table(j, one_machine::kFlow), flow[j - 1]) << "job " << j;
        EXPECT_EQ(table(j, one_machine::kTardiness), tardy[j - 1]) << "job " << j;
    }
}

// These cases call the sort directly, without a table. Row order among equals survives only if
// neighbours are exchanged when strictly out of order; exchanging equal ones too would turn 5 3 3
// into 3, 2, 1 or keep passing over equal keys.
TEST(PriorityRules, EqualKeysKeepRowOrder) {
    struct TieCase {
        const char* name;
        std::vector<float> keys;
        SortOrder order;
        Sequence expected;
    };
    const TieCase cases[] = {
        {"SPT 5 3 3", {5, 3, 3}, SortOrder::Ascending, {2, 3, 1}},
        {"LPT 3 5 5", {3, 5, 5}, SortOrder::Descending, {2, 3, 1}},
        {"all equal", {4, 4, 4, 4}, SortOrder::Ascending, {1, 2, 3, 4}},
        {"all equal, descending", {4, 4, 4, 4}, SortOrder::Descending, {1, 2, 3, 4}},
        {"ties after a larger key", {9, 1, 1, 0, 1}, SortOrder::Ascending, {4, 2, 3, 5, 1}},
        {"one job", {7}, SortOrder::Ascending, {1}},
        {"no job", {}, SortOrder::Ascending, {}},
    };
    for (const TieCase& c : cases)
        EXPECT_EQ(AdjacentPassSequence(c.keys, c.order), c.expected) << c.name;
}

// The operation counts are chosen so that the two rules disagree: plain slack gives 2, 3, 1 and
// slack per operation 3, 1, 2.
TEST(PriorityRules, SlackAndSlackPerOperationByHand) {
    // Slack = due - time: 7, 4, 5; per operation (2, 1, 5 operations): 3.5, 4, 1.
    const OneMachineJobs jobs{{5, 2, 4}, {12, 6, 9}, {2, 1, 5}, 0};
    JobTable slack = OneMachineTable(jobs);
    EXPECT_EQ(RunJobShop(slack, 3, 1, Method::Slack).sequence, (Sequence{2, 3, 1}));
    EXPECT_EQ(slack(1, one_machine::kSlack), 7.0f);
    // The plain slack rule leaves the per-operation column at 0 even though the operation counts
    // are given.
    EXPECT_EQ(slack(1, one_machine::kSlackPerOperation), 0.0f);
    EXPECT_EQ(slack(4, one_machine::kSlack), 16.0f); // total of the shown slack column

    // A new table, so that the slack values checked below must come from this run and not from the
    // one before.
    JobTable perOperation = OneMachineTable(jobs);
    EXPECT_EQ(RunJobShop(perOperation, 3, 1, Method::SlackPerOperation).sequence,
              (Sequence{3, 1, 2}));
    const float slackValues[] = {7, 4, 5};
    const float perOperationValues[] = {3.5f, 4, 1};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(perOperation(j, one_machine::kSlack), slackValues[j - 1]);
        EXPECT_EQ(perOperation(j, one_machine::kSlackPerOperation), perOperationValues[j - 1]);
    }
}

// The refusal must come before anything is written. Jobs 2 and 3 both have 0 operations, and the
// run reports the row and column of the first.
TEST(PriorityRules, SlackPerOperationRefusesAJobWithNoOperations) {
    JobTable table = OneMachineTable({{5, 2, 4}, {12, 6, 9}, {2, 0, 0}, 0});
    const JobTable before = table;
    const JobShopRun run = RunJobShop(table, 3, 1, Method::SlackPerOperation);
    EXPECT_EQ(run.status, run_message::NoOperations);
    EXPECT_EQ(run.row, 2); // the first such job
    EXPECT_EQ(run.column, one_machine::kOperations);
    // Both bounds are inclusive and start at 0, so the header row and column are compared as well
    // as the job rows.
    for (int r = 0; r <= JobTable::kRowBound; ++r)
        for (int c = 0; c <= JobTable::kColumnBound; ++c) ASSERT_EQ(table(r, c), before(r, c));
    // The other rules take 0 operations.
    for (const Method m : {Method::ShortestTime, Method::Slack, Method::CriticalRatio})
        EXPECT_EQ(RunJobShop(table, 3, 1, m).status, run_message::None);
}

// The ratio is (due date - current day) / time, for A (30 - 25) / 4 = 1.25, and the smallest goes
// first. It is kept in the slack column.
TEST(PriorityRules, CriticalRatioTextbookToday25) {
    // Today is day 25: A (time 4, due 30) 1.25, B (5, 28) 0.6, C (2, 27) 1.0.
    JobTable table = OneMachineTable({{4, 5, 2}, {30, 28, 27}, {}, 25});
    const JobShopRun run = RunJobShop(table, 3, 1, Method::CriticalRatio);
    EXPECT_EQ(run.sequence, (Sequence{2, 3, 1}));
    EXPECT_FLOAT_EQ(table(1, one_machine::kSlack), 1.25f);
    EXPECT_FLOAT_EQ(table(2, one_machine::kSlack), 0.6f);
    EXPECT_FLOAT_EQ(table(3, one_machine::kSlack), 1.0f);
    // Flows 11, 5, 7; finishing days 24 + flow; tardiness 35-30, 29-28, 31-27.
    const float finish[] = {35, 29, 31};
    const float tardy[] = {5, 1, 4};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(table(j, one_machine::kFinish), finish[j - 1]);
        EXPECT_EQ(table(j, one_machine::kTardiness), tardy[j - 1]);
    }
    EXPECT_DOUBLE_EQ(run.measures.totalTardiness, 10);
    // Total flow 11 + 5 + 7 over total time 4 + 5 + 2.
    EXPECT_FLOAT_EQ(run.measures.averageJobsInSystem, 23.0f / 11.0f);
    // The day is kept in row n + 1, the row that also takes the totals, so writing the results
    // must leave this cell alone.
    EXPECT_EQ(table(4, kCurrentDayColumn), 25.0f); // the current day stays
}

// A job with time 0 has no quotient and gets the fixed kZeroTimeCriticalRatio, which sorts it
// behind the others here. Job 4 has (1 - 2) / 2 = -0.5 and so comes first.
TEST(PriorityRules, CriticalRatioOfZeroTimeGoesLast) {
    // Ratios: 999999, (8-2)/3 = 2, (4-2)/1 = 2 (tie: row order); a past due date is negative.
    JobTable table = OneMachineTable({{0, 3, 1, 2}, {5, 8, 4, 1}, {}, 2});
    const JobShopRun run = RunJobShop(table, 4, 1, Method::CriticalRatio);
    EXPECT_EQ(table(1, one_machine::kSlack), kZeroTimeCriticalRatio);
    EXPECT_EQ(table(4, one_machine::kSlack), -0.5f);
    EXPECT_EQ(run.sequence, (Sequence{4, 2, 3, 1}));
}

TEST(PriorityRules, ResultsOfAnEarlierRuleAreCleared) {
    JobTable table = OneMachineTable({{5, 2, 4}, {12, 6, 9}, {2, 1, 5}, 3});
    RunJobShop(table, 3, 1, Method::SlackPerOperation);
    // Shows that the first run left something to clear; without it the zeros below would prove
    // nothing.
    EXPECT_NE(table(1, one_machine::kSlackPerOperation), 0.0f);
    // Row 4 is n + 1 for three jobs. With the day set to 0 the second run writes no finishing
    // days, so those of the first would remain if they were not cleared.
    table(4, kCurrentDayColumn) = 0;
    RunJobShop(table, 3, 1, Method::ShortestTime);
    // Up to row 5, so that the totals and averages rows are covered too.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(table(r, one_machine::kSlack), 0.0f);
        EXPECT_EQ(table(r, one_machine::kSlackPerOperation), 0.0f);
        EXPECT_EQ(table(r, one_machine::kFinish), 0.0f); // the day is now 0
    }
    EXPECT_EQ(table(1, one_machine::kTime), 5.0f); // the input stays
}

// With a single job the rules must agree on everything checked here. The operation count is 1
// because slack per operation refuses a job with 0.
TEST(PriorityRules, OneJob) {
    for (const Method m : {Method::ShortestTime, Method::FirstComeFirstServed, Method::Slack,
                           Method::SlackPerOperation, Method::DueDate, Method::Moore,
                           Method::LongestTime, Method::CriticalRatio}) {
        JobTable table = OneMachineTable({{3}, {11}, {1}, 10});
        const JobShopRun run = RunJobShop(table, 1, 1, m);
        EXPECT_EQ(run.sequence, (Sequence{1}));
        // The current day 10, flow 3, due 11: finishes on day 12, one day late.
        EXPECT_EQ(table(1, one_machine::kFinish), 12.0f);
        EXPECT_EQ(table(1, one_machine::kTardiness), 1.0f);
        // Row 2 is the totals row for one job, so it repeats that job's tardiness.
        EXPECT_EQ(table(2, one_machine::kTardiness), 1.0f);
        EXPECT_FLOAT_EQ(run.measures.averageJobsInSystem, 1.0f);
    }
}

// The average number of jobs in the system would be 0 / 0 here, so the flag is false and the value
// is not looked at. Job 2, due at 0 with flow 0, is not late.
TEST(PriorityRules, ZeroTimesHaveNoAverageJobsInSystem) {
    JobTable table = OneMachineTable({{0, 0, 0}, {1, 0, 2}, {}, 0});
    const JobShopRun run = RunJobShop(table, 3, 1, Method::ShortestTime);
    EXPECT_EQ(run.sequence, (Sequence{1, 2, 3}));
    EXPECT_FALSE(run.measures.hasAverageJobsInSystem);
    EXPECT_EQ(run.measures.totalFlow, 0.0);
    EXPECT_EQ(run.measures.totalTardiness, 0.0);
}

} // namespace
} // namespace job_shop
