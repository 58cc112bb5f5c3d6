// The utilities menu (ShowScreen code 1): colours, a command shell, deleting a data
// file, the print target, the fixed number format, the error beeps, the permanent
// function-key bar and the number of screen lines. Every setting lives in the shared
// block, so it stays in force in the next program too.
#include <string>

#include "library_traps.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "prompted_text_field.h"
#include "screen_codes.h"
#include "xrrunlib/entries.h"

namespace xr {

namespace {

enum UtilityItem {
    CustomizeColorsItem = 1,
    ShellItem,
    DeleteFileItem,
    PrintTargetItem,
    FixedFormatItem,
    SoundItem,
    FunctionKeyItem,
    ScreenLinesItem,
    ReturnItem
};

// "on " or "off": what choosing the item will do.
std::string onOff(bool turnsOn) {
    return turnsOn ? "on " : "off";
}

TextArray utilityItems(const ModuleSessionState& s) {
    return {"",
            "Customize colors",
            "Shell to DOS",
            "Delete a file",
            s.printFileName.empty() ? "Print to disk file instead of printer"
                                    : "Print to printer instead of file",
            "Toggle fix format " + onOff(s.fixedFormatToggle == 0),
            "Error beeps/turn sound " + onOff(s.editionAndSound < 0),
            "Function key/turn display " + onOff(s.functionKeyDisplay == 0),
            "Lines per screen(25,43,50)",
            "Return to module"};
}

void blankRow(int row, int background) {
    plat::color(0, background);
    plat::locate(row, 1);
    plat::print(std::string(80, ' '));
}

void clearScreen(int foreground, int background) {
    plat::color(foreground, background);
    plat::cls();
}

void shellToDos() {
    ModuleSessionState& s = state();
    clearScreen(s.colorInstructions, 0);
    static constexpr const char* Heading =
        "Type 'EXIT' when done & be sure that XRRUNLIB.EXE is available";
    plat::locate(5, 5);
    plat::print(Heading);
    // A shell that cannot be started gets its error box; the menu stays. On a terminal the
    // shell has a screen of its own, which shows the text too.
    traps::underDiskTrap([] { plat::runShell(Heading); });
    clearScreen(s.colorMainText, s.colorBackground);
}

void deleteDataFile() {
    ModuleSessionState& s = state();
    i16 operation = 3, loadedModuleId = 0, rowCount = 1, columnCount = 1;
    i16 cellTextMode = s.trueConstant;
    RealTable table(1, 1);
    TextArray labels(2);
    TextArray columnLabels(2);
    TextTable cellTexts(1, 1);
    std::string title;
    DataFileMenu(operation, loadedModuleId, table, labels, columnLabels, cellTexts, rowCount,
                 columnCount, cellTextMode, title);
}

void choosePrintTarget() {
    ModuleSessionState& s = state();
    if (!s.printFileName.empty()) {
        s.printFileName.clear(); // to the printer again
        return;
    }
    clearScreen(s.colorTitles, s.colorMenuBackground);
    const std::string heading = "Option to print to disk file";
    plat::locate(1, static_cast<int>(plat::roundHalfEven((80 - heading.size()) / 2.0)));
    plat::print(heading);
    std::string name;
    readPromptedTextField("Enter file name ->", 20, name);
    // Blanks around a name are slips of the keyboard, never part of a file name.
    const auto first = name.find_first_not_of(' ');
    name = first == std::string::npos ? ""
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
    s.printFileName = name;
    clearScreen(s.colorMainText, s.colorBackground);
}

void chooseScreenLines() {
    ModuleSessionState& s = state();
    TextArray items{"", "25 lines", "43 lines", "50 lines"};
    std::string title = "Display Options";
    i16 choice = 1, top = 11, left = 55, bottom = 21, right = 75, columns = 1;
    ShowBoxMenu(items, title, choice, top, left, bottom, right, columns);
    SetScreenMode(choice);
    s.topRowIndex = 0;
    s.currentRow = 1;
}

} // namespace

void showUtilitiesMenu() {
    ModuleSessionState& s = state();
    blankRow(s.screenLines, s.colorBackground);
    blankRow(s.screenLines - 1, s.colorFunctionKeyBar);
    for (;;) {
        TextArray items = utilityItems(s);
        clearScreen(s.colorMainText, s.colorBackground);
        std::string title = "Utilities";
        i16 choice = ReturnItem, top = 2, left = 15, bottom = 25, right = 67, columns = 1;
        ShowBoxMenu(items, title, choice, top, left, bottom, right, columns);
        switch (choice) {
        case CustomizeColorsItem:
            CustomizeColors();
            clearScreen(s.colorMainText, s.colorBackground);
            break;
        case ShellItem: shellToDos(); break;
        case DeleteFileItem: deleteDataFile(); break;
        case PrintTargetItem: choosePrintTarget(); break;
        case FixedFormatItem:
            s.fixedFormatToggle = static_cast<i16>(1 - s.fixedFormatToggle);
            break;
        case SoundItem: s.editionAndSound = static_cast<i16>(-s.editionAndSound); break;
        case FunctionKeyItem: {
            s.functionKeyDisplay = static_cast<i16>(1 - s.functionKeyDisplay);
            i16 chooseBarTexts = 11;
            std::string unused1, unused2;
            ShowScreen(chooseBarTexts, unused1, unused2);
            break;
        }
        case ScreenLinesItem: chooseScreenLines(); break;
        default: return;
        }
    }
}

} // namespace xr
