#pragma once
// What the starting methods share: the remaining supply and demand, the open lines, and the
// rule that each allocation crosses out exactly one line.
#include <vector>

#include "allocation.h"

namespace transportation::detail {

class StartState {
  public:
    explicit StartState(const BalancedProblem& problem)
        : x(problem.rows, problem.columns), supplyLeft(problem.supply), demandLeft(problem.demand),
          rowOpen(problem.rows, 1), columnOpen(problem.columns, 1), openRows(problem.rows),
          openColumns(problem.columns) {}

    enum class Crossed { Row, Column };

    // Allocates the smaller of the remaining supply and demand to (i, j) and crosses out one
    // line: the row when its supply is the smaller, the column when the demand is; on a tie
    // the row when fewer columns than rows are open, else the column. The other line stays
    // open with 0 left and later takes a 0 allocation. A line that is the last of its kind
    // open is never the one crossed: in exact arithmetic it cannot be the smaller, and a
    // rounding remainder must not end the method before M + N - 1 cells.
    Crossed allocate(int i, int j) {
        const double q = supplyLeft[i] < demandLeft[j] ? supplyLeft[i] : demandLeft[j];
        x(i, j) = q;
        bool crossRow;
        if (supplyLeft[i] < demandLeft[j])
            crossRow = true;
        else if (supplyLeft[i] > demandLeft[j])
            crossRow = false;
        else
            crossRow = openColumns < openRows;
        if (openRows == 1 && openColumns > 1) crossRow = false;
        if (openColumns == 1 && openRows > 1) crossRow = true;
        supplyLeft[i] -= q;
        demandLeft[j] -= q;
        if (crossRow) {
            supplyLeft[i] = 0.0;
            rowOpen[i] = 0;
            --openRows;
            return Crossed::Row;
        }
        demandLeft[j] = 0.0;
        columnOpen[j] = 0;
        --openColumns;
        return Crossed::Column;
    }

    Allocation x;
    std::vector<double> supplyLeft;
    std::vector<double> demandLeft;
    std::vector<char> rowOpen;
    std::vector<char> columnOpen;
    int openRows;
    int openColumns;
};

} // namespace transportation::detail
