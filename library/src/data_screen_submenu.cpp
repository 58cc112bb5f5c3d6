// The data screen's submenu on the command bar: a highlighted letter picks a command,
// Ins or Del asks for a row or column edit, Esc goes back to the cell.
#include <string>

#include "data_screen_submenu.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

const std::string SubmenuBar =
    "   Help    New     Load    Main    Util    Quit    Save    Prnt     Run     Esc ";
// The command letters in CellExitCode order (T, the title, is not on the bar).
const std::string CommandLetters = "HNLMUQSTPR";
constexpr int InsScan = 82, DelScan = 83;

ModuleSessionState& S() {
    return state();
}

int barForeground() {
    return S().colorStyle == 0 ? 15 : 7;
}

void drawSubmenuBar() {
    ModuleSessionState& s = S();
    plat::color(barForeground(), s.colorFunctionKeyBar);
    printAt(s.screenLines - 1, 1, SubmenuBar);
    plat::color(s.colorLetterHighlight, s.colorFunctionKeyBar);
    const int columns[] = {4, 12, 20, 28, 36, 44, 52, 60, 69};
    for (int column : columns) printAt(s.screenLines - 1, column, SubmenuBar.substr(column - 1, 1));
    printAt(s.screenLines - 1, 73, s.dataScreenKind >= 1 ? "Ins Del" : std::string(7, ' '));

    std::string instruction = "Use letter for option";
    if (s.dataScreenKind >= 1) {
        instruction += ";INS key or DEL key to insert(delete) ";
        instruction += s.dataScreenKind == 1   ? "row"
                       : s.dataScreenKind == 2 ? "column"
                                               : "row/column";
    }
    plat::color(s.colorInstructions, 0);
    printAt(s.screenLines, 1, padded(instruction, 79));
}

void clearMessageArea(int column, int foreground) {
    plat::color(foreground, S().colorMenuBackground);
    printAt(S().screenLines - 3, column, std::string(70, ' '));
}

void notAvailable(const std::string& key) {
    PlayAlertSound();
    plat::color(S().colorInstructions, S().colorMenuBackground);
    const bool named = key.size() == 1 && key != "\r";
    printAt(S().screenLines - 3, 3,
            (named ? "\"" + key + "\"" : std::string("Key you pressed")) +
                " is not available - press highlighted letter or ESC key");
}

bool isExtended(const std::string& key, int scanCode) {
    return key.size() == 2 && key[0] == '\0' && static_cast<unsigned char>(key[1]) == scanCode;
}

// Kind 3: a row or a column? Returns the CellExitCode.
float askRowOrColumn(bool insert) {
    ModuleSessionState& s = S();
    plat::color(15 - 8 * s.colorStyle, s.colorFunctionKeyBar);
    printAt(s.screenLines - 1, 1, std::string(80, ' '));
    printAt(s.screenLines - 1, 1, "Row    Column");
    plat::color(s.colorLetterHighlight, s.colorFunctionKeyBar);
    printAt(s.screenLines - 1, 1, "R");
    printAt(s.screenLines - 1, 8, "C");
    plat::color(s.colorInstructions, 0);
    printAt(s.screenLines, 1, padded("Press 'r', 'c' or Esc key", 80));
    for (;;) {
        std::string key;
        WaitForKey(key);
        const std::string k = upperCase(key);
        if (k == "R") return insert ? 11 : 12;
        if (k == "C") return insert ? 13 : 14;
        if (k == "\x1b") {
            clearMessageArea(2, s.colorMainText);
            restoreCommandBar();
            return 0;
        }
        notAvailable(k);
    }
}

} // namespace

void restoreCommandBar() {
    ModuleSessionState& s = S();
    const int row = s.screenLines - 1;
    if (s.functionKeyDisplay == 1) {
        const std::string& bar = s.functionKeyBarText;
        plat::color(15 - 8 * s.colorStyle, s.colorFunctionKeyBar);
        printAt(row, 1, bar);
        plat::color(s.colorLetterHighlight, s.colorFunctionKeyBar);
        const int twoCharacterLabels[] = {1, 9, 17, 25, 33, 41, 49, 57};
        for (int column : twoCharacterLabels)
            if (bar.size() >= static_cast<std::size_t>(column))
                printAt(row, column, bar.substr(column - 1, 2));
        if (bar.size() >= 65) printAt(row, 65, bar.substr(64, 3));
        printAt(row, 77, "Esc");
    } else {
        plat::color(s.colorLetterHighlight, s.colorFunctionKeyBar);
        printAt(row, 1, std::string(76, ' ') + "Esc");
    }
}

float runDataScreenSubmenu() {
    ModuleSessionState& s = S();
    drawSubmenuBar();
    float command = 0;
    bool insert = false;
    for (;;) {
        std::string key;
        WaitForKey(key);
        key = upperCase(key);
        clearMessageArea(3, s.colorInstructions);
        if (key.size() == 1) {
            const auto position = CommandLetters.find(key[0]);
            if (position != std::string::npos) {
                command = static_cast<float>(position + 1);
                key = "\x1b";
            }
        }
        if (key == "\x1b") break;
        if (isExtended(key, DelScan) || isExtended(key, InsScan)) {
            insert = isExtended(key, InsScan);
            restoreCommandBar();
            switch (s.dataScreenKind) {
            case 0:
                for (int i = 0; i < 3; ++i) PlayAlertSound();
                return 0;
            case 1: return insert ? 11 : 12;
            case 2: return insert ? 13 : 14;
            case 3: return askRowOrColumn(insert);
            default: return 0;
            }
        }
        notAvailable(key);
    }
    restoreCommandBar();
    return command;
}

} // namespace xr
