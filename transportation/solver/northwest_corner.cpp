/*
 * Builds the northwest corner start and picks the starting method for a run. NorthwestCorner walks
 * from the first cell to the last, moving one row down or one column right after each allocation.
 */
#include "starting_methods.h"

namespace transportation {

Allocation NorthwestCorner(const BalancedProblem& problem) {
    Allocation x(problem.rows, problem.columns);
    std::vector<double> supplyLeft = problem.supply;
    std::vector<double> demandLeft = problem.demand;
    const int lastRow = problem.rows - 1;
    const int lastColumn = problem.columns - 1;
    // The fixed count gives a full basis even with ties: supplies 5, 5 and demands 5, 5 give 5,
    // then 0 below it, then 5, which is 2 + 2 - 1 cells.
    const int allocations = problem.rows + problem.columns - 1;
    int i = 0;
    int j = 0;
    for (int made = 0; made < allocations; ++made) {
        // A tie counts as an exhausted row: the column keeps 0 for the cell below it.
        const bool rowExhausted = supplyLeft[i] <= demandLeft[j];
        const double q = rowExhausted ? supplyLeft[i] : demandLeft[j];
        x(i, j) = q;
        supplyLeft[i] -= q;
        demandLeft[j] -= q;
        if (rowExhausted) {
            // In the last row the walk turns right instead, so a rounding remainder cannot lead it
            // off the table.
            if (i < lastRow)
                ++i;
            else if (j < lastColumn)
                ++j;
        } else {
            if (j < lastColumn)
                ++j;
            else if (i < lastRow)
                ++i;
        }
    }
    return x;
}

Allocation StartingSolution(const BalancedProblem& problem, StartingMethod method) {
    switch (method) {
    case StartingMethod::NorthwestCorner: return NorthwestCorner(problem);
    case StartingMethod::MinimumCost: return MinimumCost(problem);
    // NoSteps starts from the same allocation as Vogel.
    case StartingMethod::NoSteps:
    case StartingMethod::Vogel: break;
    }
    return Vogel(problem);
}

} // namespace transportation
