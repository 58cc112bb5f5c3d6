#pragma once
// The check of an activity-on-node network: the predecessor names typed on the data screen
// become a precedence matrix and the list of starting tasks, or the message box that refuses
// them (a name that is no task, a name two tasks share, a cycle, no task able to start).
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "activity_table.h"
#include "schedule_result.h"

namespace project_scheduling {

// TaskSet: a set of task numbers 0..127.
class TaskSet {
  public:
    bool contains(int task) const { return (words_[task >> 6] >> (task & 63)) & 1u; }
    void insert(int task) { words_[task >> 6] |= std::uint64_t{1} << (task & 63); }
    void erase(int task) { words_[task >> 6] &= ~(std::uint64_t{1} << (task & 63)); }
    bool empty() const { return (words_[0] | words_[1]) == 0; }
    int size() const { return std::popcount(words_[0]) + std::popcount(words_[1]); }
    TaskSet operator&(const TaskSet& other) const {
        return {words_[0] & other.words_[0], words_[1] & other.words_[1]};
    }
    TaskSet without(const TaskSet& other) const {
        return {words_[0] & ~other.words_[0], words_[1] & ~other.words_[1]};
    }
    // The smallest member above `after` (-1 .. 126), -1 when there is none.
    int next(int after) const {
        for (int from = after + 1; from < 128; from = (from | 63) + 1) {
            const std::uint64_t bits = words_[from >> 6] >> (from & 63);
            if (bits != 0) return from + std::countr_zero(bits);
        }
        return -1;
    }
    // Calls f(task) for each member in increasing order.
    template <typename F> void forEach(F f) const {
        for (int w = 0; w < 2; ++w)
            for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
                f(w * 64 + std::countr_zero(bits));
    }

  private:
    TaskSet(std::uint64_t low, std::uint64_t high) : words_{low, high} {}
    std::array<std::uint64_t, 2> words_{};

  public:
    TaskSet() = default;
};

// PrecedenceMatrix: rows and columns 0..n. at(x, y) = 1 records that task y precedes task x
// (directly or as carried on by the check), at(y, x) = -1 is the mirror entry of that fact;
// the diagonal is 1, so every task counts as following itself. Starts as the identity. Kept as
// sets per row and column so that the check's scans over all tasks are a few word operations.
class PrecedenceMatrix {
  public:
    explicit PrecedenceMatrix(i16 n = 0)
        : plusRows_(n + 1), minusRows_(n + 1), plusColumns_(n + 1) {
        for (int k = 0; k <= n; ++k) set(k, k, 1);
    }
    i16 taskCount() const { return static_cast<i16>(plusRows_.size() - 1); }
    int at(int x, int y) const {
        return plusRows_[x].contains(y) ? 1 : minusRows_[x].contains(y) ? -1 : 0;
    }
    void set(int x, int y, int value) {
        plusRows_[x].erase(y);
        plusColumns_[y].erase(x);
        minusRows_[x].erase(y);
        if (value == 1) {
            plusRows_[x].insert(y);
            plusColumns_[y].insert(x);
        } else if (value == -1) {
            minusRows_[x].insert(y);
        }
    }
    // The y with at(x, y) = 1, the y with at(x, y) = -1, the x with at(x, y) = 1.
    const TaskSet& plusInRow(int x) const { return plusRows_[x]; }
    const TaskSet& minusInRow(int x) const { return minusRows_[x]; }
    const TaskSet& plusInColumn(int y) const { return plusColumns_[y]; }

  private:
    std::vector<TaskSet> plusRows_, minusRows_, plusColumns_;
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
