#pragma once
// Assembly line balancing: the cycle time from the header lines, the theoretical minimum
// number of stations, and the assignment of tasks to stations one station at a time by one of
// five heuristic rules, with the station table, the ready lists and the summary figures.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "balancing/precedence_check.h"
#include "balancing/task_list.h"

namespace layout_balancing::balancing {

// The rules, numbered as the rule toggle and the problem file keep them.
enum class BalancingRule : i16 {
    LongestOperationTime = 1,
    MostFollowingTasks = 2,
    RankedPositionalWeight = 3,
    ShortestOperationTime = 4,
    FewestFollowingTasks = 5,
};
inline constexpr i16 kRuleCount = 5;

// The time units of the task times and of the demand rate.
enum class TimeUnit : i16 { Seconds = 1, Minutes = 2, Hours = 3 };
inline constexpr i16 kTimeUnitCount = 3;

// "Longest operation time", ...; empty outside 1..5.
std::string_view RuleName(BalancingRule rule);
// "seconds", "minutes", "hours"; empty outside 1..3.
std::string_view TimeUnitName(TimeUnit unit);

// Message boxes with which a run is refused (the precedence faults add -94, -95, -96).
namespace balancing_message {
inline constexpr i16 None = 0;
// "You can not have both a positive demand rate and positive cycle time" / "Set one of them to 0!"
inline constexpr i16 DemandAndCycleTime = -10;
// "The cycle time is zero" / "Fix the cycle time or the demand rate"
inline constexpr i16 CycleTimeZero = -20;
// "Cycle time = " C " which is < time for task named " name " with time of" t
inline constexpr i16 CycleBelowTaskTime = -30;
// "The demand rate has a denominator (time) equal to zero" / "Make the time a positive number"
inline constexpr i16 DemandTimeZero = -40;
} // namespace balancing_message

// The header cell a refused run puts the cursor on.
enum class HeaderCell : i16 { Unchanged, DemandUnits, CycleTime, DemandTimeAmount };

struct LineBalancingProblem {
    std::vector<Task> tasks;       // tasks 1..n
    float cycleTime = 0.0f;        // cell (0,0); 0 means "from the demand rate"
    float demandUnits = 0.0f;      // cell (0,1)
    float demandTimeAmount = 0.0f; // cell (0,3): units are made per this many demand time units
    BalancingRule rule = BalancingRule::LongestOperationTime;
    TimeUnit taskTimeUnit = TimeUnit::Seconds;
    TimeUnit demandTimeUnit = TimeUnit::Seconds;
};

struct CycleTimeResult {
    i16 messageCode = balancing_message::None;
    HeaderCell cursor = HeaderCell::Unchanged;
    float cycleTime = 0.0f; // in the task time unit
};

// The cycle time of a run: the typed one, or the time per unit of the demand rate converted
// from the demand time unit to the task time unit (60 to the power of the unit difference).
CycleTimeResult DeriveCycleTime(const LineBalancingProblem& problem);

// Room that rounding of up to `terms` single-precision times of size `cycleTime` leaves: a
// station load, a sum or the longest task within this of the cycle time counts as equal to
// it (ten tasks of 0.1 make one cycle of 1; 0.1 and 8.1 fit in 8.2).
float LoadSlack(float cycleTime, int terms);

// N0 = the sum of the task times divided by C, rounded up (a quotient within rounding of a
// whole number counts as that number); -1 when the quotient exceeds 32767.
i16 MinimumStations(double taskTimeSum, float cycleTime, int taskCount);

// One line of the station table: the r-th assignment.
struct StationRow {
    i16 station = 0;
    i16 task = 0;          // 1-based task number
    float time = 0.0f;     // the task's time
    float timeLeft = 0.0f; // station time left after the task
};

// The ready-list text of an output row: the names in list order joined by ","; longer
// than 37 characters, its first 35 characters followed by "++".
std::string ReadyListText(const std::vector<i16>& ready, const std::vector<Task>& tasks);

enum class RunEnd : i16 { Refused, Stopped, Balanced };

struct LineBalancingResult {
    RunEnd end = RunEnd::Refused;
    // 0 when balanced or stopped; otherwise the message box (with `cursor` for -10 to -40,
    // and `precedence` for the precedence faults).
    i16 messageCode = balancing_message::None;
    HeaderCell cursor = HeaderCell::Unchanged;
    PrecedenceNetwork precedence;

    float cycleTime = 0.0f;   // C used
    float taskTimeSum = 0.0f; // sum of the task times
    float longestTime = 0.0f; // tmax and the first task with it (named by -30)
    i16 longestTask = 0;
    i16 minimumStations = 0;             // N0, -1 beyond 32767
    std::vector<float> positionalWeight; // W(i), 1-based (the task and all its followers)

    // Balanced: one row per task in assignment order, and n + 1 ready-list texts: text 0 the
    // list before the first assignment, text r the list after the r-th (the last empty).
    std::vector<StationRow> rows;
    std::vector<std::string> readyTexts;

    // Summary: S stations, S x C allocated, the efficiency sum / (S x C) x 100, the balance
    // delay 100 - efficiency and the idle time S x C - sum per cycle. A balance within
    // rounding of perfect reports 100, 0 and 0 exactly.
    i16 stationCount = 0;
    float allocatedTime = 0.0f;
    float efficiency = 0.0f;
    float balanceDelay = 0.0f;
    float idleTime = 0.0f;
};

// Asked before every assignment step; true ends the run (Esc on the station table).
using StopRequest = std::function<bool()>;

// The whole run of the balancing screen's Run command, in the screen's order: the sums, the
// precedence check (module `moduleId` forms its codes), the cycle-time checks, N0, the
// longest-task check, the weights and the station loop. Never shows anything.
LineBalancingResult BalanceLine(const LineBalancingProblem& problem, i16 moduleId,
                                const StopRequest& stop = {});

// Seconds from `start` to `now`, both seconds since midnight: a run that passes midnight
// counts on from there instead of going negative.
double ElapsedSeconds(double start, double now);

} // namespace layout_balancing::balancing
