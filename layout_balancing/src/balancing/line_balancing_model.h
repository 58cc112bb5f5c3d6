#pragma once
// Module 9, assembly line balancing: tasks with times and predecessors, the cycle time or a
// demand rate, and the station table of one of five rules.
#include "xrrunlib/codes.h"

namespace layout_balancing {

// `actionCode` on entry: 1 help, 2 new problem, 3 load, 5 utilities; on return 2, 4 or 6.
// The edition index 3 adds the balance delay to the summary.
void RunLineBalancing(xr::i16& actionCode, xr::i16& editionIndex);

} // namespace layout_balancing
