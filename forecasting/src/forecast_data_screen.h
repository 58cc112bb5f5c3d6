#pragma once
// The forecasting data screen: its layout in the state block, the drawing of the frame,
// the header rows, the column headings and the grid rows, and the editing of one cell.
#include "forecast_session.h"

namespace forecasting::screens {

// The size limits of a forecasting problem in the state block (rows, columns, columns on
// the screen), which the size prompt and the grid commands read.
void setProblemLimits();

// The size question of the problem (periods or observations, and the regression's
// variables) with the problem's values.
xr::frame::SizeQuestion sizeQuestion(const ForecastSession& session, const std::string& periodNoun);

// Sets the grid fields of the state block for the problem (geometry, limits, window).
// `keepCursor` false also puts the window at the top left; the cursor is the caller's.
void setDataLayout(ForecastSession& session, bool keepCursor);
// The prompts of the data screen's cells.
void setCellPrompts(const ForecastSession& session);

// The whole data screen: frame, size line, method and parameter rows, headings, rows.
void drawDataScreen(ForecastSession& session);
void drawHeaderRows(ForecastSession& session);
void drawColumnHeadings(ForecastSession& session);
// One window row (1 to lastRowShown) of the data grid.
void drawDataRow(ForecastSession& session, int windowRow);
void drawDataRows(ForecastSession& session);

// The grid limits that depend on the cell under the cursor (last column, home row and
// column, the Enter direction and what Ins and Del may do); keeps the cursor on a cell
// that exists on its row.
void applyCellLimits(ForecastSession& session);

// Edits the cell at the absolute row and column, stores the value and returns the next
// CellExitCode.
float editForecastCell(ForecastSession& session, int row, int column);

// Which data columns the screen shows for the method (1, 2 or up to K + 1).
int lastDataColumnShown(const ForecastSession& session);

// The screen row of window row `windowRow` (0 = the headings row, negative = the rows
// above it).
int windowRowToScreen(int windowRow);

// The screen column of grid column `column`.
int columnStartOf(int column);

} // namespace forecasting::screens
