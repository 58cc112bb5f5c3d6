#pragma once
// Runs a real program file headless: a key script in, the snapshots and the exit
// status out. The program gets only the settings given here and a PATH of our choice.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "xrtesting/snapshots.h"

namespace xr::testing {

struct ProgramRun {
    int status = -1;       // exit status, or 128 + signal
    std::string snapshots; // XRVUD_SCREEN's contents
    std::string errors;    // what the program wrote to standard error
};

// The screens a run snapshotted.
inline std::vector<Screen> screens(const ProgramRun& run) {
    return splitSnapshots(run.snapshots);
}

// A fresh folder under the system's temporary folder, removed by the destructor.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("xr-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `program` with `arguments` in the folder `workFolder`, keys from `script`.
// `settings` are added to the program's environment (XRVUD_KEYS, XRVUD_SCREEN and PATH
// are set here unless given).
inline ProgramRun runProgramHeadless(const std::filesystem::path& program,
                                     const std::string& script,
                                     const std::filesystem::path& workFolder,
                                     std::map<std::string, std::string> settings = {},
                                     const std::vector<std::string>& arguments = {}) {
    const auto keys = workFolder / "keys.txt";
    const auto screen = workFolder / "screen.txt";
    const auto errors = workFolder / "stderr.txt";
    std::ofstream(keys, std::ios::binary) << script;
    std::filesystem::remove(screen);
    settings.try_emplace("XRVUD_KEYS", keys.string());
    settings.try_emplace("XRVUD_SCREEN", screen.string());
    settings.try_emplace("XRVUD_CLOCK", "2026-01-15T10:30:00");
    settings.try_emplace("PATH", "/nonexistent");
    std::vector<std::string> env;
    for (const auto& [k, v] : settings) env.push_back(k + "=" + v);
    if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
    std::vector<std::string> args{program.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());

    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(workFolder.c_str()) != 0) ::_exit(126);
        std::FILE* err = std::freopen(errors.c_str(), "w", stderr);
        (void)err;
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.snapshots = fileText(screen);
    run.errors = fileText(errors);
    return run;
}

} // namespace xr::testing
