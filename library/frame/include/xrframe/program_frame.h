#pragma once
// The top-level code every model program shares: install the traps, ask the main menu
// which module to run, run it, ask again.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "xrframe/runtime_binding.h"

namespace xr::frame {

using ModelProcedure = std::function<void(i16& actionCode, i16& editionIndex)>;

struct ProgramModule {
    i16 moduleId;
    ModelProcedure run;
};

struct ProgramDescription {
    i16 programNumber = 0;
    // The program's modules in the order they are tested after the main menu returns.
    std::vector<ProgramModule> modules;
    // The problem title is emptied after the model returns (so the model starts with
    // the title "Untitled" the main menu set) rather than right after the main menu.
    bool emptyTitleAfterModel = false;
    // The data screens begin one row lower (dataBoxTopRow 5 while a model runs).
    bool lowerDataBox = false;
    // dataBoxTopRow := 4 after the test for this module (0: none).
    i16 resetDataBoxAfterModule = 0;
};

// Runs the program: console, library, loop. Returns the exit status.
int runProgram(int argc, char** argv, const ProgramDescription& program);

// The loop of the top-level code once the library is open. It never returns: the quit
// question ends the program, and a switch starts another in its place.
[[noreturn]] void runMainLoop(const ProgramDescription& program);

// Thrown by the main trap (or a library trap) to give up the running model and go
// back to the loop head.
using AbandonModel = ReturnToMainLoop;

// The main trap's decision for a caught error: the error box of the library, then
// true = go on with the next statement, or AbandonModel thrown with actionCode 4
// (main menu) or 6 (quit question).
bool mainTrap(int errorNumber);

// Runs one risky statement under the main trap. True when it ran; false when it
// failed and the user chose to go on without it.
template <typename Statement> bool underMainTrap(Statement&& statement) {
    try {
        statement();
        return true;
    } catch (const plat::RuntimeError& e) {
        return mainTrap(e.number());
    } catch (const std::bad_alloc&) {
        return mainTrap(plat::err::OutOfMemory);
    }
}

// The out-of-memory trap around dimensioning a problem: on failure the screen is
// cleared, two beeps and message box -140, errorFlag := 1. True when it ran.
bool underOutOfMemoryTrap(const std::function<void()>& dimension);

// The graphics trap around entering the graphics screen: on failure message box -199
// with `noGraphicsText`, errorFlag := 1. `beepFirst`: one beep and errorFlag before
// the box (the linear programming graph) rather than errorFlag after it.
bool underGraphicsTrap(const std::function<void()>& enterGraphics,
                       const std::string& noGraphicsText, bool beepFirst);

// The size-reduction trap around dimensioning arrays whose sizes follow maxRows: on
// failure errorFlag := 1, maxRows is divided by 4 (never below 1) and the dimensioning
// is tried again; when it fails even with maxRows 1 the problem is given up with
// message box -140 and false is returned.
bool underSizeReductionTrap(const std::function<void()>& dimension);

} // namespace xr::frame
