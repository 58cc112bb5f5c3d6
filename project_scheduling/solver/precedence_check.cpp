#include "precedence_check.h"

#include <algorithm>
#include <unordered_map>

#include "activity_network.h"

namespace project_scheduling {

namespace {

constexpr i16 kNotFound = 0;
constexpr i16 kAmbiguous = -1;

// The tasks by their comparable names; a name two or more tasks carry maps to kAmbiguous.
using TaskIndex = std::unordered_map<std::string, i16>;

TaskIndex indexTasks(const std::vector<std::string>& taskNames, i16 n) {
    TaskIndex index;
    index.reserve(static_cast<std::size_t>(n) * 2);
    for (i16 q = 1; q <= n; ++q) {
        auto [it, inserted] = index.emplace(ComparableName(taskNames[q]), q);
        if (!inserted) it->second = kAmbiguous;
    }
    return index;
}

i16 findTask(const TaskIndex& index, const std::string& name) {
    const auto it = index.find(name);
    return it == index.end() ? kNotFound : it->second;
}

// Records that q precedes i and carries q's recorded predecessors to i and to each task
// recorded as following i, in task order. False when the matrix shows a pair preceding each
// other.
bool recordPrecedence(PrecedenceMatrix& m, i16 i, i16 q) {
    m.set(i, q, 1);
    m.set(q, i, -1);
    // The pairs tested for a cycle do not change while predecessors are carried on, so one
    // test before carrying them finds what a test at every step would.
    TaskSet bothWays = m.plusInColumn(q) & m.plusInRow(q);
    bothWays.erase(q);
    if (!bothWays.empty()) return false;
    TaskSet carried = m.plusInRow(q);
    carried.erase(q);
    // The followers of i are looked up as each is reached: carrying to i itself can take a
    // later one out of the set (nothing joins it).
    for (int t = m.plusInColumn(i).next(0); t != -1; t = m.plusInColumn(i).next(t)) {
        // Row q and the entries of row t still to be looked at do not change while t's are
        // set, so the tasks to carry are known before the first is set.
        const TaskSet missing = carried.without(m.plusInRow(t)).without(m.minusInRow(t));
        missing.forEach([&](int u) {
            m.set(t, u, 1);
            m.set(u, t, -1);
        });
    }
    return true;
}

void countRecordedPrecedences(PrecedenceCheck& check, i16 n) {
    // Less one: the diagonal entry of each task.
    check.predecessorCount.assign(n + 1, 0);
    check.successorCount.assign(n + 1, 0);
    for (i16 i = 1; i <= n; ++i) {
        check.predecessorCount[i] = static_cast<i16>(check.matrix.plusInRow(i).size() - 1);
        check.successorCount[i] = static_cast<i16>(check.matrix.plusInColumn(i).size() - 1);
    }
    for (i16 i = 1; i <= n; ++i)
        if (check.predecessorCount[i] == 0) check.startTasks.push_back(i);
}

} // namespace

PrecedenceCheck CheckPrecedenceNetwork(i16 n, const std::vector<std::string>& taskNames,
                                       const PredecessorCells& cells, ModelVariant variant) {
    if (n < kMinActivities || n > kMaxActivities || static_cast<int>(taskNames.size()) <= n)
        throw std::invalid_argument("precedence check: task count outside 1..99");
    PrecedenceCheck check;
    check.matrix = PrecedenceMatrix(n);
    check.predecessors.assign(n + 1, {});

    const TaskIndex tasks = indexTasks(taskNames, n);

    const i16 firstColumn = FirstPredecessorColumn(variant);
    for (i16 i = 1; i <= n; ++i) {
        for (i16 j = firstColumn; j <= kLastPredecessorColumn; ++j) {
            const std::string& text = cells(i, j);
            if (IsEmptyPredecessor(text)) continue;
            const std::string p = ComparableName(text);
            const i16 q = findTask(tasks, p);
            if (q == kNotFound || q == kAmbiguous) {
                check.status = q == kNotFound ? schedule_message::UnknownPredecessor
                                              : schedule_message::AmbiguousPredecessor;
                check.task = i;
                check.predecessorName = p;
                return check;
            }
            if (check.matrix.at(q, i) == 1 || !recordPrecedence(check.matrix, i, q)) {
                check.status = schedule_message::Cyclic;
                return check;
            }
            auto& listed = check.predecessors[i];
            if (std::find(listed.begin(), listed.end(), q) == listed.end()) listed.push_back(q);
        }
    }

    countRecordedPrecedences(check, n);
    if (check.startTasks.empty()) {
        check.status = schedule_message::NoStartTask;
        return check;
    }

    ActivityNetwork network(n);
    network.predecessors = check.predecessors;
    check.order = PrecedenceOrder(network);
    if (check.order.empty()) check.status = schedule_message::Cyclic;
    return check;
}

} // namespace project_scheduling
