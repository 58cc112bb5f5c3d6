// The activity-on-node run: tasks with their immediate predecessors named on the data screen.
#include <stdexcept>

#include "activity_network.h"
#include "precedence_check.h"
#include "schedule_runs.h"
#include "schedule_table_io.h"

namespace project_scheduling {

// Refusals return before WriteSchedule, so a refused problem keeps the results already in its
// table.
ScheduleResult RunNodeSchedule(ActivityTable& table, const std::vector<std::string>& taskNames,
                               const PredecessorCells& cells, i16 n, ModelVariant variant) {
    // IsArrowModel is false for values outside the enum too, so the range test is needed to stop
    // them from passing as node models.
    if (IsArrowModel(variant) || !IsValidVariant(static_cast<i16>(variant)))
        throw std::invalid_argument("node schedule: not an activity-on-node variant");
    detail::RequireValidTimes(table, n, variant);

    ScheduleResult result;
    if (const i16 row = detail::FirstRowOutOfOrder(table, n, variant); row != 0) {
        result.status = schedule_message::TimesOutOfOrder;
        result.row = row;
        return result;
    }
    const PrecedenceCheck check = CheckPrecedenceNetwork(n, taskNames, cells, variant);
    if (check.status != schedule_message::None) {
        result.status = check.status;
        result.row = check.task;
        result.predecessorName = check.predecessorName;
        return result;
    }

    ActivityNetwork network(n);
    // The order in check was built from these same lists, so it fits this network without another
    // PrecedenceOrder call.
    network.predecessors = check.predecessors;
    // Must come before ScheduleNetwork: a new network has zero for every duration.
    detail::ReadDurations(table, variant, network);
    const NetworkSchedule schedule = ScheduleNetwork(network, check.order);
    detail::WriteSchedule(table, variant, network, schedule);
    return detail::AcceptedResult(schedule);
}

} // namespace project_scheduling
