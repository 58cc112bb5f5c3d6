#pragma once
// The requests of PrintScreenLines, and the text a screen row prints as.
#include <string>

#include "xrrunlib/entries.h"

namespace xr::print {

inline constexpr i16 OpenJob = -99;    // open; with rows, also print them and stay open
inline constexpr i16 Rectangle = 100;  // the text holds "row1/column1/row2/column2"
inline constexpr i16 Progress = 1000;  // progress line and Esc check of a caller's report
inline constexpr i16 FinishJob = 2000; // four empty lines, close
// A complete job whose text is printed as the heading line, with blank rows left out
// (the iteration tableaus). Chosen by the caller: a heading is never taken for a mode.
inline constexpr i16 IterationScreen = 200;

// The character a screen character prints as: the single-line box characters as
// "-" and "|", the arrows as "<" and ">", other graphics as blanks.
char printedCharacter(int screenCode);

// The printed text of columns left..right of a screen row: a blank, then the mapped
// characters.
std::string printedRow(int row, int left, int right);

} // namespace xr::print
