// The project scheduling program file run headless from its start: problems typed in, run,
// saved, loaded (switching between the layouts), refused files, and printouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "project_test_support.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using project_scheduling::testing::programFile;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::rowWith;
using xr::testing::Screen;
using xr::testing::screens;
using xr::testing::TempFolder;

// Start-up through the title page, CPM/PERT on the main menu: edition 1 (the node models
// only) or edition 2 (all four).
const std::string kEditionOne = "ZC";
const std::string kEditionTwo = "DC";
// Two tasks: a (3), b (4) after a, saved as "plan".
const std::string kTwoTasks = "nS{Enter}2{Enter}3{Down}4{Right}a{Enter}";
// One arrow 1 -> 2 of time 5 (edition 2's first model).
const std::string kOneArrow = "n{Enter}{Enter}1{Enter}1{Enter}2{Enter}5{Enter}";

class ProjectProgram : public xr::testing::ProgramFixture {
  protected:
    ProjectProgram() : ProgramFixture("xrvud9", "project-e2e") {}
    fs::path printer() const { return folder_.path() / "printer.txt"; }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream out(folder_.path() / name, std::ios::binary);
        for (const auto& line : lines) out << line << "\r\n";
    }
};

TEST_F(ProjectProgram, NodeProblemSavedAndLoadedBackFromTheSetupScreen) {
    const ProgramRun saved = run(kEditionOne + kTwoTasks + "{F7}plan{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    const fs::path file = folder_.path() / "plan.CPM";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = xr::testing::fileText(file);
    // Module 17, variant 3; n + 3 rows and 8 columns; row 0 starts with the module id; the
    // predecessor as the cell text of row 2, column 2.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "3.31,17,3,0,\"\"");
    EXPECT_NE(text.find("\r\n5,8\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1\r\n17\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n2,2\r\n\"a\"\r\n-1,-1\r\n"), std::string::npos);

    const ProgramRun loaded = run(kEditionOne + "la:plan{Enter}{Snap}{F10}{Snap}");
    const auto shots = screens(loaded);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Task       Time          Immediate Predecessors"));
    EXPECT_EQ(rowWith(shots[0], "║b "),
              "║b             4       a       --       --       --       --       --       -- ║");
    // a 0..3, b 3..7: the project takes 7.
    EXPECT_TRUE(has(shots[1], "Project completion time =        7"));
    EXPECT_EQ(rowWith(shots[1], "║b "),
              "║b             4        3        7        3        7        0                  ║");
}

TEST_F(ProjectProgram, LoadingAFileSwitchesToItsLayout) {
    run(kEditionOne + kTwoTasks + "{F7}plan{Enter}");
    run(kEditionTwo + kOneArrow + "{F7}arrow{Enter}");
    ASSERT_TRUE(fs::exists(folder_.path() / "arrow.CPM"));

    // The node file over an arrow screen: the node layout, predecessors included.
    auto shots = screens(run(kEditionTwo + kOneArrow + "{F3}a:plan{Enter}{Snap}"));
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Immediate Predecessors"));
    EXPECT_NE(rowWith(shots[0], "║b ").find("4       a       --"), std::string::npos)
        << rowWith(shots[0], "║b ");

    // The arrow file over a node screen, then run: 1 -> 2 of time 5.
    shots = screens(run(kEditionTwo + "n{Down}{Down}{Enter}{Enter}2{Enter}{F3}a:arrow{Enter}{Snap}"
                                      "{F10}{Snap}"));
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "║Name Node Node Time"));
    EXPECT_TRUE(has(shots[0], "║A       1    2    5"));
    EXPECT_TRUE(has(shots[1], "Project completion time =       5"));
}

// A node file of `tasks` tasks of time 1 (variant 3: columns 0 and 1 are written).
std::vector<std::string> nodeFile(int tasks) {
    std::vector<std::string> lines = {"3.31,17,3,0,\"Big\"", std::to_string(tasks + 3) + ",8"};
    for (int r = 0; r <= tasks + 3; ++r) lines.push_back("\"" + std::to_string(r) + "\"");
    lines.push_back("1");
    for (int r = 0; r <= tasks + 3; ++r) {
        lines.push_back(r == 0 ? "17" : "0");
        lines.push_back(r >= 1 && r <= tasks ? "1" : "0");
    }
    lines.push_back("-1,-1");
    lines.push_back("\"done\"");
    return lines;
}

TEST_F(ProjectProgram, NinetyNineTasksLoadAndAHundredAreRefused) {
    write("t99.CPM", nodeFile(99));
    write("t100.CPM", nodeFile(100));
    auto shots = screens(run(kEditionOne + "la:t99{Enter}{Snap}"));
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Number of activities (1-99) 99"));

    shots = screens(run(kEditionOne + "la:t100{Enter}{Snap}"));
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Data was created under 'h' option"));
    EXPECT_TRUE(has(shots[0], "Restart program using VUD H to use this data"));
}

TEST_F(ProjectProgram, DamagedFilesAreRefusedAndTheProblemOnScreenStays) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    // Arrow files of one activity: header, size, the row labels of rows 0 and 1, n, a 2 x 4
    // table.
    const auto arrowFile = [](const char* start, const char* end, const char* time,
                              const char* variant) {
        // clang-format off
        return std::vector<std::string>{std::string("3.31,17,") + variant + ",0,\"Bad\"", "1,3",
                                        "\"\"", "\"A\"", "3",
                                        "99", "0", "0", "0",
                                        "0", start, end, time,
                                        "-1,-1", "\"done\""};
        // clang-format on
    };
    const Case cases[] = {
        {"node number 150", arrowFile("150", "2", "1", "1")},
        {"node number 1.5", arrowFile("1.5", "2", "1", "1")},
        {"negative time", arrowFile("1", "2", "-3", "1")},
        {"variant 7", arrowFile("1", "2", "1", "7")},
        {"triple variant with one time column", arrowFile("1", "2", "1", "2")},
    };
    for (const Case& c : cases) {
        write("bad.CPM", c.lines);
        const auto shots =
            screens(run(kEditionTwo + kOneArrow + "{F3}a:bad{Enter}{Snap}{Enter}{Snap}"));
        ASSERT_GE(shots.size(), 2u) << c.what;
        EXPECT_TRUE(
            has(shots[0], "The data file is damaged or of another kind - nothing was loaded"))
            << c.what;
        EXPECT_TRUE(has(shots[1], "║A       1    2    5")) << c.what;
    }
}

TEST_F(ProjectProgram, ANodeFilesRowZeroValuesAreWrittenBackAsRead) {
    // One task of times 2, 4, 6 (variant 4: all nine columns are written); row 0 holds the
    // module id, three kept values and the copy of cell (n + 2, 3).
    std::vector<std::string> lines = {"3.31,17,4,0,\"Kept\"", "4,8"};
    for (const char* label : {"", "a", "", "", ""})
        lines.push_back(std::string("\"") + label + "\"");
    lines.push_back("8");
    const float cells[5][9] = {{17, 5, 6, 7, 8, 0, 0, 0, 0},
                               {0, 2, 4, 6, 0, 0, 0, 0, 0},
                               {0, 0, 0, 0, 0, 0, 0, 0, 0},
                               {0, 0, 0, 0, 0, 0, 0, 0, 0},
                               {0, 0, 0, 0, 0, 0, 0, 0, 0}};
    for (const auto& row : cells)
        for (float v : row) lines.push_back(std::to_string(static_cast<int>(v)));
    lines.push_back("-1,-1");
    lines.push_back("\"done\"");
    write("kept.CPM", lines);

    const auto shots = screens(run(kEditionOne + "la:kept{Enter}{F10}{Snap}{Esc}{F7}again{Enter}"));
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Project standard deviation =  .6667"))
        << rowWith(shots[0], "Project");
    const std::string text = xr::testing::fileText(folder_.path() / "again.CPM");
    EXPECT_NE(text.find("\r\n8\r\n17\r\n5\r\n6\r\n7\r\n8\r\n"), std::string::npos) << text;
}

TEST_F(ProjectProgram, ArrowDataPrintoutHoldsTheNodesAndTimes) {
    // Twenty arrows do not fit the screen: each printed line holds the nodes and the time,
    // each a blank and four columns from its screen column (6, 11, 16).
    run(kEditionTwo + "n{Enter}{Enter}20{Enter}3{Enter}4{Enter}5{Enter}{F9}");
    ASSERT_TRUE(fs::exists(printer()));
    const std::string printed = xr::testing::fileText(printer());
    EXPECT_NE(printed.find("\n         3    4    5\r\n"), std::string::npos) << printed;
}

TEST_F(ProjectProgram, PrintoutsOfTheDataAndTheResults) {
    // Twenty tasks do not fit the screen: the data print writes the heading rows and one
    // line per task; the results print the same way from the scrolled view.
    run(kEditionOne + "nS{Enter}20{Enter}7{F9}{F10}P{Esc}");
    ASSERT_TRUE(fs::exists(printer()));
    const std::string printed = xr::testing::fileText(printer());
    // The data: the name at column 2, the time, each predecessor right-aligned in 6.
    EXPECT_NE(printed.find("\n Task       Time          Immediate Predecessors"),
              std::string::npos);
    EXPECT_NE(printed.find("\n a             7     --       --       --       --       --"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("\n t             0     --       --"), std::string::npos);
    // The results: every task of time 0 but a can wait 7.
    EXPECT_NE(printed.find("Project completion time =        7"), std::string::npos);
    EXPECT_NE(printed.find("\n t             0        0        0        7        7        7"),
              std::string::npos)
        << printed;
}

} // namespace
