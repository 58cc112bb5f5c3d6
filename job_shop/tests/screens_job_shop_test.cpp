// The job shop screens in the test program, through the headless console: the data screen
// of one and two machines by edition, the method cell, runs of the textbook problems with
// their answer screens, the box of a job with no operations, the scrolled view of a long
// problem, Ins and Del around the "Today #" row, and the help page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job_shop_screen_support.h"

namespace {

using job_shop::testing::rowWith;
using job_shop::testing::runJobShop;
using job_shop::testing::Screens;
using xr::testing::has;

// The title kept, then the numbers of jobs and machines.
std::string size(int jobs, int machines) {
    return "{Enter}" + std::to_string(jobs) + "{Enter}" + std::to_string(machines) + "{Enter}";
}

// Values typed cell after cell: Enter moves along the row and on to the next row.
std::string cells(const std::vector<std::string>& values) {
    std::string keys;
    for (const auto& v : values) keys += v + "{Enter}";
    return keys;
}

// The textbook problem: times 6 2 8 3 9, due dates 8 6 18 15 23, one operation each.
const std::string kFiveJobs = size(5, 1) + cells({"6", "8", "1", "2", "6", "1", "8", "18", "1", "3",
                                                  "15", "1", "9", "23", "1"});

// The method cell by space bar presses from the top-left cell.
std::string method(int presses) {
    std::string keys = "{Home}";
    for (int k = 0; k < presses; ++k) keys += "{Space}";
    return keys + "{Down}{Right}";
}

TEST(JobShopDataScreen, OneMachineHasTheTodayRowAndTheEditionsHeading) {
    for (const xr::i16 edition : {1, 2}) {
        const Screens shots = runJobShop(size(3, 1) + "{Snap}", xr::action::New, edition);
        ASSERT_GE(shots.size(), 1u);
        const auto& s = shots[0];
        EXPECT_EQ(
            rowWith(s, "Number of jobs"),
            "║Number of jobs (1-99) 3                          Number of machines (1-2)  1  ║");
        EXPECT_EQ(
            rowWith(s, "mach. 1"),
            edition == 1
                ? "║SPT      mach. 1 Due Dat  Todays#                                             ║"
                : "║SPT      mach. 1 Due Dat #OPNS                                                "
                  "║");
        EXPECT_EQ(
            rowWith(s, "job 3"),
            "║job 3          0       0     0                                                ║");
        EXPECT_EQ(
            rowWith(s, "Today #"),
            "║Today #        0                                                              ║");
        // The cursor starts on job 1's processing time.
        EXPECT_TRUE(has(s, "Enter the processing time for this job on this machine"));
    }
}

TEST(JobShopDataScreen, TwoMachinesUseJohnsonWhichCannotBeChanged) {
    const Screens shots = runJobShop(size(2, 2) + "{Home}{Snap}{Space}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(rowWith(shots[0], "mach. 2"),
              "║Johnson  mach. 1 mach. 2                                                      ║");
    EXPECT_FALSE(has(shots[0], "Today #"));
    EXPECT_TRUE(has(shots[0], "This entry can not be changed - use the keypad to change cells"));
    EXPECT_TRUE(has(shots[1], "Johnson  mach. 1"));
}

TEST(JobShopDataScreen, TheMethodCellTogglesThroughTheEditionsList) {
    struct Case {
        xr::i16 edition;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {1, {"SPT     ", "FCFS    ", "EDD     ", "LPT     ", "Crit rat", "SPT     "}},
        {2,
         {"SPT     ", "FCFS    ", "Slack   ", "slack/op", "Due Date", "Moore   ", "LPT     ",
          "Crit rat", "SPT     "}},
    };
    for (const Case& c : cases) {
        std::string keys = size(1, 1) + "{Home}";
        for (std::size_t k = 0; k < c.shown.size(); ++k)
            keys += (k ? "{Space}" : "") + std::string("{Snap}");
        const Screens shots = runJobShop(keys, xr::action::New, c.edition);
        ASSERT_GE(shots.size(), c.shown.size());
        for (std::size_t k = 0; k < c.shown.size(); ++k)
            EXPECT_TRUE(has(shots[k], "║" + c.shown[k] + " mach. 1"))
                << "edition " << c.edition << " press " << k;
        EXPECT_TRUE(has(shots[0], "Press space bar to toggle the scheduling method/priority rule"));
    }
}

TEST(JobShopRun, ShortestProcessingTimeOfTheTextbookProblem) {
    const Screens shots = runJobShop(kFiveJobs + "{F10}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    const auto& s = shots[0];
    EXPECT_EQ(rowWith(s, "Order"),
              "║SPT      mach. 1 Due Dat #OPNS                   Order Flow tm           Tardy║");
    const char* rows[] = {
        "║job 1          6       8     1                   third     11               3 ║",
        "║job 2          2       6     1                   first      2               0 ║",
        "║job 3          8      18     1                  fourth     19               1 ║",
        "║job 4          3      15     1                  second      5               0 ║",
        "║job 5          9      23     1                   fifth     28               5 ║",
        "║                                              TOTAL         65               9║",
        "║SEQUENCE                                      AVERAGE    13.00            1.80║",
        "║job 2,job 4,job 1,job 3,job 5                                                 ║",
    };
    for (const char* row : rows) EXPECT_TRUE(has(s, row)) << row;
    // 65 / 28 = 2.3214...
    EXPECT_TRUE(has(s, "║Average # jobs in system =  2.32143"));
    // Everything fits: the solution footer, and Esc gives the data screen back.
    EXPECT_TRUE(
        has(s, "Press <Esc> key to edit data or highlighted key or function key for options"));
    EXPECT_TRUE(has(shots[1], "Data Screen"));
    EXPECT_FALSE(has(shots[1], "Flow tm"));
}

TEST(JobShopRun, EveryRuleOfTheTextbookProblem) {
    struct Case {
        int presses; // edition 2's list
        const char* sequence;
        const char* total;
    };
    const Case cases[] = {
        {1, "║job 1,job 2,job 3,job 4,job 5", "TOTAL         77              11║"},
        {4, "║job 2,job 1,job 4,job 3,job 5", "TOTAL         68               6║"},
        {6, "║job 5,job 3,job 1,job 4,job 2", "TOTAL        103              48║"},
        // Moore: due-date order 2 1 4 3 5; at job 3 (19 > 18) job 3 is the longest so far
        // and goes last; then 2 1 4 5 finish by 20 <= 23: one late job, 10 days.
        {5, "║job 2,job 1,job 4,job 5,job 3", "TOTAL         69              10║"},
    };
    for (const Case& c : cases) {
        const Screens shots = runJobShop(kFiveJobs + method(c.presses) + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u);
        EXPECT_TRUE(has(shots[0], c.sequence)) << c.presses;
        EXPECT_TRUE(has(shots[0], c.total)) << c.presses;
    }
}

TEST(JobShopRun, CriticalRatioWithTheCurrentDay) {
    // Day 25: A (4, 30) 1.25, B (5, 28) 0.6, C (2, 27) 1; finishing days 35, 29, 31.
    const std::string keys =
        size(3, 1) + method(7) + cells({"4", "30", "1", "5", "28", "1", "2", "27", "1", "25"});
    const Screens shots = runJobShop(keys + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "║Today is day number 25 .This was used for ratio calculation"));
    EXPECT_EQ(rowWith(s, "Order"),
              "║Crit rat mach. 1 Due Dat #OPNS critrat           Order Flow tm Finish    Tardy║");
    EXPECT_TRUE(
        has(s, "║job 1          4      30     1   1.25            third     11      35       5 ║"));
    EXPECT_TRUE(
        has(s, "║job 2          5      28     1    0.6            first      5      29       1 ║"));
    EXPECT_TRUE(
        has(s, "║job 3          2      27     1      1           second      7      31       4 ║"));
    EXPECT_TRUE(has(s, "TOTAL         23              10║"));
}

TEST(JobShopRun, JohnsonsRuleOfThreeJobs) {
    const Screens shots =
        runJobShop(size(3, 2) + cells({"3", "6", "5", "2", "1", "2"}) + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_EQ(rowWith(s, "Order"),
              "║Johnson  mach. 1 mach. 2    Order  Done 1  Done 2(flow time)                  ║");
    EXPECT_TRUE(
        has(s, "║job 1          3       6   second      4      10                              ║"));
    EXPECT_TRUE(
        has(s, "║job 2          5       2    third      9      12                              ║"));
    EXPECT_TRUE(
        has(s, "║job 3          1       2    first      1       3                              ║"));
    EXPECT_TRUE(has(s, "║Makespan (maximum flow time) =       12"));
    EXPECT_TRUE(has(s, "║SEQUENCE "));
    EXPECT_TRUE(has(s, "║job 3,job 1,job 2 "));
}

TEST(JobShopRun, NoOperationsUnderSlackPerOperationStopsOnThatCell) {
    const std::string keys =
        size(3, 1) + method(3) + cells({"4", "30", "1", "5", "28", "0", "2", "27", "1"});
    const Screens shots = runJobShop(keys + "{F10}{Snap}{Enter}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], " The number of operations in row  2 = 0 "));
    EXPECT_TRUE(has(shots[0], " It must be at least 1 "));
    EXPECT_TRUE(has(shots[1], "Data Screen"));
    EXPECT_TRUE(has(shots[1], "Enter the number of operations for this job"));
    // Typing there changes job 2's operations.
    const Screens typed = runJobShop(keys + "{F10}{Enter}3{Enter}{Snap}");
    ASSERT_GE(typed.size(), 1u);
    EXPECT_TRUE(has(typed[0], "║job 2          5      28     3 "));
}

TEST(JobShopRun, PositionsAreWordsUpToTenJobs) {
    for (const int jobs : {10, 11}) {
        std::string keys = size(jobs, 1);
        for (int j = jobs; j >= 1; --j) keys += std::to_string(j) + "{Down}";
        const Screens shots = runJobShop(keys + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u);
        // SPT on times n, n-1, ..., 1: job 1 goes last.
        // (The scrolled view's cursor stands on job 1's name.)
        const std::string row = rowWith(shots[0], "job 1 ");
        if (jobs == 10)
            EXPECT_NE(row.find("   tenth"), std::string::npos) << row;
        else
            EXPECT_NE(row.find("     11"), std::string::npos) << row;
    }
}

TEST(JobShopRun, LongResultsScrollWithTheirKeyLine) {
    std::string keys = size(12, 1);
    for (int t : {5, 3, 8, 1, 9, 2, 7, 4, 6, 11, 10, 12}) keys += std::to_string(t) + "{Down}";
    const Screens shots =
        runJobShop(keys + "{F10}{Snap}{PgDn}{Down}{Down}{Down}{Down}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    const std::string keyLine =
        "                                       F9=Print            \u2191  \u2193 PgUP, PgDN  Esc";
    EXPECT_TRUE(has(shots[0], keyLine));
    EXPECT_TRUE(
        has(shots[0],
            "Use direction keys to scroll through the answers; F9 or P to print; Esc to end"));
    EXPECT_FALSE(has(shots[0], "TOTAL"));
    EXPECT_TRUE(
        has(shots[1],
            "║                                              TOTAL        364               0║"));
    EXPECT_TRUE(
        has(shots[1],
            "║job 4,job 6,job 2,job 8,job 1,job 9,job 7,job 3,job 5,job 11,job 10,job 12    ║"));
    // Esc: the data screen, with the cursor where it was (the "Today #" row).
    EXPECT_TRUE(has(shots[2], "Data Screen"));
    EXPECT_TRUE(has(shots[2], "Enter the day number of the current day (or enter 0 to ignore)"));
}

TEST(JobShopRun, TheScrolledCursorLeavesEveryNameAsTheLineShowsIt) {
    // Twelve jobs of time 1: the cursor walks down the names of the scrolled view; every
    // name it passed stays at the start of its field.
    std::string keys = size(12, 1);
    for (int t = 0; t < 12; ++t) keys += "1{Down}";
    const Screens shots = runJobShop(keys + "{F10}{Down}{Down}{Down}{Snap}{Esc}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Use direction keys to scroll through the answers"));
    for (int job = 1; job <= 4; ++job) {
        std::string name = "job " + std::to_string(job);
        name.resize(8, ' ');
        EXPECT_TRUE(has(shots[0], "║" + name + "       1")) << name;
    }
}

TEST(JobShopRun, NinetyNineJobsScrollToTheirTotals) {
    // Times 99, 98, ..., 1: SPT in reverse row order, total flow 99*100*101/6 = 166650,
    // 166650 / 4950 = 33.667 jobs in the system, average flow 1683.33. The names of the
    // sequence are too long for a line and are left out.
    std::string keys = size(99, 1);
    for (int t = 99; t >= 1; --t) keys += std::to_string(t) + "{Down}";
    keys += "{F10}{Snap}";
    for (int k = 0; k < 10; ++k) keys += "{PgDn}";
    const Screens shots = runJobShop(keys + "{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(
        has(shots[0],
            "║job 1         99       0     0                     99    4950               0 ║"));
    const auto& end = shots[1];
    EXPECT_TRUE(has(
        end, "║job 99         1       0     0                      1       1               0 ║"));
    EXPECT_TRUE(has(
        end, "║                                              TOTAL     166650               0║"));
    EXPECT_TRUE(has(end, "║Average # jobs in system =  33.6667"));
    EXPECT_TRUE(has(
        end, "║SEQUENCE                                      AVERAGE  1683.33            0.00║"));
    EXPECT_FALSE(has(end, "job 99,"));
}

TEST(JobShopRun, ATallScreenShowsTwentyJobsWithoutScrolling) {
    // 43 lines: CINT(18 / 1.2 + 12) = 27 rows, room for 20 jobs and the 4 lines below them.
    std::string keys = size(20, 1);
    for (int t = 20; t >= 1; --t) keys += std::to_string(t) + "{Down}";
    const Screens tall = runJobShop(keys + "{F10}{Snap}", xr::action::New, 2, 43);
    ASSERT_GE(tall.size(), 1u);
    EXPECT_TRUE(has(tall[0],
                    "Press <Esc> key to edit data or highlighted key or function key for options"));
    // 1 + 2 + ... + 20 summed: 20 * 21 * 22 / 6 = 1540.
    EXPECT_TRUE(has(tall[0], "TOTAL       1540               0"));
    const Screens normal = runJobShop(keys + "{F10}{Snap}");
    ASSERT_GE(normal.size(), 1u);
    EXPECT_TRUE(has(normal[0], "Use direction keys to scroll through the answers"));
}

TEST(JobShopRun, TheMethodsBoxChoosesTheRule) {
    // Enter on the method cell opens the list; the third item is Slack (due - time:
    // 2 4 10 12 14, row order), shown with its slack column.
    const Screens shots =
        runJobShop(kFiveJobs + "{Home}{Enter}{Snap}{Down}{Down}{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Toggle Menu"));
    EXPECT_TRUE(has(shots[0], "Moore    - Minimize the number of late jobs"));
    EXPECT_EQ(rowWith(shots[1], "Order"),
              "║Slack    mach. 1 Due Dat #OPNS  slack            Order Flow tm           Tardy║");
    EXPECT_TRUE(
        has(shots[1],
            "║job 1          6       8     1      2            first      6               0 ║"));
    EXPECT_TRUE(has(shots[1], "║job 1,job 2,job 3,job 4,job 5"));
}

TEST(JobShopDataScreen, InsAndDelKeepTheTodayRowBelowTheJobs) {
    // Day 7 typed on the "Today #" row, then a row inserted after job 1 and job 3 deleted.
    const std::string keys = size(3, 1) + "{Down}{Down}{Down}7{Enter}{Up}{Up}{Up}";
    const Screens shots = runJobShop(
        keys + "{Esc}{Ins}{Snap}{Down}{Down}{Esc}{Del}{Snap}{Down}{Down}{Esc}{Ins}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(has(shots[0], "Number of jobs (1-99) 4"));
    EXPECT_TRUE(has(shots[0], "║NURO 2         0"));
    EXPECT_TRUE(has(shots[0], "║Today #        7 "));
    EXPECT_TRUE(has(shots[1], "Number of jobs (1-99) 3"));
    EXPECT_FALSE(has(shots[1], "job 3 "));
    EXPECT_TRUE(has(shots[1], "║Today #        7 "));
    // On the "Today #" row nothing is inserted.
    EXPECT_TRUE(has(shots[2], "Number of jobs (1-99) 3"));
    EXPECT_TRUE(has(shots[2], "║Today #        7 "));
}

TEST(JobShopHelp, TheDataScreensHelpShowsTheEditionsPage) {
    for (const xr::i16 edition : {1, 3}) {
        const Screens shots =
            runJobShop(size(1, 1) + "{F1}{Snap}{Esc}{Snap}", xr::action::New, edition);
        ASSERT_GE(shots.size(), 2u);
        EXPECT_TRUE(has(shots[0], "This is the JOB SHOP SCHEDULING module."));
        EXPECT_EQ(has(shots[0], "Moore's method (minimize number of late jobs)"), edition != 1);
        EXPECT_EQ(has(shots[0], "Least Slack Time"), edition != 1);
        EXPECT_TRUE(has(shots[0], "schedule which finishes the soonest (minimizes the makespan)"));
        EXPECT_TRUE(has(shots[1], "Data Screen"));
    }
}

TEST(JobShopHelp, TheSetupScreensHelpShowsTheSamePage) {
    const Screens shots = runJobShop("{Snap}", xr::action::Help, 2);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "This is the JOB SHOP SCHEDULING module."));
    EXPECT_TRUE(has(shots[0], "Least slack time per operation"));
}

TEST(JobShopSetup, EscAtTheTitleOrTheSizeLeaves) {
    for (const std::string keys : {"{Esc}", "{Enter}{Esc}", "{Enter}3{Enter}{Esc}"}) {
        const Screens shots = runJobShop(keys + "{Snap}");
        EXPECT_TRUE(shots.empty()) << keys;
    }
}

} // namespace
