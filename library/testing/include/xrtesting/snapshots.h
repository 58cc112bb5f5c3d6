#pragma once
// Snapshot text (rows, then a line holding one form feed) split into screens, and the
// search for the row that holds a text.
#include <sstream>
#include <string>
#include <vector>

namespace xr::testing {

using Screen = std::vector<std::string>;

inline std::vector<Screen> splitSnapshots(const std::string& snapshots) {
    std::vector<Screen> all(1);
    std::istringstream in(snapshots);
    for (std::string line; std::getline(in, line);) {
        if (line == "\f")
            all.emplace_back();
        else
            all.back().push_back(line);
    }
    all.pop_back();
    return all;
}

// The same, as the tests call it.
inline std::vector<Screen> screens(const std::string& snapshots) {
    return splitSnapshots(snapshots);
}

// The first row of `screen` that holds `text`; empty when none does.
inline std::string rowWith(const Screen& screen, const std::string& text) {
    for (const auto& row : screen)
        if (row.find(text) != std::string::npos) return row;
    return {};
}

// Whether a row of `screen` holds `text`.
inline bool has(const Screen& screen, const std::string& text) {
    for (const auto& row : screen)
        if (row.find(text) != std::string::npos) return true;
    return false;
}

} // namespace xr::testing
