// Where the main menu looks for a module's program file, and a real switch to a program
// found there (in a child process, which the program then replaces).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/program_switch.h"
#include "platform/system.h"
#include "program_search.h"
#include "xrtesting/started_state.h"

namespace {

namespace fs = std::filesystem;
using xr::i16;
using xr::testing::HeadlessSession;
using xr::testing::ScopedSetting;

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "xr-search-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }
    fs::path make(const std::string& name) const {
        fs::create_directories(path_ / name);
        return path_ / name;
    }

  private:
    fs::path path_;
};

// A program file that writes a line naming itself (and its arguments and whether a
// state block came with it) into `marker`.
void writeFakeProgram(const fs::path& file, const std::string& name, const fs::path& marker,
                      bool executable = true) {
    std::ofstream out(file);
    out << "#!/bin/sh\necho \"" << name << " $* ${XRVUD_STATE_FD:+with-state}\" > '"
        << marker.string() << "'\n";
    out.close();
    fs::permissions(file, executable ? fs::perms::owner_all
                                     : fs::perms::owner_read | fs::perms::owner_write);
}

std::string readLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

TEST(ProgramSearch, TheProgramsOwnFolderComesFirstThenEachPathFolder) {
    TempFolder work;
    ScopedSetting path("PATH", "/opt/one::/opt/two/");
    const fs::path before = fs::current_path();
    fs::current_path(work.path());
    const auto folders = xr::programSearchFolders();
    fs::current_path(before);
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], plat::runningProgramFolder());
    EXPECT_EQ(folders[1], fs::path("/opt/one"));
    EXPECT_EQ(folders[2], fs::path("/opt/two/"));
    for (const auto& f : folders) EXPECT_NE(f, work.path());
}

TEST(ProgramSearch, EveryFolderIsTriedInOrderAndAllButTheFirstAnnounced) {
    const std::vector<fs::path> folders{"/own", "/opt/one", "relative/two"};
    std::vector<std::string> tried, announced;
    xr::tryEachFolder(
        "xrvud4", folders, [&](const fs::path& f) { announced.push_back(xr::folderText(f)); },
        [&](const fs::path& file) {
            tried.push_back(file.string());
            plat::raise(plat::err::FileNotFound, file.string());
        });
    EXPECT_EQ(tried,
              (std::vector<std::string>{"/own/xrvud4", "/opt/one/xrvud4", "relative/two/xrvud4"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"/opt/one/", "relative/two/"}));
}

TEST(ProgramSearch, TheFromLineFitsTheScreenHoweverLongTheFolder) {
    EXPECT_EQ(xr::fromLine("/usr/bin", 68), "from /usr/bin/        ");
    EXPECT_EQ(xr::fromLine("/usr/bin/", 68), "from /usr/bin/        ");
    const std::string longName = "/" + std::string(120, 'd');
    EXPECT_EQ(xr::fromLine(longName, 68).size(), 68u);
    EXPECT_EQ(xr::fromLine(longName, 68).substr(0, 6), "from /");
}

// The main menu in a child process chooses Plant Location (program xrvud3). The working
// folder holds a program of that name, which must never be taken; the first PATH folder
// has none, the second only a file that cannot be run, the third the program.
TEST(ProgramSearch, TheSwitchStartsTheProgramFromPathNeverFromTheWorkingFolder) {
    TempFolder temp;
    const fs::path work = temp.make("work"), a = temp.make("a"), b = temp.make("b"),
                   c = temp.make("c");
    const fs::path marker = temp.path() / "started";
    writeFakeProgram(work / "xrvud3", "working-folder", marker);
    writeFakeProgram(b / "xrvud3", "not-runnable", marker, false);
    writeFakeProgram(c / "xrvud3", "path-c", marker);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 9;
        try {
            ::setenv("PATH", (a.string() + ":" + b.string() + ":" + c.string()).c_str(), 1);
            fs::current_path(work);
            char name[] = "xrvud2", options[] = "1s";
            char* argv[] = {name, options, nullptr};
            plat::setCommandLine(2, argv);
            HeadlessSession session("p");
            xr::testing::startedState(1);
            xr::state().actionCode = 4;
            i16 program = 12, edition = 0;
            xr::RunMainMenu(program, xr::state().actionCode, edition);
            status = 8; // the menu came back: nothing was started
        } catch (...) {
            status = 7; // the keys ran out: nothing was started
        }
        ::_exit(status);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The start option letters go along, and so does the state block.
    EXPECT_EQ(readLine(marker), "path-c 1s with-state");
}

} // namespace
