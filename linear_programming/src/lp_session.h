#pragma once
// What the linear programming procedure keeps while one call of it runs: the problem table
// with the constraint and variable names, the options, the insertion allowances and the
// answers of the last solve. The screens of the procedure share it.
#include <optional>
#include <string>

#include "lp_problem_table.h"
#include "lp_solution.h"
#include "simplex_solver.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"

namespace linear_programming::screens {

using xr::i16;
using xr::padded;
using xr::printAt;
using xr::rightAligned;
using xr::textPicture;
using xr::frame::numberAt;

// Rows and columns that may still be inserted after a new problem or a load.
inline constexpr i16 kInsertionAllowance = 10;

// Cell prompts of the data screen.
namespace prompt {
inline constexpr i16 Locked = 2;
inline constexpr i16 Cost = 4;
inline constexpr i16 RightHandSide = 5;
inline constexpr i16 Coefficient = 6;
inline constexpr i16 Sign = 7;
inline constexpr i16 VariableName = 8;
inline constexpr i16 ConstraintName = 9;
inline constexpr i16 DisplayOption = 15;
inline constexpr i16 EnteringOption = 16;
inline constexpr i16 PrintingOption = 17;
inline constexpr i16 ScrollTables = 20;
inline constexpr i16 Sense = 23;
} // namespace prompt

struct LpSession {
    xr::RealTable table;     // rows 0..m, columns 0..n + 2 (the problem table), with room to grow
    xr::TextArray rowLabels; // constraint names, 1..m
    xr::TextArray columnLabels; // variable names 1..n, "" at n + 1, "RHS" at n + 2
    xr::TextTable cellTexts;
    i16 variables = 2;
    i16 rowsLeft = kInsertionAllowance;
    i16 columnsLeft = kInsertionAllowance;
    IterationPrinting printing = IterationPrinting::Off;
    // The last solve, while its result screens are visited.
    std::optional<SimplexOutcome> outcome;
    std::optional<LpSolution> solution;
    LpProblemTable solved;

    i16 constraints() const { return xr::frame::S().rowCount; }
    int signColumn() const { return variables + 1; }
    int rhsColumn() const { return variables + 2; }
    ObjectiveSense sense() const;
    IterationDisplay display() const;
    EnteringChoice entering() const;
    // The problem as the solver takes it.
    LpProblemTable problem() const;
};

// Default names: "const" with the row number's text (" 1"), "x" and the column number.
std::string DefaultConstraintName(int row);
std::string DefaultVariableName(int column);

// Texts of the toggles.
xr::TextArray SenseTexts();
xr::TextArray SignTexts();
xr::TextArray DisplayTexts();
xr::TextArray EnteringTexts();
xr::TextArray PrintingTexts();

} // namespace linear_programming::screens
