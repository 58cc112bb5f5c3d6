#pragma once
// Helpers for the start-up tests: start option letters, the clock, a working folder of
// the test's own, and reading snapshots back.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/system.h"
#include "xrtesting/scoped_setting.h"
#include "xrtesting/snapshots.h"

namespace xr::testing {

// The program's arguments, as a user types them after the program name.
inline void setStartOptions(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"xrvud2"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    plat::setCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Start options for the test's life, none afterwards.
class StartOptions {
  public:
    explicit StartOptions(const std::vector<std::string>& arguments) { setStartOptions(arguments); }
    ~StartOptions() { setStartOptions({}); }
    StartOptions(const StartOptions&) = delete;
    StartOptions& operator=(const StartOptions&) = delete;
};

// A fresh empty folder as the working folder, removed afterwards.
class TempWorkingFolder {
  public:
    TempWorkingFolder() : previous_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "xr-startup-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        std::filesystem::current_path(folder_);
    }
    ~TempWorkingFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempWorkingFolder(const TempWorkingFolder&) = delete;
    TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;
    const std::filesystem::path& path() const { return folder_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// The text of the screen as it stands from (row, column), as long as `expected`
// (code-page-437 bytes compared one cell each).
inline std::string screenTextAt(int row, int column, std::size_t length) {
    std::string out;
    for (std::size_t i = 0; i < length; ++i)
        out += static_cast<char>(plat::screenCharacter(row, column + static_cast<int>(i)));
    return out;
}

inline int fg(int row, int column) {
    return plat::screenState().at(row, column).fg;
}
inline int bg(int row, int column) {
    return plat::screenState().at(row, column).bg;
}

} // namespace xr::testing
