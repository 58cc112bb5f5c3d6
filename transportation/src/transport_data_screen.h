#pragma once
// The transportation data screen: the grid's geometry, its drawing and the editing of
// one cell.
#include "transport_session.h"

namespace transportation::screens {

// The problem's limits in the state block (the counts include the demand row and the
// supply column).
void SetProblemLimits();
void SetCellPrompts(const TransportSession& s);
void SetDataLayout(TransportSession& s, bool keepCursor);
// Screen row of a window row (0 = the names row, -1 = the options row).
int WindowRowToScreen(int windowRow);
int ColumnStartOf(int windowColumn);

void DrawDataScreen(TransportSession& s);
void DrawColumnLabels(TransportSession& s);
void DrawDataRow(TransportSession& s, int windowRow);
void DrawOptionsRow(TransportSession& s);
void DrawSense(TransportSession& s);
// What Ins and Del may edit at the cursor's cell.
void ApplyCellDefaults(TransportSession& s);
float EditTransportCell(TransportSession& s, int row, int column);

} // namespace transportation::screens
