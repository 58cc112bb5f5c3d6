// The real program files, headless: the first program's main menu chooses a module of
// a second program, which takes over with the same key script and the shared block, and
// from there a module of the first one again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "xrtesting/started_state.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::contains;
using xr::testing::screens;

fs::path binFolder() {
    if (const char* dir = std::getenv("XR_BIN_DIR")) return dir;
    return XR_BIN_DIR;
}

struct ProgramRun {
    int status = -1;
    std::string snapshots;
};

// Runs `program` with `options`, the keys of `script` and a standing clock.
ProgramRun runHeadless(const std::string& program, const std::string& options,
                       const std::string& script) {
    char pattern[] = "/tmp/xr-switch-XXXXXX";
    const fs::path temp = ::mkdtemp(pattern);
    const fs::path keys = temp / "keys", screen = temp / "screen";
    std::ofstream(keys) << script;
    const std::string file = (binFolder() / program).string();
    ProgramRun run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XRVUD_KEYS", keys.c_str(), 1);
        ::setenv("XRVUD_SCREEN", screen.c_str(), 1);
        ::setenv("XRVUD_CLOCK", "2024-03-05T14:07:00", 1);
        ::setenv("PATH", "/usr/bin:/bin", 1);
        ::unsetenv("XRVUD_STATE_FD");
        ::unsetenv("XRVUD_KEYS_OFFSET");
        std::vector<std::string> args{file};
        if (!options.empty()) args.push_back(options);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(file.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(screen);
    std::stringstream text;
    text << in.rdbuf();
    run.snapshots = text.str();
    std::error_code ec;
    fs::remove_all(temp, ec);
    return run;
}

TEST(SwitchEndToEnd, AModuleOfAnotherProgramStartsThatProgramWithTheSameScript) {
    if (!fs::exists(binFolder() / "xrvud2") || !fs::exists(binFolder() / "xrvudlp"))
        FAIL() << "the program files are not built";
    // Title page, edition Z, Linear Programming (in xrvudlp), quit question answered N,
    // then Forecasting (back in xrvud2); the keys run out on its setup screen.
    const ProgramRun run = runHeadless("xrvud2", "1", "{Snap}Z{Snap}l{Snap}q{Snap}N{Snap}f");
    EXPECT_EQ(run.status, 3);
    const auto shots = screens(run.snapshots);
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_TRUE(contains(shots[0], "To accompany any VUD textbook"));
    EXPECT_TRUE(contains(shots[1], " Main menu "));
    ASSERT_FALSE(shots[2].empty());
    EXPECT_NE(shots[2][0].find(" Linear Programming "), std::string::npos);
    EXPECT_NE(shots[2][0].find("Setup Screen"), std::string::npos);
    EXPECT_TRUE(contains(shots[3], "Quit? (Y,N) Y"));
    // The edition chosen in the first program is in force in the second.
    EXPECT_TRUE(contains(shots[3], "To accompany Zandrov or Miltass"));
    EXPECT_TRUE(contains(shots[4], " Main menu "));
    ASSERT_FALSE(shots[5].empty());
    EXPECT_NE(shots[5][0].find(" Forecasting "), std::string::npos);
}

TEST(SwitchEndToEnd, QuittingInTheSecondProgramEndsTheRunWithStatusZero) {
    if (!fs::exists(binFolder() / "xrvud2") || !fs::exists(binFolder() / "xrvud4"))
        FAIL() << "the program files are not built";
    const ProgramRun run = runHeadless("xrvud2", "1", "Zt{Snap}qY");
    EXPECT_EQ(run.status, 0);
    const auto shots = screens(run.snapshots);
    ASSERT_GE(shots.size(), 1u);
    ASSERT_FALSE(shots[0].empty());
    EXPECT_NE(shots[0][0].find(" Transportation "), std::string::npos);
}

} // namespace
