#include "start_state.h"
#include "starting_methods.h"

namespace transportation {

namespace {
// The least f x c of a row over the open columns and the first column holding it.
struct RowLeast {
    double g = 0.0;
    int column = -1;
};

RowLeast leastInRow(const BalancedProblem& p, const detail::StartState& s, int i) {
    RowLeast least;
    for (int j = 0; j < p.columns; ++j)
        if (s.columnOpen[j] && (least.column < 0 || p.g(i, j) < least.g)) least = {p.g(i, j), j};
    return least;
}
} // namespace

Allocation MinimumCost(const BalancedProblem& problem) {
    detail::StartState state(problem);
    // Each step takes the first cell, row by row, of least f x c among open rows and columns:
    // the least of the rows' least cells, the first row on a tie. A row's least changes only
    // when its column is crossed out. Taking the least of what is there, not what lies below
    // a fixed bound, finds every cost, however large or, in a maximization, however negative
    // the profit.
    std::vector<RowLeast> rows(problem.rows);
    for (int i = 0; i < problem.rows; ++i) rows[i] = leastInRow(problem, state, i);
    while (state.openRows > 0 && state.openColumns > 0) {
        int chosen = -1;
        for (int i = 0; i < problem.rows; ++i)
            if (state.rowOpen[i] && (chosen < 0 || rows[i].g < rows[chosen].g)) chosen = i;
        const int column = rows[chosen].column;
        if (state.allocate(chosen, column) == detail::StartState::Crossed::Column)
            for (int i = 0; i < problem.rows; ++i)
                if (state.rowOpen[i] && rows[i].column == column)
                    rows[i] = leastInRow(problem, state, i);
    }
    return std::move(state.x);
}

} // namespace transportation
