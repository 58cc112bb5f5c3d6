#pragma once
// What the forecasting tests share: the program file they run, and the module as the
// harness runs it.
#include <filesystem>

#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace forecasting::testing {

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvud2");
}

inline const xr::testing::ModuleUnderTest& forecastingModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Forecasting, 12, "Forecasting",
                                                     "FOR"};
    return module;
}

using xr::testing::rowWith;

} // namespace forecasting::testing
