#pragma once
// The precedence check that starts every balancing run: the predecessor names typed on the
// data screen become the precedence relation, each task's counts of predecessors and
// followers, and the first list of tasks ready for assignment; unknown names, cycles and
// lines where no task can start are refused with the module's message codes.
//
// The relation is kept transitively closed as links are added. A partial closure would miss
// cycles that close through a task added earlier (a needs b, b needs c, c needs a), leaving
// tasks that never become ready, and would make the follower counts and positional weights
// depend on the order of the rows.
#include <bitset>
#include <string>
#include <vector>

#include "balancing/task_list.h"

namespace layout_balancing::balancing {

enum class PrecedenceFault : i16 {
    None = 0,
    UnknownName, // -(10m + 4)
    Cycle,       // -(10m + 5)
    NoStart,     // -(10m + 6)
};

// The message-box code of a fault in module m (9 for line balancing: -94, -95, -96).
i16 PrecedenceMessageCode(PrecedenceFault fault, i16 moduleId);

// Task numbers are 1-based throughout; index 0 of the arrays is unused.
using TaskSet = std::bitset<kMaxTasks + 1>;

struct PrecedenceNetwork {
    i16 taskCount = 0;
    // 0 when the precedences are usable, otherwise the message-box code of the fault.
    i16 status = 0;
    PrecedenceFault fault = PrecedenceFault::None;
    // The fault's place: the task whose predecessor cell failed and that cell's text as
    // compared (trimmed, lower case). Set for UnknownName and Cycle.
    i16 faultTask = 0;
    std::string faultName;

    // predecessors[i]: every task that must be done before task i (direct and indirect).
    std::vector<TaskSet> predecessors;
    // P(i) and F(i): the number of predecessors and of followers of task i, direct and
    // indirect, the task itself not counted.
    std::vector<i16> predecessorCount;
    std::vector<i16> followerCount;
    // Tasks with no predecessor, in task order.
    std::vector<i16> ready;

    // The precedence matrix entry M(i, j): 1 when j precedes i or j = i, -1 when i precedes
    // j, 0 when the two are unrelated.
    int relation(int i, int j) const;
};

// Reads the names and predecessor texts of tasks 1..n (tasks[0] is task 1). Predecessor cells
// are taken task by task, cell by cell; the first cell that names no task or closes a cycle
// is the fault reported. A predecessor name refers to the first task of that name. Never
// shows anything; n must be 1..99 (std::invalid_argument otherwise).
PrecedenceNetwork CheckTaskPrecedences(const std::vector<Task>& tasks, i16 moduleId);

// The two lines of the fault's message box (empty for no fault):
//   "There is a precedence listed which is not in the task list" /
//       name + " requires " + s + " but there is no task named " + s
//   "There is a problem with the precedences" / "There is cyclicality"
//   "There is a problem with the precedences" / "Every task has a preceding one. -None is able to
//   start"
std::vector<std::string> PrecedenceMessageLines(const PrecedenceNetwork& network,
                                                const std::vector<Task>& tasks);

} // namespace layout_balancing::balancing
