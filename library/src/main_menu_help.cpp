// ShowMainMenuHelp: the help page of the main menu, shown by the help pager.
#include <array>

#include "xrrunlib/entries.h"

namespace xr {

namespace {

// The Enter-key symbol: a left arrow with its hooked tail.
#define XR_ENTER_SYMBOL "\x11\xC4\xD9"

constexpr std::array<const char*, 20> mainMenuHelpLines = {
    "",
    "The main menu identifies the modules that are available. Any of them",
    "may be chosen by pressing its highlighted letter, or by pointing to it",
    "with the arrow keys (the highlighted bar follows them) and pressing the",
    "ENTER(" XR_ENTER_SYMBOL ") key to select that item.",
    "",
    "Inside a module, help on the submenu options and on the direction keys",
    "is given by F1 or S, and by F2 or M, on every help screen.",
    "A brief explanation of the types of data comes with F3 or D.",
    "P prints any help screen on the printer (or the print file).",
    "Esc leaves the help screen and goes back to where you were.",
    "",
    "The XR-VUD diskette 1 holds a file named README with useful",
    "information about the programs. Read it through DOS with the TYPE",
    "command, or print it with the PRINT command.",
    "",
    "NOTE: At almost all times, a message appears on the bottom two",
    "rows of the screen. These rows tell you what you may do next and",
    "which keys are available. When in doubt about what to press, look",
    "at the bottom two rows of the screen.",
};

#undef XR_ENTER_SYMBOL

} // namespace

void ShowMainMenuHelp() {
    ModuleSessionState& s = state();
    for (std::size_t i = 0; i < mainMenuHelpLines.size(); ++i)
        s.helpLine[i + 1] = mainMenuHelpLines[i];
    i16 lines = static_cast<i16>(mainMenuHelpLines.size());
    ShowDataEditorHelp(lines);
}

} // namespace xr
