#pragma once
// Small pieces shared by the field editor and the cell editors: the flag values,
// where the current cell stands on screen, text in a text picture, the message line.
#include <string>

#include "xrrunlib/entries.h"

namespace xr::cell {

// The values that trueConstant and falseConstant always hold. The editors test for
// them directly, so a flag means the same before the start-up has filled the block.
inline constexpr i16 TrueFlag = -1;
inline constexpr i16 FalseFlag = 0;

// The CellExitCode that asks for Esc to leave at once, and the single-key entry code.
inline constexpr float EscLeavesAtOnce = -99.0f;
inline constexpr i16 SingleKeyEntry = -456;

// The code of a key: its first character (0 for the two-character extended keys).
inline int keyCode(const std::string& key) {
    return key.empty() ? -1 : static_cast<unsigned char>(key[0]);
}
// The scan code of a two-character extended key, or -1.
inline int scanCode(const std::string& key) {
    return key.size() == 2 && key[0] == '\0' ? static_cast<unsigned char>(key[1]) : -1;
}

// Sets cellScreenRow and cellScreenColumn from the current cell of the grid.
void placeAtCurrentCell();
// Moves the cursor to the cell's screen position, rounded to whole rows and columns.
void locateCell();
// A text written through a text picture: exactly as many columns as the picture is
// long, cut or filled with blanks on the right.
std::string textInPicture(const std::string& picture, const std::string& text);
// The message line (row screenLines - 3, column 2) emptied: 78 blanks in the main text
// colour on the menu background.
void clearMessageLine();

} // namespace xr::cell
