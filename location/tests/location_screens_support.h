#pragma once
// What the location screen tests share: the module as the harness runs it, the program
// file, and keys for the menus.
#include <filesystem>
#include <string>
#include <vector>

#include "location.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace location::testing {

using Screens = std::vector<xr::testing::Screen>;

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvud3");
}

inline const xr::testing::ModuleUnderTest& locationModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Location, 4, "Plant Location",
                                                     "PLA"};
    return module;
}

// Runs the procedure with `action` under `edition` until the keys run out.
inline Screens runLocation(const std::string& script, xr::i16 action = xr::action::New,
                           xr::i16 edition = 2, int lines = 25) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    run.lines = lines;
    return xr::testing::runModel(locationModule(), script, RunLocationModels, run);
}

// The frame's inner line: the text from column 2, blanks up to column 79.
inline std::string framed(const std::string& text) {
    return "\xE2\x95\x91" + text + std::string(78 - text.size(), ' ') + "\xE2\x95\x91";
}

// A framed line with texts placed at screen columns.
inline std::string lineWith(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string inner(78, ' ');
    for (const auto& [column, text] : texts) inner.replace(column - 2, text.size(), text);
    return framed(inner);
}

// Keys that type the rows of a siting problem from the cursor's start (row 1, column 0):
// each row's weight and coordinates.
inline std::string sitingRows(const std::vector<std::vector<std::string>>& rows) {
    std::string keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0) {
            keys += "{Right}";
        } else {
            keys += "{Down}";
            for (std::size_t c = 1; c < rows[i - 1].size(); ++c) keys += "{Left}";
        }
        for (std::size_t c = 0; c < rows[i].size(); ++c) {
            if (c > 0) keys += "{Right}";
            keys += rows[i][c];
        }
    }
    return keys;
}

} // namespace location::testing
