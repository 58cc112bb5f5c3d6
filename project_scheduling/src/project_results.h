#pragma once
// Run: the checks and the schedule of the problem on screen, then its results in the grid's
// window (with the solution footer, or scrolled when the rows do not fit) and their printing.
#include "project_session.h"

namespace project_scheduling::screens {

void runProjectProblem(ProjectSession& session);

} // namespace project_scheduling::screens
