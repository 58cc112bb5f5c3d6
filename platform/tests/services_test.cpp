// The smaller services: printer, clock, speaker, command line, free memory, PATH.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "platform/program_switch.h"
#include "platform/runtime_error.h"
#include "platform/speaker.h"
#include "platform/system.h"

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path tempFile(const std::string& name) {
    return fs::temp_directory_path() / ("xr-" + std::to_string(::getpid()) + "-" + name);
}

TEST(Printer, SettingFileTakesPrintedTextAndTheChannel) {
    const fs::path out = tempFile("printer.txt");
    fs::remove(out);
    ::setenv("XRVUD_PRINTER", out.c_str(), 1);
    EXPECT_TRUE(plat::printerReady());
    plat::printerWrite("line 1\r\n");
    plat::printerEndJob();
    plat::openPrintChannel("");
    EXPECT_TRUE(plat::printChannelIsOpen());
    plat::printChannelWrite(" 12.5\r\n");
    plat::closePrintChannel();
    EXPECT_FALSE(plat::printChannelIsOpen());
    EXPECT_EQ(bytesOf(out), "line 1\r\n 12.5\r\n");
    ::unsetenv("XRVUD_PRINTER");
    fs::remove(out);
}

TEST(Printer, ThePrintChannelCanBeAFile) {
    const fs::path out = tempFile("print-file.txt");
    std::ofstream(out) << "before\r\n";
    plat::openPrintChannel(out.string());
    plat::printChannelWrite("after\r\n");
    plat::closePrintChannel();
    EXPECT_EQ(bytesOf(out), "before\r\nafter\r\n"); // appended, never truncated
    fs::remove(out);
}

TEST(Printer, OffWithoutSettingOrSpooler) {
    ::unsetenv("XRVUD_PRINTER");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", "/nonexistent", 1);
    EXPECT_FALSE(plat::printerReady());
    ::setenv("PATH", path.c_str(), 1);
}

TEST(Printer, ASpoolerThatQuitsBeforeReadingIsADeviceFaultNotTheEnd) {
    ::unsetenv("XRVUD_PRINTER");
    const fs::path folder = tempFile("spooler");
    fs::create_directories(folder);
    const fs::path lp = folder / "lp";
    std::ofstream(lp) << "#!/bin/sh\nexit 0\n";
    fs::permissions(lp, fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", folder.c_str(), 1);
    ASSERT_TRUE(plat::printerReady());
    // More than a pipe holds, so the write meets the closed pipe.
    plat::printerWrite(std::string(1 << 20, 'x'));
    int number = 0;
    try {
        plat::printerEndJob();
    } catch (const plat::RuntimeError& e) {
        number = e.number();
    }
    EXPECT_EQ(number, 25);
    ::setenv("PATH", path.c_str(), 1);
    fs::remove_all(folder);
}

TEST(Clock, StandsStillAtTheSetting) {
    ::setenv("XRVUD_CLOCK", "2026-03-04T05:06:07", 1);
    const plat::DateTime t = plat::now();
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::array{2026, 3, 4, 5, 6, 7}));
    EXPECT_DOUBLE_EQ(plat::secondsSinceMidnight(), 5 * 3600 + 6 * 60 + 7);
    ::unsetenv("XRVUD_CLOCK");
    const plat::DateTime live = plat::now();
    EXPECT_GE(live.year, 2024);
}

TEST(Speaker, NotesRingTheBellAndStateCommandsDoNot) {
    plat::installConsoleBackend(std::make_unique<plat::HeadlessBackend>("", nullptr));
    auto& backend = static_cast<plat::HeadlessBackend&>(plat::console());
    const int before = plat::soundCount();
    plat::playMusic("o2l10cg");
    EXPECT_EQ(plat::soundCount(), before + 1);
    EXPECT_EQ(backend.bells(), 1);
    plat::playMusic("o3t120");
    EXPECT_EQ(plat::soundCount(), before + 1);
    plat::installConsoleBackend(nullptr);
}

TEST(CommandLine, OptionLettersInCapitals) {
    char prog[] = "xrvud2", a[] = "h", b[] = "m/u";
    char* argv[] = {prog, a, b, nullptr};
    plat::setCommandLine(3, argv);
    EXPECT_EQ(plat::commandLine(), "H M/U");
    EXPECT_EQ(plat::commandArguments(), (std::vector<std::string>{"h", "m/u"}));
}

TEST(FreeMemory, IsPositive) {
    EXPECT_GT(plat::freeMemoryBytes(), 0);
}

TEST(ProgramSearch, PathFoldersInOrderWithoutEmptyOnes) {
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", "/a::/b/c:", 1);
    EXPECT_EQ(plat::pathFolders(), (std::vector<fs::path>{"/a", "/b/c"}));
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(plat::isExecutableFile("/bin/sh"));
    const fs::path plain = tempFile("plain.txt");
    std::ofstream(plain) << "x";
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(plat::isExecutableFile(plain));
    fs::remove(plain);
    EXPECT_FALSE(plat::isExecutableFile("/bin"));
}

TEST(ProgramSwitch, AMissingProgramComesBackAsError53) {
    try {
        plat::switchToProgram("/nonexistent/xrvud9", {1, 2, 3});
        FAIL() << "returned without an error";
    } catch (const plat::RuntimeError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

} // namespace

namespace {

// A state descriptor that is a pipe is refused at once (its reading would wait before any
// screen): the block comes back empty, which the library refuses as damaged.
TEST(HandedOverState, APipeIsNotReadButRefused) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::setenv("XRVUD_STATE_FD", std::to_string(fds[0]).c_str(), 1);
    const auto bytes = plat::takeHandedOverState();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->empty());
    EXPECT_EQ(std::getenv("XRVUD_STATE_FD"), nullptr);
    ::close(fds[1]);
}

} // namespace
