#pragma once
// What the result screens show of an optimal tableau: the objective, the values of the
// columns, the shadow prices, whether other optimal solutions exist, and the two tables with
// their ranging (costs of the decision variables, right-hand sides of the constraints).
#include <vector>

#include "lp_problem_table.h"
#include "simplex_tableau.h"

namespace linear_programming {

// An allowable decrease or increase without limit.
inline constexpr float kNoLimit = 1e30f;

// The range over which a cost or a right-hand side may move with the basis unchanged.
struct Range {
    float decrease = kNoLimit;
    float increase = kNoLimit;
    float lower = 0.0f; // value - decrease; meaningless when lowerInfinite
    float upper = 0.0f; // value + increase; meaningless when upperInfinite
    // Only the no-limit sentinel is infinite: a finite limit of any size is shown as a number.
    bool lowerInfinite = true;
    bool upperInfinite = true;
};

struct LpSolution {
    // The objective of the problem as entered, with its sign (a maximisation whose optimum is
    // negative shows a negative value).
    float objective = 0.0f;
    // Per tableau column 1..K - 1 (index 0 unused): the value (0 when not basic) and whether it
    // is basic.
    std::vector<float> columnValue;
    std::vector<bool> basic;
    // "Multiple Optimal Solutions Exist": a column that may enter with T(0, j) at zero level
    // and whose ratio test moves the solution (a pivot that moves nothing is the same point).
    bool multipleOptima = false;
    i16 alternativeColumn = 0;

    // Solution table, per decision variable 1..n (index 0 unused).
    std::vector<float> value;
    std::vector<float> reducedCost; // -T(0, j), 0 for a variable whose value is above 0
    std::vector<Range> costRange;

    // Constraint table, per constraint 1..m (index 0 unused).
    // Shadow price: -T(0, s) for a slack or the artificial of an "=" row, +T(0, s) for a
    // surplus, s the row's own column: the change of the maximisation form's objective per
    // unit of b_i (a minimisation's prices carry the sign of its negated objective).
    std::vector<float> shadowPrice;
    std::vector<float> activity;       // left-hand side at the solution
    std::vector<float> slackOrSurplus; // |b_i - activity|, 0 when the own column is at 0
    std::vector<Range> rhsRange;
};

// The solution of an optimal tableau (SolveSimplex status 0) of `problem`. Figures within the
// tolerance of 0 are 0.
LpSolution ComputeLpSolution(const LpProblemTable& problem, const SimplexTableau& tableau);

// A result as shown: 0 within the tolerance of 0, never -0.
float ShownValue(double value);

} // namespace linear_programming
