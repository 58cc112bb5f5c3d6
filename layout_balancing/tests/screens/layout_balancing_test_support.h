/*
 * Hands each screen test file the module description it passes to the harness, and the type its
 * snapshots come back in. The descriptions are function-local statics, built at the first call and
 * then shared by reference, so a returned reference stays valid for all later runs. In Screens the
 * outer index picks the {Snap} and the inner one the screen row, counted from 0.
 */
#pragma once
// What the screen tests of the program share: its program file and its three modules as
// the harness runs them.
#include <filesystem>
#include <string>
#include <vector>

#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace layout_balancing::testing {

using Screens = std::vector<std::vector<std::string>>;

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvud5");
}

inline const xr::testing::ModuleUnderTest& layoutModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::ProcessLayout, 8,
                                                     "Operations Layout", "OPE"};
    return module;
}
inline const xr::testing::ModuleUnderTest& balancingModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::LineBalancing, 9,
                                                     "Balancing, Assembly line", "BAL"};
    return module;
}
inline const xr::testing::ModuleUnderTest& learningModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::LearningCurve, 10,
                                                     "Experience (learning) Curves", "EXP"};
    return module;
}

using xr::testing::rowWith;

} // namespace layout_balancing::testing
