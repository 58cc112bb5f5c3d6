#pragma once
// The library's entries as a model calls them: by value, with the throwaway locals the
// by-reference entries need kept here, and results returned.
//
// Which calls may raise a run-time error (plat::RuntimeError) that reaches the caller:
// the library's own traps take the errors inside its entries, so only the out-of-memory
// of a table that a load re-sizes can come back (loadProblem, runs under the caller's
// trap). The rest report failures through their results.
#include <string>

#include "xrframe/runtime_binding.h"
#include "xrrunlib/codes.h"

namespace xr::frame {

// ShowScreen with a code and its two texts (a message box for a negative code).
void showScreen(i16 code, std::string first = {}, std::string second = {});
// A model's framed message box (codes -10, -20 ...) with its two lines; waits for a key.
void messageBox(i16 code, const std::string& firstLine, const std::string& secondLine = {});
// The same, giving back the key that closed the box (so that Esc can abandon what the box
// interrupted).
std::string messageBoxKey(i16 code, const std::string& firstLine,
                          const std::string& secondLine = {});
// The data screen's frame; setup = the setup screen's form (which empties the title).
void showDataFrame(bool setup = false);
// The solution frame and "Computing - Please wait ...".
void showSolutionFrame();
// The solution footer: the chosen key in capitals, "\x1b" for Esc, "x" after a halted
// print.
std::string solutionFooter(const std::string& footer);
// The utilities menu.
void showUtilities();
// The title editor on the data screen (setup: the setup screen's form). False when it
// was left with Esc (the title is kept).
bool editTitle(bool setup = false);

// DrawFrame without a shadow.
void drawFrame(int top, int left, int bottom, int right, int foreground, int background,
               bool shadow = false);
// Blanks a rectangle with the current background (the window half of
// ScrollWindowOrCheckPrinter, 0 lines).
void clearRectangle(int top, int left, int bottom, int right);
void beep();

// ShowBoxMenu: items 1.. of `items` (item 0 is not shown); returns the chosen item.
i16 boxMenu(TextArray items, const std::string& title, i16 first, int top, int left, int bottom,
            int right, int columns = 1);

// The size question: one or two whole numbers within limits.
struct SizeQuestion {
    std::string noun1;
    i16 min1 = 1, max1 = 99, value1 = 1;
    std::string noun2; // empty: one value only
    i16 min2 = 1, max2 = 99, value2 = 1;
};
// Asks (clearing the data area unless `keepScreen`); false when left with Esc or 0. The
// values asked are written back into the question.
bool askSize(SizeQuestion& question, bool keepScreen = false);
// Writes the size line with the question's values (no key is read).
void showSizeLine(SizeQuestion question);

// FormatNumber at the cursor (fitted unless `mode` says otherwise), and at a position. A
// single shows as it always did; a double that no single holds (a total past 2^24) shows
// every digit.
void formatNumber(double value, const std::string& picture, i16 mode = numfmt::Fitted);
void numberAt(int row, int column, double value, const std::string& picture);

// WaitForKey: the key as its text.
std::string waitKey();

// A model's help page: the help header and the 20 help lines emptied, lines 1.. filled
// from `lines` (at most 20), shown by the data-editor pager until Esc. The caller draws
// its screen again.
void showHelpPage(const TextArray& lines);

} // namespace xr::frame
