// Activity-on-arrow runs against textbook networks, hand schedules and networkx's passes.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "random_networks_data.h"
#include "schedule_runs.h"
#include "schedule_test_support.h"

namespace project_scheduling {
namespace {

using testing::ArrowActivity;
using testing::arrowTable;
using testing::result;
using F = ResultField;
// The variant passed to a run decides which table columns hold input and which receive results.
// With one estimate the time sits in column 3, after the two node numbers. With three, the
// estimates take columns 3 to 5 and the results start at 6, so a table built for one variant must
// not be run as the other.
constexpr auto kSingle = ModelVariant::ArrowSingle;
constexpr auto kTriple = ModelVariant::ArrowTriple;

// Rows are written as bare brace lists, so the field order matters. Each row obeys ef - es = lf -
// ls = the activity's time and slack = ls - es; {0, 2, 5, 7, 5} is a time of 2 that can shift by
// 5.
struct Expected {
    float es, ef, ls, lf, slack;
};

// Compares the first rows.size() activities only; a list shorter than the network leaves the rest
// unchecked. EXPECT lets the other fields and rows report after a mismatch, and the row number in
// the message tells which activity failed.
void expectRows(const ActivityTable& table, ModelVariant variant,
                const std::vector<Expected>& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Activities are numbered from 1 in the table, while the expected list counts from 0.
        const int r = static_cast<int>(k) + 1;
        EXPECT_FLOAT_EQ(result(table, variant, r, F::EarlyStart), rows[k].es) << "row " << r;
        EXPECT_FLOAT_EQ(result(table, variant, r, F::EarlyFinish), rows[k].ef) << "row " << r;
        EXPECT_FLOAT_EQ(result(table, variant, r, F::LateStart), rows[k].ls) << "row " << r;
        EXPECT_FLOAT_EQ(result(table, variant, r, F::LateFinish), rows[k].lf) << "row " << r;
        EXPECT_FLOAT_EQ(result(table, variant, r, F::Slack), rows[k].slack) << "row " << r;
    }
}

// A then C takes 3 + 4 = 7. B runs from 0 to 2 and need only reach event 3 by 7, so it may start
// as late as 5.
TEST(ArrowSchedule, ThreeActivitiesGiveSevenWithSlackFiveOnB) {
    // A 1->2 (3), B 1->3 (2), C 2->3 (4).
    auto table = arrowTable(kSingle, {{1, 2, {3}}, {1, 3, {2}}, {2, 3, {4}}});
    const auto run = RunArrowSchedule(table, 3, kSingle);
    // The status is asserted before anything else because a refused run leaves the table without
    // results, and the checks below would then only add misleading failures.
    ASSERT_EQ(run.status, 0);
    EXPECT_FLOAT_EQ(run.projectTime, 7.0f);
    expectRows(table, kSingle, {{0, 3, 0, 3, 0}, {0, 2, 5, 7, 5}, {3, 7, 3, 7, 0}});
    EXPECT_EQ(run.criticalPath, (std::vector<i16>{1, 3}));
    // The flags are indexed by row number, so entry 0 belongs to no activity and stays false;
    // three activities give four entries. The critical path above lists row numbers instead.
    EXPECT_EQ(run.critical, (std::vector<bool>{false, true, false, true}));
    // One estimate carries no spread, so the deviation is zero rather than left unset.
    EXPECT_FLOAT_EQ(run.projectStandardDeviation, 0.0f);
}

// The textbook's eight-activity plant project drawn on arrows, with a dummy (2->3, time 0)
// so that D follows A and B. Slack: A 0, B 1, C 0, D 1, E 0, F 6, G 0, H 0; 15 weeks.
const std::vector<ArrowActivity> kPlantSingle = {
    {1, 2, {2}}, {1, 3, {3}}, {2, 4, {2}}, {3, 5, {4}}, {4, 5, {4}},
    {4, 6, {3}}, {5, 6, {5}}, {6, 7, {2}}, {2, 3, {0}},
};

// Event 3 is reached at max(3, 2 + 0) = 3, by B and not by the dummy. Backwards, event 3 may wait
// until 8 - 4 = 4, so B and D get slack 1 and the dummy, from 2 to 2, gets 4 - 2 = 2. Event 4 must
// be met by min(8 - 4, 13 - 3) = 4, which keeps C critical although F could wait until 10.
TEST(ArrowSchedule, TextbookPlantProjectWithADummy) {
    auto table = arrowTable(kSingle, kPlantSingle);
    const auto run = RunArrowSchedule(table, 9, kSingle);
    ASSERT_EQ(run.status, 0);
    EXPECT_FLOAT_EQ(run.projectTime, 15.0f);
    expectRows(table, kSingle,
               {{0, 2, 0, 2, 0},
                {0, 3, 1, 4, 1},
                {2, 4, 2, 4, 0},
                {3, 7, 4, 8, 1},
                {4, 8, 4, 8, 0},
                {4, 7, 10, 13, 6},
                {8, 13, 8, 13, 0},
                {13, 15, 13, 15, 0},
                {2, 2, 4, 4, 2}});
    EXPECT_EQ(run.criticalPath, (std::vector<i16>{1, 3, 5, 7, 8}));
}

// Each mean is (a + 4m + b) / 6 and each deviation (b - a) / 6. For F that is (1 + 8 + 9) / 6 = 3
// and 8 / 6. F has a large spread but lies off the critical path, so its variance must not enter
// the project's.
TEST(ArrowSchedule, TextbookPlantProjectWithTripleEstimates) {
    // a, m, b of A..H and the dummy; the means are the single times above. The critical path
    // A C E G H has variance 4/36 + 4/36 + 36/36 + 64/36 + 4/36 = 3.111 (sd 1.764).
    auto table = arrowTable(kTriple, {{1, 2, {1, 2, 3}},
                                      {1, 3, {2, 3, 4}},
                                      {2, 4, {1, 2, 3}},
                                      {3, 5, {2, 4, 6}},
                                      {4, 5, {1, 4, 7}},
                                      {4, 6, {1, 2, 9}},
                                      {5, 6, {3, 4, 11}},
                                      {6, 7, {1, 2, 3}},
                                      {2, 3, {0, 0, 0}}});
    const auto run = RunArrowSchedule(table, 9, kTriple);
    ASSERT_EQ(run.status, 0);
    EXPECT_FLOAT_EQ(run.projectTime, 15.0f);
    EXPECT_NEAR(run.projectStandardDeviation, std::sqrt(112.0 / 36.0), 1e-6);
    const float means[] = {2, 3, 2, 4, 4, 3, 5, 2, 0};
    const double deviations[] = {2.0 / 6, 2.0 / 6, 2.0 / 6, 4.0 / 6, 1.0,
                                 8.0 / 6, 8.0 / 6, 2.0 / 6, 0.0};
    for (int r = 1; r <= 9; ++r) {
        // The mean is a result the run writes into column 6; the passes then work from it as the
        // single-estimate run works from the typed time.
        EXPECT_FLOAT_EQ(table(r, 6), means[r - 1]) << r;
        EXPECT_NEAR(result(table, kTriple, r, F::StandardDeviation), deviations[r - 1], 1e-7) << r;
    }
    EXPECT_FLOAT_EQ(result(table, kTriple, 6, F::Slack), 6.0f);
    // The columns: mean 6, ES 7 .. slack 11, sd 12.
    EXPECT_FLOAT_EQ(table(8, 7), 13.0f);
    // Raw column numbers are read here as well as the lookup by field, because a lookup could
    // follow a shifted layout without any of the other checks noticing.
    EXPECT_FLOAT_EQ(table(8, 11), 0.0f);
}

// (2 + 16 + 6) / 6 = 4 and (6 - 2) / 6 = 2/3. The tolerance of 5e-5 fits an expected value rounded
// to four decimals. The arrow starts at event 0, which is a valid node number.
TEST(ArrowSchedule, TripleEstimateTwoFourSixHasMeanFourAndDeviationTwoThirds) {
    auto table = arrowTable(kTriple, {{0, 1, {2, 4, 6}}});
    const auto run = RunArrowSchedule(table, 1, kTriple);
    ASSERT_EQ(run.status, 0);
    EXPECT_FLOAT_EQ(table(1, 6), 4.0f);
    EXPECT_NEAR(result(table, kTriple, 1, F::StandardDeviation), 0.6667, 5e-5);
    EXPECT_FLOAT_EQ(run.projectTime, 4.0f);
    EXPECT_NEAR(run.projectStandardDeviation, 0.6667, 5e-5);
}

TEST(ArrowSchedule, ProjectDeviationIsThatOfTheCriticalPathOfLargestVariance) {
    // Two parallel critical paths 1->2->4 and 1->3->4, each of mean 8: variances
    // (4 + 16) / 36 and (36 + 36) / 36. The deviation is that of the second path alone.
    auto table = arrowTable(
        kTriple, {{1, 2, {2, 4, 4}}, {2, 4, {2, 4, 6}}, {1, 3, {1, 4, 7}}, {3, 4, {1, 4, 7}}});
    const auto run = RunArrowSchedule(table, 4, kTriple);
    // In this first table only rows 3 and 4 are critical: the other path is 1/3 shorter, so its
    // variance plays no part whatever its size.
    ASSERT_EQ(run.status, 0);
    // mean of row 1 is (2 + 16 + 4) / 6 = 11/3; row 2 is 4: project time 23/3 vs 8.
    EXPECT_FLOAT_EQ(run.projectTime, 8.0f);
    EXPECT_NEAR(run.projectStandardDeviation, std::sqrt(2.0), 1e-6);
    EXPECT_EQ(run.criticalPath, (std::vector<i16>{3, 4}));

    // Raising row 1's last estimate from 4 to 6 lifts its mean to 4 and makes both paths 8 long.
    // Their variances are 16/36 + 16/36 = 8/9 and 1 + 1 = 2. The larger one counts, giving 1.414;
    // adding up all critical activities would give 1.700.
    auto tied = arrowTable(
        kTriple, {{1, 2, {2, 4, 6}}, {2, 4, {2, 4, 6}}, {1, 3, {1, 4, 7}}, {3, 4, {1, 4, 7}}});
    const auto both = RunArrowSchedule(tied, 4, kTriple);
    ASSERT_EQ(both.status, 0);
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(both.critical[r]) << r;
    EXPECT_NEAR(both.projectStandardDeviation, std::sqrt(2.0), 1e-6); // not sqrt(2 + 8/9)
}

// Node numbers are labels. Code that sized or looped over events by the activity count would miss
// 20 and 30 here, since there are only three activities.
TEST(ArrowSchedule, NodeNumbersNeedNotBeConsecutiveOrStartAtOne) {
    // 10 -> 20 -> 30 and 10 -> 30; the last event's number exceeds the activity count.
    auto table = arrowTable(kSingle, {{10, 20, {4}}, {20, 30, {5}}, {10, 30, {6}}});
    const auto run = RunArrowSchedule(table, 3, kSingle);
    ASSERT_EQ(run.status, 0);
    EXPECT_FLOAT_EQ(run.projectTime, 9.0f);
    expectRows(table, kSingle, {{0, 4, 0, 4, 0}, {4, 9, 4, 9, 0}, {0, 6, 3, 9, 3}});

    // Events 98 and 99 both end the project, so a network needs no single last event. 99 is also
    // the highest node number a run accepts; 100 is refused in a later test.
    auto high = arrowTable(kSingle, {{0, 99, {7}}, {0, 98, {2}}});
    const auto ends = RunArrowSchedule(high, 2, kSingle);
    ASSERT_EQ(ends.status, 0);
    EXPECT_FLOAT_EQ(ends.projectTime, 7.0f);
    // An activity that ends the project early gets its late finish from the project time.
    EXPECT_FLOAT_EQ(result(high, kSingle, 2, F::LateFinish), 7.0f);
    // The late start is 7 - 2 = 5. Taking the late finish from event 98's own early time of 2
    // would wrongly make this activity critical.
    EXPECT_FLOAT_EQ(result(high, kSingle, 2, F::Slack), 5.0f);
}

// The smallest network, then one where nothing takes time. Zero is a valid time, as a dummy needs
// it, and with a project time of 0 every start and finish is 0 and every activity is critical.
TEST(ArrowSchedule, SingleActivityAndZeroTimes) {
    auto one = arrowTable(kSingle, {{1, 2, {5}}});
    auto run = RunArrowSchedule(one, 1, kSingle);
    ASSERT_EQ(run.status, 0);
    EXPECT_FLOAT_EQ(run.projectTime, 5.0f);
    expectRows(one, kSingle, {{0, 5, 0, 5, 0}});

    auto zero = arrowTable(kSingle, {{1, 2, {0}}, {2, 3, {0}}, {1, 3, {0}}});
    run = RunArrowSchedule(zero, 3, kSingle);
    ASSERT_EQ(run.status, 0);
    EXPECT_FLOAT_EQ(run.projectTime, 0.0f);
    for (int r = 1; r <= 3; ++r) EXPECT_TRUE(run.critical[r]) << r;
    expectRows(zero, kSingle, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
}

// Which box refuses a network: the checks are met in their order.
TEST(ArrowSchedule, RefusalsInTheOrderTheirChecksAreMet) {
    // A refusal names the rows at fault where it can. A row of 0 means the code concerns the whole
    // network; otherRow is set only for a pair of rows with the same nodes.
    struct Case {
        const char* what;
        ModelVariant variant;
        std::vector<ArrowActivity> rows;
        i16 status, row, otherRow;
    };
    // The codes are -10 for equal nodes, -60 for estimates out of order, -20 for a cycle and -30
    // for two activities with the same nodes. Several cases hold two faults to pin which is met
    // first. The first two checks go row by row together, so the lower row wins whichever of the
    // two faults it has. Among duplicates the pair with the lowest first row is reported: rows 1
    // and 3, not 2 and 4.
    const Case cases[] = {
        {"equal nodes", kSingle, {{1, 2, {1}}, {3, 3, {1}}}, -10, 2, 0},
        {"row 1 out of order before row 2's equal nodes",
         kTriple,
         {{1, 2, {3, 2, 4}}, {2, 2, {1, 1, 1}}},
         -60,
         1,
         0},
        {"equal nodes before row 2's order",
         kTriple,
         {{1, 1, {1, 2, 3}}, {1, 2, {3, 2, 1}}},
         -10,
         1,
         0},
        {"most likely above pessimistic",
         kTriple,
         {{1, 2, {1, 2, 3}}, {2, 3, {1, 5, 4}}},
         -60,
         2,
         0},
        {"two-arrow cycle", kSingle, {{1, 2, {1}}, {2, 1, {1}}}, -20, 0, 0},
        {"three-arrow cycle", kSingle, {{1, 2, {1}}, {2, 3, {1}}, {3, 1, {1}}}, -20, 0, 0},
        {"same nodes", kSingle, {{1, 2, {1}}, {2, 3, {1}}, {1, 2, {4}}}, -30, 1, 3},
        {"first pair of rows",
         kSingle,
         {{2, 3, {1}}, {1, 2, {1}}, {2, 3, {1}}, {1, 2, {1}}},
         -30,
         1,
         3},
        {"a cycle the reachability check finds comes before a duplicate",
         kSingle,
         {{1, 2, {1}}, {1, 2, {1}}, {2, 1, {1}}},
         -20,
         0,
         0},
        // 1->3, 2->4, 3->2, 4->1 passes the reachability check; the complete ordering
        // refuses it, after the duplicate check.
        {"four-arrow cycle",
         kSingle,
         {{1, 3, {1}}, {2, 4, {1}}, {3, 2, {1}}, {4, 1, {1}}},
         -20,
         0,
         0},
        {"duplicate before the four-arrow cycle",
         kSingle,
         {{1, 3, {1}}, {2, 4, {1}}, {3, 2, {1}}, {4, 1, {1}}, {5, 6, {1}}, {5, 6, {2}}},
         -30,
         5,
         6},
    };
    for (const Case& c : cases) {
        auto table = arrowTable(c.variant, c.rows);
        // The run works on the table in place, so the copy must be taken before the call.
        const ActivityTable before = table;
        const auto run = RunArrowSchedule(table, static_cast<i16>(c.rows.size()), c.variant);
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.row, c.row) << c.what;
        EXPECT_EQ(run.otherRow, c.otherRow) << c.what;
        // Both bounds are inclusive, so the comparison also covers row 0, column 0 and the rows
        // past the network. The inner ASSERT leaves the whole test at the first changed cell, and
        // later cases then do not run.
        for (int r = 0; r <= ActivityTable::kRowBound; ++r)
            for (int col = 0; col <= ActivityTable::kColumnBound; ++col)
                ASSERT_EQ(table(r, col), before(r, col)) << c.what << ": a refused run wrote";
    }
}

// Input of this kind throws instead of returning a status: the codes are for networks a user can
// correct, and these values could not serve as indices or times at all.
TEST(ArrowSchedule, InputOutsideItsDomainIsRefusedBeforeAnyIndexing) {
    // Node numbers are stored as floats, so a fraction can reach the run. Truncating 1.6 to 1
    // would silently schedule another network.
    auto fraction = arrowTable(kSingle, {{1.6f, 2, {1}}});
    EXPECT_THROW(RunArrowSchedule(fraction, 1, kSingle), std::invalid_argument);
    auto high = arrowTable(kSingle, {{1, 100, {1}}});
    EXPECT_THROW(RunArrowSchedule(high, 1, kSingle), std::invalid_argument);
    auto negative = arrowTable(kSingle, {{1, 2, {-1}}});
    EXPECT_THROW(RunArrowSchedule(negative, 1, kSingle), std::invalid_argument);
    // Every ordered comparison with NaN is false, so a test such as time < 0 would let it pass; it
    // needs a case besides the negative one.
    auto notANumber = arrowTable(kSingle, {{1, 2, {std::nanf("")}}});
    EXPECT_THROW(RunArrowSchedule(notANumber, 1, kSingle), std::invalid_argument);
    auto table = arrowTable(kSingle, {{1, 2, {1}}});
    // The table is valid here, so only the count can cause the throw. 0 and 100 lie just outside
    // the accepted 1 to 99.
    EXPECT_THROW(RunArrowSchedule(table, 0, kSingle), std::invalid_argument);
    EXPECT_THROW(RunArrowSchedule(table, 100, kSingle), std::invalid_argument);
    EXPECT_THROW(RunArrowSchedule(table, 1, ModelVariant::NodeSingle), std::invalid_argument);
}

// The chain uses all node numbers from 0 to 99. Each row depends on the row below it, so one sweep
// from row 1 down would not settle the early times.
TEST(ArrowSchedule, ChainOfNinetyNineInReverseRowOrderWithLargeWholeTimes) {
    // Row r is the arrow (99 - r) -> (100 - r) with time 999999 - r: row 99 starts the chain.
    // Every activity is critical with slack exactly 0; the project time is exact.
    ActivityTable table;
    // The sum is 98994951, past 2^24, where a float no longer holds every whole number. A float
    // total would lose units along the way; in double only the final conversion rounds, to
    // 98994952.
    double total = 0.0;
    for (int r = 1; r <= 99; ++r) {
        table(r, 1) = static_cast<float>(99 - r);
        table(r, 2) = static_cast<float>(100 - r);
        table(r, 3) = static_cast<float>(999999 - r);
        total += 999999 - r;
    }
    const auto run = RunArrowSchedule(table, 99, kSingle);
    ASSERT_EQ(run.status, 0);
    // Exact equality is intended: the run has to add up without loss and round once, as the line
    // computing the expected value does.
    EXPECT_EQ(run.projectTime, static_cast<float>(total));
    for (int r = 1; r <= 99; ++r) {
        EXPECT_EQ(result(table, kSingle, r, F::Slack), 0.0f) << r;
        EXPECT_TRUE(run.critical[r]) << r;
    }
    EXPECT_EQ(run.criticalPath.size(), 99u);
    // The path is listed from the project's start to its end, not by row number, so row 99 comes
    // first.
    EXPECT_EQ(run.criticalPath.front(), 99);
}

// The row count comes from the array's type, so callers must pass the array itself and not a
// pointer. Entry k becomes row k + 1, and only the time columns the variant uses are filled.
template <std::size_t N>
ActivityTable tableOf(const testdata::ArrowRow (&rows)[N], ModelVariant variant) {
    ActivityTable table;
    for (std::size_t k = 0; k < N; ++k) {
        const int r = static_cast<int>(k) + 1;
        table(r, 1) = static_cast<float>(rows[k].start);
        table(r, 2) = static_cast<float>(rows[k].end);
        for (int t = 0; t < TimeColumnCount(variant); ++t) table(r, 3 + t) = rows[k].times[t];
    }
    return table;
}

// Checks one generated network against stored early and late starts. An ASSERT in a helper leaves
// only the helper, so the next network is still checked after a refused one.
template <std::size_t N>
void expectNetworkxSchedule(const testdata::ArrowRow (&rows)[N], ModelVariant variant,
                            double projectTime, double pathVariance) {
    auto table = tableOf(rows, variant);
    const auto run = RunArrowSchedule(table, static_cast<i16>(N), variant);
    ASSERT_EQ(run.status, 0);
    // The tolerance grows with the project time because the results are floats, whose rounding
    // error is relative to their size.
    EXPECT_NEAR(run.projectTime, projectTime, 1e-6 * projectTime);
    EXPECT_NEAR(run.projectStandardDeviation, std::sqrt(pathVariance), 1e-5);
    for (std::size_t k = 0; k < N; ++k) {
        const int r = static_cast<int>(k) + 1;
        const double es = rows[k].earlyStart;
        const double ls = rows[k].lateStart;
        EXPECT_NEAR(result(table, variant, r, F::EarlyStart), es, 1e-6 * projectTime) << r;
        EXPECT_NEAR(result(table, variant, r, F::LateStart), ls, 1e-6 * projectTime) << r;
        // The flag must match exact equality of the stored doubles, with no tolerance. The data
        // therefore has to hold identical values for both starts of a critical activity; a
        // difference in the last bit would count as slack.
        EXPECT_EQ(run.critical[r], es == ls) << r;
        if (es == ls) {
            EXPECT_EQ(result(table, variant, r, F::Slack), 0.0f) << r;
        }
    }
}

TEST(ArrowSchedule, RandomNetworksOfNinetyNineMatchNetworkx) {
    expectNetworkxSchedule(testdata::kArrowSingle, kSingle, testdata::kArrowSingleProjectTime,
                           testdata::kArrowSinglePathVariance);
    expectNetworkxSchedule(testdata::kArrowTriple, kTriple, testdata::kArrowTripleProjectTime,
                           testdata::kArrowTriplePathVariance);
}

// The reachability check and the complete ordering both answer -20, so this test does not tell
// which of them caught a cycle.
TEST(ArrowSchedule, RandomCyclicNetworksAreEveryOneRefused) {
    // The auto& parameter keeps the array type. Taken by value the rows would decay to a pointer,
    // and tableOf could not deduce its size.
    const auto refuse = [](auto& rows, ModelVariant variant, const char* name) {
        auto table = tableOf(rows, variant);
        EXPECT_EQ(RunArrowSchedule(table, 99, variant).status, -20) << name;
    };
    refuse(testdata::kArrowCyclic0, kSingle, "cyclic 0");
    refuse(testdata::kArrowCyclic1, kTriple, "cyclic 1");
    refuse(testdata::kArrowCyclic2, kSingle, "cyclic 2");
    refuse(testdata::kArrowCyclic3, kTriple, "cyclic 3");
}

} // namespace
} // namespace project_scheduling
