#pragma once
// What the project scheduling screen tests share: the program file they run, and the module
// as the harness runs it.
#include <filesystem>
#include <string>
#include <vector>

#include "project_scheduling.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace project_scheduling::testing {

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvud9");
}

inline const xr::testing::ModuleUnderTest& projectModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::ProjectScheduling, 14,
                                                     "CPM/PERT Project Scheduling", "CPM"};
    return module;
}

using Screens = std::vector<xr::testing::Screen>;

// Runs the procedure with `action` on a started program of `edition` until the keys run out.
inline Screens runProject(const std::string& script, xr::i16 action = xr::action::New,
                          xr::i16 edition = 2, int lines = 25,
                          xr::ModuleSessionState* after = nullptr) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    run.lines = lines;
    run.stateAfter = after;
    return xr::testing::runModel(projectModule(), script, RunProjectScheduling, run);
}

using xr::testing::rowWith;

} // namespace project_scheduling::testing
