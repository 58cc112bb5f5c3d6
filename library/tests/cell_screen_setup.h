#pragma once
// The shared state of a small data screen for the field and cell editor tests: a
// 25-line screen, distinct colours, a grid of three rows and three columns whose cell
// (row 1, column 1) stands at screen row 8, column 10.
#include <functional>
#include <string>

#include "xrtesting/headless_session.h"

namespace xr::testing {

inline constexpr int MessageRow = 22; // screenLines - 3
inline constexpr int PromptRow = 25;  // screenLines

inline void prepareDataScreen() {
    auto& s = xr::state();
    s.screenLines = 25;
    s.editionAndSound = 1;
    s.trueConstant = -1;
    s.falseConstant = 0;
    s.colorInstructions = 14;
    s.colorMenuBackground = 1;
    s.colorMainText = 7;
    s.colorInputForeground = 0;
    s.colorInputBackground = 3;
    s.colorBoxes = 15;
    s.colorTitles = 11;
    s.colorLetterHighlight = 12;
    s.colorReverseLetter = 4;
    s.colorFunctionKeyBar = 2;
    s.dataBoxTopRow = 4;
    s.characterClasses = {"0123456789",
                          " =!@#$%^&*()_",
                          "+-.",
                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                          "abcdefghijklmnopqrstuvwxyz",
                          "~`|\\/?<>,.:';[]"};
    s.allLegalCharacters.clear();
    for (const auto& c : s.characterClasses) s.allLegalCharacters += c;
    s.cellPrompt[0] = "Press any key to continue";
    s.cellPrompt[2] = "This entry can not be changed - use the keypad to change cells";

    s.gridMode = 1;
    s.firstDataRow = 6;
    s.rowSpacing = 2.0f;
    for (int k = 0; k < 17; ++k)
        s.columnStart[static_cast<std::size_t>(k)] = static_cast<i16>(2 + 8 * k);
    s.lastGridRow = 3;
    s.lastGridColumn = 3;
    s.rowsPerScreen = 15;
    s.columnsPerScreen = 8;
    s.lastRowShown = 3;
    s.lastColumnShown = 3;
    s.homeRow = 1;
    s.homeColumn = 0;
    s.currentRow = 1;
    s.currentColumn = 1;
    s.cellScreenRow = 8;
    s.cellScreenColumn = 10;
    s.fieldMaximum = 9999999;
    s.fieldDecimals = 9;
    s.legalKeys = "0123456789.";
}

// Runs `f`; false when the key script ran out while it waited for a key (the screen
// then stands as the user last saw it).
inline bool finishes(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const plat::KeysExhausted&) {
        return false;
    }
}

// The message line from column 2, trailing blanks trimmed.
inline std::string messageLine() {
    std::string line = HeadlessSession::text(MessageRow, 2, 80);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace xr::testing
