#pragma once
// The end-to-end fixture of a program file: the real program run headless in a folder of
// its own, its drive A: that folder, its printer a file there, the start option "1".
//
//   class LocationProgram : public xr::testing::ProgramFixture {
//     protected:
//       LocationProgram() : ProgramFixture("xrvud3", "location-e2e") {}
//   };
//   TEST_F(LocationProgram, ...) { const ProgramRun r = run("Zp..."); ... }
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "xrtesting/program_file.h"
#include "xrtesting/program_run.h"

namespace xr::testing {

class ProgramFixture : public ::testing::Test {
  protected:
    ProgramFixture(std::string program, const std::string& folderName)
        : program_(std::move(program)), folder_(folderName) {}

    void SetUp() override {
        if (!std::filesystem::exists(programFile(program_))) FAIL() << program_ << " is not built";
    }
    ProgramRun run(const std::string& script, const std::vector<std::string>& arguments = {"1"}) {
        return runProgramHeadless(
            programFile(program_), script, folder_.path(),
            {{"XRVUD_PRINTER", printerFile().string()}, {"XRVUD_DRIVE_A", folder_.path().string()}},
            arguments);
    }
    std::filesystem::path printerFile() const { return folder_.path() / "printer.txt"; }
    std::string printed() const { return fileText(printerFile()); }

    std::string program_;
    TempFolder folder_;
};

} // namespace xr::testing
