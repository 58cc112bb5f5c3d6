// The precedence check of activity-on-node networks: its boxes, their order, and the counts
// and starting tasks it hands to the forward pass.
#include <gtest/gtest.h>

#include "precedence_check.h"
#include "schedule_messages.h"
#include "schedule_test_support.h"

namespace project_scheduling {
namespace {

using testing::nodeProblem;
using testing::NodeTask;
// Most cases use one estimate, which leaves room for seven predecessors; the time itself is a
// filler, since the check looks only at names.
constexpr auto kSingle = ModelVariant::NodeSingle;

// Runs the check alone, without a schedule. The problem is local to this function, so tests that
// also need the names or cells afterwards build it themselves.
PrecedenceCheck check(const std::vector<NodeTask>& tasks, ModelVariant variant = kSingle) {
    const auto p = nodeProblem(variant, tasks);
    return CheckPrecedenceNetwork(p.n, p.names, p.cells, variant);
}

TEST(PrecedenceCheck, NamesMatchWithoutRegardToCaseOrSurroundingBlanks) {
    // Task d lists five fillers before its one real predecessor: up to eight dashes, an empty
    // cell, and dashes after blanks all mean no entry. The search has to go on past them to find C
    // in the last place.
    const auto c = check({{"START", {1}, {}},
                          {"b", {1}, {"start"}},
                          {"c", {1}, {" StArT ", "B  "}},
                          {" d", {1}, {"--", "-", "--------", "", "    --", "C"}}});
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c.startTasks, (std::vector<i16>{1}));
    // The predecessor lists hold the tasks named directly, each by row number, in the order they
    // were typed.
    EXPECT_EQ(c.predecessors[3], (std::vector<i16>{1, 2}));
    EXPECT_EQ(c.predecessors[4], (std::vector<i16>{3}));
    // d follows c directly and, as carried on, b and START.
    EXPECT_EQ(c.predecessorCount[4], 3);
    // b and c name START directly and d reaches it through c, so the count of 3 includes carried
    // precedences too.
    EXPECT_EQ(c.successorCount[1], 3);
    // The matrix is signed: 1 at (4, 1) says task 4 comes after task 1, and the mirrored entry
    // holds -1. A task that had to stand on both sides of another would need both signs in one
    // cell.
    EXPECT_EQ(c.matrix.at(4, 1), 1);
    EXPECT_EQ(c.matrix.at(1, 4), -1);
    // Each task depends on the one before it, so this is the only valid order.
    EXPECT_EQ(c.order, (std::vector<i16>{1, 2, 3, 4}));
}

TEST(PrecedenceCheck, BoxesAndTheirTexts) {
    // The task is 0 when the fault belongs to the network and not to one entry. The last field is
    // the second line of the message a user sees.
    struct Case {
        const char* what;
        std::vector<NodeTask> tasks;
        i16 status, task;
        const char* second;
    };
    // The task's own name is shown as typed, blanks included, but the missing one is shown trimmed
    // and in lower case: " b " and " Zed" give " b  requires zed". Codes: -40 unknown name, -80
    // name shared by several tasks, -50 cycle, -70 no task able to start. A shared name is a fault
    // only once a task requires it. The last two cases show that names and cycles are met in
    // reading order, both before the count of starting tasks.
    const Case cases[] = {
        {"unknown name",
         {{"a", {1}, {}}, {" b ", {1}, {"A", " Zed"}}},
         -40,
         2,
         " b  requires zed but there is no task named zed"},
        {"nine dashes are a name",
         {{"a", {1}, {}}, {"b", {1}, {"---------"}}},
         -40,
         2,
         "b requires --------- but there is no task named ---------"},
        {"a name two tasks share",
         {{"a", {1}, {}}, {"A ", {1}, {}}, {"c", {1}, {"a"}}},
         -80,
         3,
         "c requires a but there are several tasks named a"},
        {"itself", {{"a", {1}, {}}, {"b", {1}, {"b"}}}, -50, 0, "There is cyclicality"},
        {"each other", {{"a", {1}, {"b"}}, {"b", {1}, {"a"}}}, -50, 0, "There is cyclicality"},
        {"cycle found while carrying predecessors on",
         {{"a", {1}, {}}, {"b", {1}, {"c"}}, {"c", {1}, {"d"}}, {"d", {1}, {"b"}}},
         -50,
         0,
         "There is cyclicality"},
        // a needs b, b needs c, c needs a: the matrix records no pair both ways, and every
        // task has a predecessor.
        {"no task can start",
         {{"a", {1}, {"b"}}, {"b", {1}, {"c"}}, {"c", {1}, {"a"}}},
         -70,
         0,
         "Every task has a preceding one. -None is able to start"},
        // The same cycle with a free task d passes the steps before the complete check.
        {"cycle only the complete check finds",
         {{"a", {1}, {"b"}}, {"b", {1}, {"c"}}, {"c", {1}, {"a"}}, {"d", {1}, {}}},
         -50,
         0,
         "There is cyclicality"},
        {"an unknown name after a cycle is not reached",
         {{"a", {1}, {"a"}}, {"b", {1}, {"nobody"}}},
         -50,
         0,
         "There is cyclicality"},
        {"an unknown name before the count of starting tasks",
         {{"a", {1}, {"b"}}, {"b", {1}, {"nobody"}}},
         -40,
         2,
         "b requires nobody but there is no task named nobody"},
    };
    for (const Case& c : cases) {
        // The problem is kept in a variable here, because its names are needed again to build the
        // message.
        const auto p = nodeProblem(kSingle, c.tasks);
        const auto result = CheckPrecedenceNetwork(p.n, p.names, p.cells, kSingle);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(result.task, c.task) << c.what;
        // The message function takes a run's result, so the check's findings are copied into one.
        // The task becomes the row, and the predecessor's name has to go along for the texts that
        // quote it.
        ScheduleResult shown;
        shown.status = result.status;
        shown.row = result.task;
        shown.predecessorName = result.predecessorName;
        EXPECT_EQ(ScheduleMessage(shown, p.names).second, c.second) << c.what;
    }
}

// Covers the wording per status, with rows 1 and 2 filled in throughout so that any text that
// quotes a row has one.
TEST(PrecedenceCheck, FirstLinesOfTheBoxes) {
    const std::vector<std::string> names = {"", "a"};
    // Each call builds a fresh result, so no status can pick up fields from the one before.
    const auto first = [&](i16 status) {
        ScheduleResult r;
        r.status = status;
        r.row = 1;
        r.otherRow = 2;
        return ScheduleMessage(r, names);
    };
    EXPECT_EQ(first(-40).first, "There is a precedence listed which is not in the task list");
    EXPECT_EQ(first(-50).first, "There is a problem with the precedences");
    EXPECT_EQ(first(-70).first, "There is a problem with the precedences");
    EXPECT_EQ(first(-10).first, "The start and end nodes are not allowed to be equal");
    EXPECT_EQ(first(-10).second, "See activity 1");
    EXPECT_EQ(first(-20).first, "There seems to be a problem with the start and end nodes");
    EXPECT_EQ(first(-20).second, "I think that they do not satisfy the laws of transitivity");
    EXPECT_EQ(first(-30).first, "Two tasks have the same start and end nodes");
    // Two blanks stand before each number in this text, whereas the equal-nodes line has one; the
    // difference is part of what is expected.
    EXPECT_EQ(first(-30).second, "See tasks  1 and  2");
    EXPECT_EQ(first(-60).first, "Your tasks times are not in the right order");
    EXPECT_EQ(first(-60).second, "For task 1");
    // A successful run must give no text.
    EXPECT_EQ(first(0).first, "");
}

TEST(PrecedenceCheck, TripleEstimatesReadFivePredecessorColumnsFromColumnFour) {
    const auto p =
        nodeProblem(ModelVariant::NodeTriple,
                    {{"a", {1, 2, 3}, {}}, {"b", {1, 2, 3}, {"a", "--", "--", "--", "a"}}});
    // Confirms that the helper puts the fifth predecessor in column 8, so the check below really
    // depends on the last column's neighbourhood being laid out as assumed.
    ASSERT_EQ(p.cells(2, 8), "a");
    const auto c = CheckPrecedenceNetwork(p.n, p.names, p.cells, ModelVariant::NodeTriple);
    ASSERT_EQ(c.status, 0);
    // a is named twice, in columns 4 and 8, and is listed once. A repeated name is no fault.
    EXPECT_EQ(c.predecessors[2], (std::vector<i16>{1}));

    // The last single-estimate column is 8, the seventh predecessor.
    auto single = nodeProblem(kSingle, {{"a", {1}, {}}, {"b", {1}, {}}});
    // The cell is written directly, past the helper. An unknown name there can cause -40 only if
    // the column is read, so a loop that stopped at 7 would answer 0.
    single.cells(2, 8) = "nobody";
    EXPECT_EQ(CheckPrecedenceNetwork(2, single.names, single.cells, kSingle).status, -40);
}

TEST(PrecedenceCheck, ALateCycleAmongNinetyNineIsLeftToTheCompleteCheck) {
    // Tasks 1..96 each name up to seven tasks before them; 97 needs 98, 98 needs 99, 99 needs
    // 97. The steps before the complete check count the tasks (task 1 can start), so the
    // cycle is found by the ordering alone.
    std::vector<NodeTask> tasks;
    for (int r = 1; r <= 99; ++r) {
        NodeTask t{std::to_string(r), {1}, {}};
        // Up to 96 the tasks point only backwards and cannot form a cycle. Task 3 names 2 and 1
        // and then stops, as r - k would reach 0.
        if (r <= 96)
            for (int k = 1; k <= 7 && r - k >= 1; ++k)
                t.predecessors.push_back(std::to_string(r - k));
        tasks.push_back(t);
    }
    // The list counts from 0, so tasks[96] is task 97. The assignments replace whatever the loop
    // stored, leaving a closed ring that no other task is linked to.
    tasks[96].predecessors = {"98"};
    tasks[97].predecessors = {"99"};
    tasks[98].predecessors = {"97"};
    const auto c = check(tasks);
    EXPECT_EQ(c.status, -50);
    // The starting tasks were gathered before the refusal and stay in the result, while the order
    // below is left empty. A caller must look at the status before using either.
    EXPECT_EQ(c.startTasks, (std::vector<i16>{1}));
    EXPECT_TRUE(c.order.empty());
}

// Small random networks (tasks named 1..n, their predecessors by name, ";" between tasks)
// with the status and the counts of predecessors that the check's steps give when they are
// followed entry by entry, as a python3 transcription of them gave (run outside the tests).
TEST(PrecedenceCheck, SmallRandomNetworksGiveTheStepsStatusesAndCounts) {
    // A row with stepsStatus -50 leaves counts empty, because the steps stop before counting. With
    // -70 the counts exist already, since they are what shows that no task is free.
    struct Case {
        const char* predecessors;
        i16 stepsStatus; // before the complete check
        i16 status;
        std::vector<i16> counts; // tasks 1..n, when the steps reach the counts
    };
    // "2;3;1,1" is three tasks: 1 needs 2, 2 needs 3, and 3 needs 1 twice, which counts once. The
    // counts follow the steps and are not the full set of earlier tasks: in ";4,4;;5;" task 2
    // needs 4 and 4 needs 5, yet task 2 counts 1. Computing them by a complete closure would break
    // such rows.
    const Case cases[] = {
        {"2;3;1,1", -70, -70, {1, 1, 1}},
        {"4,4,4;5;1;5;3,1", -70, -70, {1, 3, 2, 1, 2}},
        {"2,2,2;3,3;1", -70, -70, {1, 1, 1}},
        {"3,3;1,4,3;4;1;1,2", -70, -70, {1, 3, 1, 1, 4}},
        {"4,2;3,4;5,5;5;2,2", -70, -70, {2, 2, 2, 1, 1}},
        {"2;3;1;2,1", -70, -70, {1, 1, 1, 3}},
        {"2,2;3,5;1;1,1,3;4", -70, -70, {1, 2, 1, 3, 3}},
        {"5,6,6;7;4,4,4;7,2;6;7;1,5,5", -70, -70, {2, 3, 4, 4, 1, 1, 2}},
        {"2;3;1;2,3,1", -70, -70, {1, 1, 1, 3}},
        {"2,2;4;2;1", -70, -70, {1, 1, 2, 1}},
        {"2;3;1,4,4;2", -70, -70, {1, 1, 2, 1}},
        {"2;3;5;1,1,1;2,2", -70, -70, {1, 1, 1, 2, 1}},
        {"3;1;4;2", -70, -70, {1, 2, 1, 2}},
        {"2,2;4,4;2;1", -70, -70, {1, 1, 2, 1}},
        {"2,2;3;1,1,1", -70, -70, {1, 1, 1}},
        {"2;3;1;3,3,1", -70, -70, {1, 1, 1, 3}},
        {"2;3,3;1", -70, -70, {1, 1, 1}},
        {"2,2;3;1,1", -70, -70, {1, 1, 1}},
        {"3;1,4,3;4;1", -70, -70, {1, 3, 1, 1}},
        {"2;3;1", -70, -70, {1, 1, 1}},
        {";1;;4,1,2", -50, -50, {}},
        {"1,1,1;", -50, -50, {}},
        {"1,2,1;3;2,5,1;5,6;1;3", -50, -50, {}},
        {"4;3,4,5;3,3,2;6;1;5,4", -50, -50, {}},
        {"3,1,1;2,3,2;4,1,1;3,3", -50, -50, {}},
        {"5,4,1;;4,6;;;6,5", -50, -50, {}},
        {"3,6,4;1,4;2,5;;1,2,7;2,6;4", -50, -50, {}},
        {"1,2,4;5,3,2;5,3,4;4,2;1", -50, -50, {}},
        {"1;1;3,1,2", -50, -50, {}},
        {";4;3,2;", -50, -50, {}},
        {"1;1,1", -50, -50, {}},
        {"1,3,2;3,2;1,1,2", -50, -50, {}},
        {"4,3,1;1;3,4;5;", -50, -50, {}},
        {"1,3;;3,1", -50, -50, {}},
        {"5,3;3;5;6,2;7;7;6,7,2", -50, -50, {}},
        {"2,3,1;;2,2", -50, -50, {}},
        {"2,3;2,1;1", -50, -50, {}},
        {"1,2,1;3,3,1;3,2,3", -50, -50, {}},
        {";1,2,1", -50, -50, {}},
        {"1,4;4,1,2;2;;5", -50, -50, {}},
        {"4;;;", 0, 0, {1, 0, 0, 0}},
        {";", 0, 0, {0, 0}},
        {"4,4,4;;4,1,2;;4", 0, 0, {1, 0, 3, 0, 1}},
        {";3,1;", 0, 0, {0, 2, 0}},
        {";6,5;1,5,1;2;1,1;5,1,1", 0, 0, {0, 3, 2, 4, 1, 2}},
        {"2;", 0, 0, {1, 0}},
        {";;1,2;", 0, 0, {0, 0, 2, 0}},
        {"2,6;5,6;6,7,1;;;5,5;4", 0, 0, {2, 2, 4, 0, 0, 1, 1}},
        {";;", 0, 0, {0, 0, 0}},
        {";3,3;1,1;", 0, 0, {0, 1, 1, 0}},
        {"6;5;5,7,2;2,5,2;;5,2,4;1,2", 0, 0, {3, 1, 4, 2, 0, 3, 4}},
        {";;1;6,5;;", 0, 0, {0, 0, 1, 2, 0, 0}},
        {"5,6;5,5,6;2,2,1;;;;2,2,2", 0, 0, {2, 2, 4, 0, 0, 0, 3}},
        {";1", 0, 0, {0, 1}},
        {";;;2,7;;1,2,2;1", 0, 0, {0, 0, 0, 2, 0, 2, 1}},
        {"6;;2,4;;3;", 0, 0, {1, 0, 2, 0, 3, 0}},
        {";;2,5;5,1;", 0, 0, {0, 0, 2, 2, 0}},
        {"5;;6,1,5;;4,2;4;5,1,4", 0, 0, {1, 0, 3, 0, 2, 1, 4}},
        {"2,2;", 0, 0, {1, 0}},
        {";4,4;;5;", 0, 0, {0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<NodeTask> tasks;
        std::string text = c.predecessors;
        int r = 0;
        std::size_t from = 0;
        // The exit sits at the end so that the piece after the last ";" also becomes a task. ";"
        // alone therefore gives two tasks without predecessors.
        for (;;) {
            const std::size_t end = text.find(';', from);
            NodeTask t{std::to_string(++r), {1}, {}};
            // When no ";" is left, end is npos and substr takes the rest. For "2;3;1,1" the pieces
            // start at 0, 2 and 4. An empty piece skips the inner loop and leaves the task free.
            const std::string part = text.substr(from, end == std::string::npos ? end : end - from);
            for (std::size_t at = 0; at < part.size();) {
                const std::size_t comma = part.find(',', at);
                t.predecessors.push_back(
                    part.substr(at, comma == std::string::npos ? comma : comma - at));
                // Leaving here is necessary: npos + 1 wraps to 0, and the inner loop would read
                // the same piece again without end. The break on end below guards the outer loop
                // in the same way.
                if (comma == std::string::npos) break;
                at = comma + 1;
            }
            tasks.push_back(t);
            if (end == std::string::npos) break;
            from = end + 1;
        }
        const auto result = check(tasks);
        EXPECT_EQ(result.status, c.status) << c.predecessors;
        if (c.stepsStatus != -50) {
            // Entry 0 belongs to no task and is dropped, so that the remaining counts line up with
            // tasks 1 to n.
            const std::vector<i16> counts(result.predecessorCount.begin() + 1,
                                          result.predecessorCount.end());
            EXPECT_EQ(counts, c.counts) << c.predecessors;
        }
    }
}

// A wrong count is a caller's mistake and throws instead of giving a status. 0 is below the
// smallest network, and 2 is more than the single task the problem holds.
TEST(PrecedenceCheck, TaskCountOutsideItsLimitsThrows) {
    const auto p = nodeProblem(kSingle, {{"a", {1}, {}}});
    EXPECT_THROW(CheckPrecedenceNetwork(0, p.names, p.cells, kSingle), std::invalid_argument);
    EXPECT_THROW(CheckPrecedenceNetwork(2, p.names, p.cells, kSingle), std::invalid_argument);
}

} // namespace
} // namespace project_scheduling
