#pragma once
// Run: the solve with its progress line and tableaus, then the result screens.
#include "lp_session.h"

namespace linear_programming::screens {

// Solves the problem on the data screen and shows the outcome until the user goes back to
// the data screen (which the caller draws again).
void RunLpProblem(LpSession& s);

} // namespace linear_programming::screens
