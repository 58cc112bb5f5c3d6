// CustomizeColors: the user steps each colour role through the sixteen colours on a
// sample screen, may restore the colours of the moment the dialogue opened, and may
// save them to the colour file.
#include <string>

#include "colour_file.h"
#include "library_traps.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

enum Item : i16 {
    InstructionsItem = 4,
    AnswersItem = 5,
    FunctionKeyBarItem = 6,
    DataLabelItem = 7,
    LastRoleItem = 13,
    RestoreItem = 14,
    SaveItem = 15,
    QuitItem = 16,
};

// The role each of the menu's first thirteen items steps.
constexpr i16 ModuleSessionState::*itemRoles[LastRoleItem + 1] = {
    nullptr,
    &ModuleSessionState::colorMainText,
    &ModuleSessionState::colorLetterHighlight,
    &ModuleSessionState::colorTitles,
    &ModuleSessionState::colorInstructions,
    &ModuleSessionState::colorAnswers,
    &ModuleSessionState::colorFunctionKeyBar,
    &ModuleSessionState::colorDataLabel,
    &ModuleSessionState::colorInputBackground,
    &ModuleSessionState::colorInputForeground,
    &ModuleSessionState::colorReverseLetter,
    &ModuleSessionState::colorBoxes,
    &ModuleSessionState::colorBackground,
    &ModuleSessionState::colorMenuBackground,
};

TextArray menuItems() {
    return {"",
            "Main text/data",
            "Letter highlight",
            "Titles",
            "Instructions/messages",
            "Answers",
            "Function key bar",
            "Data/solution label",
            "Input data background",
            "Input data foreground",
            "Reverse video-first letter",
            "Boxes",
            "Background",
            "Menu Background",
            "Restore initial colors",
            "Save colors to disk",
            "Quit color customization"};
}

void drawInstructionsSample() {
    plat::color(state().colorInstructions, 0);
    printAt(17, 1, padded("Instructions/messages", 80));
}

void drawAnswersSample() {
    const ModuleSessionState& s = state();
    plat::color(s.colorAnswers, s.colorMenuBackground);
    for (int row = 21; row <= 23; ++row) printAt(row, 43, "Answers");
}

void drawFunctionKeyBarSample() {
    const ModuleSessionState& s = state();
    plat::color(15, s.colorFunctionKeyBar);
    printAt(16, 1, padded("Function key bar", 80));
    plat::color(s.colorLetterHighlight, s.colorFunctionKeyBar);
    printAt(16, 1, "F");
}

void drawDataLabelSample() {
    const std::string label = "Data/solution label";
    plat::color(0, state().colorDataLabel);
    printAt(20, 78 - static_cast<int>(label.size()) + 1, label);
}

void drawSampleScreen() {
    const ModuleSessionState& s = state();
    plat::color(s.colorMainText, s.colorBackground);
    plat::cls();
    i16 noShadow = 0, top = 20, left = 1, bottom = 25, right = 80, fg = s.colorBoxes,
        bg = s.colorMenuBackground;
    DrawFrame(noShadow, top, left, bottom, right, fg, bg);
    const std::string title = "Sample data solution screen";
    plat::color(s.colorTitles, s.colorMenuBackground);
    printAt(20, cint((80.0 - static_cast<double>(title.size())) / 2.0), title);
    drawDataLabelSample();
    plat::color(s.colorMainText, s.colorMenuBackground);
    for (int row = 21; row <= 23; ++row) printAt(row, 3, "Main text/data");
    drawAnswersSample();
    drawInstructionsSample();
    drawFunctionKeyBarSample();
}

// True when only the item's own sample needs drawing again.
bool redrawSampleOf(i16 item) {
    switch (item) {
    case InstructionsItem: drawInstructionsSample(); return true;
    case AnswersItem: drawAnswersSample(); return true;
    case FunctionKeyBarItem: drawFunctionKeyBarSample(); return true;
    case DataLabelItem: drawDataLabelSample(); return true;
    default: return false;
    }
}

} // namespace

void CustomizeColors() {
    ModuleSessionState& s = state();
    const ColourRoles initial = colourRolesInFileOrder(s);
    TextArray items = menuItems();
    std::string title = "Customize colors";
    i16 choice = 1;
    bool wholeScreen = true;
    for (;;) {
        if (wholeScreen) drawSampleScreen();
        wholeScreen = true;
        i16 top = 3, left = 3, bottom = 15, right = 77, columns = -2;
        ShowBoxMenu(items, title, choice, top, left, bottom, right, columns);
        if (choice >= 1 && choice <= LastRoleItem) {
            i16& role = s.*itemRoles[choice];
            role = static_cast<i16>((role + 1) % 16);
            wholeScreen = !redrawSampleOf(choice);
        } else if (choice == RestoreItem) {
            setColourRolesFromFileOrder(s, initial);
        } else if (choice == SaveItem) {
            // A disk that refuses the file gets its message; the dialogue goes on.
            traps::underDiskTrap([&] { saveColourFile(s); });
        } else if (choice == QuitItem) {
            return;
        }
    }
}

} // namespace xr
