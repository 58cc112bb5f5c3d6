#pragma once
// The balanced problem drawn on the data screen's grid, for the tableaus of stepping and
// for the result screen: the names (the dummy line as "Dummy" at the demand row or supply
// column's place) and, per cell, what the caller chooses to show.
#include <functional>

#include "balanced_problem.h"
#include "transport_session.h"

namespace transportation::screens {

// Whether the balanced problem fits the grid of one screen.
bool BalancedFitsScreen(const BalancedProblem& b);
// The names of row i and column j of the balanced problem (1-based).
std::string BalancedRowName(const TransportSession& s, const BalancedProblem& b, int i);
std::string BalancedColumnName(const TransportSession& s, const BalancedProblem& b, int j);
// Screen row of balanced row i on the grid (the window at its top left).
int BalancedRowScreen(int i);
// The last grid row a result or tableau uses: the data screen's, or the dummy row's.
int LastBalancedGridRow(const TransportSession& s, const BalancedProblem& b);

// Draws the names of the balanced problem over the data screen's.
void DrawBalancedNames(const TransportSession& s, const BalancedProblem& b);
// Draws every cell (1-based) through `drawCell(row, column, screenRow, screenColumn)`.
void DrawBalancedCells(const BalancedProblem& b,
                       const std::function<void(int, int, int, int)>& drawCell);

void AnswersColours();
void LabelColours();
void InstructionsColours();

} // namespace transportation::screens
