#pragma once
// Snapshot text (rows, then a line holding one form feed) split into screens.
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

} // namespace xr::testing
