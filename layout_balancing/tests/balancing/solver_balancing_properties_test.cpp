// Properties every balance must have, checked on random lines up to the largest (99 tasks
// with six predecessors each) under every rule: each task once, predecessors first, loads
// within the cycle time, a new station only when no ready task fits the one before, the
// rule's choice among the ready tasks that fit, and at least N0 stations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

#include "balancing/line_balancing.h"

namespace layout_balancing::balancing {
namespace {

// A linear congruential generator that wraps modulo 2^32. The same seed gives the same line on
// every platform, so a failing seed can be run again.
struct Lcg {
    std::uint32_t state;
    std::uint32_t next() { return state = state * 1664525u + 1013904223u; }
    // The lowest eight bits are dropped because the low bits of such a generator repeat after
    // short periods. n must be positive; the result is 0 to n-1.
    int below(int n) { return static_cast<int>((next() >> 8) % static_cast<std::uint32_t>(n)); }
};

// The links are held twice: as names in the problem's cells for the solver, and as row numbers in
// `direct` for the checks, which therefore do not depend on the solver's name lookup. direct[0]
// stays empty.
struct RandomLine {
    LineBalancingProblem problem;
    std::vector<std::vector<int>> direct; // direct predecessors of each task, 1-based
};

// Tasks are ranked 0..n-1 and take predecessors of lower rank only; the rows hold them in a
// shuffled order, so predecessors are often typed below their followers.
// With `exact`, every task of rank r takes min(r, maxPredecessors) predecessors.
RandomLine randomLine(std::uint32_t seed, int n, int maxPredecessors, BalancingRule rule,
                      bool exact = false) {
    Lcg rng{seed};
    std::vector<int> rowOfRank(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) rowOfRank[static_cast<std::size_t>(r)] = r + 1;
    // A Fisher-Yates shuffle: each position from the top down is swapped with one at or below it,
    // so rowOfRank stays a permutation of 1..n.
    for (int r = n - 1; r > 0; --r)
        std::swap(rowOfRank[static_cast<std::size_t>(r)],
                  rowOfRank[static_cast<std::size_t>(rng.below(r + 1))]);

    RandomLine line;
    auto& tasks = line.problem.tasks;
    tasks.resize(static_cast<std::size_t>(n));
    line.direct.assign(static_cast<std::size_t>(n) + 1, {});
    float longest = 0;
    for (int i = 1; i <= n; ++i) {
        auto& task = tasks[static_cast<std::size_t>(i - 1)];
        task.name = "t" + std::to_string(i);
        // Times run from 0.50 to 19.99 in steps of a hundredth.
        task.time = static_cast<float>(50 + rng.below(1950)) / 100.0f;
        longest = std::max(longest, task.time);
        task.predecessors.fill("--");
    }
    // Rank 0 gets no predecessors, so at least one task is ready at the start, and links to lower
    // ranks alone cannot form a cycle.
    for (int rank = 1; rank < n; ++rank) {
        const int row = rowOfRank[static_cast<std::size_t>(rank)];
        // The cap at `rank` is what lets the loop below end: a task of rank 2 has just two
        // possible predecessors, even when six are wanted.
        const int count = std::min(rank, exact ? maxPredecessors : rng.below(maxPredecessors + 1));
        std::set<int> chosen;
        while (static_cast<int>(chosen.size()) < count)
            chosen.insert(rowOfRank[static_cast<std::size_t>(rng.below(rank))]);
        // maxPredecessors must not exceed the number of predecessor cells, since `cell` is not
        // checked against it.
        int cell = 0;
        for (int p : chosen) {
            tasks[static_cast<std::size_t>(row - 1)]
                .predecessors[static_cast<std::size_t>(cell++)] =
                "T" + std::to_string(p); // the lookup ignores case
            line.direct[static_cast<std::size_t>(row)].push_back(p);
        }
    }
    // The cycle time is the longest task time plus 0 to 29.99, so no line is refused for a task
    // that exceeds it.
    line.problem.cycleTime = longest + static_cast<float>(rng.below(3000)) / 100.0f;
    line.problem.rule = rule;
    return line;
}

// Followers of each task by a depth-first walk over the direct links.
std::vector<std::set<int>> followersOf(const RandomLine& line) {
    const int n = static_cast<int>(line.problem.tasks.size());
    // Turns the direct links round: next[p] lists the tasks that name p as a predecessor.
    std::vector<std::vector<int>> next(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        for (int p : line.direct[static_cast<std::size_t>(i)])
            next[static_cast<std::size_t>(p)].push_back(i);
    std::vector<std::set<int>> followers(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        std::vector<int> stack = next[static_cast<std::size_t>(j)];
        auto& seen = followers[static_cast<std::size_t>(j)];
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            // A task reached by two paths is expanded and counted once. With b and c both after a,
            // and d after both, d is pushed twice but a still has three followers.
            if (!seen.insert(k).second) continue;
            for (int m : next[static_cast<std::size_t>(k)]) stack.push_back(m);
        }
    }
    return followers;
}

// Gives each rule a key where larger is better; the two rules that look for the smallest value
// return it negated. checkBalance can then use one comparison for all rules.
double ruleKey(BalancingRule rule, const RandomLine& line,
               const std::vector<std::set<int>>& followers, int task) {
    const auto& tasks = line.problem.tasks;
    const auto& mine = followers[static_cast<std::size_t>(task)];
    switch (rule) {
    case BalancingRule::LongestOperationTime: return tasks[static_cast<std::size_t>(task - 1)].time;
    case BalancingRule::ShortestOperationTime:
        return -tasks[static_cast<std::size_t>(task - 1)].time;
    case BalancingRule::MostFollowingTasks: return static_cast<double>(mine.size());
    case BalancingRule::FewestFollowingTasks: return -static_cast<double>(mine.size());
    case BalancingRule::RankedPositionalWeight: {
        // The task's own time plus that of each direct or indirect follower, each counted once.
        double w = tasks[static_cast<std::size_t>(task - 1)].time;
        for (int k : mine) w += tasks[static_cast<std::size_t>(k - 1)].time;
        return w;
    }
    }
    return 0;
}

// Replays the result row by row, rebuilding the ready set and the station load from the problem
// alone. A failed ASSERT leaves only this function, so callers continue with their next line.
void checkBalance(const RandomLine& line, const LineBalancingResult& result,
                  const std::string& what) {
    const auto& tasks = line.problem.tasks;
    const int n = static_cast<int>(tasks.size());
    const double c = line.problem.cycleTime;
    const auto followers = followersOf(line);
    ASSERT_EQ(result.end, RunEnd::Balanced) << what;
    ASSERT_EQ(static_cast<int>(result.rows.size()), n) << what;
    // One ready-list text stands before each assignment, and one more, empty, after the last.
    ASSERT_EQ(static_cast<int>(result.readyTexts.size()), n + 1) << what;
    EXPECT_EQ(result.readyTexts.back(), "") << what;

    double sum = 0;
    for (const auto& t : tasks) sum += t.time;
    // The small deduction keeps a quotient that rounding has pushed just above a whole number from
    // being rounded up: 3.0000001 counts as 3, while 5.5 still gives 6.
    EXPECT_GE(result.stationCount, static_cast<int>(std::ceil(sum / c - 1e-6))) << what;
    EXPECT_GE(result.stationCount, result.minimumStations) << what;

    std::set<int> done;
    int station = 1;
    double load = 0;
    for (int r = 0; r < n; ++r) {
        const StationRow& row = result.rows[static_cast<std::size_t>(r)];
        std::set<int> ready;
        for (int i = 1; i <= n; ++i) {
            if (done.count(i)) continue;
            const auto& before = line.direct[static_cast<std::size_t>(i)];
            if (std::all_of(before.begin(), before.end(), [&](int p) { return done.count(p) > 0; }))
                ready.insert(i);
        }
        const std::string step = what + " row " + std::to_string(r + 1);
        ASSERT_TRUE(ready.count(row.task)) << step;
        // This must come before the new task is added: `load` is still that of the station being
        // closed, and every ready task has to overflow it. Stations may not be skipped either.
        if (row.station != station) {
            ASSERT_EQ(row.station, station + 1) << step;
            for (int k : ready)
                EXPECT_GT(load + tasks[static_cast<std::size_t>(k - 1)].time, c * (1 + 1e-6))
                    << step << ": task " << k << " would have fitted";
            station = row.station;
            load = 0;
        }
        const double t = tasks[static_cast<std::size_t>(row.task - 1)].time;
        load += t;
        // The relative tolerance of 1e-6 is the same in each fit test here, so a load that exceeds
        // the cycle time by rounding alone counts as fitting.
        EXPECT_LE(load, c * (1 + 1e-6)) << step;
        EXPECT_NEAR(row.timeLeft, c - load, 1e-4 * c) << step;
        EXPECT_EQ(row.time, static_cast<float>(t)) << step;
        // The rule's best among the ready tasks that fit.
        const double chosen = ruleKey(line.problem.rule, line, followers, row.task);
        for (int k : ready) {
            // `load` already includes the chosen task, so load - t is what the station held when
            // the choice was made. Tasks that did not fit then were no candidates.
            if (load - t + tasks[static_cast<std::size_t>(k - 1)].time > c * (1 + 1e-6)) continue;
            // Equal keys pass, so this does not check how ties are broken. The margin absorbs
            // rounding in weights summed over different followers.
            EXPECT_GE(chosen + 1e-9 * std::fabs(chosen),
                      ruleKey(line.problem.rule, line, followers, k))
                << step << ": task " << k << " ranks above task " << row.task;
        }
        // The kept ready-list text names the ready tasks (when not cut).
        const std::string& text = result.readyTexts[static_cast<std::size_t>(r)];
        // A text with "++" names only part of the ready set and is skipped. Otherwise each part is
        // a "t" and a row number, so "t12" gives 12.
        if (text.find("++") == std::string::npos) {
            std::set<int> named;
            std::istringstream parts(text);
            std::string part;
            while (std::getline(parts, part, ',')) named.insert(std::stoi(part.substr(1)));
            EXPECT_EQ(named, ready) << step;
        }
        done.insert(row.task);
    }
    EXPECT_EQ(result.stationCount, station) << what;
}

TEST(BalancingProperties, RandomLinesUnderEveryRule) {
    for (i16 rule = 1; rule <= kRuleCount; ++rule) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // 37 and 99 share no factor, so the 40 seeds give 40 different sizes: seed 1 gives 38
            // tasks, seed 2 gives 75 and seed 8 the full 99.
            const int n = 1 + static_cast<int>((seed * 37u) % 99u);
            const auto line = randomLine(seed, n, 3, static_cast<BalancingRule>(rule));
            const auto result = BalanceLine(line.problem, 9);
            checkBalance(line, result,
                         "rule " + std::to_string(rule) + " seed " + std::to_string(seed));
        }
    }
}

TEST(BalancingProperties, NinetyNineTasksWithSixPredecessorsEach) {
    for (i16 rule = 1; rule <= kRuleCount; ++rule) {
        // With `exact` set, every task from rank kPredecessorCells upwards has all its cells
        // filled. The seed changes with the rule, so each rule gets a line of its own.
        const auto line = randomLine(777u + static_cast<std::uint32_t>(rule), kMaxTasks,
                                     kPredecessorCells, static_cast<BalancingRule>(rule), true);
        const auto result = BalanceLine(line.problem, 9);
        checkBalance(line, result, "rule " + std::to_string(rule));
    }
}

} // namespace
} // namespace layout_balancing::balancing
