// Files under users' names: drive letters, wildcards, line ends, safe writes and the
// run-time error numbers of each failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/runtime_error.h"

namespace fs = std::filesystem;

namespace {

int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const plat::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class UserFiles : public ::testing::Test {
  protected:
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("xr-files-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
        ::setenv("XRVUD_DRIVE_B", folder.c_str(), 1);
        ::unsetenv("XRVUD_DRIVE_C");
    }
    void TearDown() override {
        ::unsetenv("XRVUD_DRIVE_B");
        fs::remove_all(folder);
    }
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
};

TEST_F(UserFiles, DriveLettersAndSlashesName) {
    EXPECT_EQ(plat::resolveUserPath("b:sub\\X.LIN"), folder / "sub/X.LIN");
    EXPECT_EQ(plat::resolveUserPath("B:/sub/x.lin"), folder / "sub/x.lin");
    EXPECT_EQ(plat::resolveUserPath("B:"), folder);
    EXPECT_EQ(plat::resolveUserPath("plain.dat"), fs::path("plain.dat"));
}

TEST_F(UserFiles, WritesCrLfAndReadsEitherEnding) {
    plat::writeTextFileSafely("B:out.txt", {"one", "", "3"});
    EXPECT_EQ(bytesOf(folder / "out.txt"), "one\r\n\r\n3\r\n");
    put("lf.txt", "a\nb\r\nc");
    EXPECT_EQ(plat::readTextLines("b:lf.txt"), (std::vector<std::string>{"a", "b", "c"}));
    put("eof.txt", "a\r\nb\r\n\x1agarbage");
    EXPECT_EQ(plat::readTextLines("b:eof.txt"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(UserFiles, FindsByPatternWithoutRegardToCase) {
    put("ONE.FOR", "");
    put("two.for", "");
    put("three.lin", "");
    EXPECT_EQ(plat::findFiles("B:*.for"), (std::vector<std::string>{"ONE.FOR", "two.for"}));
    EXPECT_EQ(plat::findFiles("b:\\T??.*"), (std::vector<std::string>{"two.for"}));
    EXPECT_TRUE(plat::findFiles("B:*.xyz").empty());
}

TEST_F(UserFiles, ASaveThatFailsLeavesTheOldFileWhole) {
    put("keep.dat", "old\r\n");
    fs::create_directory(folder / "keep.dat.dir");
    // The target name is a folder: the rename fails and nothing is left behind.
    EXPECT_EQ(errorOf([] { plat::writeTextFileSafely("B:keep.dat.dir", {"new"}); }), 75);
    EXPECT_EQ(bytesOf(folder / "keep.dat"), "old\r\n");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

// A save beyond the file-size limit (ulimit -f) is a full disk: the program is not ended
// by SIGXFSZ, the old file stays and no temporary file is left.
TEST_F(UserFiles, ASaveBeyondTheFileSizeLimitIsAFullDisk) {
    put("keep.dat", "old\r\n");
    put("keys", "");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("XRVUD_KEYS", (folder / "keys").c_str(), 1);
        std::string problem;
        if (!plat::startConsole(problem)) ::_exit(100);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::vector<std::string> lines(100, std::string(99, 'x'));
        ::_exit(errorOf([&] { plat::writeTextFileSafely("B:keep.dat", lines); }));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), plat::err::DiskFull);
    EXPECT_EQ(bytesOf(folder / "keep.dat"), "old\r\n");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(UserFiles, EachFailureHasItsRunTimeErrorNumber) {
    struct Case {
        const char* what;
        std::function<void()> action;
        int number;
    };
    const Case cases[] = {
        {"missing file", [] { plat::readTextLines("B:none.dat"); }, 53},
        {"missing folder", [] { plat::readTextLines("B:nofolder/none.dat"); }, 76},
        {"folder for a pattern", [] { plat::findFiles("B:nofolder/*.*"); }, 76},
        {"unset drive", [] { plat::readTextLines("C:x.dat"); }, 68},
        {"empty name", [] { plat::resolveUserPath(""); }, 64},
        {"control character", [] { plat::resolveUserPath("a\tb"); }, 64},
        {"colon not after a drive letter", [] { plat::resolveUserPath("1:x"); }, 64},
        {"second colon", [] { plat::resolveUserPath("B:a:b"); }, 64},
        {"a folder read as a file", [] { plat::readTextLines("B:sub"); }, 75},
        {"delete of a missing file", [] { plat::deleteFile("B:none.dat"); }, 53},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.action), c.number) << c.what;
}

TEST(ErrnoToRunTimeError, Table) {
    const std::pair<int, int> cases[] = {
        {ENOENT, 53}, {ENOTDIR, 76},      {EACCES, 70}, {EROFS, 70}, {ENOSPC, 61},
        {EMFILE, 67}, {ENAMETOOLONG, 64}, {EISDIR, 75}, {ENXIO, 68}, {EIO, 57}};
    for (auto [e, number] : cases) EXPECT_EQ(plat::errorNumberFromErrno(e), number) << e;
    EXPECT_EQ(plat::errorNumberFromErrno(ENOENT, true), 76);
}

TEST_F(UserFiles, PermissionDeniedIs70) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    put("ro.dat", "x");
    fs::permissions(folder / "ro.dat", fs::perms::none);
    EXPECT_EQ(errorOf([] { plat::readTextLines("B:ro.dat"); }), 70);
}

} // namespace

namespace {

// A name that is a pipe or a device: never read into memory without end, never waited
// on, never replaced by a save (a saved "problem" must not take the place of /dev/null).
TEST_F(UserFiles, PipesAndDevicesAreNeitherReadNorReplaced) {
    const fs::path pipe = folder / "pipe.FOR";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.FOR");
    fs::create_symlink("/dev/null", folder / "null.FOR");
    for (const char* name : {"pipe.FOR", "zero.FOR", "null.FOR"}) {
        SCOPED_TRACE(name);
        const std::string user = (folder / name).string();
        EXPECT_EQ(errorOf([&] { plat::readTextLines(user); }), plat::err::PathFileAccessError);
        EXPECT_EQ(errorOf([&] { plat::writeTextFileSafely(user, {"1,2"}); }),
                  plat::err::PathFileAccessError);
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A print file that is a pipe nobody reads is a device error, not a hang.
    EXPECT_NE(errorOf([&] { plat::appendText(pipe.string(), "x"); }), 0);
}

TEST_F(UserFiles, TheSizeLimitCountsTheBytesRead) {
    std::ofstream(folder / "big.FOR", std::ios::binary) << std::string(10000, 'x');
    bool tooLarge = false;
    EXPECT_TRUE(plat::readTextLines((folder / "big.FOR").string(), 9999, &tooLarge).empty());
    EXPECT_TRUE(tooLarge);
    EXPECT_EQ(plat::readTextLines((folder / "big.FOR").string(), 10000, &tooLarge).size(), 1u);
    EXPECT_FALSE(tooLarge);
}

// What a save killed in its last instant left is cleared by the next save of the file;
// a save killed at any moment leaves at most that one name, and the file whole.
TEST_F(UserFiles, KilledSavesLeaveNoTemporaryFilesBehind) {
    const fs::path file = folder / "p.FOR";
    std::ofstream(folder / ".p.FOR.a1b2c3") << "left by a killed save";
    plat::writeTextFileSafely(file.string(), {"1"});
    EXPECT_FALSE(fs::exists(folder / ".p.FOR.a1b2c3"));
    const std::vector<std::string> lines(20000, std::string(40, '7'));
    for (int run = 0; run < 20; ++run) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) plat::writeTextFileSafely(file.string(), lines);
        }
        ::usleep(static_cast<useconds_t>(2000 + run * 700));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int leftovers = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind(".p.FOR.", 0) == 0) ++leftovers;
        EXPECT_LE(leftovers, 1) << run;
        const std::string text = bytesOf(file);
        EXPECT_TRUE(text == "1\r\n" || text.size() == lines.size() * 42) << run;
    }
    plat::writeTextFileSafely(file.string(), {"2"});
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string().rfind(".p.FOR.", 0), 0u) << entry.path();
}

} // namespace
