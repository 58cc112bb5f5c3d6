#pragma once
// The screens behind ShowScreen's codes, each drawn by its own file.
#include <string>

#include "xrrunlib/entries.h"

namespace xr {

// Code 1: the utilities menu.
void showUtilitiesMenu();
// Codes 0, 2 to 7, 9, 11 and above: data, setup, solution and graph screens, the title
// editor and the choice of the function-key bar texts.
void showModelScreen(i16& code, std::string& firstText, std::string& secondText);
// The printer half of ScrollWindowOrCheckPrinter (function < 0).
void checkPrinter(i16& function);

} // namespace xr
