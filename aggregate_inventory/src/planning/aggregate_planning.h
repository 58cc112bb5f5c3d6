#pragma once
// Aggregate planning (module 11): the model procedure and its help.
#include "xrframe/runtime_binding.h"

namespace aggregate {

// The model procedure the program's frame calls with the action code and the edition.
void RunAggregatePlanning(xr::i16& actionCode, xr::i16& editionIndex);

// The help page of a method (0: none chosen yet), shown with the library's pager.
void ShowAggregateHelp(xr::i16& method);

} // namespace aggregate
