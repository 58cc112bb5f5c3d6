#include "start_state.h"
#include "starting_methods.h"

namespace transportation {

Allocation MinimumCost(const BalancedProblem& problem) {
    detail::StartState state(problem);
    for (;;) {
        // The first cell of least f x c, row by row; taking the least of what is there (and not
        // what lies below a fixed bound) finds every cost, however large or, in a maximization,
        // however negative the profit.
        int bestRow = -1;
        int bestColumn = -1;
        double best = 0.0;
        for (int i = 0; i < problem.rows; ++i) {
            if (!state.rowOpen[i]) continue;
            for (int j = 0; j < problem.columns; ++j) {
                if (!state.columnOpen[j]) continue;
                const double g = problem.g(i, j);
                if (bestRow < 0 || g < best) {
                    best = g;
                    bestRow = i;
                    bestColumn = j;
                }
            }
        }
        if (bestRow < 0) break;
        state.allocate(bestRow, bestColumn);
    }
    return std::move(state.x);
}

} // namespace transportation
