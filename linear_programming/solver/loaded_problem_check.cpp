/*
 * Checks a loaded table in a fixed order, size, finite cells, sense code, sign codes, and stops at
 * the first fault. The size comes first because it bounds the loops that follow. Only after the
 * last possible fault is the table changed, by resetting options and turning rows round, which is
 * why a refused table stays as it was read.
 */
#include "loaded_problem_check.h"

#include <cmath>

namespace linear_programming {

bool ProblemSizeAllowed(int constraints, int variables) {
    return constraints >= kMinConstraints && constraints <= kMaxConstraints &&
           variables >= kMinVariables && variables <= kMaxVariables;
}

namespace {

// Compares with whole codes exactly, so 1.5 is refused instead of being cut to 1.
bool IsCode(float cell, int first, int last) {
    for (int code = first; code <= last; ++code)
        if (cell == static_cast<float>(code)) return true;
    return false;
}

} // namespace

LoadedProblemCheck CheckLoadedProblem(LpProblemTable& table) {
    LoadedProblemCheck check;
    const int m = table.constraints();
    const int n = table.variables();
    if (!ProblemSizeAllowed(m, n)) {
        check.fault = LoadedProblemFault::SizeOutOfRange;
        return check;
    }
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= n + 2; ++j) {
            if (!std::isfinite(table(i, j))) {
                check.fault = LoadedProblemFault::NotANumber;
                check.row = static_cast<i16>(i);
                return check;
            }
        }
    }
    if (!IsCode(table(0, 0), 1, 2)) {
        check.fault = LoadedProblemFault::SenseOutOfRange;
        return check;
    }
    for (int i = 1; i <= m; ++i) {
        if (!IsCode(table(i, table.signColumn()), 1, 3)) {
            check.fault = LoadedProblemFault::SignOutOfRange;
            check.row = static_cast<i16>(i);
            return check;
        }
    }
    for (const int column : {table.signColumn(), table.rhsColumn()}) {
        if (!IsCode(table(0, column), 1, 2)) {
            table(0, column) = 1.0f;
            ++check.optionsReset;
        }
    }
    for (int i = 1; i <= m; ++i) {
        // For example, -2x + y >= -4 becomes 2x - y <= 4; a row with a right-hand side of 0 is
        // left alone.
        if (!(table(i, table.rhsColumn()) < 0.0f)) continue;
        for (int j = 1; j <= n; ++j) table(i, j) = -table(i, j);
        table(i, table.rhsColumn()) = -table(i, table.rhsColumn());
        // Read once, before either change: reading the sign again after the first swap would make
        // the second line swap it back.
        const ConstraintSign sign = table.sign(i);
        if (sign == ConstraintSign::LessOrEqual) table.setSign(i, ConstraintSign::GreaterOrEqual);
        if (sign == ConstraintSign::GreaterOrEqual) table.setSign(i, ConstraintSign::LessOrEqual);
        ++check.rowsTurnedRound;
    }
    return check;
}

} // namespace linear_programming
