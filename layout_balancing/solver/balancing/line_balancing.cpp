/*
 * Balances an assembly line in one pass and hands everything back as a value, refusals included.
 * BalanceLine sums the times, checks the precedences, settles the cycle time and then fills one
 * station after another from a list of ready tasks; the first check that fails ends the run with
 * its message code. pickTask chooses from that list by the measure in RuleKey, and each assignment
 * can release further tasks to its end. The checks on load and time left share the tolerance of
 * LoadSlack, so they have to be changed together. Task numbers start at 1 while the task vector
 * starts at 0, hence the many "- 1".
 */
#include "balancing/line_balancing.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace layout_balancing::balancing {

std::string_view RuleName(BalancingRule rule) {
    switch (rule) {
    case BalancingRule::LongestOperationTime: return "Longest operation time";
    case BalancingRule::MostFollowingTasks: return "Most following tasks";
    case BalancingRule::RankedPositionalWeight: return "Ranked positional weight";
    case BalancingRule::ShortestOperationTime: return "Shortest operation time";
    case BalancingRule::FewestFollowingTasks: return "Fewest following tasks";
    }
    // Reached by a value that is no enumerator, which an enum over i16 can hold after a cast.
    // Without a default label the compiler can still warn about a rule left out above.
    return {};
}

std::string_view TimeUnitName(TimeUnit unit) {
    switch (unit) {
    case TimeUnit::Seconds: return "seconds";
    case TimeUnit::Minutes: return "minutes";
    case TimeUnit::Hours: return "hours";
    }
    return {};
}

// Example: 480 units per 8 hours with task times in seconds gives 8 / 480 hours per unit, times 60
// squared, a cycle of 60 seconds.
CycleTimeResult DeriveCycleTime(const LineBalancingProblem& problem) {
    CycleTimeResult result;
    const float typed = problem.cycleTime;
    if (typed > 0.0f && problem.demandUnits > 0.0f) {
        result.messageCode = balancing_message::DemandAndCycleTime;
        result.cursor = HeaderCell::DemandUnits;
        return result;
    }
    if (typed != 0.0f) {
        result.cycleTime = typed;
        return result;
    }
    // This check must precede the division, whose denominator it keeps away from 0.
    if (problem.demandUnits == 0.0f) {
        result.messageCode = balancing_message::CycleTimeZero;
        result.cursor = HeaderCell::CycleTime;
        return result;
    }
    const double perUnit =
        static_cast<double>(problem.demandTimeAmount) / static_cast<double>(problem.demandUnits);
    // A demand time of 0 would give a cycle time of 0, by which MinimumStations later divides.
    if (perUnit == 0.0) {
        result.messageCode = balancing_message::DemandTimeZero;
        result.cursor = HeaderCell::DemandTimeAmount;
        return result;
    }
    // Works because the units are numbered in steps of 60: hours to seconds is 3 - 1 = 2 steps. A
    // negative difference divides, so seconds to minutes is 60 to the power -1.
    const int unitSteps =
        static_cast<int>(problem.demandTimeUnit) - static_cast<int>(problem.taskTimeUnit);
    result.cycleTime = static_cast<float>(perUnit * std::pow(60.0, unitSteps));
    return result;
}

// The room grows with the cycle time and the number of times added: for a cycle of 1 and ten tasks
// it is 12 x FLT_EPSILON, about 0.0000014.
float LoadSlack(float cycleTime, int terms) {
    return static_cast<float>(terms + 2) * FLT_EPSILON * std::fabs(cycleTime);
}

i16 MinimumStations(double taskTimeSum, float cycleTime, int taskCount) {
    const double quotient = taskTimeSum / static_cast<double>(cycleTime);
    // Tested before the casts below, because a larger value does not fit in an i16.
    if (quotient > 32767.0) return -1;
    const double whole = std::nearbyint(quotient);
    const double slack = static_cast<double>(taskCount + 2) * FLT_EPSILON * std::fabs(quotient);
    // Ten tasks of 0.1 in single precision add up to slightly more than 1, and rounding up alone
    // would ask for 2 stations where 1 is enough.
    if (std::fabs(quotient - whole) <= slack) return static_cast<i16>(whole);
    return static_cast<i16>(std::ceil(quotient));
}

std::string ReadyListText(const std::vector<i16>& ready, const std::vector<Task>& tasks) {
    std::string text;
    for (std::size_t k = 0; k < ready.size(); ++k) {
        if (k > 0) text += ',';
        text += tasks[static_cast<std::size_t>(ready[k] - 1)].name;
    }
    // 35 characters and the two plus signs make 37 again, so the text never exceeds the limit. The
    // cut may fall inside a name.
    if (text.size() > 37) text = text.substr(0, 35) + "++";
    return text;
}

double ElapsedSeconds(double start, double now) {
    constexpr double kSecondsPerDay = 86400.0;
    const double elapsed = now - start;
    // From 86390 to 20 the difference is -86370, and one day added gives 30. The day is added
    // once, so the result holds only for runs shorter than a day.
    return elapsed < 0.0 ? elapsed + kSecondsPerDay : elapsed;
}

namespace {

// The rule's measure of task i and whether larger is better.
struct RuleKey {
    // The members are references into the problem and into BalanceLine's locals, so a key must not
    // outlive that call.
    BalancingRule rule;
    const std::vector<Task>& tasks;
    const PrecedenceNetwork& network;
    const std::vector<double>& weight;

    // Times, counts and weights all come back as double so that pickTask needs only one
    // comparison. Only the task vector is indexed from 0; the other two leave element 0 unused.
    double of(int i) const {
        const auto u = static_cast<std::size_t>(i);
        switch (rule) {
        case BalancingRule::LongestOperationTime:
        case BalancingRule::ShortestOperationTime: return tasks[u - 1].time;
        case BalancingRule::MostFollowingTasks:
        case BalancingRule::FewestFollowingTasks: return network.followerCount[u];
        case BalancingRule::RankedPositionalWeight: return weight[u];
        }
        return 0.0;
    }
    bool largerIsBetter() const {
        return rule != BalancingRule::ShortestOperationTime &&
               rule != BalancingRule::FewestFollowingTasks;
    }
};

// The position in the ready list of the task the rule picks among those that fit in the
// station, or none. Only a strictly better candidate replaces the best so far, so among
// equals the one that became ready first wins. (A fixed starting best, such as 2^20 for the
// smallest-time rule, would never be beaten by long tasks and the loop would open stations
// for ever.)
std::optional<std::size_t> pickTask(const std::vector<i16>& ready, const RuleKey& key,
                                    const std::vector<Task>& tasks, double used, float cycleTime,
                                    int tasksInStation) {
    std::optional<std::size_t> best;
    double bestKey = 0.0;
    // One more than the tasks already there, because the load being tested includes the candidate.
    const double limit = static_cast<double>(cycleTime) + LoadSlack(cycleTime, tasksInStation + 1);
    for (std::size_t k = 0; k < ready.size(); ++k) {
        const int task = ready[k];
        // A task that does not fit is passed over and the search goes on, since a shorter one
        // further down the list may still fit.
        if (used + static_cast<double>(tasks[static_cast<std::size_t>(task - 1)].time) > limit)
            continue;
        const double value = key.of(task);
        const bool better = !best || (key.largerIsBetter() ? value > bestKey : value < bestKey);
        if (better) {
            best = k;
            bestKey = value;
        }
    }
    return best;
}

// The partly filled result is passed through, so the figures worked out before the refusal, such
// as the longest task, stay available to the message.
LineBalancingResult refused(LineBalancingResult result, i16 code, HeaderCell cursor) {
    result.end = RunEnd::Refused;
    result.messageCode = code;
    result.cursor = cursor;
    return result;
}

void summarize(LineBalancingResult& result, double taskTimeSum, int taskCount) {
    const double allocated =
        static_cast<double>(result.stationCount) * static_cast<double>(result.cycleTime);
    result.allocatedTime = static_cast<float>(allocated);
    const double idle = allocated - taskTimeSum;
    // Stations may each be filled past the cycle time by the tolerance, so the sum can slightly
    // exceed the allocated time; that counts as perfect too.
    if (std::fabs(idle) <= LoadSlack(result.allocatedTime, taskCount) || idle < 0.0) {
        // Every station full within rounding: a perfect balance, not 100.00001 %.
        result.efficiency = 100.0f;
        result.balanceDelay = 0.0f;
        result.idleTime = 0.0f;
        return;
    }
    // Example: task times of 12 in 2 stations with a cycle of 8 allocate 16, so the efficiency is
    // 75, the balance delay 25 and the idle time 4.
    const double efficiency = taskTimeSum / allocated * 100.0;
    result.efficiency = static_cast<float>(efficiency);
    result.balanceDelay = static_cast<float>(100.0 - efficiency);
    result.idleTime = static_cast<float>(idle);
}

} // namespace

LineBalancingResult BalanceLine(const LineBalancingProblem& problem, i16 moduleId,
                                const StopRequest& stop) {
    const auto& tasks = problem.tasks;
    const int n = static_cast<int>(tasks.size());
    LineBalancingResult result;

    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const float t = tasks[static_cast<std::size_t>(i - 1)].time;
        sum += static_cast<double>(t);
        // Strictly greater, so the first of several equally long tasks is the one reported; i == 1
        // sets the starting value.
        if (i == 1 || t > result.longestTime) {
            result.longestTime = t;
            result.longestTask = static_cast<i16>(i);
        }
    }
    result.taskTimeSum = static_cast<float>(sum);

    // The precedences are checked before the cycle time, so when both are wrong the precedence
    // message is the one returned.
    result.precedence = CheckTaskPrecedences(tasks, moduleId);
    if (const i16 code = result.precedence.status; code != 0)
        return refused(std::move(result), code, HeaderCell::Unchanged);

    const CycleTimeResult cycle = DeriveCycleTime(problem);
    if (cycle.messageCode != 0) return refused(std::move(result), cycle.messageCode, cycle.cursor);
    const float c = cycle.cycleTime;
    result.cycleTime = c;
    result.minimumStations = MinimumStations(sum, c, n);
    // The slack for one term is the one pickTask allows in an empty station. A task longer than
    // that would fit nowhere.
    if (result.longestTime > c + LoadSlack(c, 1))
        return refused(std::move(result), balancing_message::CycleBelowTaskTime,
                       HeaderCell::Unchanged);

    // W(j): the task's own time and the times of all its followers.
    const auto& before = result.precedence.predecessors;
    std::vector<double> weight(static_cast<std::size_t>(n) + 1, 0.0);
    // Each task's time is added to every task in its predecessor set. With A 2, B 3 and C 4, where
    // B waits for A and C's set holds A and B, the weights are 9, 7 and 4.
    for (int i = 1; i <= n; ++i) {
        const double t = tasks[static_cast<std::size_t>(i - 1)].time;
        weight[static_cast<std::size_t>(i)] += t;
        for (int j = 1; j <= n; ++j)
            if (before[static_cast<std::size_t>(i)].test(static_cast<std::size_t>(j)))
                weight[static_cast<std::size_t>(j)] += t;
    }
    result.positionalWeight.assign(weight.begin(), weight.end());

    // The assignment works on copies: the counts fall as tasks are assigned.
    std::vector<TaskSet> waitingFor = before;
    // remaining[i] has to match the number of tasks still in waitingFor[i]; a task is released
    // when it reaches 0.
    std::vector<i16> remaining = result.precedence.predecessorCount;
    std::vector<i16> ready = result.precedence.ready;
    const RuleKey key{problem.rule, tasks, result.precedence, weight};

    result.stationCount = 1;
    double used = 0.0;
    int tasksInStation = 0;
    result.rows.reserve(static_cast<std::size_t>(n));
    result.readyTexts.reserve(static_cast<std::size_t>(n) + 1);
    // Example: cycle 8, A 5, then B 3 and C 4 both after A, longest time first. A leaves 3, C does
    // not fit, B does and fills station 1; C opens station 2.
    while (!ready.empty()) {
        if (stop && stop()) {
            // A fresh result, so a stopped run carries only its end and the cycle time and no
            // half-filled table.
            LineBalancingResult stopped;
            stopped.end = RunEnd::Stopped;
            stopped.cycleTime = c;
            return stopped;
        }
        const auto pick = pickTask(ready, key, tasks, used, c, tasksInStation);
        if (!pick) {
            // Cannot happen after the longest-task check: an empty station takes any task.
            if (tasksInStation == 0)
                return refused(std::move(result), balancing_message::CycleBelowTaskTime,
                               HeaderCell::Unchanged);
            // Reached only when the current station holds a task, so there are never more stations
            // than tasks. The same ready list is then tried again, and the closed station is not
            // revisited.
            ++result.stationCount;
            used = 0.0;
            tasksInStation = 0;
            continue;
        }
        // Recorded before the task is removed, so the text shows the list the choice was made
        // from. Opening a station records nothing, which keeps one text per row.
        result.readyTexts.push_back(ReadyListText(ready, tasks));
        const i16 task = ready[*pick];
        const float t = tasks[static_cast<std::size_t>(task - 1)].time;
        used += static_cast<double>(t);
        ++tasksInStation;
        double left = static_cast<double>(c) - used;
        // Also turns the tiny negative rest of a station filled within the tolerance into 0.
        if (left <= static_cast<double>(LoadSlack(c, tasksInStation))) left = 0.0;
        result.rows.push_back({result.stationCount, task, t, static_cast<float>(left)});

        // erase keeps the others in order. pickTask settles ties by position, so moving the last
        // task into the gap would change the results.
        ready.erase(ready.begin() + static_cast<std::ptrdiff_t>(*pick));
        // Tasks released by the same assignment join the list in task-number order, which then
        // decides ties between them.
        for (int i = 1; i <= n; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (!waitingFor[u].test(static_cast<std::size_t>(task))) continue;
            waitingFor[u].reset(static_cast<std::size_t>(task));
            if (--remaining[u] == 0) ready.push_back(static_cast<i16>(i));
        }
    }
    result.readyTexts.emplace_back();
    result.end = RunEnd::Balanced;
    summarize(result, sum, n);
    return result;
}

} // namespace layout_balancing::balancing
