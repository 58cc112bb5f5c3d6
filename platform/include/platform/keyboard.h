#pragma once
// The keyboard. A key is text of one character, or of two (code 0 and the scan code)
// for function, cursor and editing keys.
#include <string>

namespace plat {

namespace scan {
inline constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
                     F9 = 67, F10 = 68;
inline constexpr int ShiftF1 = 84; // Shift-F1 .. Shift-F10 are 84 .. 93
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                     PgDn = 81, Ins = 82, Del = 83, ShiftTab = 15;
} // namespace scan

// The two-character key text of an extended key.
std::string extendedKey(int scanCode);
inline const std::string KeyEnter = "\r";
inline const std::string KeyEsc = "\x1b";
inline const std::string KeyTab = "\t";
inline const std::string KeyBackspace = "\b";

// Blocks until a key comes and returns it. Presents the screen first.
std::string waitKey();
// Returns a key that is waiting, or "" when none is.
std::string pollKey();

// KEY n, text: function key n (1-10) types `text` instead of its own key; "" undoes it.
void setFunctionKeyText(int n, std::string text);
void clearFunctionKeyTexts();
// Drops the keys a function key has typed but nobody has read yet.
void discardTypedAheadKeys();

} // namespace plat
