#pragma once
// The problem of one run after balancing: when the supplies and demands differ in total, a
// dummy column (more supply) or a dummy row (more demand) with costs 0 takes the difference.
// The dummy exists only here; the problem table never receives it. Amounts and the working
// costs are double: supplies of 7 digits on 99 rows pass 2^24, where single precision
// loses units and would find a difference that is not there.
#include <cstddef>
#include <vector>

#include "transport_problem.h"

namespace transportation {

enum class DummyLine : i16 { None = 0, Row = 1, Column = 2 };

struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct BalancedProblem {
    int rows = 0;    // M: the problem's rows, plus one for a dummy row
    int columns = 0; // N: the problem's columns, plus one for a dummy column
    int problemRows = 0;
    int problemColumns = 0;
    DummyLine dummy = DummyLine::None;
    ObjectiveSense sense = ObjectiveSense::Minimize;
    float senseFactor = 1.0f;
    std::vector<float> cost;     // c_ij as entered, 0 in the dummy line (M x N, row-major)
    std::vector<double> working; // what the methods compare: f x c_ij, + a penalty if forbidden
    std::vector<double> supply;
    std::vector<double> demand;
    double totalSupply = 0.0; // of the problem, before balancing
    double totalDemand = 0.0;
    // The starting methods look for the largest profits (a maximization whose profits
    // are all at least 0); otherwise they work on f x c as a minimization does.
    bool startsOnLargestProfit = false;
    // Every c_ij is a whole number (then, below 2^24, exact in single precision).
    bool wholeCosts = true;

    std::size_t at(int i, int j) const { return static_cast<std::size_t>(i) * columns + j; }
    float c(int i, int j) const { return cost[at(i, j)]; }
    double g(int i, int j) const { return working[at(i, j)]; }
    bool isDummyRow(int i) const { return dummy == DummyLine::Row && i == rows - 1; }
    bool isDummyColumn(int j) const { return dummy == DummyLine::Column && j == columns - 1; }
    bool isDummyCell(int i, int j) const { return isDummyRow(i) || isDummyColumn(j); }
    // The largest |working cost|: the scale of the rounding in u, v and the indices.
    double workingScale() const;
    // The largest |c_ij|.
    double costScale() const;
};

// Balances by exact comparison of the totals (sums in double of the single-precision amounts).
BalancedProblem Balance(const TransportProblem& problem);

// The same problem with every cell whose flag is set made so costly that an optimum avoids it
// whenever it can: the penalty exceeds twice the sum of all |f x c|, so any plan through a
// forbidden cell costs more than every plan around them. `forbidden` is M x N, row-major.
// The costs themselves (cost) are unchanged.
BalancedProblem WithForbiddenCells(const BalancedProblem& problem,
                                   const std::vector<char>& forbidden);

} // namespace transportation
