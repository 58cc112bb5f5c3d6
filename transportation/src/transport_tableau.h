#pragma once
// One iteration's tableau on the grid while stepping: allocations, indices, u and v, the
// total; the computer's wait or the student's choice of the entering cell.
#include <optional>

#include "transport_session.h"
#include "transportation_run.h"

namespace transportation::screens {

enum class TableauChoice {
    Iterate,     // the computer goes on (or the student chose `entering`)
    ShowResults, // the student ended at a tableau with no negative index (F10)
    Stop,        // Esc: back to the data screen
};

void DrawTableau(TransportSession& s, const TransportationRun& run);
// The computer's wait: any key iterates, F9 prints the screen, Esc stops.
TableauChoice ComputerWait();
// The student's cursor on the tableau; an empty cell chosen with Enter is `entering`.
TableauChoice StudentChoice(const TransportationRun& run, Cell& entering);

// The iteration to the printer: the allocations, the total and the indices. False when
// the job failed or was halted.
bool PrintIteration(const TransportSession& s, const TransportationRun& run);

} // namespace transportation::screens
