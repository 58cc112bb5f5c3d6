// The program file run headless from its start: each of its three models reached from the
// main menu, a problem typed, run, saved and loaded back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "layout_balancing_test_support.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using layout_balancing::testing::programFile;
using layout_balancing::testing::rowWith;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::TempFolder;

// The textbook line of nine tasks at a cycle time of 12 minutes, from the setup screen.
const std::string kTextbookLine = "n{Enter}9{Enter}{Enter}{Down}12{Down}{Space}{Down}"
                                  "10{Down}11{Down}5{Down}4{Down}12{Down}3{Down}7{Down}11{Down}3"
                                  "{Right}g{Right}h{Left}{Up}e{Up}f{Up}c{Right}d{Left}{Up}a{Up}b"
                                  "{Up}b{Up}a{Enter}";

class LayoutBalancingProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(programFile())) FAIL() << "xrvud5 is not built";
    }
    ProgramRun run(const std::string& script) {
        return xr::testing::runProgramHeadless(
            programFile(), script, folder_.path(),
            {{"XRVUD_PRINTER", (folder_.path() / "printer.txt").string()},
             {"XRVUD_DRIVE_A", folder_.path().string()}},
            {"1"});
    }
    TempFolder folder_{"layout-balancing-e2e"};
};

TEST_F(LayoutBalancingProgram, BalancedLineIsSavedAndLoadsBackWithItsSettings) {
    const ProgramRun saved = run("Zb" + kTextbookLine + "{F10}{Snap}{Esc}{F7}line9{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    auto shots = xr::testing::splitSnapshots(saved.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "   5        c          5.00       7.00  d"));
    EXPECT_TRUE(has(shots[0], "Min (theoretical) # of stations = 6"));

    const fs::path file = folder_.path() / "line9.BAL";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = xr::testing::fileText(file);
    EXPECT_NE(text.find("\r\n12,7\r\n"), std::string::npos) << text.substr(0, 80); // n + 3 rows

    const ProgramRun loaded = run("Zbla:line9{Enter}{Snap}{F10}{Snap}");
    shots = xr::testing::splitSnapshots(loaded.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Cycle Time     12.00"));
    EXPECT_TRUE(has(shots[0], "Task        minutes  Predecessors"));
    EXPECT_TRUE(has(shots[0], "i               3.00        g        h       --"));
    EXPECT_TRUE(has(shots[1], "   6        g          7.00       5.00  i"));
    EXPECT_TRUE(has(shots[1], "Time needed   (sum task)=   66.00;EFFICIENCY =  91.67%;"));
}

TEST_F(LayoutBalancingProgram, ThirdEditionShowsTheBalanceDelay) {
    const ProgramRun r = run("Xb" + kTextbookLine + "{F10}{Snap}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "BALANCE DELAY =  8.333%")) << rowWith(shots[0], "EFFICIENCY");
}

TEST_F(LayoutBalancingProgram, SevenDepartmentLayoutLoadsBackWithSevenDepartments) {
    const ProgramRun saved = run("Zon{Enter}7{Enter}{Enter}{Right}4{F7}seven{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    ASSERT_TRUE(fs::exists(folder_.path() / "seven.OPE"));
    const ProgramRun loaded = run("Zola:seven{Enter}{Snap}");
    const auto shots = xr::testing::splitSnapshots(loaded.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Number of departments (3-8) 7"));
    EXPECT_TRUE(has(shots[0], "FLOWS   Dept 1"));
    EXPECT_TRUE(has(shots[0], "Dept 1       0       4       0"));
    EXPECT_TRUE(has(shots[0], "Room 7       0"));
}

TEST_F(LayoutBalancingProgram, LearningCurveOfTheSecondModelLoadsBack) {
    const ProgramRun saved =
        run("Zen{Enter}{Space}{Down}100{Down}4{Down}64{F10}{Snap}{Esc}{F7}curve{Enter}{Snap}");
    auto shots = xr::testing::splitSnapshots(saved.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_NE(rowWith(shots[0], "Coefficient").find(".8000"), std::string::npos);
    ASSERT_TRUE(fs::exists(folder_.path() / "curve.EXP"));
    const ProgramRun loaded = run("Zela:curve{Enter}{Snap}");
    shots = xr::testing::splitSnapshots(loaded.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Find learning coefficient given 1st,nth times"));
    EXPECT_TRUE(has(shots[0], "Labor time for last unit,YN      64.000"));
}

} // namespace
