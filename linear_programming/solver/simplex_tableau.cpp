/*
 * Turns an LP problem table into the starting tableau of the two-phase simplex method.
 * BuildTableau first settles the sign of each row and counts the columns, because the constructor
 * fixes the tableau's size, and then fills the rows and gives each one a unit column as its
 * starting basis. An artificial column also gets its row 0 entry here and sets needsPhaseOne.
 */
#include "simplex_tableau.h"

namespace linear_programming {

SimplexTableau::SimplexTableau(i16 rows, i16 rhsColumn)
    : kind(static_cast<std::size_t>(rhsColumn + 1), ColumnKind::Decision),
      state(static_cast<std::size_t>(rhsColumn + 1), ColumnState::NonBasic),
      name(static_cast<std::size_t>(rhsColumn + 1)), basis(static_cast<std::size_t>(rows + 1), 0),
      ownColumn(static_cast<std::size_t>(rows + 1), 0),
      negatedRow(static_cast<std::size_t>(rows + 1), false), rows_(rows), rhsColumn_(rhsColumn),
      cells_(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(rhsColumn + 1), 0.0) {}

std::string RowNumberText(int number) {
    return (number < 0 ? "" : " ") + std::to_string(number);
}

namespace {

ConstraintSign flipped(ConstraintSign sign) {
    switch (sign) {
    case ConstraintSign::LessOrEqual: return ConstraintSign::GreaterOrEqual;
    case ConstraintSign::GreaterOrEqual: return ConstraintSign::LessOrEqual;
    case ConstraintSign::Equal: return ConstraintSign::Equal;
    }
    return sign;
}

} // namespace

SimplexTableau BuildTableau(const LpProblemTable& problem) {
    const i16 m = problem.constraints();
    const i16 n = problem.variables();
    std::vector<ConstraintSign> signs(static_cast<std::size_t>(m + 1), ConstraintSign::LessOrEqual);
    std::vector<bool> negated(static_cast<std::size_t>(m + 1), false);
    int columns = n;
    for (int i = 1; i <= m; ++i) {
        ConstraintSign sign = problem.sign(i);
        if (problem(i, problem.rhsColumn()) < 0.0f) {
            negated[static_cast<std::size_t>(i)] = true;
            // Multiplying a row by -1 turns its inequality round: -x1 <= -4 becomes x1 >= 4, which
            // then needs an artificial. A right-hand side of zero leaves the row as given.
            sign = flipped(sign);
        }
        signs[static_cast<std::size_t>(i)] = sign;
        // A ≥ row takes an artificial and a surplus, other rows one column. With n = 2, one ≤ row
        // and one ≥ row, columns becomes 2 + 1 + 2 = 5 and the right-hand side is column 6.
        columns += sign == ConstraintSign::GreaterOrEqual ? 2 : 1;
    }
    const auto rhs = static_cast<i16>(columns + 1);
    SimplexTableau t(m, rhs);
    for (int j = 1; j <= n; ++j) t.name[static_cast<std::size_t>(j)] = "x" + std::to_string(j);
    t.name[static_cast<std::size_t>(rhs)] = "RHS";

    int next = n + 1;
    for (int i = 1; i <= m; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const double factor = negated[ui] ? -1.0 : 1.0;
        for (int j = 1; j <= n; ++j) t(i, j) = factor * static_cast<double>(problem(i, j));
        t(i, rhs) = factor * static_cast<double>(problem(i, problem.rhsColumn()));
        t.negatedRow[ui] = negated[ui];

        const auto c = static_cast<std::size_t>(next);
        t.basis[ui] = static_cast<i16>(next);
        t.ownColumn[ui] = static_cast<i16>(next);
        t.state[c] = ColumnState::Basic;
        t(i, next) = 1.0;
        switch (signs[ui]) {
        case ConstraintSign::LessOrEqual:
            t.kind[c] = ColumnKind::Slack;
            t.name[c] = "slk" + RowNumberText(i);
            break;
        case ConstraintSign::Equal:
            t.kind[c] = ColumnKind::EqualityArtificial;
            t.name[c] = "art" + RowNumberText(i);
            t(0, next) = -1.0;
            t.needsPhaseOne = true;
            break;
        case ConstraintSign::GreaterOrEqual:
            t.kind[c] = ColumnKind::SurplusArtificial;
            t.name[c] = "art" + RowNumberText(i);
            t(0, next) = -1.0;
            t.needsPhaseOne = true;
            // c still names the artificial's column while next moves on to the surplus beside it;
            // the ++next after the switch then steps past both.
            ++next;
            t.kind[c + 1] = ColumnKind::Surplus;
            t.name[c + 1] = "surp" + RowNumberText(i);
            t(i, next) = -1.0;
            t.ownColumn[ui] = static_cast<i16>(next);
            break;
        }
        ++next;
    }
    return t;
}

} // namespace linear_programming
