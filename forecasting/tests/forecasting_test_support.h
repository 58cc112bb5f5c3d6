#pragma once
// What the forecasting tests share: the program file they run, and the search for the
// screen row that holds a text.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace forecasting::testing {

// The forecasting program file of this build (XR_BIN_DIR in the environment overrides
// the folder).
inline std::filesystem::path programFile() {
    const char* dir = std::getenv("XR_BIN_DIR");
    return std::filesystem::path(dir ? dir : XR_BIN_DIR) / "xrvud2";
}

// The first row of `screen` that holds `text`; empty when none does.
inline std::string rowWith(const std::vector<std::string>& screen, const std::string& text) {
    for (const auto& row : screen)
        if (row.find(text) != std::string::npos) return row;
    return {};
}

} // namespace forecasting::testing
