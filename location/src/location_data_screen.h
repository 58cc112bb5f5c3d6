#pragma once
// The location data screen: its layout in the state block, the drawing of the frame, the
// headings and the grid rows, and the editing of one cell.
#include "location_session.h"
#include "xrframe/calls.h"

namespace location::screens {

// The size limits of the problem in the state block, which the size prompt and the row and
// column commands read.
void setProblemLimits(const LocationSession& session);

// The size question with the problem's values: factors and locations, or sites.
xr::frame::SizeQuestion sizeQuestion(const LocationSession& session);

// Sets the grid fields of the state block (geometry, limits, window). `keepCursor` false
// also puts the window at the top left. `compact`: one screen row per grid row whatever
// the size (the two-dimensional answers ask for it when their rows do not fit).
void setDataLayout(const LocationSession& session, bool keepCursor, bool compact = false);
// The prompts of the data screen's cells.
void setCellPrompts(const LocationSession& session);

// The whole data screen: frame, size line, headings, rows.
void drawDataScreen(LocationSession& session);
void drawColumnHeadings(LocationSession& session);
// One window row (1 to lastRowShown) of the data grid, and all of them.
void drawDataRow(LocationSession& session, int windowRow);
void drawDataRows(LocationSession& session);

// What Ins and Del may edit with the cursor where it is.
void applyCellLimits(const LocationSession& session);

// Edits the cell at the absolute row and column, stores the value and returns the next
// CellExitCode.
float editLocationCell(LocationSession& session, int row, int column);

// The screen column of grid column `column`, and the screen row of window row `windowRow`.
int columnStartOf(int column);
int windowRowToScreen(int windowRow);

// Number cells and the headings' picture.
inline const std::string kNumberPicture = "####.##";

} // namespace location::screens
