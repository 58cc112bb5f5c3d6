#pragma once
// The lot-sizing model procedure (main-menu module 14 of xrvud7) and its help page.
#include "xrframe/runtime_binding.h"

namespace lot_sizing {

void RunLotSizing(xr::i16& actionCode, xr::i16& editionIndex);
void ShowLotSizingHelp();

} // namespace lot_sizing
