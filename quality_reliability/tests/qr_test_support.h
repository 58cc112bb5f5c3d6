#pragma once
// What the quality-control and reliability screen tests share: the modules as the harness
// runs them and the program file.
#include <filesystem>
#include <string>
#include <vector>

#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace qr::testing {

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvudqc");
}

inline const xr::testing::ModuleUnderTest& reliabilityModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Reliability, 19, "Reliability",
                                                     "REL"};
    return module;
}

inline const xr::testing::ModuleUnderTest& qualityModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::QualityControl, 18,
                                                     "Quality Control", "QC"};
    return module;
}

using Screens = std::vector<std::vector<std::string>>;
using xr::testing::contains;
using xr::testing::rowWith;

} // namespace qr::testing
