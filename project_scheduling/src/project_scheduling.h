#pragma once
// The project scheduling program's model procedure and its help module.
#include "xrrunlib/entries.h"

namespace project_scheduling {

// Module 17: CPM/PERT, from the model menu to the results. `actionCode` on entry: 1 help,
// 2 new problem, 3 load, 5 utilities; on return 2 (setup screen again), 4 (main menu) or 6
// (quit question).
void RunProjectScheduling(xr::i16& actionCode, xr::i16& editionIndex);

// The help page of a model variant (1..4) or the general page (0), shown with the library's
// help pager; any other value shows nothing.
void ShowProjectHelp(xr::i16& variant);

} // namespace project_scheduling
