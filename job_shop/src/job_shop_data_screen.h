#pragma once
// The job shop data screen: the method cell top left, the machine headings, one row per job
// and, with one machine, the "Today #" row; the editing of one cell; the printout.
#include "job_shop_session.h"

namespace job_shop::screens {

// Screen row of a window row, and the screen column where a grid column starts.
int windowRowToScreen(int windowRow);
int columnStartOf(int column);

// The size limits and the cell prompts of the model.
void setProblemLimits();
void setCellPrompts();

// The grid fields of the data screen; `keepCursor` keeps the window where it is.
void setDataLayout(JobShopSession& session, bool keepCursor);

void drawDataScreen(JobShopSession& session);
void drawColumnHeadings(JobShopSession& session);
void drawDataRow(JobShopSession& session, int windowRow);

// What Ins and Del may do on the cursor's row: rows on a job's row, nothing elsewhere.
void setCellKind(JobShopSession& session);

// Edits the cell under the cursor; returns the CellExitCode.
float editJobShopCell(JobShopSession& session);

// Prints the data screen: the screen as it stands when every row is on it, otherwise the
// heading rows and one line per job, with the answers of the last run.
void printDataScreen(JobShopSession& session);

} // namespace job_shop::screens
