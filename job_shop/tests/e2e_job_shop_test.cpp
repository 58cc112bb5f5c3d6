// The job shop program file run headless from its start: a problem typed in, run, saved and
// loaded back with its method and current day, files that are refused, and the printout of
// a long problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "job_shop_screen_support.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using job_shop::testing::programFile;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::rowWith;
using xr::testing::Screen;
using xr::testing::screens;
using xr::testing::TempFolder;

// Start-up through the title page, Job Shop Sequencing on the main menu: edition 1 or 2.
const std::string kEditionOne = "ZJ";
const std::string kEditionTwo = "DJ";

std::string joined(const Screen& screen) {
    std::string text;
    for (const auto& row : screen) text += row + "\n";
    return text;
}

class JobShopProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(programFile())) FAIL() << "xrvud8 is not built";
    }
    ProgramRun run(const std::string& script) {
        return xr::testing::runProgramHeadless(
            programFile(), script, folder_.path(),
            {{"XRVUD_PRINTER", printer().string()}, {"XRVUD_DRIVE_A", folder_.path().string()}},
            {"1"});
    }
    fs::path printer() const { return folder_.path() / "printer.txt"; }
    TempFolder folder_{"job-shop-e2e"};
};

// Two jobs (4, due 5, 1 operation) and (3, due 6, 2 operations), Moore's method (edition 2's
// sixth rule), the current day 17, saved as "plan".
const std::string kTwoJobs =
    "nShop{Enter}2{Enter}1{Enter}{Home}{Space}{Space}{Space}{Space}{Space}"
    "{Down}{Right}4{Enter}5{Enter}1{Enter}3{Enter}6{Enter}2{Enter}17{Enter}";

// A problem file written by hand: `rows` jobs, last column `columns`, the method and the day
// in row 0, every job of time 1 and due date 10.
std::vector<std::string> jobFile(int rows, int columns, const std::string& methodCell) {
    std::vector<std::string> lines = {"3.31,15,0,0,\"Hand\"",
                                      std::to_string(rows) + "," + std::to_string(columns)};
    for (int c = 0; c <= columns; ++c)
        lines.push_back(c == 0 ? "\"\"" : "\"col" + std::to_string(c) + "\"");
    for (int r = 0; r <= rows; ++r) lines.push_back("\"j" + std::to_string(r) + "\"");
    lines.push_back(std::to_string(columns));
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            if (r == 0)
                lines.push_back(c == 0 ? methodCell : c == 1 ? "3" : "0");
            else
                lines.push_back(c == 1 ? "1" : c == 2 ? "10" : c == 3 ? "1" : "0");
        }
    lines.push_back("-1,-1");
    lines.push_back("\"done\"");
    return lines;
}

TEST_F(JobShopProgram, SavedWithMethodAndDayAndLoadedBack) {
    const ProgramRun saved = run(kEditionTwo + kTwoJobs + "{F7}plan{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    const fs::path file = folder_.path() / "plan.JOB";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = xr::testing::fileText(file);
    // Module 15; 2 rows and last column 3; row 0 holds the method (6) and the day (17).
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "3.31,15,0,0,\"Shop\"");
    EXPECT_NE(text.find("\r\n2,3\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n3\r\n6\r\n17\r\n0\r\n0\r\n0\r\n4\r\n5\r\n1\r\n0\r\n3\r\n6\r\n2\r\n"),
              std::string::npos);

    const auto shots = screens(run(kEditionTwo + "la:plan{Enter}{Snap}{F10}{Snap}"));
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "║Moore    mach. 1 Due Dat #OPNS"));
    EXPECT_TRUE(has(shots[0], "║job 2          3       6     2 "));
    EXPECT_TRUE(has(shots[0], "║Today #       17 "));
    // Moore: job 1 leaves at job 2 (7 > 6); job 2 finishes on day 16 + 3 = 19 (13 late),
    // job 1 on day 23 (18 late).
    EXPECT_TRUE(
        has(shots[1],
            "║job 1          4       5     1                  second      7      23      18 ║"));
    EXPECT_TRUE(
        has(shots[1],
            "║job 2          3       6     2                   first      3      19      13 ║"));
    EXPECT_TRUE(has(shots[1], "TOTAL         10              31║"));
    EXPECT_TRUE(has(shots[1], "║job 2,job 1 "));
}

TEST_F(JobShopProgram, EditionOneRefusesAMethodItDoesNotOffer) {
    run(kEditionTwo + kTwoJobs + "{F7}plan{Enter}");
    const auto shots = screens(run(kEditionOne + "la:plan{Enter}{Snap}{Enter}{Snap}"));
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "ERROR"));
    EXPECT_TRUE(has(shots[1], "Setup Screen"));
}

TEST_F(JobShopProgram, HandWrittenFiles) {
    struct Case {
        const char* name;
        int rows;
        int columns;
        const char* method;
        const char* shown; // what the screen after the load holds
    };
    const Case cases[] = {
        {"edd", 3, 3, "5", "║Due Date col1    Due Dat #OPNS"},
        {"two", 3, 4, "7", "║Johnson  col1    col2 "},
        {"three", 3, 5, "1", "ERROR"},
        {"none", 3, 2, "1", "ERROR"},
        {"half", 3, 3, "2.5", "ERROR"},
        {"big", 100, 3, "1", "Data was created under 'h' option"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = jobFile(c.rows, c.columns, c.method);
        std::ofstream out(folder_.path() / (std::string(c.name) + ".JOB"), std::ios::binary);
        for (const auto& line : lines) out << line << "\r\n";
    }
    for (const Case& c : cases) {
        const auto shots = screens(run(kEditionTwo + "la:" + c.name + "{Enter}{Snap}"));
        ASSERT_GE(shots.size(), 1u) << c.name;
        EXPECT_TRUE(has(shots[0], c.shown)) << c.name << "\n" << joined(shots[0]);
    }
    // The day of the file's row 0 is the "Today #" row.
    const auto edd = screens(run(kEditionTwo + "la:edd{Enter}{Snap}"));
    ASSERT_GE(edd.size(), 1u);
    EXPECT_TRUE(has(edd[0], "║Today #        3 "));
}

TEST_F(JobShopProgram, PrintoutOfALongProblem) {
    std::string keys = kEditionTwo + "nLong{Enter}12{Enter}1{Enter}";
    for (int t = 12; t >= 1; --t) keys += std::to_string(t) + "{Down}";
    run(keys + "{F10}P{Esc}{F6}");
    ASSERT_TRUE(fs::exists(printer()));
    const std::string printed = xr::testing::fileText(printer());
    SCOPED_TRACE(printed);
    EXPECT_NE(printed.find("Order Flow tm"), std::string::npos);
    EXPECT_NE(printed.find(
                  "job 12         1       0     0                      1       1               0"),
              std::string::npos);
    EXPECT_NE(printed.find("TOTAL        364               0"), std::string::npos);
    EXPECT_NE(printed.find("Average # jobs in system ="), std::string::npos);
    EXPECT_NE(printed.find("SEQUENCE"), std::string::npos);
    EXPECT_NE(printed.find("AVERAGE"), std::string::npos);
    EXPECT_NE(printed.find("job 12,job 11,job 10"), std::string::npos);
}

TEST_F(JobShopProgram, TheDataScreensPrintCarriesTheLastAnswers) {
    std::string keys = kEditionTwo + "nLong{Enter}12{Enter}1{Enter}";
    for (int t = 12; t >= 1; --t) keys += std::to_string(t) + "{Down}";
    // Before a run the printout holds the data; after one, the answers as well.
    run(keys + "{F9}{F6}");
    ASSERT_TRUE(fs::exists(printer()));
    const std::string before = xr::testing::fileText(printer());
    EXPECT_NE(before.find(" job 12         1       0     0\r\n"), std::string::npos) << before;
    EXPECT_EQ(before.find("TOTAL"), std::string::npos);
    fs::remove(printer());
    run(keys + "{F10}{Esc}{F9}{F6}");
    const std::string after = xr::testing::fileText(printer());
    EXPECT_NE(
        after.find("job 12         1       0     0                      1       1               0"),
        std::string::npos)
        << after;
    EXPECT_NE(after.find("TOTAL        364               0"), std::string::npos);
    EXPECT_NE(after.find("job 12,job 11,job 10"), std::string::npos);
}

} // namespace
