// The linear programming program file run headless from its start: a problem typed in and
// solved, saved and loaded back, printed as equations, files that are refused or turned
// round, and the largest problem loaded from its data file and solved.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "lp_screen_support.h"
#include "lp_test_support.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace linear_programming::testing {
namespace {

namespace fs = std::filesystem;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::rowWith;
using xr::testing::TempFolder;

// Edition Z on the title page, then Linear Programming on the main menu, a new problem.
const std::string kNewWyndor = "ZlnWyndor{Enter}3{Enter}2{Enter}{Enter}";
const std::string kWyndorData = "{Right}3{Enter}5{Enter}1{Enter}0{Enter}{Right}4{Enter}0{Enter}"
                                "2{Enter}{Right}12{Enter}3{Enter}2{Enter}{Right}18{Enter}";

// A problem file as the file menu writes it: the title line, the sizes, the column and row
// labels, the column count again and the cells row by row.
void WriteProblemFile(const fs::path& file, const LpProblemTable& t, const std::string& title) {
    std::ofstream out(file, std::ios::binary);
    const int m = t.constraints();
    const int columns = t.variables() + 2;
    out << "3.31,3,0,0,\"" << title << "\"\r\n" << m << "," << columns << "\r\n";
    out << "\"\"\r\n";
    for (int j = 1; j <= t.variables(); ++j) out << "\"x" << j << "\"\r\n";
    out << "\"\"\r\n\"RHS\"\r\n\"\"\r\n";
    for (int i = 1; i <= m; ++i) out << "\"const " << i << "\"\r\n";
    out << columns << "\r\n";
    for (int i = 0; i <= m; ++i)
        for (int j = 0; j <= columns; ++j) out << t(i, j) << "\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
}

class LinearProgrammingProgram : public xr::testing::ProgramFixture {
  protected:
    LinearProgrammingProgram() : ProgramFixture("xrvudlp", "linear-programming-e2e") {}
};

TEST_F(LinearProgrammingProgram, WyndorTypedInAndSolved) {
    const ProgramRun r = run(kNewWyndor + kWyndorData + "{F10}{Snap}");
    EXPECT_EQ(r.status, 3);
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_EQ(rowWith(shots[0], "Values ->"),
              "║Values ->    2.00   6.00           $36.00                                     ║");
    EXPECT_TRUE(has(shots[0], "   Solution    "));
}

TEST_F(LinearProgrammingProgram, TOnTheCommandLineSkipsTheTitleQuestion) {
    const ProgramRun r = run("Zln4{Enter}3{Enter}{Enter}{Snap}", {"1", "t"});
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Number of constraints (2-99) 4"));
    EXPECT_TRUE(has(shots[0], "Number of variables (2-99)  3"));
    EXPECT_TRUE(has(shots[0], "Data Screen"));
}

TEST_F(LinearProgrammingProgram, SavedAndLoadedBackKeepsTheStepOptionButNotPrinting) {
    // Step and PrtON on the options row, then saved as "wyn".
    const ProgramRun saved =
        run(kNewWyndor + "{Up}{Up}{Space}{Right}{Right}{Space}{Snap}{Down}{Down}" + "{Left}{Left}" +
            kWyndorData + "{F7}wyn{Enter}{Snap}");
    const auto before = xr::testing::splitSnapshots(saved.snapshots);
    ASSERT_GE(before.size(), 1u);
    EXPECT_TRUE(has(before[0], "Options-> Step    Cmputr PrtON"));
    ASSERT_TRUE(fs::exists(folder_.path() / "wyn.LIN"));

    const ProgramRun loaded = run("Zlla:wyn{Enter}{Snap}");
    const auto after = xr::testing::splitSnapshots(loaded.snapshots);
    ASSERT_GE(after.size(), 1u);
    EXPECT_TRUE(has(after[0], "Options-> Step    Cmputr PrtOFF"));
    EXPECT_TRUE(has(after[0], "   const 2      0      2   ≤      12.00"));
    EXPECT_TRUE(has(after[0], "Wyndor"));
}

TEST_F(LinearProgrammingProgram, ShiftF9PrintsTheEquations) {
    run(kNewWyndor + kWyndorData + "{SF9}{Snap}");
    const std::string text = printed();
    EXPECT_NE(text.find("\r\n + 3x1 + 5x2 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nconst 1:+ 1x1 < 4\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nconst 3:+ 3x1 + 2x2 < 18\r\n"), std::string::npos) << text;
}

TEST_F(LinearProgrammingProgram, EveryTableauIsPrintedWhenPrintingIsOn) {
    run(kNewWyndor + "{Up}{Up}{Space}{Right}{Right}{Space}{Down}{Down}{Left}{Left}" + kWyndorData +
        "{F10}{Enter}{Enter}{Enter}{Snap}");
    const std::string text = printed();
    for (const char* heading : {"Iteration 1", "Iteration 2", "Iteration 3"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading << "\n" << text;
    EXPECT_NE(text.find("maximize    -3.00  -5.00   0.00   0.00   0.00   0.00"), std::string::npos)
        << text;
}

TEST_F(LinearProgrammingProgram, AFileWithAnUnknownSignIsRefused) {
    LpProblemTable t = MakeProblem(
        ObjectiveSense::Maximize, {1, 1},
        {{{1, 0}, ConstraintSign::LessOrEqual, 4}, {{0, 1}, ConstraintSign::LessOrEqual, 3}});
    t(2, t.signColumn()) = 5.0f;
    WriteProblemFile(folder_.path() / "bad.LIN", t, "Bad");
    const ProgramRun r = run("Zlla:bad{Enter}{Snap}{Enter}{Snap}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "The file's constraint 2 has no sign ≤, = or ≥"));
    EXPECT_TRUE(has(shots[1], "Setup Screen"));
}

TEST_F(LinearProgrammingProgram, ANegativeRightHandSideIsTurnedRoundOnLoad) {
    // -x1 + x2 >= -2 is loaded as x1 - x2 <= 2; with x2 <= 3 the optimum is (5, 3).
    const LpProblemTable t = MakeProblem(
        ObjectiveSense::Maximize, {1, 1},
        {{{-1, 1}, ConstraintSign::GreaterOrEqual, -2}, {{0, 1}, ConstraintSign::LessOrEqual, 3}});
    WriteProblemFile(folder_.path() / "neg.LIN", t, "Negative");
    const ProgramRun r = run("Zlla:neg{Enter}{Snap}{F10}{Snap}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "   const 1      1     -1   ≤       2.00"));
    EXPECT_TRUE(has(shots[1], "Values ->    5.00   3.00            $8.00"));
}

TEST_F(LinearProgrammingProgram, TheSiblingProductsLpFileIsImported) {
    // Title "Imported", sense 1, 2 x 2: max 3 x1 + 5 x2, x1 <= 4, 3 x1 + 2 x2 <= 18.
    {
        std::ofstream out(folder_.path() / "prob.lp", std::ios::binary);
        out << "0,0\r\n1\r\n0,0,0,0,0,0\r\n\"Imported\"\r\n1,0\r\n2,2\r\n"
               "3,0,0,0\r\n5,0,0,0\r\n\"a\",0,0,0\r\n\"b\",0,0,0\r\n"
               "1,0,0,0\r\n0,0,0,0\r\n\"<\",0,0,0\r\n4,0,0,0\r\n"
               "3,0,0,0\r\n2,0,0,0\r\n\"<\",0,0,0\r\n18,0,0,0\r\n";
    }
    const ProgramRun r = run("Zll{F4}prob{Enter}{Snap}{F10}{Snap}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "   const 2      3      2   ≤      18.00"));
    EXPECT_TRUE(has(shots[0], "Options-> NO step Cmputr PrtOFF"));
    EXPECT_EQ(rowWith(shots[1], "Values ->"),
              "║Values ->    0.00   9.00           $45.00                                     ║");
    EXPECT_EQ(rowWith(shots[1], "RHS"),
              "║              x 1    x 2           RHS                                        ║");
}

// The numbers after the name on the printed line of `name` (the first line that starts with it).
std::vector<double> PrintedFigures(const std::string& text, const std::string& name) {
    const auto at = text.find("\r\n " + name + " ");
    if (at == std::string::npos) return {};
    const auto end = text.find("\r\n", at + 2);
    std::istringstream line(text.substr(at + 3 + name.size(), end - at - 3 - name.size()));
    std::vector<double> figures;
    std::string word;
    while (line >> word) {
        const bool infinite = word.find("nfinity") != std::string::npos;
        const double big = word[0] == '-' ? -std::numeric_limits<double>::infinity()
                                          : std::numeric_limits<double>::infinity();
        figures.push_back(infinite ? big : std::stod(word));
    }
    return figures;
}

TEST_F(LinearProgrammingProgram, TablesTooLongForTheScreenScrollAndPrintEveryLine) {
    // Dense 30 x 20, a third of the rows of each sign. Values, reduced costs and the duals
    // (the shadow price is minus the dual of the minimisation) from an outside LP solve.
    const double value[] = {13.6338, 6.01366, 0,       0,       2.90542, 0,       7.44057,
                            12.225,  19.3053, 0,       3.27283, 16.3387, 10.5082, 9.71631,
                            16.5119, 1.80484, 15.0459, 8.42618, 18.1861, 7.37279};
    const double reduced[] = {0, 0, 8.37952, 154.163, 0, 61.3921, 0, 0, 0, 23.3637,
                              0, 0, 0,       0,       0, 0,       0, 0, 0, 0};
    const double dual[] = {0, -0.622994, 0,       0,         0.254945,    0,
                           0, 0.293002,  1.39912, 0,         -0.00371484, 0.207961,
                           0, 0.633458,  0,       -0.539708, -0.425979,   0,
                           0, 0.130445,  0,       -0.295739, 0.365842,    0,
                           0, -0.710517, 0.20199, 0,         -0.371258,   0.392386};
    WriteProblemFile(folder_.path() / "dense.LIN", DenseProblem(DenseFamily::MixedSigns, 30, 20, 1),
                     "Dense");
    const ProgramRun r = run("Zlla:dense{Enter}{F10}{Down}{Down}{Snap}{PgDn}{PgDn}{Snap}P{F1}{PgDn}"
                             "{PgDn}{PgDn}{Snap}P{Esc}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 3u);
    // The names stay where the lines put them, also in the rows the cursor has left.
    for (const char* line : {"║x1             13.63378", "║x2             6.013662",
                             "║x3                 0.00    8.37952"})
        EXPECT_TRUE(has(shots[0], line)) << line << "\n" << rowWith(shots[0], "x1");
    EXPECT_FALSE(has(shots[0], "x20 "));
    EXPECT_TRUE(has(shots[1], "x20 ")) << rowWith(shots[1], "Solution value");
    EXPECT_TRUE(has(shots[2], "const 30 ")) << rowWith(shots[2], "Solution value");
    EXPECT_TRUE(has(shots[2], "Shadow   Slack or"));

    const std::string text = printed();
    EXPECT_NE(text.find("Solution value = 8393.494"), std::string::npos) << text;
    auto near = [](double shown, double expected) {
        return std::abs(shown - expected) <= 2e-6 + 2e-5 * std::abs(expected);
    };
    for (int j = 1; j <= 20; ++j) {
        const auto f = PrintedFigures(text, "x" + std::to_string(j));
        ASSERT_EQ(f.size(), 5u) << "x" << j << "\n" << text;
        EXPECT_TRUE(near(f[0], value[j - 1])) << "x" << j << " value " << f[0];
        EXPECT_TRUE(near(f[1], reduced[j - 1])) << "x" << j << " reduced cost " << f[1];
        EXPECT_LE(f[3], f[2]) << "x" << j;
        EXPECT_GE(f[4], f[2]) << "x" << j;
    }
    for (int i = 1; i <= 30; ++i) {
        const auto f = PrintedFigures(text, "const " + std::to_string(i));
        ASSERT_EQ(f.size(), 5u) << "const " << i << "\n" << text;
        EXPECT_TRUE(near(f[0], -dual[i - 1])) << "const " << i << " shadow " << f[0];
        EXPECT_LE(f[3], f[2]) << "const " << i;
        EXPECT_GE(f[4], f[2]) << "const " << i;
    }
}

TEST_F(LinearProgrammingProgram, EscWhileATableIsPrintedHaltsThePrintAndTheTableStays) {
    WriteProblemFile(folder_.path() / "dense.LIN", DenseProblem(DenseFamily::MixedSigns, 30, 20, 1),
                     "Dense");
    const ProgramRun r = run("Zlla:dense{Enter}{F10}P{Poll}{Esc}{Snap}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Optimal   Reduced")) << rowWith(shots[0], "Solution value");
    EXPECT_TRUE(has(shots[0], "F1=Display shadow prices"));
    const std::string text = printed();
    // Esc is taken at the first poll: no table line reaches the printer.
    EXPECT_EQ(text.find("\r\n x1 "), std::string::npos) << text;
    EXPECT_EQ(text.find("\r\n x20 "), std::string::npos) << text;
}

TEST_F(LinearProgrammingProgram, TheLargestProblemFromItsDataFile) {
    // Dense 99 x 99, a third of the rows of each sign; its optimum computed independently.
    WriteProblemFile(folder_.path() / "dense.LIN", DenseProblem(DenseFamily::MixedSigns, 99, 99, 1),
                     "Dense");
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun r = run("Zlla:dense{Enter}{F10}{Snap}");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    // Too large for the grid: straight to the solution table.
    EXPECT_TRUE(has(shots[0], "Solution value = 26849.24")) << rowWith(shots[0], "Solution value");
    EXPECT_TRUE(has(shots[0], "Optimal   Reduced"));
    // The whole program run, start-up and load included.
    EXPECT_LT(seconds, 5.0);
    std::printf("start, load, solve and show 99 x 99: %.3f s\n", seconds);
}

} // namespace
} // namespace linear_programming::testing
