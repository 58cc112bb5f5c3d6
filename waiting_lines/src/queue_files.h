#pragma once
// Save and load of the waiting-line problem as the module's data file: the form's column with
// the form labels as row labels and the result labels as column labels; row 1 holds the model
// number, the last row of a cost model its charge toggle.
#include "queue_session.h"
#include "xrframe/model_procedure.h"

namespace waiting_lines::screens {

void SaveQueueProblem(QueueSession& session);

// The file menu's load into copies. A file this edition cannot show, or whose values the form
// could not hold, is refused with box -40 and leaves the problem on the form as it was. A
// loaded problem is set up for its model with the cursor on row 2.
xr::frame::LoadOutcome LoadQueueProblem(QueueSession& session);

// The box of a refused file.
inline constexpr i16 kIllegalFileBox = -40;

} // namespace waiting_lines::screens
