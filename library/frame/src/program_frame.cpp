#include "xrframe/program_frame.h"

#include <cstdio>
#include <new>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "xrrunlib/codes.h"

namespace xr::frame {

namespace {

void showBox(i16 code, std::string first, std::string second = {}) {
    lib().ShowScreen(code, first, second);
}

// Anything that is not a run-time error (a fault of our own) still goes to the user's
// choice, as an illegal function call, rather than ending the program.
template <typename Statement> void underTopLevelTrap(Statement&& statement) {
    try {
        statement();
    } catch (const AbandonModel&) {
        throw;
    } catch (const plat::RuntimeError& e) {
        mainTrap(e.number());
    } catch (const std::bad_alloc&) {
        mainTrap(plat::err::OutOfMemory);
    } catch (const std::exception&) {
        mainTrap(plat::err::IllegalFunctionCall);
    }
}

} // namespace

bool mainTrap(int errorNumber) {
    plat::setCurrentError(errorNumber);
    i16 slot = 0;
    i16 result = 0;
    lib().HandleProgramError(slot, result);
    // HandleProgramError's results: above 0 a disk or memory box was shown, -1 continue,
    // -2 the main menu, 0 quit.
    constexpr i16 ContinueChosen = -1, MainMenuChosen = -2;
    if (result > 0 || result == ContinueChosen) return false;
    S().actionCode = result == MainMenuChosen ? action::MainMenu : action::Quit;
    throw AbandonModel{};
}

bool underOutOfMemoryTrap(const std::function<void()>& dimension) {
    try {
        dimension();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const plat::RuntimeError&) {
    }
    ModuleSessionState& s = S();
    plat::cls();
    plat::locate(s.screenLines - 3, 2);
    plat::color(s.colorInstructions, 0);
    lib().PlayAlertSound();
    lib().PlayAlertSound();
    showBox(box::OutOfMemory,
            "Your machine does not have enough memory to solve such a large problem");
    s.errorFlag = 1.0f;
    return false;
}

bool underGraphicsTrap(const std::function<void()>& enterGraphics,
                       const std::string& noGraphicsText, bool beepFirst) {
    try {
        enterGraphics();
        return true;
    } catch (const plat::RuntimeError&) {
    } catch (const std::bad_alloc&) {
    }
    if (beepFirst) {
        lib().PlayAlertSound();
        S().errorFlag = 1.0f;
    }
    showBox(box::NoGraphics, noGraphicsText);
    S().errorFlag = 1.0f;
    return false;
}

bool underSizeReductionTrap(const std::function<void()>& dimension) {
    ModuleSessionState& s = S();
    for (;;) {
        try {
            dimension();
            return true;
        } catch (const std::bad_alloc&) {
        } catch (const plat::RuntimeError&) {
        }
        s.errorFlag = 1.0f;
        if (s.maxRows <= 1) {
            showBox(box::OutOfMemory,
                    "Your machine does not have enough memory to solve such a large problem");
            return false;
        }
        s.maxRows = static_cast<i16>(s.maxRows / 4 < 1 ? 1 : s.maxRows / 4);
    }
}

int runProgram(int argc, char** argv, const ProgramDescription& program) {
    plat::setCommandLine(argc, argv);
    std::string problem;
    if (!plat::startConsole(problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    if (!openRuntimeLibrary(problem)) {
        plat::stopConsole();
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    runMainLoop(program);
}

void runMainLoop(const ProgramDescription& program) {
    ModuleSessionState& s = S();
    i16 editionIndex = 0;
    s.actionCode = 0;
    for (;;) {
        try {
            if (program.lowerDataBox) s.dataBoxTopRow = 4;
            i16 programNumber = program.programNumber;
            underTopLevelTrap(
                [&] { lib().RunMainMenu(programNumber, s.actionCode, editionIndex); });
            if (!program.emptyTitleAfterModel) s.problemTitle.clear();
            // An absolute value rather than one added and taken away again: an error
            // that abandons the model must not leave the screens a row lower each time.
            if (program.lowerDataBox) s.dataBoxTopRow = 5;
            for (const auto& module : program.modules) {
                if (s.chosenModuleId == module.moduleId)
                    underTopLevelTrap([&] { module.run(s.actionCode, editionIndex); });
                if (program.resetDataBoxAfterModule != 0 &&
                    program.resetDataBoxAfterModule == module.moduleId)
                    s.dataBoxTopRow = 4;
            }
            if (program.lowerDataBox) s.dataBoxTopRow = 4;
            if (program.emptyTitleAfterModel) s.problemTitle.clear();
        } catch (const AbandonModel&) {
            // Back to the loop head with actionCode 4 or 6.
        } catch (const plat::BreakRequested&) {
            // Ctrl-C at the terminal, wherever a key was read: the quit question.
            s.actionCode = action::Quit;
        }
    }
}

} // namespace xr::frame
