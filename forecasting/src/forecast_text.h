#pragma once
// Small pieces of screen output the forecasting screens share.
#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrframe/runtime_binding.h"

namespace forecasting::screens {

// One of the library's screens or message boxes (ShowScreen) with its two texts.
inline void showScreen(xr::i16 code, std::string first = {}, std::string second = {}) {
    xr::frame::lib().ShowScreen(code, first, second);
}

// Text at a screen position in the current colours.
inline void printAt(int row, int column, std::string_view text) {
    plat::locate(row, column);
    plat::print(text);
}

// A number through the library's formatter (fitted), at a screen position.
inline void numberAt(int row, int column, float value, const std::string& picture) {
    plat::locate(row, column);
    float v = value;
    std::string pic = picture;
    xr::i16 mode = 2;
    xr::frame::lib().FormatNumber(v, pic, mode);
}

// Cut or filled with blanks to exactly `width` characters.
inline std::string fitted(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Blanks around it removed, then blanks in front up to `width` (cut when longer).
inline std::string rightAligned(std::string_view text, std::size_t width) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string(width, ' ');
    const auto last = text.find_last_not_of(' ');
    std::string core(text.substr(first, last - first + 1));
    if (core.size() >= width) return core.substr(0, width);
    return std::string(width - core.size(), ' ') + core;
}

// A number as the plain output statement prints it: its text with the leading blank (or
// minus sign) and one blank behind.
inline std::string plainNumber(float value) {
    return plat::numberText(value) + " ";
}

// A text picture of `width` characters: a backslash, width - 2 blanks, a backslash.
inline std::string textPicture(std::size_t width) {
    if (width < 2) width = 2;
    return "\\" + std::string(width - 2, ' ') + "\\";
}

} // namespace forecasting::screens
