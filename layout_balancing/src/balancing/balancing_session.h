#pragma once
// What the line-balancing procedure keeps while one call of it runs: the problem table (task
// times, the header values in row 0, the station table of the last run), the task names,
// the predecessor texts, the rule and the time units.
#include <string>

#include "balancing/line_balancing.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/tables.h"

namespace layout_balancing::balancing::screens {

using xr::i16;

// Grid rows of the header lines above the tasks.
inline constexpr int kRuleRow = -3;
inline constexpr int kDemandRow = -2;
inline constexpr int kCycleRow = -1;
// Grid columns of the demand-rate line.
inline constexpr int kDemandUnitsColumn = 1;
inline constexpr int kUnitsPerColumn = 2;
inline constexpr int kTimeAmountColumn = 3;
inline constexpr int kDemandTimeUnitColumn = 4;
inline constexpr int kLastColumn = 7;
inline constexpr int kFileColumns = 7;
inline constexpr const char* kEmptyPredecessor = "--";

struct BalancingSession {
    i16 edition = 1;
    xr::RealTable table;        // rows 0..maxRows + 3, columns 0..5
    xr::TextArray rowLabels;    // task names, 0..maxRows + 3
    xr::TextArray columnLabels; // "Task", the task time unit, "Predecessors"
    xr::TextTable predecessors; // rows 0..maxRows + 3, columns 0..7
    BalancingRule rule = BalancingRule::LongestOperationTime;
    TimeUnit taskUnit = TimeUnit::Seconds;
    TimeUnit demandUnit = TimeUnit::Seconds;
    // The rule toggle opens its menu by itself the first time the cell is entered.
    bool ruleMenuShown = false;

    int tasks() const { return xr::frame::S().rowCount; }
    LineBalancingProblem problem() const;
};

// Dimensions the arrays for maxRows tasks (under the size-reduction trap: false when even
// one task does not fit).
bool dimensionBalancing(BalancingSession& s);
// Default names, "--" predecessors, the header labels and the settings of a new problem.
void newBalancingProblem(BalancingSession& s);

// The header values into the spare cells of the table before a save, and back after a load.
void storeSettings(BalancingSession& s);
void restoreSettings(BalancingSession& s);

// The first line of box -30, cut to 72 characters.
std::string cycleBelowTaskText(float cycleTime, const std::string& name, float taskTime);

} // namespace layout_balancing::balancing::screens
