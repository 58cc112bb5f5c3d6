#pragma once
// The linear programming program's model procedure and its help module.
#include "xrrunlib/entries.h"

namespace linear_programming {

// Module 3: the problem's size and sense, the data screen and its commands, the solution
// and its screens. `actionCode` on entry: 1 help, 2 new problem, 3 load, 5 utilities; on
// return 2 (setup screen again), 4 (main menu) or 6 (quit question).
void RunLinearProgramming(xr::i16& actionCode, xr::i16& editionIndex);

// The program's help page, then the data-screen help pages of the pager.
void ShowLinearProgrammingHelp();

} // namespace linear_programming
