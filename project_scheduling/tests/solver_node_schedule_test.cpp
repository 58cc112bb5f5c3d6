// Activity-on-node runs against the textbook's plant project, hand schedules and networkx.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "random_networks_data.h"
#include "schedule_runs.h"
#include "schedule_test_support.h"

namespace project_scheduling {
namespace {

using testing::NodeProblem;
using testing::nodeProblem;
using testing::NodeTask;
using testing::result;
using F = ResultField;
// A node row has no event numbers, so its times start in column 1. One estimate puts the results
// in columns 2 to 6, three put them in 4 to 10.
constexpr auto kSingle = ModelVariant::NodeSingle;
constexpr auto kTriple = ModelVariant::NodeTriple;

// Takes the problem by reference because the run writes its results into p.table, where the tests
// read them afterwards. Running the same problem again works on that same table.
ScheduleResult run(NodeProblem& p, ModelVariant variant) {
    return RunNodeSchedule(p.table, p.names, p.cells, p.n, variant);
}

// The plant project: A 2, B 3, C 2 (A), D 4 (A, B), E 4 (C), F 3 (C), G 5 (D, E), H 2 (F, G).
TEST(NodeSchedule, TextbookPlantProject) {
    // D starts at 3, when B and not A ends; G starts at 8, when E ends and D has been done since
    // 7. F ends at 7 but H waits for G until 13, so F may start at 13 - 3 = 10. Predecessors are
    // given by name, so no dummy is needed.
    auto p = nodeProblem(kSingle, {{"A", {2}, {}},
                                   {"B", {3}, {}},
                                   {"C", {2}, {"A"}},
                                   {"D", {4}, {"A", "B"}},
                                   {"E", {4}, {"C"}},
                                   {"F", {3}, {"C"}},
                                   {"G", {5}, {"D", "E"}},
                                   {"H", {2}, {"F", "G"}}});
    const auto r = run(p, kSingle);
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.projectTime, 15.0f);
    const float es[] = {0, 0, 2, 3, 4, 4, 8, 13};
    const float ls[] = {0, 1, 2, 4, 4, 10, 8, 13};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FLOAT_EQ(result(p.table, kSingle, k, F::EarlyStart), es[k - 1]) << k;
        EXPECT_FLOAT_EQ(result(p.table, kSingle, k, F::LateStart), ls[k - 1]) << k;
        EXPECT_FLOAT_EQ(result(p.table, kSingle, k, F::Slack), ls[k - 1] - es[k - 1]) << k;
        // Column 1 still holds the typed time after the run, so both finishes can be checked as
        // start plus time.
        EXPECT_FLOAT_EQ(result(p.table, kSingle, k, F::EarlyFinish), es[k - 1] + p.table(k, 1));
        EXPECT_FLOAT_EQ(result(p.table, kSingle, k, F::LateFinish), ls[k - 1] + p.table(k, 1));
    }
    EXPECT_EQ(r.criticalPath, (std::vector<i16>{1, 3, 5, 7, 8}));
    // Columns of the single estimate: ES 2 .. slack 6.
    EXPECT_FLOAT_EQ(p.table(6, 6), 6.0f);
}

TEST(NodeSchedule, TextbookPlantProjectWithTripleEstimates) {
    // Project variance 3.111 along A C E G H, standard deviation 1.764.
    auto p = nodeProblem(kTriple, {{"A", {1, 2, 3}, {}},
                                   {"B", {2, 3, 4}, {}},
                                   {"C", {1, 2, 3}, {"A"}},
                                   {"D", {2, 4, 6}, {"A", "B"}},
                                   {"E", {1, 4, 7}, {"C"}},
                                   {"F", {1, 2, 9}, {"C"}},
                                   {"G", {3, 4, 11}, {"D", "E"}},
                                   {"H", {1, 2, 3}, {"F", "G"}}});
    const auto r = run(p, kTriple);
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.projectTime, 15.0f);
    EXPECT_NEAR(r.projectStandardDeviation, std::sqrt(112.0 / 36.0), 1e-6);
    // The line above checks the exact value, this one the textbook's figure, with a tolerance that
    // suits three decimals.
    EXPECT_NEAR(r.projectStandardDeviation, 1.764, 5e-4);
    // The estimates are chosen so that their means equal the single times of the test above; F
    // gives (1 + 8 + 9) / 6 = 3. The schedule is therefore the same and only the deviations are
    // new.
    const float means[] = {2, 3, 2, 4, 4, 3, 5, 2};
    for (int k = 1; k <= 8; ++k) EXPECT_FLOAT_EQ(p.table(k, 4), means[k - 1]) << k;
    // Columns of the triple estimate: mean 4, ES 5, EF 6, LS 7, LF 8, slack 9, sd 10.
    EXPECT_FLOAT_EQ(p.table(6, 9), 6.0f);
    // G is 3, 4, 11, so its deviation is (11 - 3) / 6.
    EXPECT_NEAR(p.table(7, 10), 8.0 / 6, 1e-6);
    EXPECT_NEAR(p.table(1, 10), 2.0 / 6, 1e-6);
}

// When several paths are equally long, the project's deviation has to come from one whole path.
// Mixing the variances of tasks that run side by side would overstate it.
TEST(NodeSchedule, ParallelCriticalPathsTakeTheOneOfLargestVariance) {
    // Two free tasks of mean 4: 2, 4, 6 (sd 0.6667) and 1, 4, 7 (sd 1). Both critical; the
    // project deviation is 1, not sqrt(4/9 + 1) = 1.2019.
    auto p = nodeProblem(kTriple, {{"a", {2, 4, 6}, {}}, {"b", {1, 4, 7}, {}}});
    auto r = run(p, kTriple);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.critical[1] && r.critical[2]);
    EXPECT_FLOAT_EQ(r.projectTime, 4.0f);
    EXPECT_NEAR(r.projectStandardDeviation, 1.0, 1e-6);
    EXPECT_NEAR(p.table(1, 10), 0.6667, 5e-5);

    // s -> {x, y} -> e: the path through y has variance (4 + 36 + 4) / 36.
    auto q = nodeProblem(kTriple, {{"s", {1, 2, 3}, {}},
                                   {"x", {2, 4, 6}, {"s"}},
                                   {"y", {1, 4, 7}, {"s"}},
                                   {"e", {1, 2, 3}, {"x", "y"}}});
    r = run(q, kTriple);
    ASSERT_EQ(r.status, 0);
    EXPECT_NEAR(r.projectStandardDeviation, std::sqrt(44.0 / 36.0), 1e-6);
    // The reported path goes through row 3, the one that supplied the deviation, and not through
    // row 2, which comes first in the table. Path through x: (4 + 16 + 4) / 36, the smaller of the
    // two.
    EXPECT_EQ(r.criticalPath, (std::vector<i16>{1, 3, 4}));
}

// With no predecessors each task starts at 0 and also ends the project. Late finishes come from
// the longest task, 8, so the 3-long task has slack 5 and the 5-long one may finish at 8.
TEST(NodeSchedule, OnlyDashesMakeEveryTaskAStartTask) {
    auto p = nodeProblem(kSingle, {{"a", {3}, {}}, {"b", {8}, {}}, {"c", {5}, {}}});
    const auto r = run(p, kSingle);
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.projectTime, 8.0f);
    EXPECT_FLOAT_EQ(result(p.table, kSingle, 1, F::Slack), 5.0f);
    EXPECT_FLOAT_EQ(result(p.table, kSingle, 3, F::LateFinish), 8.0f);
    EXPECT_EQ(r.criticalPath, (std::vector<i16>{2}));
}

// A time of 0 must not be taken for a missing task: the lone task is still critical and still on
// the path. In the two-task chain all starts are 0, so the order 1, 2 can only come from the
// precedence and not from the times.
TEST(NodeSchedule, SingleTaskAndZeroTimes) {
    auto one = nodeProblem(kSingle, {{"a", {0}, {}}});
    auto r = run(one, kSingle);
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.projectTime, 0.0f);
    EXPECT_TRUE(r.critical[1]);
    EXPECT_EQ(r.criticalPath, (std::vector<i16>{1}));

    auto zeros = nodeProblem(kTriple, {{"a", {0, 0, 0}, {}}, {"b", {0, 0, 0}, {"a"}}});
    r = run(zeros, kTriple);
    ASSERT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.projectTime, 0.0f);
    EXPECT_FLOAT_EQ(r.projectStandardDeviation, 0.0f);
    EXPECT_EQ(r.criticalPath, (std::vector<i16>{1, 2}));
}

TEST(NodeSchedule, TimesOutOfOrderAreReportedBeforeThePrecedences) {
    // Two faults at once: task a names itself, and c has an optimistic time of 4 above its likely
    // 2. Row 3 is reported although row 1's fault stands higher, so the times of all rows are
    // checked before any precedence.
    auto p =
        nodeProblem(kTriple, {{"a", {1, 2, 3}, {"a"}}, {"b", {1, 2, 3}, {}}, {"c", {4, 2, 3}, {}}});
    // Copied before the run, since the run may write to p.table.
    const ActivityTable before = p.table;
    const auto r = run(p, kTriple);
    EXPECT_EQ(r.status, -60);
    EXPECT_EQ(r.row, 3);
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c <= ActivityTable::kColumnBound; ++c)
            ASSERT_EQ(p.table(k, c), before(k, c)) << "a refused run wrote";
    // With c's estimates now 1, 2, 3 the times pass, and the same problem shows the cycle that the
    // first refusal hid.
    p.table(3, 1) = 1;
    EXPECT_EQ(run(p, kTriple).status, -50);
}

TEST(NodeSchedule, ChainsOfNinetyNineKeepEveryTaskCritical) {
    // In single precision these chains showed slack on critical tasks: large whole times
    // lose units, and two-decimal times miss a fixed 0.01 test.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        float (*time)(int);
    };
    // The first formula gives whole numbers from 999992 down to 999306, whose sum passes the range
    // where floats hold every whole number. The second gives 79.19 to 7839.81, values that mostly
    // have no exact binary form.
    const Case cases[] = {
        {"whole times near 999999", [](int r) { return static_cast<float>(999999 - 7 * r); }},
        {"two decimals below 10000",
         [](int r) { return static_cast<float>((r * 7919) % 999999) / 100.0f; }},
    };
    // Task r names r + 1 as its predecessor, so the chain runs against the row order, and the last
    // row has none and starts it.
    for (const Case& c : cases) {
        std::vector<NodeTask> tasks;
        for (int r = 1; r <= 99; ++r)
            tasks.push_back({std::to_string(r),
                             {c.time(r)},
                             r < 99 ? std::vector<std::string>{std::to_string(r + 1)}
                                    : std::vector<std::string>{}});
        auto p = nodeProblem(kSingle, tasks); // row 99 starts; row 1 ends
        const auto r = run(p, kSingle);
        ASSERT_EQ(r.status, 0) << c.what;
        for (int k = 1; k <= 99; ++k) {
            EXPECT_TRUE(r.critical[k]) << c.what << " row " << k;
            // Compared exactly: on a critical task even a tiny leftover from rounding the forward
            // and backward passes differently would show as slack.
            EXPECT_EQ(result(p.table, kSingle, k, F::Slack), 0.0f) << c.what << " row " << k;
        }
        EXPECT_EQ(r.criticalPath.size(), 99u) << c.what;
    }
}

// Widening the floats to double is not enough for this: 0.1f + 0.2f becomes about 0.3000000045 and
// 0.3f about 0.3000000119, which would leave a and b with a slack of some 7e-9.
TEST(NodeSchedule, DecimalTimesThatTieAsTypedTieInThePasses) {
    // 0.1 + 0.2 and 0.3 in single precision differ in the last bits; as typed they tie, so
    // both paths are critical.
    auto p = nodeProblem(kSingle, {{"a", {0.1f}, {}}, {"b", {0.2f}, {"a"}}, {"c", {0.3f}, {}}});
    const auto r = run(p, kSingle);
    ASSERT_EQ(r.status, 0);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(r.critical[k]) << k;
    EXPECT_EQ(result(p.table, kSingle, 3, F::Slack), 0.0f);

    // A slack of a millionth is still slack.
    auto q = nodeProblem(kSingle, {{"a", {0.000001f}, {}}, {"b", {0.000002f}, {}}});
    const auto s = run(q, kSingle);
    ASSERT_EQ(s.status, 0);
    // The counterpart to the tie above. A tolerance wide enough to hide rounding must not hide a
    // real difference of 0.000002 - 0.000001, the last decimal used here.
    EXPECT_FALSE(s.critical[1]);
    EXPECT_NEAR(result(q.table, kSingle, 1, F::Slack), 0.000001, 1e-12);
}

// Bad times and a wrong variant throw, while faults in the network return a status. The problem is
// reused, so each step changes one thing.
TEST(NodeSchedule, TimesOutsideTheirDomainThrow) {
    auto p = nodeProblem(kSingle, {{"a", {-1}, {}}});
    EXPECT_THROW(run(p, kSingle), std::invalid_argument);
    p.table(1, 1) = std::numeric_limits<float>::infinity();
    EXPECT_THROW(run(p, kSingle), std::invalid_argument);
    // The time is made valid again so that the arrow variant is the only possible cause of the
    // last throw.
    p.table(1, 1) = 1;
    EXPECT_THROW(RunNodeSchedule(p.table, p.names, p.cells, 1, ModelVariant::ArrowSingle),
                 std::invalid_argument);
}

// Builds a problem from generated rows, naming each task by its row number so that the stored
// predecessor names resolve. Names are indexed from 1, hence N + 1 entries with the first one
// blank.
template <std::size_t N> NodeProblem problemOf(const testdata::NodeRow (&rows)[N], ModelVariant v) {
    NodeProblem p;
    p.n = static_cast<i16>(N);
    p.names.assign(N + 1, "");
    for (std::size_t k = 0; k < N; ++k) {
        const int r = static_cast<int>(k) + 1;
        p.names[r] = std::to_string(r);
        for (int t = 0; t < TimeColumnCount(v); ++t) p.table(r, 1 + t) = rows[k].times[t];
        // The predecessors follow the times on the sheet, so their first column depends on the
        // variant: 2 with one estimate, 4 with three. The names live in p.cells and not in
        // p.table, where the same column numbers hold results.
        const int first = FirstPredecessorColumn(v);
        for (int c = first; c <= kLastPredecessorColumn; ++c)
            p.cells(r, c) = rows[k].predecessors[c - first];
    }
    return p;
}

// The name goes into every message because several networks share this helper, and a bare row
// number would not tell which one failed.
template <std::size_t N>
void expectNetworkxSchedule(const testdata::NodeRow (&rows)[N], ModelVariant variant,
                            double projectTime, double pathVariance, const char* name) {
    auto p = problemOf(rows, variant);
    const auto r = run(p, variant);
    ASSERT_EQ(r.status, 0) << name;
    EXPECT_NEAR(r.projectTime, projectTime, 1e-6 * projectTime) << name;
    EXPECT_NEAR(r.projectStandardDeviation, std::sqrt(pathVariance), 1e-5) << name;
    for (std::size_t k = 0; k < N; ++k) {
        const int row = static_cast<int>(k) + 1;
        const double es = rows[k].earlyStart;
        const double ls = rows[k].lateStart;
        EXPECT_NEAR(result(p.table, variant, row, F::EarlyStart), es, 1e-6 * projectTime)
            << name << " row " << row;
        EXPECT_NEAR(result(p.table, variant, row, F::LateStart), ls, 1e-6 * projectTime)
            << name << " row " << row;
        // Exact equality of the stored starts decides which tasks should be critical, while the
        // starts themselves are compared with a tolerance. A run that blurred a small slack would
        // pass the lines above and fail here.
        EXPECT_EQ(r.critical[row], es == ls) << name << " row " << row;
    }
}

TEST(NodeSchedule, RandomNetworksOfNinetyNineMatchNetworkx) {
    expectNetworkxSchedule(testdata::kNodeWhole, kSingle, testdata::kNodeWholeProjectTime,
                           testdata::kNodeWholePathVariance, "whole times");
    expectNetworkxSchedule(testdata::kNodeDecimal, kSingle, testdata::kNodeDecimalProjectTime,
                           testdata::kNodeDecimalPathVariance, "two-decimal times");
    expectNetworkxSchedule(testdata::kNodeTriple, kTriple, testdata::kNodeTripleProjectTime,
                           testdata::kNodeTriplePathVariance, "triple estimates");
}

// A network in which no task could start would answer -70 instead, so -50 also pins that these
// cycles are not reported as a missing start task.
TEST(NodeSchedule, RandomCyclicNetworksAreEveryOneRefused) {
    const auto refuse = [](auto& rows, ModelVariant variant, const char* name) {
        auto p = problemOf(rows, variant);
        EXPECT_EQ(run(p, variant).status, -50) << name;
    };
    refuse(testdata::kNodeCyclic0, kSingle, "cyclic 0");
    refuse(testdata::kNodeCyclic1, kTriple, "cyclic 1");
    refuse(testdata::kNodeCyclic2, kSingle, "cyclic 2");
    refuse(testdata::kNodeCyclic3, kTriple, "cyclic 3");
}

} // namespace
} // namespace project_scheduling
