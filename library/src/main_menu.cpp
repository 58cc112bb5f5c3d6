// RunMainMenu: the start of a program, the main menu of modules, a module's setup
// screen with its one-key command, the switch to the program of another module, and
// the quit question. It returns only when one of the caller's own modules is to run.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "cell_editing.h"
#include "library_traps.h"
#include "main_menu_switch.h"
#include "module_tables.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "start_data.h"
#include "state_handover.h"
#include "xrrunlib/codes.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

enum class Step { StartUp, MainMenu, SetupScreen, Quit, Return };

// Commands of a module's setup screen, as the model procedures receive them.
constexpr int HelpCommand = cell::Help, MainCommand = cell::Main, QuitCommand = cell::Quit;
constexpr const char* CommandLetters = "HNLMUQ";

// From the setup screen on, an error the library cannot fix goes to the user's choice:
// continue with the next statement, or the main menu or the quit question
// (ReturnToMainLoop).
template <typename Statement> bool guarded(Statement&& statement) {
    return traps::underSecondGroupTrap(statement);
}

// specialCellCode is the single-key entry code only while the command key is read, whatever happens
// there.
struct OneKeyEntry {
    OneKeyEntry() { state().specialCellCode = cell::SingleKeyEntry; }
    ~OneKeyEntry() { state().specialCellCode = 0; }
    OneKeyEntry(const OneKeyEntry&) = delete;
    OneKeyEntry& operator=(const OneKeyEntry&) = delete;
};

class MainMenuRun {
  public:
    MainMenuRun(i16& programNumber, i16& actionCode, i16& editionIndex)
        : programNumber_(programNumber), actionCode_(actionCode), editionIndex_(editionIndex) {}

    void run() {
        ModuleSessionState& s = state();
        if (actionCode_ == 0 && adoptHandedOverState()) {
            // The block came over from the program that started this one; for this
            // program it is still the start.
            s.actionCode = 0;
            actionCode_ = 0;
        }
        SetVersionAndEdition(s.programVersion, edition_, s.moduleMenuPosition);
        editionIndex_ = edition_;

        Step step = Step::StartUp;
        if (actionCode_ == 2) step = Step::SetupScreen;
        if (actionCode_ == 4) step = Step::MainMenu;
        if (actionCode_ == 6) step = Step::Quit;
        while (step != Step::Return) {
            try {
                step = perform(step);
            } catch (const ReturnToMainLoop&) {
                step = s.actionCode == 4 ? Step::MainMenu : Step::Quit;
            }
        }
    }

  private:
    Step perform(Step step) {
        switch (step) {
        case Step::StartUp: return startUp();
        case Step::MainMenu: return mainMenu();
        case Step::SetupScreen: return setupScreen();
        case Step::Quit: return quitQuestion();
        case Step::Return: break;
        }
        return Step::Return;
    }

    Step startUp() {
        ModuleSessionState& s = state();
        traps::underContinueTrap([&] { ReadStartOptions(s.programVersion, edition_); });
        editionIndex_ = edition_;
        if (s.chosenModuleId > 0) {
            plat::color(plat::foregroundColor(), s.colorBackground);
            plat::cls();
            const int position = menuPositionOf(edition_, s.chosenModuleId);
            if (position > 0) {
                s.moduleMenuPosition = static_cast<i16>(position);
                return Step::SetupScreen;
            }
        }
        s.moduleMenuPosition = 1;
        return Step::MainMenu;
    }

    Step mainMenu() {
        ModuleSessionState& s = state();
        s.dataFileName.clear();
        plat::color(s.colorMainText, s.colorBackground);
        plat::cls();
        const i16 m = static_cast<i16>(cint((s.screenLines - 25) / 2.0));
        TextArray items(s.menuItemText.begin(), s.menuItemText.end());
        std::string title = "Main menu";
        i16 top = static_cast<i16>(m + 3), left = 3,
            bottom = static_cast<i16>(s.screenLines - m - 5), right = 78, columns = 2;
        if (s.moduleMenuPosition < 1 || s.moduleMenuPosition > MenuPositions)
            s.moduleMenuPosition = 1;
        guarded([&] {
            ShowBoxMenu(items, title, s.moduleMenuPosition, top, left, bottom, right, columns);
        });
        return choose();
    }

    Step choose() {
        ModuleSessionState& s = state();
        const int position = s.moduleMenuPosition;
        const int moduleId = modules::moduleAt(position, edition_);
        s.chosenModuleId = static_cast<i16>(moduleId);
        actionCode_ = 2;
        s.problemTitle.clear();
        s.moduleCode = modules::codeOf(s.menuItemText[static_cast<std::size_t>(position)]);
        const modules::ModuleProgram program = modules::programOf(moduleId);
        if (program.programNumber == programNumber_) return Step::SetupScreen;
        if (moduleId == modules::HelpModule) {
            guarded([] { ShowMainMenuHelp(); });
            return Step::MainMenu;
        }
        if (moduleId == modules::ExitModule) return Step::Quit;
        if (*program.file != '\0') {
            switchToModuleProgram(moduleId, s.menuItemText[static_cast<std::size_t>(position)]);
            return Step::MainMenu;
        }
        return Step::SetupScreen;
    }

    Step setupScreen() {
        ModuleSessionState& s = state();
        for (;;) {
            const std::string& title = s.menuItemText[static_cast<std::size_t>(
                std::clamp<int>(s.moduleMenuPosition, 0, MenuPositions))];
            s.moduleCode = modules::codeOf(title);
            s.moduleTitle = title;
            i16 frameCode = 2;
            std::string unused, setupForm = "a";
            guarded([&] { ShowScreen(frameCode, unused, setupForm); });

            const int command = readCommand();
            if (command == 0) {
                PlayAlertSound();
                continue;
            }
            if (command == MainCommand) return Step::MainMenu;
            if (command == QuitCommand) return Step::Quit;
            actionCode_ = static_cast<i16>(command);
            s.problemTitle = "Untitled";
            s.dataFileName.clear();
            s.rowSpacing = 2.0f;
            s.topRowIndex = 0;
            s.leftColumnIndex = 0;
            s.gridMode = 0;
            editionIndex_ = edition_;
            return Step::Return;
        }
    }

    // The one key of the setup screen: 1 Help, 2 New, 3 Load, 4 Main, 5 Util, 6 Quit,
    // 0 for anything else.
    static int readCommand() {
        ModuleSessionState& s = state();
        s.cellScreenRow = s.screenLines;
        s.cellScreenColumn = 77;
        std::string text = "  ";
        s.legalKeys = "HNLMUQhnlmuq";
        float exitCode = cell::EscLeavesAtOnce;
        {
            OneKeyEntry oneKey;
            i16 place = 0, prompt = 1;
            guarded([&] {
                EditTextCell(text, s.trueConstant, place, prompt, s.textFieldFormats[0], exitCode);
            });
        }
        const long code = std::lround(exitCode);
        if (code >= HelpCommand && code <= QuitCommand) return static_cast<int>(code);
        if (text.empty()) return 0;
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        const char* at = letter == '\0' ? nullptr : std::strchr(CommandLetters, letter);
        return at ? static_cast<int>(at - CommandLetters) + 1 : 0;
    }

    static Step quitQuestion() {
        i16 code = 10;
        std::string first, second;
        guarded([&] { ShowScreen(code, first, second); });
        return Step::MainMenu;
    }

    i16& programNumber_;
    i16& actionCode_;
    i16& editionIndex_;
    i16 edition_ = 3;
};

} // namespace

void RunMainMenu(i16& programNumber, i16& actionCode, i16& editionIndex) {
    MainMenuRun(programNumber, actionCode, editionIndex).run();
}

} // namespace xr
