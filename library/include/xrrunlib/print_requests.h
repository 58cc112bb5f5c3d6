#pragma once
// The requests of the PrintScreenLines entry that have names of their own. A request
// from 1 to 99 prints that many screen rows as one complete job.
#include "xrrunlib/entries.h"

namespace xr::print {

inline constexpr i16 WholeScreen = 0;  // rows 1 to boxRowOffset + 22 as one complete job
inline constexpr i16 OpenJob = -99;    // open; with rows, also print them and stay open
inline constexpr i16 Rectangle = 100;  // the text holds "row1/column1/row2/column2"
inline constexpr i16 Progress = 1000;  // progress line and Esc check of a caller's report
inline constexpr i16 FinishJob = 2000; // four empty lines, close
// A complete job whose text is printed as the heading line, with blank rows left out
// (the iteration tableaus). Chosen by the caller: a heading is never taken for a mode.
inline constexpr i16 IterationScreen = 200;

} // namespace xr::print
