#pragma once
// The screens that every model shares around its own contents (ShowScreen codes 0, 2
// to 7, 9, 11 and above), one file each.
#include <string>

#include "xrrunlib/entries.h"

namespace xr {

// Code 2: the data or setup screen frame; secondText "a" = setup, "TDL" = bar only.
void showDataScreenFrame(const std::string& form);
// The command bar on row screenLines - 1 with its highlighted keys, setup or data form;
// leaves the colours at colorMainText on colorMenuBackground.
void drawFunctionKeyBar(bool setupScreen);
// Codes 11, 0 and above 11: the bar text and its instruction line, by functionKeyDisplay.
void chooseFunctionKeyBarTexts();
// Code 3: the solution frame and "Computing - Please wait ...".
void showSolutionFrame();
// Code 4: the solution footer; gives back the chosen key in `choice`.
void showSolutionFooter(const std::string& footer, std::string& choice);
// Code 5: the problem title and the computing line of a graph screen.
void showGraphHeading();
// Code 6: the graph footer, a key, and back to the text screen.
void showGraphFooter(const std::string& footer, std::string& key);
// Codes 7 and 9: the title editor.
void editProblemTitle(i16& code, std::string& title, const std::string& form);

// The hot keys of a footer line shown on screen row `row` from column 1: the letter
// after each "=" is reprinted in `highlight` on `background`, the function key whose
// digit stands before the "=" types that letter, and the letter is added to `accepted`.
void bindFooterHotKeys(const std::string& line, int row, int highlight, int background,
                       std::string& accepted);

} // namespace xr
