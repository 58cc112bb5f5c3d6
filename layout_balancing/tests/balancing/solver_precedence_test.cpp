// The precedence check: name lookup, the closed relation, the counts, the first ready list and
// the three faults with their message texts.
#include <gtest/gtest.h>

#include "balancing/precedence_check.h"
#include "balancing_test_support.h"

namespace layout_balancing::balancing {
namespace {

using testing::makeTasks;
constexpr i16 kLineBalancingModule = 9;

TEST(PrecedenceCheck, NamesMatchWithoutBlanksOrCaseAndDashesNameNothing) {
    auto tasks = makeTasks({{"a", 1, ""}, {"B", 1, ""}, {"c", 1, ""}});
    tasks[2].predecessors = {" A ", "--", "b", "", "-", "--------"};
    const auto net = CheckTaskPrecedences(tasks, kLineBalancingModule);
    ASSERT_EQ(net.status, 0);
    EXPECT_EQ(net.relation(3, 1), 1);
    EXPECT_EQ(net.relation(1, 3), -1);
    EXPECT_EQ(net.relation(3, 2), 1);
    EXPECT_EQ(net.relation(1, 2), 0);
    EXPECT_EQ(net.relation(2, 2), 1);
    EXPECT_EQ(net.predecessorCount[3], 2);
    EXPECT_EQ(net.followerCount[1], 1);
    EXPECT_EQ(net.ready, (std::vector<i16>{1, 2}));
}

TEST(PrecedenceCheck, APredecessorNameRefersToTheFirstTaskOfThatName) {
    const auto tasks = makeTasks({{"x", 1, ""}, {"a", 1, ""}, {"A ", 1, ""}, {"y", 1, "a"}});
    const auto net = CheckTaskPrecedences(tasks, kLineBalancingModule);
    ASSERT_EQ(net.status, 0);
    EXPECT_EQ(net.relation(4, 2), 1);
    EXPECT_EQ(net.relation(4, 3), 0);
    EXPECT_EQ(net.ready, (std::vector<i16>{1, 2, 3}));
}

TEST(PrecedenceCheck, FollowerCountsDoNotDependOnTheOrderOfTheRows) {
    // b after a and c after b: c has the predecessors b and a, and F(a) = 2, whichever of
    // b's and c's lines comes first.
    const auto inOrder = makeTasks({{"a", 1, ""}, {"b", 1, "a"}, {"c", 1, "b"}});
    const auto cFirst = makeTasks({{"a", 1, ""}, {"c", 1, "b"}, {"b", 1, "a"}});
    const auto one = CheckTaskPrecedences(inOrder, kLineBalancingModule);
    const auto two = CheckTaskPrecedences(cFirst, kLineBalancingModule);
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(two.status, 0);
    EXPECT_EQ(one.followerCount[1], 2);
    EXPECT_EQ(two.followerCount[1], 2);
    EXPECT_EQ(one.predecessorCount[3], 2); // c
    EXPECT_EQ(two.predecessorCount[2], 2); // c
    EXPECT_EQ(two.relation(2, 1), 1);      // a before c
}

struct FaultCase {
    const char* what;
    std::vector<Task> tasks;
    PrecedenceFault fault;
    i16 code;
    i16 task;
    std::vector<std::string> lines;
};

TEST(PrecedenceCheck, FaultsCarryTheModuleCodesAndTexts) {
    const std::vector<std::string> cycle = {"There is a problem with the precedences",
                                            "There is cyclicality"};
    const std::vector<FaultCase> cases = {
        {"unknown name",
         makeTasks({{"Paint", 1, ""}, {"Dry", 1, "paint Sand"}}),
         PrecedenceFault::UnknownName,
         -94,
         2,
         {"There is a precedence listed which is not in the task list",
          "Dry requires sand but there is no task named sand"}},
        {"own predecessor", makeTasks({{"a", 1, ""}, {"b", 1, "B"}}), PrecedenceFault::Cycle, -95,
         2, cycle},
        {"two-task cycle", makeTasks({{"a", 1, "b"}, {"b", 1, "a"}}), PrecedenceFault::Cycle, -95,
         2, cycle},
        // Closed through a task linked earlier: a needs b, b needs c, c needs a; d is free.
        {"three-task cycle", makeTasks({{"a", 1, "b"}, {"b", 1, "c"}, {"c", 1, "a"}, {"d", 1, ""}}),
         PrecedenceFault::Cycle, -95, 3, cycle},
        {"long cycle",
         makeTasks({{"a", 1, "e"}, {"b", 1, "a"}, {"c", 1, "b"}, {"d", 1, "c"}, {"e", 1, "d"}}),
         PrecedenceFault::Cycle, -95, 5, cycle},
        // The first failing cell wins: the unknown name comes before the cycle.
        {"unknown before cycle",
         makeTasks({{"a", 1, "zz b"}, {"b", 1, "a"}}),
         PrecedenceFault::UnknownName,
         -94,
         1,
         {"There is a precedence listed which is not in the task list",
          "a requires zz but there is no task named zz"}},
    };
    for (const auto& c : cases) {
        const auto net = CheckTaskPrecedences(c.tasks, kLineBalancingModule);
        EXPECT_EQ(net.fault, c.fault) << c.what;
        EXPECT_EQ(net.status, c.code) << c.what;
        EXPECT_EQ(net.faultTask, c.task) << c.what;
        EXPECT_EQ(PrecedenceMessageLines(net, c.tasks), c.lines) << c.what;
    }
}

TEST(PrecedenceCheck, CodesFollowTheModule) {
    EXPECT_EQ(PrecedenceMessageCode(PrecedenceFault::UnknownName, 9), -94);
    EXPECT_EQ(PrecedenceMessageCode(PrecedenceFault::Cycle, 9), -95);
    EXPECT_EQ(PrecedenceMessageCode(PrecedenceFault::NoStart, 9), -96);
    EXPECT_EQ(PrecedenceMessageCode(PrecedenceFault::Cycle, 7), -75);
    EXPECT_EQ(PrecedenceMessageCode(PrecedenceFault::None, 9), 0);
}

// Every directed graph on four tasks (each of the 12 ordered pairs a link or not): refused
// with -95 exactly when the graph has a cycle. The cyclic graphs were counted apart
// (networkx.simple_cycles on all 4096 graphs): 4096 - 543 acyclic = 3553.
TEST(PrecedenceCheck, EveryFourTaskGraphIsRefusedExactlyWhenItHasACycle) {
    constexpr int kPairs = 12;
    int cyclic = 0;
    for (int mask = 0; mask < (1 << kPairs); ++mask) {
        auto tasks = makeTasks({{"a", 1, ""}, {"b", 1, ""}, {"c", 1, ""}, {"d", 1, ""}});
        int bit = 0;
        for (int i = 0; i < 4; ++i) {
            int cell = 0;
            for (int j = 0; j < 4; ++j) {
                if (i == j) continue;
                if (mask & (1 << bit))
                    tasks[static_cast<std::size_t>(i)]
                        .predecessors[static_cast<std::size_t>(cell++)] =
                        tasks[static_cast<std::size_t>(j)].name;
                ++bit;
            }
        }
        const auto net = CheckTaskPrecedences(tasks, kLineBalancingModule);
        if (net.fault == PrecedenceFault::Cycle) {
            ++cyclic;
        } else {
            ASSERT_EQ(net.status, 0) << "graph " << mask;
            // The relation is closed: a predecessor's predecessors are predecessors too.
            for (int i = 1; i <= 4; ++i)
                for (int j = 1; j <= 4; ++j)
                    for (int k = 1; k <= 4; ++k)
                        if (i != j && j != k && net.relation(i, j) == 1 &&
                            net.relation(j, k) == 1) {
                            EXPECT_EQ(net.relation(i, k), 1) << "graph " << mask;
                        }
            EXPECT_FALSE(net.ready.empty()) << "graph " << mask;
        }
    }
    EXPECT_EQ(cyclic, 3553);
}

TEST(PrecedenceCheck, RefusesTaskCountsOutsideTheLine) {
    EXPECT_THROW(CheckTaskPrecedences({}, kLineBalancingModule), std::invalid_argument);
    std::vector<Task> tooMany(kMaxTasks + 1);
    EXPECT_THROW(CheckTaskPrecedences(tooMany, kLineBalancingModule), std::invalid_argument);
}

} // namespace
} // namespace layout_balancing::balancing
