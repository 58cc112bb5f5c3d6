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
// Ctrl-F1 .. Ctrl-F10 are 94 .. 103, Alt-F1 .. Alt-F10 104 .. 113.
inline constexpr int CtrlF1 = 94, AltF1 = 104;
inline constexpr int F11 = 133, F12 = 134, ShiftF11 = 135, ShiftF12 = 136, CtrlF11 = 137,
                     CtrlF12 = 138, AltF11 = 139, AltF12 = 140;
inline constexpr int CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118, CtrlHome = 119,
                     CtrlPgUp = 132, CtrlUp = 141, CtrlDown = 145, CtrlIns = 146, CtrlDel = 147;
inline constexpr int AltHome = 151, AltUp = 152, AltPgUp = 153, AltLeft = 155, AltRight = 157,
                     AltEnd = 159, AltDown = 160, AltPgDn = 161, AltIns = 162, AltDel = 163;
// Alt-1 .. Alt-9 and Alt-0 are 120 .. 129; Alt-minus and Alt-equals follow them.
inline constexpr int Alt1 = 120, AltMinus = 130, AltEquals = 131;
// A key sequence of the terminal that stands for no key of the old keyboard: an
// extended key that no screen knows, so the screens refuse it as they refuse any such.
inline constexpr int Unknown = 255;
} // namespace scan

// Thrown by the key reads when the user breaks the program off (Ctrl-C at the
// terminal). Deliberately no std::exception, so that the traps for run-time errors
// let it through to the program's main loop, which asks whether to quit.
struct BreakRequested {};

// The two-character key text of an extended key.
std::string extendedKey(int scanCode);
inline const std::string KeyEnter = "\r";
inline const std::string KeyEsc = "\x1b";
inline const std::string KeyTab = "\t";
inline const std::string KeyBackspace = "\b";

// Blocks until a key comes and returns it. Presents the screen first. Both reads throw
// BreakRequested for Ctrl-C.
std::string waitKey();
// Returns a key that is waiting, or "" when none is.
std::string pollKey();

// KEY n, text: function key n (1-10) types `text` instead of its own key; "" undoes it.
void setFunctionKeyText(int n, std::string text);
void clearFunctionKeyTexts();
// Drops the keys a function key has typed but nobody has read yet.
void discardTypedAheadKeys();

} // namespace plat
