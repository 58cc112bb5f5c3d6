#pragma once
// Module 10, experience (learning) curves: the four-row form, the table of unit and
// cumulative times, the graphic and the character curve.
#include "xrrunlib/codes.h"

namespace layout_balancing {

// `actionCode` on entry: 1 help, 2 new problem, 3 load, 5 utilities; on return 2, 4 or 6.
void RunLearningCurve(xr::i16& actionCode);

} // namespace layout_balancing
