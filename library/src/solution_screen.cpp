// The solution frame with its computing line, and the solution footer with its hot keys,
// print key and key wait.
#include <cctype>
#include <optional>

#include "model_screens.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

constexpr int FooterTextWidth = 64;

// The current cell when the solution frame was drawn; the footer puts it back, so the
// model's cursor survives the results and the print.
struct CellPosition {
    float row, column;
};
std::optional<CellPosition> cellAtSolution;

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool isAccepted(const std::string& key, const std::string& accepted) {
    if (key == plat::KeyEsc) return true;
    if (key.size() != 1) return false;
    for (char c : accepted)
        if (upper(c) == upper(key[0])) return true;
    return false;
}

// Steps 1 to 3: the footer line with its keys and the instruction line.
std::string drawFooter(const std::string& footer) {
    ModuleSessionState& s = state();
    const int row = s.screenLines - 1;
    const std::string line = padded(footer.substr(0, FooterTextWidth), FooterTextWidth) +
                             "F9=Print" + std::string(8, ' ');
    plat::color(s.colorStyle == 1 ? 7 : 15, s.colorFunctionKeyBar);
    printAt(row, 1, line);
    plat::color(s.colorLetterHighlight, s.colorFunctionKeyBar);
    printAt(row, 77, "Esc");
    std::string accepted = "P";
    bindFooterHotKeys(line, row, s.colorLetterHighlight, s.colorFunctionKeyBar, accepted);
    plat::color(s.colorInstructions, 0);
    printAt(
        s.screenLines, 1,
        padded("Press <Esc> key to edit data or highlighted key or function key for options", 80));
    return accepted;
}

} // namespace

void showSolutionFrame() {
    ModuleSessionState& s = state();
    cellAtSolution = CellPosition{s.currentRow, s.currentColumn};
    plat::color(0, s.colorDataLabel);
    printAt(1, 65, "   Solution    ");
    plat::color(0, s.colorFunctionKeyBar);
    printAt(s.screenLines - 1, 1, std::string(80, ' '));
    plat::color(s.colorInstructions, 0);
    printAt(s.screenLines, 1, padded("Computing - Please wait ...", 79));
    plat::color(s.colorAnswers, s.colorMenuBackground);
}

void showSolutionFooter(const std::string& footer, std::string& choice) {
    ModuleSessionState& s = state();
    if (cellAtSolution) {
        s.currentRow = cellAtSolution->row;
        s.currentColumn = cellAtSolution->column;
    }
    std::string accepted = drawFooter(footer);
    for (;;) {
        std::string key;
        WaitForKey(key);
        if (key.size() == 2 && key[0] == '\0' && key[1] == 'f') { // Ctrl+F9: nothing
            DoNothing();
            continue;
        }
        if (!isAccepted(key, accepted)) {
            PlayAlertSound();
            continue;
        }
        if (upper(key[0]) == 'P') {
            i16 request = 0, firstRow = 0, lastRow = 0;
            PrintScreenLines(s.problemTitle, request, firstRow, lastRow);
            if (request == 1) {
                choice = "x";
                break;
            }
            accepted = drawFooter(footer);
            continue;
        }
        choice = key == plat::KeyEsc ? key : std::string(1, upper(key[0]));
        break;
    }
    plat::clearFunctionKeyTexts();
}

} // namespace xr
