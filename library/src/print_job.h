#pragma once
// The text a screen row prints as (the requests are in xrrunlib/print_requests.h).
#include <string>

#include "xrrunlib/entries.h"
#include "xrrunlib/print_requests.h"

namespace xr::print {

// The character a screen character prints as: the single-line box characters as
// "-" and "|", the arrows as "<" and ">", other graphics as blanks.
char printedCharacter(int screenCode);

// The printed text of columns left..right of a screen row: a blank, then the mapped
// characters.
std::string printedRow(int row, int left, int right);

} // namespace xr::print
