#pragma once
// The result screens: shipments or assignments, indices (marginal costs), or both, on the
// grid or as a paged list; the total, the note of alternate optima, printing, and the
// bottleneck of a minimizing assignment.
#include "transport_session.h"
#include "transportation_run.h"

namespace transportation::screens {

enum class ResultsEnd { DataScreen, Cancelled };

// Shows the optimum the run reached until Esc. The run's starting method is the one the
// bottleneck passes start from.
// `contraryNote`: the run's "No STEPS and Student are contrary" stays on its results.
ResultsEnd ShowResults(TransportSession& s, const TransportationRun& run, StartingMethod method,
                       bool contraryNote = false);

// Progress of a computation (the last two rows) and whether Esc was pressed meanwhile.
void ShowComputingLine(bool stepping);
void ShowProgress(double startSeconds, int evaluationsLeft, int iteration);
bool EscWaiting();

} // namespace transportation::screens
