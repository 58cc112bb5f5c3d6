#pragma once
// Small steps of drawing text that every screen takes, the library's and the models'.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "platform/screen.h"

namespace xr {

// LOCATE row, column: PRINT text.
inline void printAt(int row, int column, std::string_view text) {
    plat::locate(row, column);
    plat::print(text);
}

// The same for a text that may be longer than the row: it is cut at the screen's edge
// instead of running on into the next row, and a column left of the screen is column 1.
inline void printCutAtEdge(int row, int column, std::string_view text) {
    column = std::max(column, 1);
    plat::locate(row, column);
    plat::print(text.substr(0, static_cast<std::size_t>(plat::ScreenColumns - column + 1)));
}

// The text in exactly `width` columns: cut (its left part kept), or filled with blanks.
inline std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The text without the blanks around it.
inline std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The text without the blanks around it, in exactly `width` columns with blanks in
// front. A longer text is cut as padded() cuts: its left part is kept.
inline std::string rightAligned(std::string_view text, std::size_t width) {
    std::string core = trimmed(text);
    if (core.size() >= width) return padded(std::move(core), width);
    return std::string(width - core.size(), ' ') + core;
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

// A text picture of `width` columns: a backslash, width - 2 blanks, a backslash.
inline std::string textPicture(std::size_t width) {
    if (width < 2) width = 2;
    return "\\" + std::string(width - 2, ' ') + "\\";
}

// A number as the plain output statement prints it: its text with the leading blank (or
// minus sign) and one blank behind.
inline std::string plainNumber(float value) {
    return plat::numberText(value) + " ";
}

// Output zones of 14 columns: the column where the next zone begins after a text that
// ended in column `lastColumn` (where a comma in an output list moves to).
inline constexpr int PrintZoneWidth = 14;
inline int nextPrintZone(int lastColumn) {
    return (lastColumn / PrintZoneWidth + 1) * PrintZoneWidth + 1;
}

} // namespace xr
