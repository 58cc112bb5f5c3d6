#pragma once
// The materials-planning screens: the data screen's layout, drawing and editing, the input
// listing, and Run with the records of the items.
#include "mrp/mrp_session.h"

namespace mrp::screens {

void setMrpLayout(MrpSession& s, bool keepCursor);
void setCellPrompts();
void applyCellLimits(MrpSession& s);
void drawMrpScreen(MrpSession& s);
void drawColumnHeadings(MrpSession& s);
void drawBomRow(MrpSession& s, int windowRow);
float editMrpCell(MrpSession& s);
// Puts the cursor on a cell of the grid, scrolling the window to it.
void placeCursorOn(MrpSession& s, int line, int column);

// Print (F9): the indented bill, the demands and the scheduled receipts.
void printInputListing(MrpSession& s);
// Run (F10): checks, plan and the record screen.
void runMaterialsPlan(MrpSession& s);

} // namespace mrp::screens
