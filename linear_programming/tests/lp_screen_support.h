#pragma once
// What the linear programming screen tests share: the module as the harness runs it and the
// program file.
#include <filesystem>
#include <string>
#include <vector>

#include "linear_programming.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace linear_programming::testing {

inline const xr::testing::ModuleUnderTest& lpModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::LinearProgramming, 2,
                                                     "Linear Programming", "LIN"};
    return module;
}

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvudlp");
}

using Screens = std::vector<xr::testing::Screen>;

// Runs the procedure with `action` until the keys run out; gives the snapshots.
inline Screens runLp(const std::string& script, xr::i16 action = 2, int lines = 25,
                     xr::ModuleSessionState* after = nullptr) {
    xr::testing::ModelRun run;
    run.action = action;
    run.lines = lines;
    run.stateAfter = after;
    // The program's frame starts its data screens one row lower.
    run.prepare = [] { xr::frame::S().dataBoxTopRow = 5; };
    return xr::testing::runModel(lpModule(), script, RunLinearProgramming, run);
}

inline void dump(const Screens& screens) {
    for (const auto& s : screens) {
        for (const auto& row : s) std::printf("|%s\n", row.c_str());
        std::printf("-----\n");
    }
}

} // namespace linear_programming::testing
