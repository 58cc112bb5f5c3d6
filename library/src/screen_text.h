#pragma once
// Small steps of drawing text that every screen of the library takes.
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/numbers.h"
#include "platform/screen.h"

namespace xr {

// LOCATE row, column: PRINT text.
inline void printAt(int row, int column, const std::string& text) {
    plat::locate(row, column);
    plat::print(text);
}

// The same for a text that may be longer than the row: it is cut at the screen's edge
// instead of running on into the next row, and a column left of the screen is column 1.
inline void printCutAtEdge(int row, int column, const std::string& text) {
    column = std::max(column, 1);
    plat::locate(row, column);
    plat::print(text.substr(0, static_cast<std::size_t>(plat::ScreenColumns - column + 1)));
}

// The text in exactly `width` columns: cut, or filled with blanks.
inline std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// CINT for screen arithmetic: the nearest whole number, halves to even.
inline int cint(double v) {
    return static_cast<int>(plat::roundHalfEven(v));
}

// The text in capitals, byte by byte, as names and keys are compared.
inline std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace xr
