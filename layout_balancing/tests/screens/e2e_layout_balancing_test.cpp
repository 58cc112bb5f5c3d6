// The program file run headless from its start: each of its three models reached from the
// main menu, a problem typed, run, saved and loaded back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layout_balancing_test_support.h"
#include "xrtesting/program_fixture.h"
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

// Gives the tests the drive folder in folder_ that the program also uses. Files saved by one run()
// or written by a helper here can therefore be loaded by a later run() of the same test.
class LayoutBalancingProgram : public xr::testing::ProgramFixture {
  protected:
    LayoutBalancingProgram() : ProgramFixture("xrvud5", "layout-balancing-e2e") {}
    // Writes a problem file of `lines` (each ended with CR LF) into the drive folder.
    void writeFile(const std::string& name, const std::vector<std::string>& lines) {
        // Binary mode keeps the line ends as written; text mode would turn the LF into CR LF once
        // more on Windows. The stream closes on return, so the file is complete before the program
        // reads it.
        std::ofstream out(folder_.path() / name, std::ios::binary);
        for (const auto& line : lines) out << line << "\r\n";
    }
    // A balancing file of `tasks` tasks of time 1 with the rule and units given.
    void writeBalancingFile(const std::string& name, int tasks, int rule, int taskUnit,
                            int demandUnit) {
        // A balancing file has three rows more than tasks. The labels come first, then for each
        // row from 0 a pair of cells: a setting and a time.
        const int rows = tasks + 3;
        std::vector<std::string> lines = {"3.31,9,0,0,\"\"", std::to_string(rows) + ",7"};
        for (int r = 0; r <= rows; ++r) lines.push_back(r >= 1 && r <= tasks ? "\"t\"" : "\"\"");
        lines.push_back("1");
        for (int r = 0; r <= rows; ++r) {
            // Indexed by row: the rule is in row 1, the task time unit in row 2 and the demand
            // unit in row 3. Later rows hold 0 in this column.
            const int settings[] = {0, rule, taskUnit, demandUnit, 0};
            lines.push_back(std::to_string(r <= 4 ? settings[r] : 0));
            // The second cell of the pair is 1 for a task and 5 in the row after the last task,
            // which the program shows as the cycle time.
            lines.push_back(r >= 1 && r <= tasks ? "1" : r == tasks + 1 ? "5" : "0");
        }
        lines.push_back("-1,-1");
        lines.push_back("\"done\"");
        writeFile(name, lines);
    }
    // A saved file's lines with line `index` replaced.
    void alterLine(const std::string& name, std::size_t index, const std::string& text) {
        // The whole text is read before writeFile opens the same file and truncates it.
        std::istringstream in(xr::testing::fileText(folder_.path() / name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // getline takes off only the LF. The CR has to go as well, or writeFile would add a
            // second one and spoil the lines that were meant to stay unchanged.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        // The index counts from 0 over all lines of the file, the header included. On failure only
        // this helper returns; the calling test runs on with the file unaltered.
        ASSERT_LT(index, lines.size());
        lines[index] = text;
        writeFile(name, lines);
    }
};

TEST_F(LayoutBalancingProgram, BalancedLineIsSavedAndLoadsBackWithItsSettings) {
    // One run does the whole way: enter the problem, solve it with F10, go back with Esc, save
    // with F7 under the name line9. The name is given without an extension; the program adds .BAL.
    const ProgramRun saved = run("Zb" + kTextbookLine + "{F10}{Snap}{Esc}{F7}line9{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    auto shots = xr::testing::splitSnapshots(saved.snapshots);
    ASSERT_GE(shots.size(), 1u);
    // Station 5 holds only task c: 5 of the 12 minutes are used and 7 are left over.
    EXPECT_TRUE(has(shots[0], "   5        c          5.00       7.00  d"));
    // The nine task times add up to 66, and 66 / 12 = 5.5 rounds up to 6 stations.
    EXPECT_TRUE(has(shots[0], "Min (theoretical) # of stations = 6"));

    const fs::path file = folder_.path() / "line9.BAL";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = xr::testing::fileText(file);
    EXPECT_NE(text.find("\r\n12,7\r\n"), std::string::npos) << text.substr(0, 80); // n + 3 rows

    // A second start of the program, so what it shows can only come from the file. The first
    // snapshot is the data before solving, the second the result.
    const ProgramRun loaded = run("Zbla:line9{Enter}{Snap}{F10}{Snap}");
    shots = xr::testing::splitSnapshots(loaded.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Cycle Time     12.00"));
    EXPECT_TRUE(has(shots[0], "Task        minutes  Predecessors"));
    EXPECT_TRUE(has(shots[0], "i               3.00        g        h       --"));
    EXPECT_TRUE(has(shots[1], "   6        g          7.00       5.00  i"));
    // Six stations of 12 minutes offer 72 minutes, and 66 / 72 = 91.67 %.
    EXPECT_TRUE(has(shots[1], "Time needed   (sum task)=   66.00;EFFICIENCY =  91.67%;"));
}

TEST_F(LayoutBalancingProgram, ThirdEditionShowsTheBalanceDelay) {
    // The same problem, but the key script starts with X where the other tests use Z. The balance
    // delay is the remainder of the efficiency, 6 / 72 = 8.333 %.
    const ProgramRun r = run("Xb" + kTextbookLine + "{F10}{Snap}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "BALANCE DELAY =  8.333%")) << rowWith(shots[0], "EFFICIENCY");
}

TEST_F(LayoutBalancingProgram, SevenDepartmentLayoutLoadsBackWithSevenDepartments) {
    // Only one flow is typed: one step to the right and a 4, which must come back as the flow from
    // department 1 to department 2. Seven departments also use the narrower gap between the
    // matrices, so the count has to be found from 15 saved rows.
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
    // Unit 4 is two doublings from unit 1, so 64 / 100 gives a coefficient of .8.
    EXPECT_NE(rowWith(shots[0], "Coefficient").find(".8000"), std::string::npos);
    ASSERT_TRUE(fs::exists(folder_.path() / "curve.EXP"));
    const ProgramRun loaded = run("Zela:curve{Enter}{Snap}");
    shots = xr::testing::splitSnapshots(loaded.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Find learning coefficient given 1st,nth times"));
    EXPECT_TRUE(has(shots[0], "Labor time for last unit,YN      64.000"));
}

TEST_F(LayoutBalancingProgram, BalancingFilesThatFitNoProblemAreRefused) {
    // The one file that must load shows that the layout written by the helper is right, so the
    // refusals below come from the altered values. Rule 2, minutes and hours are all unlike the
    // value 1 used in the other files, so they must have been read.
    writeBalancingFile("good.BAL", 2, 2, 2, 3);
    // The help page lists five rules, so 6 is the first number above the range. In the same way
    // unit 3 is accepted in the good file and 4 is refused in the next one.
    writeBalancingFile("rule.BAL", 2, 6, 1, 1);
    writeBalancingFile("unit.BAL", 2, 1, 4, 1);
    writeBalancingFile("big.BAL", 100, 1, 1, 1);
    // The header announces 2 rows, too few to hold the settings. The name ends in an underscore
    // because short is a keyword.
    std::vector<std::string> short_ = {
        "3.31,9,0,0,\"\"", "2,7",     "\"\"", "\"t\"", "\"\"", "1", "0", "0", "1", "1", "0", "0",
        "-1,-1",           "\"done\""};
    writeFile("short.BAL", short_);
    const ProgramRun good = run("Zbla:good{Enter}{Snap}");
    auto shots = xr::testing::splitSnapshots(good.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Rule        Most following tasks"));
    EXPECT_TRUE(has(shots[0], "Task        minutes  Predecessors"));
    EXPECT_TRUE(has(shots[0], "Cycle Time      5.00"));
    EXPECT_TRUE(has(shots[0], "0.00 hours"));

    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"rule", "Its rule or a time unit is out of range"},
        {"unit", "Its rule or a time unit is out of range"},
        {"short", "It has fewer than 4 rows"},
        {"big", "Restart program using VUD H to use this data"},
    };
    // Each file is loaded in a program run of its own, so a refusal can't be influenced by the
    // file before it.
    for (const auto& c : cases) {
        const ProgramRun r = run(std::string("Zbla:") + c.file + "{Enter}{Snap}");
        shots = xr::testing::splitSnapshots(r.snapshots);
        ASSERT_GE(shots.size(), 1u) << c.file;
        EXPECT_TRUE(has(shots[0], c.text)) << c.file;
    }
}

TEST_F(LayoutBalancingProgram, TheDataBoxIsBackOnRowFourAfterASevenDepartmentLayout) {
    // Seven departments move the data box up to row 3; line balancing after it has its own.
    const ProgramRun r = run("Zon{Enter}7{Enter}{Enter}{Snap}{F4}bn{Enter}2{Enter}{Enter}{Snap}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    // Snapshot rows count from 0, so index 2 is screen row 3. The corner takes three bytes in
    // UTF-8, hence the length 3 for a single character.
    EXPECT_EQ(shots[0][2].substr(0, 3), "╔");
    EXPECT_EQ(shots[1][3].substr(0, 3), "╔");
    EXPECT_NE(shots[1][5].find("Rule        Longest operation time"), std::string::npos);
}

TEST_F(LayoutBalancingProgram, ATooLargeFileLoadedFromTheGridLeavesToTheSetupScreen) {
    writeBalancingFile("big.BAL", 100, 1, 1, 1);
    // F3 loads while a grid of two tasks is already open. The first snapshot shows the message,
    // the second what follows once Enter has dismissed it.
    const ProgramRun r = run("Zbn{Enter}2{Enter}{Enter}{F3}a:big{Enter}{Snap}{Enter}{Snap}");
    const auto shots = xr::testing::splitSnapshots(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Restart program using VUD H to use this data"));
    EXPECT_TRUE(has(shots[1], "Setup Screen"));
    // The column heading of the grid must be gone too; otherwise the old problem's grid would
    // still be on the screen behind the setup.
    EXPECT_FALSE(has(shots[1], "Predecessors"));
}

TEST_F(LayoutBalancingProgram, LayoutAndLearningFilesThatFitNoProblemAreRefused) {
    // A layout whose symmetry choice (cell (0,0), after 5 column and 9 row labels) is 5.
    run("Zon{Enter}3{Enter}{Enter}{F7}sym{Enter}{Snap}");
    // Index 17 from 0 is the first cell: two header lines, 14 labels and one further line come
    // before it.
    alterLine("sym.OPE", 17, "5");
    // Nine rows fit no department count.
    std::vector<std::string> rows9 = {"3.31,8,0,0,\"\"", "9,3"};
    for (int k = 0; k <= 3 + 9 + 1; ++k) rows9.push_back("\"\"");
    rows9.push_back("3");
    for (int k = 0; k < 10 * 4; ++k) rows9.push_back("0");
    rows9.push_back("-1,-1");
    rows9.push_back("\"done\"");
    writeFile("rows9.OPE", rows9);
    // A learning curve whose model (cell (1,1)) is 3.
    run("Zen{Enter}{Down}100{Down}4{Down}.8{F7}model{Enter}{Snap}");
    alterLine("model.EXP", 6, "3");

    const struct {
        std::string keys;
        const char* text;
    } cases[] = {
        {"Zola:sym{Enter}{Snap}", "Its symmetry choice must be 1 or 2"},
        {"Zola:rows9{Enter}{Snap}", "Its rows fit no number of departments from 3 to 8"},
        {"Zela:model{Enter}{Snap}", "Its model must be 1 or 2"},
    };
    // Each case starts the program anew and loads its file from the menu of its own module, as the
    // layout and the learning curve use different file extensions.
    for (const auto& c : cases) {
        const ProgramRun r = run(c.keys);
        const auto shots = xr::testing::splitSnapshots(r.snapshots);
        ASSERT_GE(shots.size(), 1u) << c.keys;
        EXPECT_TRUE(has(shots[0], c.text)) << c.keys;
    }
}

} // namespace
