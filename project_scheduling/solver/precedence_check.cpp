#include "precedence_check.h"

#include <algorithm>

#include "activity_network.h"

namespace project_scheduling {

namespace {

constexpr i16 kNotFound = 0;
constexpr i16 kAmbiguous = -1;

// The task named `name`, kNotFound, or kAmbiguous when two or more tasks carry it.
i16 findTask(const std::vector<std::string>& comparableNames, i16 n, const std::string& name) {
    i16 found = kNotFound;
    for (i16 q = 1; q <= n; ++q) {
        if (comparableNames[q] != name) continue;
        if (found != kNotFound) return kAmbiguous;
        found = q;
    }
    return found;
}

// Records that q precedes i and carries q's recorded predecessors to i and to each task
// recorded as following i. False when the matrix shows a pair preceding each other.
bool recordPrecedence(PrecedenceMatrix& m, i16 n, i16 i, i16 q) {
    m.at(i, q) = 1;
    m.at(q, i) = -1;
    // The pairs tested for a cycle do not change while predecessors are carried on, so one
    // test before carrying them finds what a test at every step would.
    for (i16 u = 1; u <= n; ++u)
        if (u != q && m.at(u, q) == 1 && m.at(q, u) == 1) return false;
    for (i16 t = 1; t <= n; ++t) {
        if (m.at(t, i) != 1) continue;
        for (i16 u = 1; u <= n; ++u) {
            if (u == q || m.at(q, u) != 1 || m.at(t, u) != 0) continue;
            m.at(t, u) = 1;
            m.at(u, t) = -1;
        }
    }
    return true;
}

void countRecordedPrecedences(PrecedenceCheck& check, i16 n) {
    // Counting from -1 takes back the diagonal entry of each task.
    check.predecessorCount.assign(n + 1, -1);
    check.successorCount.assign(n + 1, -1);
    check.predecessorCount[0] = check.successorCount[0] = 0;
    for (i16 i = 1; i <= n; ++i)
        for (i16 j = 1; j <= n; ++j)
            if (check.matrix.at(i, j) > 0) {
                ++check.predecessorCount[i];
                ++check.successorCount[j];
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

    std::vector<std::string> names(n + 1);
    for (i16 q = 1; q <= n; ++q) names[q] = ComparableName(taskNames[q]);

    const i16 firstColumn = FirstPredecessorColumn(variant);
    for (i16 i = 1; i <= n; ++i) {
        for (i16 j = firstColumn; j <= kLastPredecessorColumn; ++j) {
            const std::string& text = cells(i, j);
            if (IsEmptyPredecessor(text)) continue;
            const std::string p = ComparableName(text);
            const i16 q = findTask(names, n, p);
            if (q == kNotFound || q == kAmbiguous) {
                check.status = q == kNotFound ? schedule_message::UnknownPredecessor
                                              : schedule_message::AmbiguousPredecessor;
                check.task = i;
                check.predecessorName = p;
                return check;
            }
            if (check.matrix.at(q, i) == 1 || !recordPrecedence(check.matrix, n, i, q)) {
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
