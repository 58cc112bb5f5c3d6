#pragma once
// Save and load of a location problem: n + 1 rows (the data and the result row) and the
// data columns + 1 are stored, with both label blocks.
#include "location_session.h"
#include "xrframe/model_procedure.h"

namespace location::screens {

void saveLocationProblem(LocationSession& session);

// The file's problem replaces the one on screen only when its model is one the edition
// offers and its columns are that model's; more rows than the screen holds give the
// data-too-large screen (and `tooLarge`, when given, set). A refused file changes nothing.
xr::frame::LoadOutcome loadLocationProblem(LocationSession& session, bool* tooLarge = nullptr);

} // namespace location::screens
