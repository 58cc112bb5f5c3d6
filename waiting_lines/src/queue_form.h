#pragma once
// The waiting-line data form: its layout in the state block, its drawing and the editing of
// one cell.
#include "queue_session.h"

namespace waiting_lines::screens {

// Screen columns of grid columns 0 to 4: the labels, the values, and (results) the result
// labels and values.
inline constexpr int kColumnStarts[] = {2, 22, 32, 35, 68};
inline constexpr int kRowSpacing = 2;

// The problem set up for `modelNumber` after a new problem or a load: labels, prompts, servers
// row 1 for the single-server models.
void PrepareForm(QueueSession& session);

// The grid fields; keepCursor leaves the cursor where it is, otherwise on row 2.
void SetFormLayout(const QueueSession& session, bool keepCursor);

// Screen row of form (or result) row r.
int ScreenRowOf(int row);

// The data screen: frame, title line, labels and values.
void DrawForm(QueueSession& session);
// One form row (2..rows), label and value.
void DrawFormRow(QueueSession& session, int row);

// Edits the form cell of the cursor; returns the CellExitCode.
float EditFormCell(QueueSession& session);

} // namespace waiting_lines::screens
