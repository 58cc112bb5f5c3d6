#pragma once
// The three starting solutions. Each allocates exactly M + N - 1 cells of a balanced problem
// (some of them 0 where a supply and a demand run out together), which form a spanning tree
// of the rows and columns: the basis MODI starts from.
#include "allocation.h"

namespace transportation {

// From (1, 1): exhaust the row when its supply is at most the column's demand and move down
// (right in the last row), else exhaust the column and move right (down in the last column).
Allocation NorthwestCorner(const BalancedProblem& problem);

// Repeatedly the first cell (row by row) of least f x c among open rows and columns.
Allocation MinimumCost(const BalancedProblem& problem);

// Vogel's approximation method: the line with the largest difference of its two best costs
// (rows first, ties to the first line) gets its best cell.
Allocation Vogel(const BalancedProblem& problem);

Allocation StartingSolution(const BalancedProblem& problem, StartingMethod method);

} // namespace transportation
