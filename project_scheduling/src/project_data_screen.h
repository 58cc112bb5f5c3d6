#pragma once
// The two data screens of project scheduling: the activity-on-arrow layout (name, start and
// end node, one or three times) and the activity-on-node layout (name, one or three times,
// seven or five predecessor cells).
#include <string>

#include "project_session.h"

namespace project_scheduling::screens {

// Screen row of a window row, and the screen column where a grid column starts.
int windowRowToScreen(int windowRow);
int columnStartOf(int column);

// The number picture of the layout's grid: "####" (arrow), "#######" or "#####" (node).
std::string gridNumberPicture(const ProjectSession& session);

// The size limits and the cell prompts of the model.
void setProblemLimits();
void setCellPrompts(const ProjectSession& session);

// The grid fields of the data screen; `keepCursor` keeps the window where it is.
void setDataLayout(ProjectSession& session, bool keepCursor);

void drawDataScreen(ProjectSession& session);
void drawColumnHeadings(ProjectSession& session);
void drawDataRow(ProjectSession& session, int windowRow);

// Edits the cell under the cursor; returns the CellExitCode.
float editProjectCell(ProjectSession& session);

// Prints the data screen: the screen as it stands when every row is on it, otherwise the
// heading rows and then one line per activity.
void printDataScreen(ProjectSession& session);

} // namespace project_scheduling::screens
