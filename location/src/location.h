#pragma once
// The location program's model procedure and its help module.
#include "xrrunlib/entries.h"

namespace location {

// Module 6: the weighting method and one- and two-dimensional siting, from the model menu
// to the results. `actionCode` on entry: 1 help, 2 new problem, 3 load, 5 utilities (4 and
// 6 return at once); on return 2 (setup screen again), 4 (main menu) or 6 (quit question).
void RunLocationModels(xr::i16& actionCode, xr::i16& editionIndex);

// The help page of a model (1 weighting, 2 one-dimensional, 3 two-dimensional) or the
// general page (0), shown with the library's help pager; any other variant shows nothing.
void ShowLocationHelp(xr::i16& variant, xr::i16& editionIndex);

} // namespace location
