#pragma once
// Module 8, operations layout: departments placed in rooms by pairwise exchange.
#include "xrrunlib/codes.h"

namespace layout_balancing {

// `actionCode` on entry: 1 help, 2 new problem, 3 load, 5 utilities; on return 2, 4 or 6.
void RunProcessLayout(xr::i16& actionCode);

} // namespace layout_balancing
