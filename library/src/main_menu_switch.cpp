// Loading page, program search and the diskette message of a program switch.
#include "main_menu_switch.h"

#include "library_traps.h"
#include "module_tables.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "program_search.h"
#include "state_handover.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

void showLoadingPage(const std::string& title) {
    ModuleSessionState& s = state();
    float keyBoxWidth = -static_cast<float>(title.size());
    // The page is only the background of the words below; without it the switch
    // still goes ahead.
    traps::underContinueTrap([&] { ShowTitleScreen(keyBoxWidth); });
    plat::color(s.colorInstructions, 0);
    printAt(cint(s.boxRowOffset / 2.0 + 18), 9, "Loading ");
    printAt(cint(s.boxRowOffset / 2.0 + 20), 13, title);
    plat::color(s.colorInstructions + 16, 0);
    plat::print(" ...");
}

void announceFolder(const std::filesystem::path& folder) {
    ModuleSessionState& s = state();
    constexpr int Column = 13;
    const std::string line = fromLine(folder, plat::ScreenColumns - Column + 1);
    plat::color(s.colorInstructions, 0);
    printAt(cint(s.boxRowOffset / 2.0 + 22), Column, line);
}

// The message box -12; true when the user wants to try again.
bool askForDiskette(const std::string& title, int diskette) {
    ModuleSessionState& s = state();
    plat::color(s.colorInstructions, 0);
    plat::cls();
    i16 code = -12;
    std::string first = title + " can not be found in path or disk drives";
    std::string second = "Load XR:VUD diskette # " +
                         plat::numberText(static_cast<float>(diskette)) +
                         " into default drive OR press <Esc>";
    if (!traps::underSecondGroupTrap([&] { ShowScreen(code, first, second); })) return false;
    return first != plat::KeyEsc;
}

} // namespace

void switchToModuleProgram(int moduleId, const std::string& moduleTitle) {
    const modules::ModuleProgram program = modules::programOf(moduleId);
    for (;;) {
        showLoadingPage(moduleTitle);
        tryEachFolder(program.file, programSearchFolders(), announceFolder,
                      [](const std::filesystem::path& file) { startProgramInPlace(file); });
        if (!askForDiskette(moduleTitle, program.diskette)) return;
    }
}

} // namespace xr
