#pragma once
// Inventory (module 12): the model procedure and its help.
#include "xrframe/runtime_binding.h"

namespace inventory {

// The model procedure the program's frame calls with the action code and the edition.
void RunInventoryModels(xr::i16& actionCode, xr::i16& editionIndex);

// The help page of a model (0: none chosen yet) for the edition, shown with the pager.
void ShowInventoryHelp(xr::i16& model, xr::i16& editionIndex);

} // namespace inventory
