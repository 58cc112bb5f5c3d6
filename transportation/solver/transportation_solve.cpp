#include "transportation_solve.h"

namespace transportation {

RunStatus SolveToOptimum(TransportationRun& run, const IterationLookIn& lookIn) {
    for (;;) {
        if (run.iteration() >= kIterationLimit) return RunStatus::IterationLimit;
        run.beginIteration();
        if (lookIn && !lookIn(run)) return RunStatus::Cancelled;
        const std::optional<Cell> entering = run.computerChoice();
        if (!entering) return RunStatus::Optimal;
        run.pivot(*entering);
    }
}

RunFlags ComputeRunFlags(const SolutionOptions& options, int balancedRows, int balancedColumns,
                         int rowsPerScreen) {
    RunFlags flags;
    const bool steps = options.startingMethod != StartingMethod::NoSteps;
    const bool fitsScreen = balancedColumns <= kGridColumnsShown && balancedRows <= rowsPerScreen;
    flags.printing = options.printing == IterationPrinting::On && fitsScreen;
    // Iterations sent to the printer are not shown, and the computer chooses their cells.
    flags.stepping = steps && !flags.printing && balancedColumns < kGridColumnsShown &&
                     balancedRows < rowsPerScreen;
    // A student chooses only on a tableau that is shown.
    flags.student = options.enteringCell == EnteringCellChooser::Student && flags.stepping;
    flags.contraryNote = options.enteringCell == EnteringCellChooser::Student && !steps;
    return flags;
}

} // namespace transportation
