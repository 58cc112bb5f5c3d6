#pragma once
// The forecasting program's model procedure and its help module.
#include "xrrunlib/entries.h"

namespace forecasting {

// Module 4: time-series analysis and least-squares regression, from the options menu to
// the results. `actionCode` on entry: 1 help, 2 new problem, 3 load, 5 utilities; on
// return 2 (setup screen again), 4 (main menu) or 6 (quit question).
void RunForecasting(xr::i16& actionCode, xr::i16& editionIndex);

// The help page of a method (1..6), the general page (0) or the multiple-regression page
// (99), shown with the library's help pager; any other page shows nothing.
void ShowForecastingHelp(xr::i16& page, xr::i16& editionIndex);

} // namespace forecasting
