#pragma once
// Run: balancing, the starting solution, the MODI iterations (shown, printed or chosen by
// the student on small problems) and the result screens.
#include "transport_session.h"

namespace transportation::screens {

void RunTransportProblem(TransportSession& s);
// The table printed as text (the Print command on problems larger than a screen, and the
// problem ahead of printed iterations). False when it was halted or failed.
bool PrintProblemTable(TransportSession& s);

} // namespace transportation::screens
