#pragma once
// What the job shop screen tests share: the program file they run, and the module as the
// harness runs it.
#include <filesystem>
#include <string>
#include <vector>

#include "job_shop.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace job_shop::testing {

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvud8");
}

inline const xr::testing::ModuleUnderTest& jobShopModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::JobShop, 15, "Job Shop Sequencing",
                                                     "JOB"};
    return module;
}

using Screens = std::vector<xr::testing::Screen>;

// Runs the procedure with `action` on a started program of `edition` until the keys run out.
inline Screens runJobShop(const std::string& script, xr::i16 action = xr::action::New,
                          xr::i16 edition = 2, int lines = 25,
                          xr::ModuleSessionState* after = nullptr) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    run.lines = lines;
    run.stateAfter = after;
    return xr::testing::runModel(jobShopModule(), script, RunJobShopSequencing, run);
}

using xr::testing::rowWith;

} // namespace job_shop::testing
