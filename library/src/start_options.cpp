// ReadStartOptions: the start-up of every program. Each start refills the shared tables
// and restores the screen mode; the very first start also reads the start option
// letters, shows the title page with the edition choice and the screen type page.
#include <string>

#include "edition.h"
#include "library_traps.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/system.h"
#include "start_data.h"
#include "start_options.h"
#include "xrrunlib/entries.h"

namespace xr {

bool startOptionGiven(char letter) {
    return plat::commandLine().find(letter) != std::string::npos;
}

namespace {

// An error in one step of the start-up skips that step (errorFlag 1).
template <typename Step> void step(Step&& s) {
    traps::underContinueTrap(s);
}

void readMonthNames(ModuleSessionState& s) {
    for (std::size_t m = 0; m < monthNameData.size(); ++m) s.monthName[m + 1] = monthNameData[m];
}

void readFirstStartOptions(ModuleSessionState& s, float version, int& keyBoxRow) {
    i16 scheme = 0;
    step([&] { SetColorScheme(scheme); });
    step([&] {
        s.dataPath.clear();
        for (char drive = 'A'; drive <= 'E'; ++drive)
            if (startOptionGiven(drive)) s.dataPath = std::string(1, drive) + ":";
        if (startOptionGiven('F')) s.fixedFormatToggle = 1;
        s.editionAndSound = startOptionGiven('S') ? -1 : 1;
    });
    step([&] {
        float shown = version;
        ShowTitleScreen(shown);
        keyBoxRow = static_cast<int>(shown);
    });
}

void readFormats(ModuleSessionState& s) {
    s.allLegalCharacters.clear();
    for (std::size_t i = 0; i < characterClassData.size(); ++i) {
        s.characterClasses[i] = characterClassData[i];
        s.allLegalCharacters += characterClassData[i];
    }
    for (std::size_t i = 0; i < decimalFormatData.size(); ++i)
        s.decimalFormats[i] = decimalFormatData[i];
    for (std::size_t i = 0; i < integerFormatData.size(); ++i)
        s.integerFormats[i] = integerFormatData[i];
    for (std::size_t i = 0; i < textFieldFormatData.size(); ++i)
        s.textFieldFormats[i] = textFieldFormatData[i];
    for (std::size_t i = textFieldFormatData.size(); i < textFieldWidths.size(); ++i)
        s.textFieldFormats[i] =
            "\\" + std::string(static_cast<std::size_t>(textFieldWidths[i] - 2), ' ') + "\\";
}

void readMenuOrders() {
    auto& table = menuOrderTable();
    for (std::size_t e = 0; e < menuOrderData.size(); ++e)
        for (std::size_t p = 0; p < menuOrderData[e].size(); ++p)
            table[e + 1][p + 1] = menuOrderData[e][p];
}

void readModuleTitles(ModuleSessionState& s, int edition) {
    for (int p = 1; p <= MenuPositions; ++p) s.menuItemText[static_cast<std::size_t>(p)].clear();
    for (const ModuleTitleEntry& entry : moduleTitleData) {
        const int position = menuPositionOf(edition, entry.id);
        if (position > 0) s.menuItemText[static_cast<std::size_t>(position)] = entry.title;
    }
}

} // namespace

void ReadStartOptions(float& version, i16& edition) {
    ModuleSessionState& s = state();
    const bool firstStart = s.chosenModuleId == 0;
    int keyBoxRow = 0;

    step([&] { s.cellPrompt[0] = "Press any key to continue"; });
    step([&] { plat::playMusic("o2mbt255l08"); });
    step([&] {
        i16 mode = s.screenLinesMode;
        SetScreenMode(mode);
    });
    step([&] { readMonthNames(s); });
    if (firstStart) readFirstStartOptions(s, version, keyBoxRow);
    step([&] { readFormats(s); });
    step([&] { plat::clearFunctionKeyTexts(); });
    if (firstStart) step([&] { edition = static_cast<i16>(chooseEdition(keyBoxRow)); });
    if (edition > 1) s.functionKeyDisplay = 1;
    step([&] {
        i16 code = 11;
        std::string first, second;
        ShowScreen(code, first, second);
    });
    step([&] {
        s.cellPrompt[2] = "This entry can not be changed - use the keypad to change cells";
    });
    step([&] { readMenuOrders(); });
    s.trueConstant = -1;
    s.falseConstant = 0;
    step([&] { readModuleTitles(s, edition); });
    s.returnItemText = "Return to submenu";
    s.dataBoxTopRow = 4;
    if (!firstStart) return;

    s.editionAndSound = static_cast<i16>(edition * s.editionAndSound);
    for (char schemeLetter : {'U', 'M', '1', '2'})
        if (startOptionGiven(schemeLetter)) return;
    step([&] { showScreenTypePage(); });
}

} // namespace xr
