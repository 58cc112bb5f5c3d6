// A program finds its run-time module beside itself, asks for it when it is nowhere,
// and refuses a module of another layout.
#include <gtest/gtest.h>

#include "xrtesting/program_run.h"

namespace fs = std::filesystem;

namespace {

using xr::testing::runProgramHeadless;
using xr::testing::TempFolder;

const fs::path binFolder = XR_BIN_DIR;

// A program file alone in a folder of its own.
fs::path lonelyProgram(const TempFolder& folder) {
    fs::create_directories(folder.path() / "bin");
    const fs::path program = folder.path() / "bin/xrvud8";
    fs::copy_file(binFolder / "xrvud8", program);
    return program;
}

TEST(RuntimeBinding, AsksForTheModuleWhenItIsNowhereAndEscGivesUp) {
    TempFolder folder("binding-ask");
    const auto run = runProgramHeadless(lonelyProgram(folder), "{Snap}{Esc}", folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.snapshots.find("\nInput path for run-time module\n"), std::string::npos);
    EXPECT_NE(run.errors.find("The run-time module xrrunlib.so was not found"), std::string::npos);
}

TEST(RuntimeBinding, AModuleOfAnotherLayoutIsRefused) {
    TempFolder folder("binding-other");
    const auto program = lonelyProgram(folder);
    fs::copy_file(fs::path(XR_TESTS_DIR) / "xrrunlib_incompatible.so",
                  program.parent_path() / "xrrunlib.so");
    const auto run = runProgramHeadless(program, "", folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("Incompatible run-time module"), std::string::npos) << run.errors;
}

TEST(RuntimeBinding, TheWorkingFolderNeverSuppliesTheModule) {
    TempFolder folder("binding-cwd");
    const auto program = lonelyProgram(folder);
    // A module in the user's working folder is not looked at.
    fs::copy_file(fs::path(XR_TESTS_DIR) / "xrrunlib_incompatible.so",
                  folder.path() / "xrrunlib.so");
    const auto run = runProgramHeadless(program, "{Snap}{Esc}", folder.path());
    EXPECT_NE(run.snapshots.find("\nInput path for run-time module\n"), std::string::npos);
    EXPECT_EQ(run.errors.find("Incompatible"), std::string::npos);
}

TEST(RuntimeBinding, ThePathFoldersAreSearchedInOrder) {
    TempFolder folder("binding-path");
    const auto program = lonelyProgram(folder);
    fs::create_directories(folder.path() / "first");
    fs::copy_file(fs::path(XR_TESTS_DIR) / "xrrunlib_incompatible.so",
                  folder.path() / "first/xrrunlib.so");
    const auto run = runProgramHeadless(
        program, "", folder.path(),
        {{"PATH", (folder.path() / "first").string() + ":" + binFolder.string()}});
    EXPECT_NE(run.errors.find("Incompatible run-time module"), std::string::npos);
}

} // namespace
