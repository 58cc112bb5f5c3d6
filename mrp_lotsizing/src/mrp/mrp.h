#pragma once
// The materials-planning model procedure (main-menu module 13 of xrvud7) and its help page.
#include "xrframe/runtime_binding.h"

namespace mrp {

void RunMaterialsPlanning(xr::i16& actionCode, xr::i16& editionIndex);
void ShowMaterialsPlanningHelp();

} // namespace mrp
