#pragma once
// The schedule of an acyclic network of activities, whichever way it was drawn: activities
// 1..n with their durations and variances and the activities that immediately precede each.
// The passes run in double precision: in single precision a long chain of large times loses
// whole units, so critical activities would show slack and the critical path would be wrong.
#include <vector>

#include "activity_table.h"

namespace project_scheduling {

struct ActivityNetwork {
    i16 activityCount = 0;
    // Indexed 1..n (index 0 unused).
    std::vector<double> duration;
    std::vector<double> variance; // 0 for single time estimates
    // The activities that immediately precede each one, each listed once.
    std::vector<std::vector<i16>> predecessors;

    explicit ActivityNetwork(i16 n)
        : activityCount(n), duration(n + 1, 0.0), variance(n + 1, 0.0), predecessors(n + 1) {}
};

// The activities in an order in which each comes after all of its predecessors; among the
// activities that are free at the same time, the earlier row comes first. Empty when the
// precedences hold a cycle (some activity can never be reached).
std::vector<i16> PrecedenceOrder(const ActivityNetwork& network);

struct NetworkSchedule {
    // Indexed 1..n.
    std::vector<double> earlyStart, earlyFinish, lateStart, lateFinish, slack;
    std::vector<bool> critical;
    double projectTime = 0.0;
    // The critical path of largest variance, first activity to last, and its variance.
    std::vector<i16> criticalPath;
    double criticalPathVariance = 0.0;
};

// The forward and backward passes over `order` (from PrecedenceOrder). Every late finish
// starts from the one project time, so activities that end the project early get slack. An
// activity is critical when its slack is within the rounding of the sums that formed it; its
// slack is then exactly 0.
NetworkSchedule ScheduleNetwork(const ActivityNetwork& network, const std::vector<i16>& order);

} // namespace project_scheduling
