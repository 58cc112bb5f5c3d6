#pragma once
// The two lines of the message box that refuses a run, built from what the run found.
#include <string>
#include <vector>

#include "schedule_result.h"

namespace project_scheduling {

struct MessageLines {
    std::string first;
    std::string second;
};

// The box's lines for result.status (empty lines for 0 or an unknown code). `taskNames` (index
// 1..n) gives the name of the task a precedence box names, as typed.
MessageLines ScheduleMessage(const ScheduleResult& result,
                             const std::vector<std::string>& taskNames);

} // namespace project_scheduling
