#pragma once
// The job shop sequencing module of xrvud8: its model procedure and its help page.
#include "xrframe/runtime_binding.h"

namespace job_shop {

// The model procedure: action code and edition index, by reference.
void RunJobShopSequencing(xr::i16& actionCode, xr::i16& editionIndex);

// The help page of the edition (both the setup screen's and the data screen's Help).
void ShowJobShopHelp(xr::i16& editionIndex);

} // namespace job_shop
