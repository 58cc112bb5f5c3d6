#pragma once
// RunSystemReliability: the procedure of the reliability module (module 19).
#include "xrrunlib/codes.h"

namespace reliability {

void RunSystemReliability(xr::i16& actionCode, xr::i16& editionIndex);

} // namespace reliability
