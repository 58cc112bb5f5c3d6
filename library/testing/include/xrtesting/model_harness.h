#pragma once
// Runs a model procedure in the test program through the headless console, as its
// program's frame would after the main menu: the library bound, the shared block as a
// started program leaves it, the module chosen, then the procedure with the action code
// until the keys run out. Gives the snapshots as screens.
//
//   xr::testing::ModuleUnderTest m{xr::module::Forecasting, 12, "Forecasting", "FOR"};
//   auto shots = xr::testing::runModel(m, "nt{Enter}5{Enter}{Snap}",
//                                      [](xr::i16& a, xr::i16& e) { RunForecasting(a, e); });
#include <functional>
#include <string>
#include <vector>

#include "library_interface.h"
#include "platform/runtime_error.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/codes.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"
#include "xrtesting/started_state.h"

namespace xr::testing {

struct ModuleUnderTest {
    i16 moduleId = 0;
    i16 menuPosition = 1; // where the main menu lists it (message boxes show it as m.nn)
    std::string title;    // the module title on the frames
    std::string code;     // the data files' extension
};

struct ModelRun {
    i16 action = action::New;
    i16 edition = 1;
    int lines = 25; // 25, 43 or 50
    std::string problemTitle = "Untitled";
    std::function<void()> prepare; // more of the state block, set after the rest
    // Where the state block is copied when the keys have run out (the session's end puts
    // it back to its defaults).
    ModuleSessionState* stateAfter = nullptr;
};

using ModelProcedureCall = std::function<void(i16& actionCode, i16& editionIndex)>;

// The session must live while the screens are read: the harness keeps none of its own.
inline void startModel(const ModuleUnderTest& module, const ModelRun& run) {
    frame::bindLibrary(libraryInterface());
    startedState(run.edition);
    ModuleSessionState& s = state();
    if (run.lines != 25) {
        i16 mode = run.lines == 43 ? 2 : 3;
        s.screenLinesMode = mode;
        SetScreenMode(mode);
    }
    s.chosenModuleId = module.moduleId;
    s.moduleMenuPosition = module.menuPosition;
    s.moduleTitle = module.title;
    s.moduleCode = module.code;
    s.problemTitle = run.problemTitle;
    s.rowSpacing = 2;
    s.actionCode = run.action;
    if (run.prepare) run.prepare();
}

// Runs the procedure until the keys run out (or it returns); the action code it left is
// in state().actionCode.
inline std::vector<Screen> runModel(const ModuleUnderTest& module, const std::string& script,
                                    const ModelProcedureCall& procedure, ModelRun run = {}) {
    HeadlessSession session(script);
    startModel(module, run);
    i16 edition = run.edition;
    try {
        procedure(state().actionCode, edition);
    } catch (const plat::KeysExhausted&) {
    }
    if (run.stateAfter) *run.stateAfter = state();
    return splitSnapshots(session.snapshots());
}

} // namespace xr::testing
