#pragma once
// Run: the checks, the model's formulas, and the results beside the form with their keys
// (F1 the waiting times in a smaller time unit, F2 the probability table, F9 or P print).
#include "queue_session.h"

namespace waiting_lines::screens {

// Runs the problem on the form. A failed check shows its message box and leaves the cursor on
// the row it names; otherwise the results are shown until Esc, and the cursor is put back
// where it was. The caller draws the form again.
void RunQueueProblem(QueueSession& session);

// The key line of the results: F1 always, F2 for the models with probabilities.
std::string ResultsKeyLine(QueueingModel model);

} // namespace waiting_lines::screens
