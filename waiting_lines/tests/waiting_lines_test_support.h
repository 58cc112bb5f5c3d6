#pragma once
// What the waiting-line screen tests share: the module as the harness runs it, a run of the
// procedure with a key script, and the program file for the end-to-end runs.
#include <filesystem>
#include <string>
#include <vector>

#include "waiting_lines.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace waiting_lines::testing {

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvudq");
}

inline const xr::testing::ModuleUnderTest& waitingLinesModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::WaitingLines, 5,
                                                     "Waiting Line Models", "WAI"};
    return module;
}

using Screens = std::vector<xr::testing::Screen>;

// Runs RunWaitingLines with `action` under `edition` until the keys run out.
inline Screens runWaitingLines(const std::string& script, xr::i16 action = xr::action::New,
                               xr::i16 edition = 2, int lines = 25) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    run.lines = lines;
    return xr::testing::runModel(waitingLinesModule(), script, RunWaitingLines, run);
}

// The action code RunWaitingLines returned with (-1 when the keys ran out before it returned).
inline xr::i16 actionLeft(const std::string& script, xr::i16 action = xr::action::New,
                          xr::i16 edition = 2) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    xr::i16 left = -1;
    xr::testing::runModel(
        waitingLinesModule(), script,
        [&](xr::i16& actionCode, xr::i16& editionIndex) {
            RunWaitingLines(actionCode, editionIndex);
            left = actionCode;
        },
        run);
    return left;
}

} // namespace waiting_lines::testing
