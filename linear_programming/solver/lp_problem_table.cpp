/*
 * Fills the problem table and reads its coded cells back as enums. The readers pass a float cell
 * through a rounding clamp, so an unset 0 or a value between codes still becomes a listed
 * enumerator. A new problem starts from the constructor's zeros and then receives its codes
 * through the setters, with the sign of the constraints following the sense.
 */
#include "lp_problem_table.h"

#include <cmath>

namespace linear_programming {

namespace {

// The stored code rounded (halves to even) and kept inside first..last.
i16 codeIn(float cell, i16 first, i16 last) {
    const float rounded = std::nearbyint(cell);
    // Written as a negated >= so that NaN also lands here and gives first; converting NaN to i16
    // would be undefined. With 1..3, a stored 2.5 rounds to 2 and 7 becomes 3.
    if (!(rounded >= static_cast<float>(first))) return first;
    if (rounded > static_cast<float>(last)) return last;
    return static_cast<i16>(rounded);
}

} // namespace

LpProblemTable::LpProblemTable(i16 constraints, i16 variables)
    : constraints_(constraints), variables_(variables) {
    if (constraints < 0 || variables < 0)
        throw std::out_of_range("linear programming table size out of range");
    cells_.assign(
        static_cast<std::size_t>(constraints + 1) * static_cast<std::size_t>(variables + 3), 0.0f);
}

ObjectiveSense LpProblemTable::sense() const {
    return static_cast<ObjectiveSense>(codeIn((*this)(0, 0), 1, 2));
}

ConstraintSign LpProblemTable::sign(int row) const {
    return static_cast<ConstraintSign>(codeIn((*this)(row, signColumn()), 1, 3));
}

IterationDisplay LpProblemTable::display() const {
    return static_cast<IterationDisplay>(codeIn((*this)(0, signColumn()), 1, 2));
}

EnteringChoice LpProblemTable::entering() const {
    return static_cast<EnteringChoice>(codeIn((*this)(0, rhsColumn()), 1, 2));
}

LpProblemTable NewLpProblem(i16 constraints, i16 variables, ObjectiveSense sense) {
    LpProblemTable table(constraints, variables);
    table.setSense(sense);
    table.setOptions(IterationDisplay::FinalAnswerOnly, EnteringChoice::Computer);
    const ConstraintSign sign = sense == ObjectiveSense::Maximize ? ConstraintSign::LessOrEqual
                                                                  : ConstraintSign::GreaterOrEqual;
    for (int i = 1; i <= constraints; ++i) table.setSign(i, sign);
    return table;
}

} // namespace linear_programming
