#pragma once
// The linear programming data screen: the grid's geometry, its drawing and the editing of
// one cell.
#include "lp_session.h"

namespace linear_programming::screens {

// The options row is shown when n + m <= 8.
bool SmallProblem(const LpSession& s);
// The whole grid on one screen: m within the rows shown and n + 2 within 8 columns.
bool GridFitsOneScreen(const LpSession& s);

void SetDataLayout(LpSession& s, bool keepCursor);
void SetCellPrompts();
int WindowRowToScreen(int windowRow);
int ColumnStartOf(int windowColumn);

void DrawDataScreen(LpSession& s);
void DrawHeaderRows(LpSession& s);
void DrawDataRow(LpSession& s, int windowRow);
void DrawDataRows(LpSession& s);
// The objective sense on the frame's header line.
void DrawSenseOnFrame(const LpSession& s);

void ApplyCellLimits(LpSession& s);
float EditLpCell(LpSession& s);

} // namespace linear_programming::screens
