#pragma once
// The program files of this build.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace xr::testing {

// The folder of the programs and the library (XR_BIN_DIR in the environment overrides
// the folder the build put them in).
inline std::filesystem::path binFolder() {
    const char* dir = std::getenv("XR_BIN_DIR");
    return std::filesystem::path(dir ? dir : XR_BIN_DIR);
}

// A program file of this build: programFile("xrvud2").
inline std::filesystem::path programFile(const std::string& name) {
    return binFolder() / name;
}

} // namespace xr::testing
