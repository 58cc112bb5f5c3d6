/*
 * Holds the fixed wording of the line-balancing help page. The header's extern declaration has to
 * be seen here, because a const object at namespace scope is otherwise private to its source file.
 */
#include "balancing/balancing_help_text.h"

namespace layout_balancing::balancing {

// Each entry is one help line, and empty entries are blank lines. The number of entries goes with
// kLineBalancingHelpLines: one too many does not compile, while one too few compiles and leaves an
// empty line at the end.
const std::array<std::string_view, kLineBalancingHelpLines> kLineBalancingHelpText = {
    "   This is the ASSEMBLY LINE BALANCING Module. The initial information is",
    "the number of tasks. Then the method used to balance the line is chosen",
    "from the five rules",
    "Longest operation time, shortest operation time, Most following tasks",
    "fewest number of following tasks, Ranked positional weight",
    "The method can be switched at any time by returning to the top cell.",
    "",
    "   Each task has a name, a time and up to six predecessors, the tasks",
    "that must be done before it. The predecessors are given by their names.",
    "   The cycle time is typed near the top of the screen. If it is 0 the",
    "cycle time is computed from the demand rate, which is given as a number",
    "of units per a number of time units, with a toggle for the time unit",
    "(second, minute, hour). Only one of the cycle time and the demand rate",
    "may be positive.",
    "   The column of task times is headed by a toggle for the time unit of",
    "the tasks (second, minute, hour).",
    "   The output shows the tasks of each station, the time left at each",
    "station and the tasks ready for assignment, followed by the theoretical",
    "minimum number of stations, the efficiency and the idle time.",
    "",
};

} // namespace layout_balancing::balancing
