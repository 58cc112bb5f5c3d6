#pragma once
// The start option letters of the command line and the pages of the very first start.
namespace xr {

// True when the command line holds the letter (taken in capitals, anywhere in it).
bool startOptionGiven(char letter);

// The "Screen type/color selection" page: shows three sample schemes and sets the one
// the user picks.
void showScreenTypePage();

// The edition choice on the title page, whose key box begins on row `keyBoxRow`:
// waits for Z or M (1), D (2) or X (3), in either case, and returns the edition.
int chooseEdition(int keyBoxRow);

} // namespace xr
