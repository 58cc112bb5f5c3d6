#pragma once
// What a run of a project scheduling model returns: the message box that refused the network
// (0 when it was scheduled), the rows it names, and the project figures of the result screens.
// The per-activity results are written into the activity table (see ResultColumn).
#include <string>
#include <vector>

#include "activity_table.h"

namespace project_scheduling {

// Message box codes of a run, shown with the module's menu position.
namespace schedule_message {
inline constexpr i16 None = 0;
// An arrow whose start and end nodes are equal ("See activity" + row).
inline constexpr i16 EqualNodes = -10;
// A cycle among the events of an activity-on-arrow network.
inline constexpr i16 NodeCycle = -20;
// Two arrows between the same pair of events ("See tasks " + row + " and " + row).
inline constexpr i16 SameNodes = -30;
// A predecessor that names no task.
inline constexpr i16 UnknownPredecessor = -40;
// A cycle among the precedences of an activity-on-node network.
inline constexpr i16 Cyclic = -50;
// Optimistic > most likely or most likely > pessimistic ("For task" + row).
inline constexpr i16 TimesOutOfOrder = -60;
// Every task has a predecessor: none can start.
inline constexpr i16 NoStartTask = -70;
// A predecessor that names two or more tasks (tasks sharing one name).
inline constexpr i16 AmbiguousPredecessor = -80;
} // namespace schedule_message

struct ScheduleResult {
    // 0, or the message box that refused the network. A refused run writes nothing.
    i16 status = schedule_message::None;
    // The activity the box names: -10 and -60 the row; -30 the first of the two rows;
    // -40 and -80 the task whose predecessor it is. 0 when the box names none.
    i16 row = 0;
    i16 otherRow = 0; // -30: the second row
    // -40 and -80: the predecessor as it was looked up (trimmed, lower case).
    std::string predecessorName;

    // The project completion time (the largest early finish; 0 for a refused run).
    float projectTime = 0.0f;
    // Triple estimates: the standard deviation of the critical path of largest variance (the
    // square root of the sum of its activities' variances); 0 for single estimates.
    float projectStandardDeviation = 0.0f;
    // The activities of that critical path, first to last (activity rows). For single
    // estimates, every path has variance 0 and this is the first critical path found.
    std::vector<i16> criticalPath;
    // critical[r] for r = 1..n: activity r has no slack (index 0 unused).
    std::vector<bool> critical;
};

} // namespace project_scheduling
