#pragma once
// A whole run without a screen between iterations: from the starting solution to the optimum,
// with a look-in before every pivot (the screens show progress there and may end the run).
#include <functional>

#include "transportation_run.h"

namespace transportation {

enum class RunStatus : i16 {
    Optimal = 0,
    Cancelled = 1,      // the look-in asked to stop (Esc)
    IterationLimit = 2, // kIterationLimit iterations without reaching the optimum
};

// Called after each iteration's indices are known; false ends the run.
using IterationLookIn = std::function<bool(const TransportationRun&)>;

// Iterates with the computer's choice until no index is negative.
RunStatus SolveToOptimum(TransportationRun& run, const IterationLookIn& lookIn = {});

// What a run shows, from the options and the size after balancing: L is the number of grid
// rows a screen shows (rowsPerScreen), 8 the columns.
struct RunFlags {
    bool stepping = false;     // tableaus shown and waited on
    bool student = false;      // the student chooses the entering cell
    bool printing = false;     // every iteration to the printer; the computer chooses
    bool contraryNote = false; // "No STEPS and Student are contrary"
};
inline constexpr int kGridColumnsShown = 8;
RunFlags ComputeRunFlags(const SolutionOptions& options, int balancedRows, int balancedColumns,
                         int rowsPerScreen);

} // namespace transportation
