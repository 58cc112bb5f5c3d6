#pragma once
// The lot-sizing screens: the data screen's layout, drawing and cell editing, the printing
// of the data, and Run with its results.
#include "lotsizing/lot_sizing_session.h"

namespace lot_sizing::screens {

// The grid fields of the data screen (and of the results, which use the same columns).
void setLotSizingLayout(LotSizingSession& s, bool keepCursor);
void setCellPrompts();
// Per-cell limits: reachable columns, what Ins and Del may edit.
void applyCellLimits(LotSizingSession& s);

int screenRowOfWindowRow(int windowRow);
void drawLotSizingScreen(LotSizingSession& s);
void drawColumnHeadings(LotSizingSession& s);
void drawPeriodRow(LotSizingSession& s, int windowRow);
float editLotSizingCell(LotSizingSession& s);

// Print (F9): the screen when every period fits on it, else the data period by period.
void printLotSizingData(LotSizingSession& s);
// Run (F10): checks, method, evaluation and the results.
void runLotSizingProblem(LotSizingSession& s);

} // namespace lot_sizing::screens
