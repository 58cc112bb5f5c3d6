/*
 * Builds the balanced problem that a run works on, and a penalized variant of it. Balance first
 * settles the size from the totals, then fills the costs, and appends the dummy line's amount
 * last. WithForbiddenCells copies such a problem and raises only the working costs, so the entered
 * costs can still be read from the copy.
 */
#include "balanced_problem.h"

#include <algorithm>
#include <cmath>

namespace transportation {

double BalancedProblem::workingScale() const {
    double scale = 0.0;
    for (double w : working) scale = std::max(scale, std::fabs(w));
    return scale;
}

double BalancedProblem::costScale() const {
    double scale = 0.0;
    for (float c : cost) scale = std::max(scale, std::fabs(static_cast<double>(c)));
    return scale;
}

BalancedProblem Balance(const TransportProblem& problem) {
    BalancedProblem b;
    b.problemRows = problem.rows;
    b.problemColumns = problem.columns;
    b.sense = problem.sense;
    b.senseFactor = SenseFactor(problem.sense);
    for (float s : problem.supply) b.totalSupply += s;
    for (float d : problem.demand) b.totalDemand += d;
    b.rows = problem.rows;
    b.columns = problem.columns;
    // Supplies 30 and 20 against a demand of 40 add a column with demand 10; equal totals add no
    // line.
    if (b.totalSupply > b.totalDemand) {
        b.dummy = DummyLine::Column;
        ++b.columns;
    } else if (b.totalDemand > b.totalSupply) {
        b.dummy = DummyLine::Row;
        ++b.rows;
    }
    // The column count must be final here, since at() uses it as the row stride.
    const std::size_t cells = static_cast<std::size_t>(b.rows) * b.columns;
    // The loop below covers only the problem's own cells, so the dummy line keeps these zeros.
    b.cost.assign(cells, 0.0f);
    b.working.assign(cells, 0.0);
    bool anyNegative = false;
    for (int i = 0; i < problem.rows; ++i)
        for (int j = 0; j < problem.columns; ++j) {
            const float c = problem.c(i, j);
            b.cost[b.at(i, j)] = c;
            b.working[b.at(i, j)] = static_cast<double>(b.senseFactor * c);
            if (c < 0.0f) anyNegative = true;
            if (std::trunc(c) != c) b.wholeCosts = false;
        }
    b.startsOnLargestProfit = problem.sense == ObjectiveSense::Maximize && !anyNegative;
    b.supply.assign(problem.supply.begin(), problem.supply.end());
    b.demand.assign(problem.demand.begin(), problem.demand.end());
    // Appended at the end because isDummyRow and isDummyColumn look for the dummy at the last
    // index.
    if (b.dummy == DummyLine::Column) b.demand.push_back(b.totalSupply - b.totalDemand);
    if (b.dummy == DummyLine::Row) b.supply.push_back(b.totalDemand - b.totalSupply);
    return b;
}

BalancedProblem WithForbiddenCells(const BalancedProblem& problem,
                                   const std::vector<char>& forbidden) {
    BalancedProblem b = problem;
    double sum = 0.0;
    for (double w : problem.working) sum += std::fabs(w);
    // Working costs 3, -4 and 5 give a sum of 12 and a penalty of 25; the + 1 keeps it above 0
    // when all costs are 0.
    const double penalty = 2.0 * sum + 1.0;
    for (std::size_t k = 0; k < b.working.size(); ++k)
        if (forbidden[k]) b.working[k] += penalty;
    // The penalties are costs like any other to the starting methods.
    b.startsOnLargestProfit = false;
    return b;
}

} // namespace transportation
