/*
 * Turns the status of a run into the two lines of its box. A switch selects the wording, and two
 * helpers format row numbers and look up task names. No state is kept, so the lines depend on the
 * arguments alone.
 */
#include "schedule_messages.h"

namespace project_scheduling {

namespace {

// A row number as the messages print it: a leading blank takes the place of a sign.
std::string rowText(i16 row) {
    // Row 7 becomes " 7", which lets a text such as "See activity" end without a blank of its own.
    return (row < 0 ? "" : " ") + std::to_string(row);
}

std::string taskName(const std::vector<std::string>& names, i16 task) {
    // The sign is tested before the cast, since a negative task would turn into a huge index. A
    // task outside the list yields an empty name.
    return task >= 0 && static_cast<std::size_t>(task) < names.size() ? names[task] : std::string();
}

} // namespace

MessageLines ScheduleMessage(const ScheduleResult& result,
                             const std::vector<std::string>& taskNames) {
    namespace code = schedule_message;
    const std::string& p = result.predecessorName;
    switch (result.status) {
    case code::EqualNodes:
        return {"The start and end nodes are not allowed to be equal",
                "See activity" + rowText(result.row)};
    case code::NodeCycle:
        return {"There seems to be a problem with the start and end nodes",
                "I think that they do not satisfy the laws of transitivity"};
    case code::SameNodes:
        return {"Two tasks have the same start and end nodes",
                "See tasks " + rowText(result.row) + " and " + rowText(result.otherRow)};
    case code::UnknownPredecessor:
        return {"There is a precedence listed which is not in the task list",
                taskName(taskNames, result.row) + " requires " + p +
                    " but there is no task named " + p};
    case code::AmbiguousPredecessor:
        return {"There is a precedence listed which names more than one task",
                taskName(taskNames, result.row) + " requires " + p +
                    " but there are several tasks named " + p};
    case code::Cyclic: return {"There is a problem with the precedences", "There is cyclicality"};
    case code::TimesOutOfOrder:
        return {"Your tasks times are not in the right order", "For task" + rowText(result.row)};
    case code::NoStartTask:
        return {"There is a problem with the precedences",
                "Every task has a preceding one. -None is able to start"};
    // A status code added without a case of its own ends here and produces an empty box text.
    default: return {};
    }
}

} // namespace project_scheduling
