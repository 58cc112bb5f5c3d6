/*
 * Turns the typed predecessor cells into a relation that stays complete after each link, then
 * derives the counts and the ready list from it. CheckTaskPrecedences resolves each cell to a task
 * number, refuses a link that would close a cycle and otherwise has addLink spread it. A fault is
 * stored in the returned network, from which PrecedenceMessageLines builds the text.
 */
#include "balancing/precedence_check.h"

#include <stdexcept>

namespace layout_balancing::balancing {

i16 PrecedenceMessageCode(PrecedenceFault fault, i16 moduleId) {
    const int base = -10 * moduleId;
    switch (fault) {
    case PrecedenceFault::None: return 0;
    case PrecedenceFault::UnknownName: return static_cast<i16>(base - 4);
    case PrecedenceFault::Cycle: return static_cast<i16>(base - 5);
    case PrecedenceFault::NoStart: return static_cast<i16>(base - 6);
    }
    return 0;
}

// Indirect predecessors count as well, since the sets are closed: with 3 before 2 before 1,
// relation(1, 3) is 1 and relation(3, 1) is -1.
int PrecedenceNetwork::relation(int i, int j) const {
    if (i == j || predecessors[static_cast<std::size_t>(i)].test(static_cast<std::size_t>(j)))
        return 1;
    if (predecessors[static_cast<std::size_t>(j)].test(static_cast<std::size_t>(i))) return -1;
    return 0;
}

namespace {

void fail(PrecedenceNetwork& network, PrecedenceFault fault, i16 moduleId, int task,
          std::string name) {
    network.fault = fault;
    network.status = PrecedenceMessageCode(fault, moduleId);
    network.faultTask = static_cast<i16>(task);
    network.faultName = std::move(name);
}

// Task k becomes a predecessor of task i: k and everything before k now come before i and
// before every task that follows i.
void addLink(std::vector<TaskSet>& before, int n, std::size_t i, std::size_t k) {
    // The caller has checked that k is neither i nor a follower of i, so gained never holds i and
    // the updates below cannot change which tasks pass the test.
    TaskSet gained = before[k];
    gained.set(k);
    for (int j = 1; j <= n; ++j) {
        const auto u = static_cast<std::size_t>(j);
        if (u == i || before[u].test(i)) before[u] |= gained;
    }
}

} // namespace

PrecedenceNetwork CheckTaskPrecedences(const std::vector<Task>& tasks, i16 moduleId) {
    const int n = static_cast<int>(tasks.size());
    // The upper bound keeps every task number within the 100 bits of a TaskSet.
    if (n < 1 || n > kMaxTasks) throw std::invalid_argument("task count outside 1..99");

    PrecedenceNetwork network;
    network.taskCount = static_cast<i16>(n);
    network.predecessors.assign(static_cast<std::size_t>(n) + 1, TaskSet{});
    auto& before = network.predecessors;

    std::vector<std::string> names(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        names[static_cast<std::size_t>(i)] =
            NormalizedName(tasks[static_cast<std::size_t>(i - 1)].name);

    for (int i = 1; i <= n; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        for (const std::string& cell : tasks[ui - 1].predecessors) {
            std::string s = NormalizedName(cell);
            // Tested before the lookup, so a task whose own name is 1 to 8 dashes cannot be
            // referred to.
            if (NamesNoTask(s)) continue;
            int k = 0;
            for (int j = 1; j <= n && k == 0; ++j)
                if (names[static_cast<std::size_t>(j)] == s) k = j;
            if (k == 0) {
                fail(network, PrecedenceFault::UnknownName, moduleId, i, std::move(s));
                // The counts and the ready list are still empty on this return, and the relation
                // holds only the links read so far.
                return network;
            }
            const auto uk = static_cast<std::size_t>(k);
            // i before k already (or k is i): the new link closes a cycle.
            if (k == i || before[uk].test(ui)) {
                // With 1 needs 2, 2 needs 3, 3 needs 1, the first two links give task 1 the set
                // {2, 3}; the third finds task 3 in it and is refused.
                fail(network, PrecedenceFault::Cycle, moduleId, i, std::move(s));
                return network;
            }
            addLink(before, n, ui, uk);
        }
    }

    network.predecessorCount.assign(static_cast<std::size_t>(n) + 1, 0);
    network.followerCount.assign(static_cast<std::size_t>(n) + 1, 0);
    // Row bits count predecessors, column bits followers. For 3 before 2 before 1, tasks 1 to 3
    // have 2, 1, 0 predecessors and 0, 1, 2 followers, and only task 3 is ready.
    for (int i = 1; i <= n; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        network.predecessorCount[ui] = static_cast<i16>(before[ui].count());
        for (int j = 1; j <= n; ++j)
            if (before[ui].test(static_cast<std::size_t>(j)))
                ++network.followerCount[static_cast<std::size_t>(j)];
    }
    for (int i = 1; i <= n; ++i)
        if (network.predecessorCount[static_cast<std::size_t>(i)] == 0)
            network.ready.push_back(static_cast<i16>(i));
    // An acyclic relation always has a task without predecessors; the check stays as the
    // guard of the balancing loop, which could never end without a ready task.
    if (network.ready.empty()) fail(network, PrecedenceFault::NoStart, moduleId, 0, {});
    return network;
}

std::vector<std::string> PrecedenceMessageLines(const PrecedenceNetwork& network,
                                                const std::vector<Task>& tasks) {
    switch (network.fault) {
    case PrecedenceFault::None: return {};
    case PrecedenceFault::UnknownName: {
        // The list must be the one that was checked. This name is shown as typed, while faultName
        // is already trimmed and in lower case.
        const auto& name = tasks[static_cast<std::size_t>(network.faultTask - 1)].name;
        return {"There is a precedence listed which is not in the task list",
                name + " requires " + network.faultName + " but there is no task named " +
                    network.faultName};
    }
    case PrecedenceFault::Cycle:
        return {"There is a problem with the precedences", "There is cyclicality"};
    case PrecedenceFault::NoStart:
        return {"There is a problem with the precedences",
                "Every task has a preceding one. -None is able to start"};
    }
    return {};
}

} // namespace layout_balancing::balancing
