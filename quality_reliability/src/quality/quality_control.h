#pragma once
// RunQualityControl: the procedure of the quality-control module (module 18).
#include "xrrunlib/codes.h"

namespace quality {

void RunQualityControl(xr::i16& actionCode, xr::i16& editionIndex);

} // namespace quality
