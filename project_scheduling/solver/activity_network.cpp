#include "activity_network.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>

namespace project_scheduling {

namespace {

// Times are sums of at most n durations; a difference of two of them that is 0 in exact
// arithmetic can be off by the rounding of those n additions at the size of the project time.
double zeroTolerance(const ActivityNetwork& network, double projectTime) {
    return static_cast<double>(network.activityCount + 2) * DBL_EPSILON * projectTime;
}

std::vector<std::vector<i16>> successorsOf(const ActivityNetwork& network) {
    std::vector<std::vector<i16>> successors(network.activityCount + 1);
    for (i16 b = 1; b <= network.activityCount; ++b)
        for (i16 a : network.predecessors[b]) successors[a].push_back(b);
    return successors;
}

// The critical path of largest variance: a longest-path pass over the critical activities,
// an activity linked to a critical predecessor that finishes as it starts. Every critical
// activity that starts after 0 has such a predecessor, and every one that ends before the
// project time such a successor, so each path found runs from the project's start to its end.
void findCriticalPath(const ActivityNetwork& network, const std::vector<i16>& order,
                      double tolerance, NetworkSchedule& schedule) {
    const i16 n = network.activityCount;
    std::vector<double> best(n + 1, -1.0);
    std::vector<i16> previous(n + 1, 0);
    i16 last = 0;
    for (i16 b : order) {
        if (!schedule.critical[b]) continue;
        double linked = -1.0;
        for (i16 a : network.predecessors[b]) {
            if (!schedule.critical[a] || best[a] < 0.0) continue;
            if (std::fabs(schedule.earlyFinish[a] - schedule.earlyStart[b]) > tolerance) continue;
            if (best[a] > linked) {
                linked = best[a];
                previous[b] = a;
            }
        }
        if (linked < 0.0) {
            if (schedule.earlyStart[b] > tolerance) continue; // not reached from the start
            linked = 0.0;
        }
        best[b] = linked + network.variance[b];
        const bool endsProject =
            std::fabs(schedule.projectTime - schedule.earlyFinish[b]) <= tolerance;
        // On a tie the later activity wins: a path that a zero-time activity continues is
        // taken whole.
        if (endsProject && (last == 0 || best[b] >= best[last])) last = b;
    }
    if (last == 0) return;
    schedule.criticalPathVariance = best[last];
    for (i16 a = last; a != 0; a = previous[a]) schedule.criticalPath.push_back(a);
    std::reverse(schedule.criticalPath.begin(), schedule.criticalPath.end());
}

} // namespace

std::vector<i16> PrecedenceOrder(const ActivityNetwork& network) {
    const i16 n = network.activityCount;
    const auto successors = successorsOf(network);
    std::vector<int> waiting(n + 1, 0);
    std::deque<i16> ready;
    for (i16 b = 1; b <= n; ++b) {
        waiting[b] = static_cast<int>(network.predecessors[b].size());
        if (waiting[b] == 0) ready.push_back(b);
    }
    std::vector<i16> order;
    order.reserve(n);
    while (!ready.empty()) {
        const i16 a = ready.front();
        ready.pop_front();
        order.push_back(a);
        for (i16 b : successors[a])
            if (--waiting[b] == 0) ready.push_back(b);
    }
    if (static_cast<i16>(order.size()) != n) order.clear();
    return order;
}

NetworkSchedule ScheduleNetwork(const ActivityNetwork& network, const std::vector<i16>& order) {
    const i16 n = network.activityCount;
    NetworkSchedule s;
    s.earlyStart.assign(n + 1, 0.0);
    s.earlyFinish.assign(n + 1, 0.0);
    s.lateStart.assign(n + 1, 0.0);
    s.lateFinish.assign(n + 1, 0.0);
    s.slack.assign(n + 1, 0.0);
    s.critical.assign(n + 1, false);

    for (i16 b : order) {
        double start = 0.0;
        for (i16 a : network.predecessors[b]) start = std::max(start, s.earlyFinish[a]);
        s.earlyStart[b] = start;
        s.earlyFinish[b] = start + network.duration[b];
        s.projectTime = std::max(s.projectTime, s.earlyFinish[b]);
    }

    const auto successors = successorsOf(network);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const i16 a = *it;
        double finish = s.projectTime;
        for (i16 b : successors[a]) finish = std::min(finish, s.lateStart[b]);
        s.lateFinish[a] = finish;
        s.lateStart[a] = finish - network.duration[a];
    }

    const double tolerance = zeroTolerance(network, s.projectTime);
    for (i16 a = 1; a <= n; ++a) {
        const double slack = s.lateStart[a] - s.earlyStart[a];
        s.critical[a] = std::fabs(slack) <= tolerance;
        s.slack[a] = s.critical[a] ? 0.0 : slack;
    }
    findCriticalPath(network, order, tolerance, s);
    return s;
}

} // namespace project_scheduling
