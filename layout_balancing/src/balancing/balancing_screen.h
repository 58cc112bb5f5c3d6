#pragma once
// The line-balancing data screen and its Run.
#include "balancing/balancing_session.h"

namespace layout_balancing::balancing::screens {

void setBalancingPrompts();
void setBalancingLayout(BalancingSession& s, bool keepCursor);
int balancingColumnStart(int column);
int balancingScreenRow(int windowRow);

void drawBalancingScreen(BalancingSession& s);
void drawBalancingHeaders(BalancingSession& s);
void drawBalancingColumnLabels(BalancingSession& s);
void drawBalancingRow(BalancingSession& s, int windowRow);
// The grid limits of the cell under the cursor.
void applyBalancingCellLimits(BalancingSession& s);
float editBalancingCell(BalancingSession& s);

// Print of the data screen: the screen, or the header rows and every task line.
void printBalancingData(BalancingSession& s);

// Run: the checks, the assignment and the station table.
void runLineBalancing(BalancingSession& s);

} // namespace layout_balancing::balancing::screens
