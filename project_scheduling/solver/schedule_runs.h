#pragma once
// The Run command of the two layouts: the checks on the network in the order the message
// boxes are met, then the schedule, written into the activity table.
#include <string>
#include <vector>

#include "activity_table.h"
#include "schedule_result.h"

namespace project_scheduling {

// Activity-on-arrow (variants 1 and 2), activities 1..n. Reads columns 1, 2 (start and end
// node) and the time column(s). Boxes, in the order they are met:
//   - row by row: -10 start node = end node; triple estimates not a <= m <= b -60;
//   - -20: the event reachability check, arrow by arrow in row order, finds an arrow that
//     closes a cycle;
//   - -30: two arrows with the same start and end nodes (the first such pair of rows);
//   - -20: a cycle the reachability check missed (the complete ordering of the events).
// Accepted: writes, for rows 1..n, the mean (column 6, triple estimates), ES, EF, LS, LF,
// slack and (triple) the standard deviation into their ResultColumn. A refused run writes
// nothing.
// Requires 1 <= n <= 99, node numbers whole numbers 0..99 and times finite and not negative
// (the data screen and the file check see to that); std::invalid_argument otherwise.
ScheduleResult RunArrowSchedule(ActivityTable& table, i16 n, ModelVariant variant);

// Activity-on-node (variants 3 and 4), tasks 1..n. Reads the time column(s), the task names
// (`taskNames`, index 1..n) and the predecessor texts. Boxes: triple estimates not
// a <= m <= b -60 (first such row); then CheckPrecedenceNetwork (-40, -80, -50, -70, -50).
// Accepted: writes the mean (column 4, triple estimates), ES, EF, LS, LF, slack and (triple)
// the standard deviation. A refused run writes nothing.
// Requires 1 <= n <= 99 and times finite and not negative; std::invalid_argument otherwise.
ScheduleResult RunNodeSchedule(ActivityTable& table, const std::vector<std::string>& taskNames,
                               const PredecessorCells& cells, i16 n, ModelVariant variant);

} // namespace project_scheduling
