// Line balancing against a textbook line, hand computations and the properties every balance
// must have.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "balancing/line_balancing.h"
#include "balancing_test_support.h"

namespace layout_balancing::balancing {
namespace {

using testing::assignmentOrder;
using testing::makeTasks;
using testing::problemWithCycleTime;
using testing::stationsInOrder;
using Rule = BalancingRule;
// Passed on to the precedence check, whose message codes depend on the module: a cycle is -95 for
// module 9 but -75 for module 7.
constexpr i16 kModule = 9;

// A textbook line of nine tasks, 66 minutes in all, made 40 units per 8-hour day (C = 12).
std::vector<Task> textbookLine() {
    return makeTasks({{"a", 10, ""},
                      {"b", 11, "a"},
                      {"c", 5, "b"},
                      {"d", 4, "b"},
                      {"e", 12, "a"},
                      {"f", 3, "c d"},
                      {"g", 7, "f"},
                      {"h", 11, "e"},
                      {"i", 3, "g h"}});
}

// Expected outcome of one rule. `readyTexts` has ten entries for nine tasks: the list before each
// assignment, then the empty one at the end.
struct RuleCase {
    Rule rule;
    const char* order;
    const char* stations;
    std::vector<std::string> readyTexts;
    i16 stationCount;
    float efficiency;
};

// Figures of a station-by-station reference written apart (exact fractions); the longest
// operation time rule gives the textbook's 6 stations at 91.7 %.
TEST(LineBalancing, TextbookLineUnderEachRule) {
    // Newly released tasks join the end of the ready list. Under the longest time rule, a leaves 2
    // minutes, so station 2 opens and takes e (12) before b (11). That releases h, giving "b,h";
    // both take 11, and b wins by standing first. After b the list is "h,c,d", h fills station 4,
    // and c, d and f fill station 5 exactly.
    const std::vector<RuleCase> cases = {
        {Rule::LongestOperationTime,
         "a e b h c d f g i",
         "1 2 3 4 5 5 5 6 6",
         {"a", "b,e", "b,h", "h,c,d", "c,d", "d", "f", "g", "i", ""},
         6,
         91.6667f},
        {Rule::MostFollowingTasks,
         "a b c d f e g h i",
         "1 2 3 3 3 4 5 6 7",
         {"a", "b,e", "e,c,d", "e,d", "e,f", "e,g", "g,h", "h", "i", ""},
         7,
         78.5714f},
        {Rule::RankedPositionalWeight,
         "a b e c d f h g i",
         "1 2 3 4 4 4 5 6 6",
         {"a", "b,e", "e,c,d", "c,d,h", "d,h", "h,f", "h,g", "g", "i", ""},
         6,
         91.6667f},
        {Rule::ShortestOperationTime,
         "a b d c f g e h i",
         "1 2 3 3 3 4 5 6 7",
         {"a", "b,e", "e,c,d", "e,c", "e,f", "e,g", "e", "h", "i", ""},
         7,
         78.5714f},
        {Rule::FewestFollowingTasks,
         "a e h b c d f g i",
         "1 2 3 4 5 5 5 6 6",
         {"a", "b,e", "b,h", "b", "c,d", "d", "f", "g", "i", ""},
         6,
         91.6667f},
    };
    for (const auto& c : cases) {
        // The cycle time is not set here, so it has to come from the demand: 8 hours are 480
        // minutes, and 480 / 40 = 12.
        LineBalancingProblem problem;
        problem.tasks = textbookLine();
        problem.demandUnits = 40;
        problem.demandTimeAmount = 8;
        problem.demandTimeUnit = TimeUnit::Hours;
        problem.taskTimeUnit = TimeUnit::Minutes;
        problem.rule = c.rule;
        const auto result = BalanceLine(problem, kModule);
        const auto rule = RuleName(c.rule);
        ASSERT_EQ(result.end, RunEnd::Balanced) << rule;
        EXPECT_FLOAT_EQ(result.cycleTime, 12.0f) << rule;
        EXPECT_EQ(assignmentOrder(result, problem.tasks), c.order) << rule;
        EXPECT_EQ(stationsInOrder(result), c.stations) << rule;
        EXPECT_EQ(result.readyTexts, c.readyTexts) << rule;
        EXPECT_EQ(result.stationCount, c.stationCount) << rule;
        EXPECT_EQ(result.minimumStations, 6) << rule; // 66 / 12 = 5.5
        EXPECT_FLOAT_EQ(result.taskTimeSum, 66.0f) << rule;
        // Allocated time is stations times cycle time. Six stations give 72 minutes, an efficiency
        // of 66 / 72 = 91.67 % and 6 idle minutes; seven give 84, 78.57 % and 18.
        EXPECT_FLOAT_EQ(result.allocatedTime, 12.0f * c.stationCount) << rule;
        EXPECT_NEAR(result.efficiency, c.efficiency, 1e-3) << rule;
        EXPECT_NEAR(result.balanceDelay, 100.0f - c.efficiency, 1e-3) << rule;
        EXPECT_FLOAT_EQ(result.idleTime, 12.0f * c.stationCount - 66.0f) << rule;
    }
}

TEST(LineBalancing, StationTableRowsHoldTimeLeftAfterEachTask) {
    // The time left starts again from 12 at each new station: a leaves 2 at station 1, and e
    // leaves 0 at station 2. At station 6, g leaves 5 and i then leaves 2.
    auto problem = problemWithCycleTime(textbookLine(), 12, Rule::LongestOperationTime);
    const auto result = BalanceLine(problem, kModule);
    ASSERT_EQ(result.end, RunEnd::Balanced);
    // Station 5 takes c, d, f: 12 - 5 = 7, 7 - 4 = 3, 3 - 3 = 0.
    const std::vector<float> left = {2, 0, 1, 1, 7, 3, 0, 5, 2};
    ASSERT_EQ(result.rows.size(), left.size());
    for (std::size_t r = 0; r < left.size(); ++r)
        EXPECT_FLOAT_EQ(result.rows[r].timeLeft, left[r]) << "row " << r + 1;
    // Rows count from 0 and tasks from 1: the fifth row holds c, which is task 3.
    EXPECT_EQ(result.rows[4].task, 3);
    EXPECT_FLOAT_EQ(result.rows[4].time, 5.0f);
}

TEST(LineBalancing, FollowerCountsAndWeightsOfTheTextbookLine) {
    auto problem = problemWithCycleTime(textbookLine(), 12, Rule::RankedPositionalWeight);
    const auto result = BalanceLine(problem, kModule);
    ASSERT_EQ(result.end, RunEnd::Balanced);
    // Entry 0 is a placeholder, as tasks count from 1. Task b is followed by c, d, f, g and i, so
    // its count is 5 and its weight 11 + 5 + 4 + 3 + 7 + 3 = 33. Although f follows both c and d,
    // it is counted once.
    const std::vector<i16> followers = {0, 8, 5, 3, 3, 2, 2, 1, 1, 0};
    const std::vector<float> weights = {0, 66, 33, 18, 17, 26, 13, 10, 14, 3};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(result.precedence.followerCount[static_cast<std::size_t>(i)],
                  followers[static_cast<std::size_t>(i)])
            << "task " << i;
        EXPECT_FLOAT_EQ(result.positionalWeight[static_cast<std::size_t>(i)],
                        weights[static_cast<std::size_t>(i)])
            << "task " << i;
    }
}

TEST(LineBalancing, AmongEqualCandidatesTheOneReadyFirstWins) {
    // c (9) releases b, d (8) then releases a: the list is b, a, both of time 5.
    const auto longest = makeTasks({{"a", 5, "d"}, {"b", 5, "c"}, {"c", 9, ""}, {"d", 8, ""}});
    // The cycle time of 100 holds all four tasks in one station, so no station change affects the
    // order. b wins although a has the lower task number: the tie goes by place in the ready list,
    // not by row.
    auto result =
        BalanceLine(problemWithCycleTime(longest, 100, Rule::LongestOperationTime), kModule);
    EXPECT_EQ(assignmentOrder(result, longest), "c d b a");
    // The same under the shortest time: c (1) releases b, d (2) releases a.
    const auto shortest = makeTasks({{"a", 5, "d"}, {"b", 5, "c"}, {"c", 1, ""}, {"d", 2, ""}});
    result = BalanceLine(problemWithCycleTime(shortest, 100, Rule::ShortestOperationTime), kModule);
    EXPECT_EQ(assignmentOrder(result, shortest), "c d b a");
    // Equal follower counts and weights: list order decides for rules 2, 3 and 5.
    const auto even = makeTasks({{"a", 2, ""}, {"b", 2, ""}, {"c", 2, ""}});
    for (Rule rule :
         {Rule::MostFollowingTasks, Rule::RankedPositionalWeight, Rule::FewestFollowingTasks}) {
        result = BalanceLine(problemWithCycleTime(even, 100, rule), kModule);
        EXPECT_EQ(assignmentOrder(result, even), "a b c") << RuleName(rule);
    }
}

TEST(LineBalancing, RulesOfFollowersAndWeightsDoNotDependOnRowOrder) {
    // c after b after a, c's line before b's, beside a short chain x -> y. a has two
    // followers (F 2, W 3) against x's one (F 1, W 2.5): counting only b for a would tie
    // the follower counts and lower a's weight below x's, and x would go first.
    const auto tasks =
        makeTasks({{"x", 2, ""}, {"a", 1, ""}, {"c", 1, "b"}, {"y", 0.5f, "x"}, {"b", 1, "a"}});
    // a goes first with two followers. Then x and b have one each, and x stands earlier in the
    // list. b fills the station to 4, and y, released before c, wins the last tie with no
    // followers on either side.
    auto result = BalanceLine(problemWithCycleTime(tasks, 4, Rule::MostFollowingTasks), kModule);
    EXPECT_EQ(assignmentOrder(result, tasks), "a x b y c");
    EXPECT_EQ(stationsInOrder(result), "1 1 1 2 2");
    // Weights settle what the counts left tied: c (1) now goes before y (0.5). x (2.5) still
    // precedes b (2).
    result = BalanceLine(problemWithCycleTime(tasks, 4, Rule::RankedPositionalWeight), kModule);
    EXPECT_EQ(assignmentOrder(result, tasks), "a x b c y");
    // Task 2 is a, with 1 + 1 + 1 for itself, b and c; task 1 is x, with 2 + 0.5.
    EXPECT_FLOAT_EQ(result.positionalWeight[2], 3.0f);
    EXPECT_FLOAT_EQ(result.positionalWeight[1], 2.5f);
}

TEST(CycleTime, FromTheDemandRateInTheTaskTimeUnit) {
    // The cycle time is amount / units, converted from the demand's time unit to that of the
    // tasks. Three units per second with tasks in hours give 1/3 s, divided by 3600. The last case
    // shows that a very small cycle time is still accepted.
    struct Case {
        float units, amount;
        TimeUnit demandUnit, taskUnit;
        float cycleTime;
    };
    const std::vector<Case> cases = {
        {40, 8, TimeUnit::Hours, TimeUnit::Seconds, 720}, // 8 / 40 x 3600
        {40, 8, TimeUnit::Hours, TimeUnit::Minutes, 12},  // 8 / 40 x 60
        {60, 1, TimeUnit::Minutes, TimeUnit::Minutes, 1.0f / 60},
        {1, 30, TimeUnit::Seconds, TimeUnit::Minutes, 0.5}, // 30 s in minutes
        {3, 1, TimeUnit::Seconds, TimeUnit::Hours, 1.0f / 3 / 3600},
        {100000000, 1, TimeUnit::Hours, TimeUnit::Seconds, 3.6e-5f},
    };
    for (const auto& c : cases) {
        LineBalancingProblem problem;
        problem.demandUnits = c.units;
        problem.demandTimeAmount = c.amount;
        problem.demandTimeUnit = c.demandUnit;
        problem.taskTimeUnit = c.taskUnit;
        // The derivation is called directly and needs no tasks, so the problem's task list stays
        // empty.
        const auto cycle = DeriveCycleTime(problem);
        EXPECT_EQ(cycle.messageCode, 0) << c.units << " per " << c.amount;
        EXPECT_FLOAT_EQ(cycle.cycleTime, c.cycleTime) << c.units << " per " << c.amount;
    }
}

TEST(CycleTime, RefusalsPointAtTheirCell) {
    struct Case {
        float cycle, units, amount;
        i16 code;
        HeaderCell cursor;
    };
    // Giving both a cycle time and demand units is refused, as is giving neither. Units without a
    // time amount are refused at the amount cell. An amount without units does no harm: in the
    // last case the cycle time of 5 is used and the cursor stays where it was.
    const std::vector<Case> cases = {
        {5, 10, 1, balancing_message::DemandAndCycleTime, HeaderCell::DemandUnits},
        {0, 0, 1, balancing_message::CycleTimeZero, HeaderCell::CycleTime},
        {0, 10, 0, balancing_message::DemandTimeZero, HeaderCell::DemandTimeAmount},
        {5, 0, 3, balancing_message::None, HeaderCell::Unchanged},
    };
    for (const auto& c : cases) {
        LineBalancingProblem problem;
        // One valid task gets the run past the precedence check, which comes first, and its time
        // of 1 fits the cycle time of 5 in the accepted case.
        problem.tasks = makeTasks({{"a", 1, ""}});
        problem.cycleTime = c.cycle;
        problem.demandUnits = c.units;
        problem.demandTimeAmount = c.amount;
        const auto result = BalanceLine(problem, kModule);
        EXPECT_EQ(result.messageCode, c.code) << c.cycle << " " << c.units << " " << c.amount;
        EXPECT_EQ(result.cursor, c.cursor) << c.cycle << " " << c.units << " " << c.amount;
        EXPECT_EQ(result.end, c.code == 0 ? RunEnd::Balanced : RunEnd::Refused);
    }
}

TEST(LineBalancing, PrecedenceFaultsComeBeforeTheCycleTimeChecks) {
    // The problem has two faults, a two-task cycle and no cycle time. The code -95 shows that the
    // precedence fault is the one reported.
    auto problem = problemWithCycleTime(makeTasks({{"a", 1, "b"}, {"b", 1, "a"}}), 0,
                                        Rule::LongestOperationTime);
    const auto result = BalanceLine(problem, kModule);
    EXPECT_EQ(result.end, RunEnd::Refused);
    EXPECT_EQ(result.messageCode, -95);
    EXPECT_TRUE(result.rows.empty());
}

TEST(LineBalancing, CycleTimeEqualToTheLongestTaskIsAcceptedAndJustBelowIsRefused) {
    const auto tasks = makeTasks({{"a", 3, ""}, {"big", 7.25f, "a"}, {"twin", 7.25f, ""}});
    auto result =
        BalanceLine(problemWithCycleTime(tasks, 7.25f, Rule::LongestOperationTime), kModule);
    EXPECT_EQ(result.end, RunEnd::Balanced);
    // At 7.25 each long task fills a station by itself, and a (3) fits beside neither, hence three
    // stations.
    EXPECT_EQ(result.stationCount, 3);
    result = BalanceLine(problemWithCycleTime(tasks, 7.24f, Rule::LongestOperationTime), kModule);
    EXPECT_EQ(result.messageCode, balancing_message::CycleBelowTaskTime);
    EXPECT_EQ(result.longestTask, 2); // the first task of the longest time is named
    EXPECT_FLOAT_EQ(result.longestTime, 7.25f);
    // A refusal for a too long task still fills in the cycle time, the longest task and the
    // minimum stations, so the caller can report them.
    EXPECT_FLOAT_EQ(result.cycleTime, 7.24f);
    EXPECT_EQ(result.minimumStations, 3); // 17.5 / 7.24
    // A derived cycle time: 720 s from the demand rate, a task of exactly 720 s.
    LineBalancingProblem demand;
    // The task time unit is left at its default, and the case depends on that being seconds: 8 /
    // 40 x 3600 = 720. In minutes the cycle time would be 12 and task a would be refused.
    demand.tasks = makeTasks({{"a", 720, ""}, {"b", 1, "a"}});
    demand.demandUnits = 40;
    demand.demandTimeAmount = 8;
    demand.demandTimeUnit = TimeUnit::Hours;
    EXPECT_EQ(BalanceLine(demand, kModule).end, RunEnd::Balanced);
}

TEST(LineBalancing, SummaryOfAHundredMinutesAtCycleThirty) {
    // Four tasks of 25 in a chain, C = 30: N0 = 4, four stations, 100 / 120.
    const auto tasks = makeTasks({{"a", 25, ""}, {"b", 25, "a"}, {"c", 25, "b"}, {"d", 25, "c"}});
    const auto result =
        BalanceLine(problemWithCycleTime(tasks, 30, Rule::LongestOperationTime), kModule);
    ASSERT_EQ(result.end, RunEnd::Balanced);
    // 100 / 30 = 3.33 rounds up to 4. Two tasks of 25 exceed 30, so each station holds one and is
    // idle for 5.
    EXPECT_EQ(result.minimumStations, 4);
    EXPECT_EQ(result.stationCount, 4);
    EXPECT_FLOAT_EQ(result.allocatedTime, 120.0f);
    EXPECT_NEAR(result.efficiency, 83.3333f, 1e-4);
    EXPECT_NEAR(result.balanceDelay, 16.6667f, 1e-4);
    EXPECT_FLOAT_EQ(result.idleTime, 20.0f);
}

TEST(LineBalancing, SumsAndLoadsWithinRoundingOfTheCycleTimeCountAsEqual) {
    // Ten tasks of 0.1 at C = 1: one station, a perfect balance (single sums give 1.0000001).
    std::vector<Task> tenths;
    // The empty predecessor cells name nothing, just like "--". As a float, 0.1 lies slightly
    // above a tenth, so even a double sum of ten exceeds 1 and would need a second station without
    // a tolerance.
    for (int i = 1; i <= 10; ++i) tenths.push_back({DefaultTaskName(i, 10), 0.1f, {}});
    auto result = BalanceLine(problemWithCycleTime(tenths, 1, Rule::LongestOperationTime), kModule);
    ASSERT_EQ(result.end, RunEnd::Balanced);
    EXPECT_EQ(result.minimumStations, 1);
    EXPECT_EQ(result.stationCount, 1);
    // These comparisons are exact on purpose: sums within rounding must come out as 100 and 0, not
    // merely close, and no tiny negative idle time may remain.
    EXPECT_EQ(result.efficiency, 100.0f);
    EXPECT_EQ(result.balanceDelay, 0.0f);
    EXPECT_EQ(result.idleTime, 0.0f);
    EXPECT_EQ(result.rows.back().timeLeft, 0.0f);
    // 0.1 and then 8.1 in one station of 8.2.
    const auto pair = makeTasks({{"a", 0.1f, ""}, {"b", 8.1f, "a"}});
    // 8.1f lies just above 8.1 and 8.2f just below 8.2, so the load exceeds the cycle time by less
    // than a millionth and must still fit.
    result = BalanceLine(problemWithCycleTime(pair, 8.2f, Rule::LongestOperationTime), kModule);
    EXPECT_EQ(result.stationCount, 1);
    EXPECT_EQ(result.efficiency, 100.0f);
    // Just above the cycle time still opens a station.
    const auto over = makeTasks({{"a", 0.11f, ""}, {"b", 8.1f, "a"}});
    // Here the load is 8.21, over by about 0.01, which is far more than rounding can explain.
    result = BalanceLine(problemWithCycleTime(over, 8.2f, Rule::LongestOperationTime), kModule);
    EXPECT_EQ(result.stationCount, 2);
}

TEST(MinimumStations, RoundsUpAndGivesUpBeyondTheCount) {
    // 100 / 30 = 3.33 gives 4, and exactly 90 / 30 stays at 3. The tolerance must not swallow a
    // real excess: 90.01 gives 4.
    EXPECT_EQ(MinimumStations(100, 30, 4), 4);
    EXPECT_EQ(MinimumStations(90, 30, 4), 3);
    EXPECT_EQ(MinimumStations(90.01, 30, 4), 4);
    EXPECT_EQ(MinimumStations(0, 30, 4), 0);
    // 32767 is the largest i16 and is still returned; one more gives -1 instead of a wrapped
    // number. The last case, with a quotient of about 9.9e10, must give -1 too.
    EXPECT_EQ(MinimumStations(32767, 1, 1), 32767);
    EXPECT_EQ(MinimumStations(32768, 1, 1), -1);
    EXPECT_EQ(MinimumStations(99 * 9999999.0, 0.01f, 99), -1);
}

TEST(LineBalancing, OneTask) {
    const auto tasks = makeTasks({{"solo", 4, ""}});
    const auto result =
        BalanceLine(problemWithCycleTime(tasks, 5, Rule::FewestFollowingTasks), kModule);
    ASSERT_EQ(result.end, RunEnd::Balanced);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].station, 1);
    EXPECT_FLOAT_EQ(result.rows[0].timeLeft, 1.0f);
    // Even a single task yields two texts: the list before it is assigned and the empty one after.
    EXPECT_EQ(result.readyTexts, (std::vector<std::string>{"solo", ""}));
    EXPECT_EQ(result.minimumStations, 1);
    EXPECT_NEAR(result.efficiency, 80.0f, 1e-5);
}

TEST(LineBalancing, TasksLongerThanTwoToTheTwentiethAreStillAssignedByTheShortestRule) {
    // A fixed starting best of 2^20 would find no candidate and open stations for ever.
    const auto tasks = makeTasks({{"a", 3000000, ""}, {"b", 2000000, ""}, {"c", 9999999, "a b"}});
    // All three times exceed 2^20 = 1048576. b and a together take 5000000 and share station 1; c
    // needs the whole cycle time and opens station 2.
    const auto result =
        BalanceLine(problemWithCycleTime(tasks, 9999999, Rule::ShortestOperationTime), kModule);
    ASSERT_EQ(result.end, RunEnd::Balanced);
    EXPECT_EQ(assignmentOrder(result, tasks), "b a c");
    EXPECT_EQ(stationsInOrder(result), "1 1 2");
}

TEST(LineBalancing, StopRequestEndsTheRunWithoutResults) {
    // Counts how often the solver polls the stop callback. Only the third call returns true, so a
    // final count of 3 also shows that the solver does not ask again after a stop.
    int asked = 0;
    const auto result =
        BalanceLine(problemWithCycleTime(textbookLine(), 12, Rule::LongestOperationTime), kModule,
                    [&] { return ++asked == 3; });
    EXPECT_EQ(result.end, RunEnd::Stopped);
    // A stop is not an error: `end` tells it apart from a refusal, and the message code stays 0.
    EXPECT_EQ(result.messageCode, 0);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(asked, 3);
}

TEST(ReadyListText, LongListsAreCutTo35CharactersAndMarked) {
    std::vector<Task> tasks;
    // With 27 tasks the names are numbers with a leading blank. Nine names of two characters and
    // two of three, each with its comma, make 27 + 8 = 35 characters, so the cut falls after "
    // 11," and "++" brings the text to 37.
    for (int i = 1; i <= 27; ++i) tasks.push_back({DefaultTaskName(i, 27), 1, {}});
    std::vector<i16> ready;
    for (i16 i = 1; i <= 27; ++i) ready.push_back(i);
    EXPECT_EQ(ReadyListText(ready, tasks), " 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,++");
    // 37 characters stay whole.
    std::vector<Task> named = {{"abcdefghijklmnopqr", 1, {}}, {"stuvwxyzABCDEFGHIJ", 1, {}}};
    EXPECT_EQ(ReadyListText({1, 2}, named), "abcdefghijklmnopqr,stuvwxyzABCDEFGHIJ");
    // One more character makes 38. The text is then cut to 35, not 37, so that the mark fits: 18 +
    // 1 + 16 characters and "++".
    named[1].name += "K";
    EXPECT_EQ(ReadyListText({1, 2}, named), "abcdefghijklmnopqr,stuvwxyzABCDEFGH++");
}

TEST(DefaultTaskName, LettersUpTo26TasksNumbersFrom27) {
    // The size of the line picks the scheme, not the position of the task: the first of 26 is "a",
    // the first of 27 is " 1".
    EXPECT_EQ(DefaultTaskName(1, 26), "a");
    EXPECT_EQ(DefaultTaskName(26, 26), "z");
    EXPECT_EQ(DefaultTaskName(1, 27), " 1");
    EXPECT_EQ(DefaultTaskName(27, 27), " 27");
    EXPECT_EQ(DefaultTaskName(99, 99), " 99");
}

TEST(ElapsedSeconds, CountsOnAcrossMidnight) {
    EXPECT_DOUBLE_EQ(ElapsedSeconds(100.0, 103.5), 3.5);
    // An end before the start is taken as the next day: 2 - 86399 + 86400 = 3. Equal times must
    // give 0, not a whole day.
    EXPECT_DOUBLE_EQ(ElapsedSeconds(86399.0, 2.0), 3.0);
    EXPECT_DOUBLE_EQ(ElapsedSeconds(5.0, 5.0), 0.0);
}

TEST(Names, RulesAndUnits) {
    EXPECT_EQ(RuleName(Rule::LongestOperationTime), "Longest operation time");
    EXPECT_EQ(RuleName(Rule::MostFollowingTasks), "Most following tasks");
    EXPECT_EQ(RuleName(Rule::RankedPositionalWeight), "Ranked positional weight");
    EXPECT_EQ(RuleName(Rule::ShortestOperationTime), "Shortest operation time");
    EXPECT_EQ(RuleName(Rule::FewestFollowingTasks), "Fewest following tasks");
    // A value outside the enumeration gives an empty name.
    EXPECT_EQ(RuleName(static_cast<Rule>(6)), "");
    EXPECT_EQ(TimeUnitName(TimeUnit::Seconds), "seconds");
    EXPECT_EQ(TimeUnitName(TimeUnit::Minutes), "minutes");
    EXPECT_EQ(TimeUnitName(TimeUnit::Hours), "hours");
}

} // namespace
} // namespace layout_balancing::balancing
