/*
 * Turns the problem table's option cells into enums, builds the solver's copy and supplies default
 * names and toggle texts. Row 0 carries options beside the objective: sense in column 0, display
 * in the sign column and entering choice in the right-hand-side column.
 */
#include "lp_session.h"

#include "platform/numbers.h"

namespace linear_programming::screens {

namespace {

// Out-of-range cells fall back to 1: with last = 2, a cell of 0 or 3 gives 1, and 2 stays 2.
i16 code(float cell, i16 last) {
    const long long c = plat::roundHalfEven(cell);
    return static_cast<i16>(c >= 1 && c <= last ? c : 1);
}

} // namespace

ObjectiveSense LpSession::sense() const {
    return static_cast<ObjectiveSense>(code(table(0, 0), 2));
}
IterationDisplay LpSession::display() const {
    return static_cast<IterationDisplay>(code(table(0, signColumn()), 2));
}
EnteringChoice LpSession::entering() const {
    return static_cast<EnteringChoice>(code(table(0, rhsColumn()), 2));
}

LpProblemTable LpSession::problem() const {
    const i16 m = constraints();
    LpProblemTable p(m, variables);
    for (int i = 0; i <= m; ++i)
        for (int j = 0; j <= variables + 2; ++j) p(i, j) = table(i, j);
    // Signs are normalised from row 1 only, since row 0 of this column holds the display option.
    for (int i = 1; i <= m; ++i)
        p(i, p.signColumn()) = static_cast<float>(code(table(i, signColumn()), 3));
    return p;
}

std::string DefaultConstraintName(int row) {
    return "const" + plat::numberText(static_cast<float>(row));
}
std::string DefaultVariableName(int column) {
    return "x" + std::to_string(column);
}

// The empty first element lets codes, which start at 1, index the texts directly.
xr::TextArray SenseTexts() {
    return {"", "maximize", "minimize"};
}
xr::TextArray SignTexts() {
    return {"", "   \xF3", "   =", "   \xF2"};
}
xr::TextArray DisplayTexts() {
    return {"", "NO steps - display only final answer", "Step     - display intermediate tableaus"};
}
xr::TextArray EnteringTexts() {
    return {"", " Cmputr - computer chooses entering variable",
            " Studnt - student chooses entering variable"};
}
xr::TextArray PrintingTexts() {
    return {"", " PrtOFF - no printing to printer or file",
            " PrtON  - print to the printer or file"};
}

} // namespace linear_programming::screens
