#pragma once
// Helpers for the start-up tests: start option letters, the clock, a working folder of
// the test's own, and reading snapshots back.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/system.h"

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

// An environment setting for the test's life.
class ScopedSetting {
  public:
    ScopedSetting(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedSetting() {
        if (hadOld_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

  private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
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

// The snapshots of a session, each as its rows.
inline std::vector<std::vector<std::string>> splitSnapshots(const std::string& text) {
    std::vector<std::vector<std::string>> screens(1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (line == "\f")
            screens.emplace_back();
        else
            screens.back().push_back(line);
    }
    screens.pop_back();
    return screens;
}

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
