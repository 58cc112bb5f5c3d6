#pragma once
// The check of an activity-on-node network: the predecessor names typed on the data screen
// become a precedence matrix and the list of starting tasks, or the message box that refuses
// them (a name that is no task, a name two tasks share, a cycle, no task able to start).
#include <cstdint>
#include <string>
#include <vector>

#include "activity_table.h"
#include "schedule_result.h"

namespace project_scheduling {

// PrecedenceMatrix: rows and columns 0..n. at(x, y) = 1 records that task y precedes task x
// (directly or as carried on by the check), at(y, x) = -1 is the mirror entry of that fact;
// the diagonal is 1, so every task counts as following itself. Starts as the identity.
class PrecedenceMatrix {
  public:
    explicit PrecedenceMatrix(i16 n = 0)
        : size_(n + 1), cells_(static_cast<std::size_t>(size_) * size_, 0) {
        for (int k = 0; k < size_; ++k) at(k, k) = 1;
    }
    i16 taskCount() const { return static_cast<i16>(size_ - 1); }
    std::int8_t& at(int x, int y) { return cells_[static_cast<std::size_t>(x) * size_ + y]; }
    std::int8_t at(int x, int y) const { return cells_[static_cast<std::size_t>(x) * size_ + y]; }

  private:
    int size_;
    std::vector<std::int8_t> cells_;
};

struct PrecedenceCheck {
    // 0 accepted; -40 a predecessor names no task; -80 it names two or more tasks; -50 a
    // cycle; -70 every task has a predecessor.
    i16 status = schedule_message::None;
    // -40 and -80: the task whose predecessor cell failed, and the name looked up (trimmed,
    // lower case).
    i16 task = 0;
    std::string predecessorName;

    PrecedenceMatrix matrix;
    // Per task 1..n: the tasks recorded as preceding and as following it (the matrix's
    // entries of 1, the diagonal not counted).
    std::vector<i16> predecessorCount, successorCount;
    // The tasks with no predecessor, in task order.
    std::vector<i16> startTasks;
    // The immediate predecessors as typed, each once (index 1..n), and an order of the tasks
    // in which each follows all of them; filled when the network is accepted.
    std::vector<std::vector<i16>> predecessors;
    std::vector<i16> order;
};

// Checks tasks 1..n. `taskNames` holds the row labels (index 1..n used); the predecessor
// texts are read from columns FirstPredecessorColumn(variant)..8 of rows 1..n.
// The steps and their boxes, in the order they are met:
//   - each task i, each predecessor cell in column order: a cell that is empty or a run of 1
//     to 8 dashes is skipped; otherwise the task q whose name (trimmed, case-blind) it is:
//     none -40, more than one -80; q already recorded as following i (or q = i) -50; then q
//     is recorded as preceding i, and q's recorded predecessors are carried to i and to every
//     task recorded as following i (a pair found preceding each other is -50);
//   - the counts and the starting tasks; none -70;
//   - a complete check: the tasks are put in precedence order; a cycle that the steps above
//     did not see (they carry predecessors forward but never q itself to i's followers) is
//     -50.
// Requires 1 <= n <= 99 and taskNames.size() > n (std::invalid_argument otherwise).
PrecedenceCheck CheckPrecedenceNetwork(i16 n, const std::vector<std::string>& taskNames,
                                       const PredecessorCells& cells, ModelVariant variant);

} // namespace project_scheduling
