// The program file xrvud4 run headless from its start: problems typed in and run, saved and
// loaded with their options, refused files, the sibling product's files imported, the
// printer's copy of the table and of the iterations, and a 99 x 99 problem from its file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "screens_test_support.h"
#include "seeded_problems.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace transportation::testing {
namespace {

namespace fs = std::filesystem;
using xr::testing::ProgramRun;
using xr::testing::Screen;
using xr::testing::screens;
using xr::testing::TempFolder;

// Start-up through the title page (edition Z), then the module from the main menu.
const std::string kToTransportation = "Zt";
const std::string kToAssignment = "Zg"; // its first letter not taken before it

const std::string kThreePlants = "n{Enter}3{Enter}3{Enter}{Enter}"
                                 "5{Enter}4{Enter}3{Enter}100{Enter}8{Enter}4{Enter}3{Enter}"
                                 "300{Enter}9{Enter}7{Enter}5{Enter}300{Enter}300{Enter}200{Enter}"
                                 "200{Enter}";

// A problem data file as the file menu writes it: rows m + 1 and columns n + 1 of the
// table, the labels, then the cells row by row.
void WriteProblemFile(const fs::path& file, int moduleId, int m, int n,
                      const std::function<float(int, int)>& cell) {
    std::ofstream out(file, std::ios::binary);
    out << "3.31," << moduleId << ",0,0,\"Written\"\r\n" << m + 1 << "," << n + 1 << "\r\n";
    out << "\"minimize\"\r\n";
    for (int j = 1; j <= n; ++j) out << "\"d" << j << "\"\r\n";
    out << "\"Supply\"\r\n\"\"\r\n";
    for (int i = 1; i <= m; ++i) out << "\"s" << i << "\"\r\n";
    out << "\"Demand\"\r\n" << n + 1 << "\r\n";
    for (int i = 0; i <= m + 1; ++i)
        for (int j = 0; j <= n + 1; ++j) out << cell(i, j) << "\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
}

class TransportationProgram : public xr::testing::ProgramFixture {
  protected:
    TransportationProgram() : ProgramFixture("xrvud4", "transportation-e2e") {}
};

TEST_F(TransportationProgram, ThreePlantsTypedInAndRunCost3900) {
    const ProgramRun r = run(kToTransportation + kThreePlants + "{F10}{Snap}");
    EXPECT_EQ(r.status, 3);
    const Screens shots = screens(r);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "The minimum total cost =       $3,900")) << Dump(shots[0]);
    EXPECT_TRUE(has(shots[0], "║  srce 2               200     100     300"));
}

TEST_F(TransportationProgram, SavedOptionsAndSenseLoadBack) {
    // Maximize; options Northwst, Studnt, PrntON.
    const std::string script = "n{Enter}2{Enter}3{Enter}{Down}{Enter}"
                               "{Home}{Right}{Space}{Right}{Space}{Right}{Space}"
                               "{F7}plants{Enter}{Snap}";
    const ProgramRun saved = run(kToTransportation + script);
    EXPECT_EQ(saved.status, 3);
    ASSERT_TRUE(fs::exists(folder_.path() / "plants.TRA"));
    const ProgramRun loaded = run(kToTransportation + "la:plants{Enter}{Snap}");
    const Screens shots = screens(loaded);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "║Options-> Northwst Studnt  PrntON ")) << Dump(shots[0]);
    EXPECT_TRUE(has(shots[0], "║maximize    dest 1  dest 2  dest 3  Supply"));
    EXPECT_TRUE(has(shots[0], "Number of sources (2-99) 2"));
}

TEST_F(TransportationProgram, FilesOfOneRowOrNegativeSupplyAreRefused) {
    WriteProblemFile(folder_.path() / "onerow.TRA", 7, 1, 2,
                     [](int i, int j) { return i >= 1 && j >= 1 ? 1.0f : 0.0f; });
    WriteProblemFile(folder_.path() / "negative.TRA", 7, 2, 2, [](int i, int j) {
        if (i == 1 && j == 3) return -5.0f;
        return i >= 1 && j >= 1 ? 1.0f : 0.0f;
    });
    const ProgramRun r = run(kToTransportation + kThreePlants + "{F3}a:onerow{Enter}{Snap}" +
                             "{Enter}{F3}a:negative{Enter}{Snap}{Enter}{Snap}");
    const Screens shots = screens(r);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(has(shots[0], "fewer than 2 or more than 99")) << Dump(shots[0]);
    EXPECT_TRUE(has(shots[1], "negative supply or demand")) << Dump(shots[1]);
    // The problem on the screen stays.
    EXPECT_TRUE(has(shots[2], "║  Demand       300     200     200")) << Dump(shots[2]);
}

TEST_F(TransportationProgram, OptionsOutOfRangeInAFileBecomeOne) {
    WriteProblemFile(folder_.path() / "odd.TRA", 7, 2, 2, [](int i, int j) {
        if (i == 0 && j == 0) return 9.0f;
        if (i == 0 && j == 1) return -3.0f;
        if (i == 1 && j == 0) return 7.0f;
        return i >= 1 && j >= 1 ? 1.0f : 0.0f;
    });
    const ProgramRun r = run(kToTransportation + "la:odd{Enter}{Snap}");
    const Screens shots = screens(r);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "║Options-> NO steps Comptr  PrntOFF")) << Dump(shots[0]);
    EXPECT_TRUE(has(shots[0], "║minimize "));
}

// A sibling product's transportation file: R = 2 origins, C = 3 destinations, p = 2
// (minimize), the supplies in column C + 1 and the demands in row R + 1.
void WriteSiblingFile(const fs::path& file, int p, int q, int rows, int columns,
                      const std::function<float(int, int)>& cell, int rowsRead, int columnsRead) {
    std::ofstream out(file, std::ios::binary);
    out << "0,0\r\n1\r\n0,0,0,0,0,0\r\n\"Imported\"\r\n"
        << p << "," << q << "\r\n"
        << rows << "," << columns << "\r\n";
    for (int i = 1; i <= rowsRead; ++i)
        for (int j = 1; j <= columnsRead; ++j) out << cell(i, j) << ",0,0,0\r\n";
}

TEST_F(TransportationProgram, SiblingTransportationFileImportsAndRuns) {
    // Costs (5, 4, 3 / 8, 4, 3), supplies 100, 300, demands 150, 150, 100: origin 1 saves 3
    // a unit at destination 1 and nothing elsewhere, so it ships its 100 there (500) and
    // origin 2 the rest: 50 x 8 + 150 x 4 + 100 x 3; 1800 in all.
    const float cells[3][4] = {{5, 4, 3, 100}, {8, 4, 3, 300}, {150, 150, 100, 0}};
    WriteSiblingFile(
        folder_.path() / "ship.trn", 2, 0, 2, 3, [&](int i, int j) { return cells[i - 1][j - 1]; },
        3, 4);
    const ProgramRun r = run(kToTransportation + "l{F4}a:ship{Enter}{Snap}{F10}{Snap}");
    const Screens shots = screens(r);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "║Origin 1         5       4       3     100")) << Dump(shots[0]);
    EXPECT_TRUE(has(shots[0], "║minimize "));
    EXPECT_TRUE(has(shots[1], "The minimum total cost =       $1,800")) << Dump(shots[1]);
}

TEST_F(TransportationProgram, SiblingAssignmentFileMinimizesAndKeepsItsStart) {
    // q = 1: the start option 2 (northwest corner, stepping); the first tableau shows the
    // northwest corner's diagonal of the three jobs: 2 + 6 + 6 = 14.
    const float costs[3][3] = {{2, 9, 3}, {5, 6, 4}, {7, 8, 6}};
    WriteSiblingFile(
        folder_.path() / "jobs.asn", 1, 1, 3, 3, [&](int i, int j) { return costs[i - 1][j - 1]; },
        3, 3);
    const ProgramRun r = run(kToAssignment + "l{F4}a:jobs{Enter}{Snap}{F10}{Snap}");
    const Screens shots = screens(r);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "║minimize ")) << Dump(shots[0]);
    EXPECT_FALSE(has(shots[0], "Supply"));
    EXPECT_TRUE(has(shots[1], "The total cost is           $14")) << Dump(shots[1]);
    EXPECT_TRUE(has(shots[1], "Press any key to iterate or ESC to stop"));
}

TEST_F(TransportationProgram, PrintedTableComesInBlocksOfSevenColumns) {
    // 12 sources by 9 destinations do not fit a screen: the table is printed as text.
    const ProgramRun r = run(kToTransportation + "n{Enter}12{Enter}9{Enter}{Enter}{F9}{Snap}");
    EXPECT_EQ(r.status, 3);
    const std::string text = printed();
    EXPECT_NE(text.find("minimize  dest 1    dest 2    dest 3    dest 4    dest 5    dest 6    "
                        "dest 7"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("minimize  dest 8    dest 9    Supply"), std::string::npos) << text;
    EXPECT_NE(text.find("Demand"), std::string::npos);
}

TEST_F(TransportationProgram, PrintedIterationsGoToThePrinter) {
    // Northwest corner with printing on: three iterations (4200, 4000, 3900) printed, then
    // the results on the screen.
    const ProgramRun r = run(kToTransportation + kThreePlants +
                             "{Home}{Right}{Space}{Right}{Right}{Space}{F10}{Snap}");
    const Screens shots = screens(r);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "The minimum total cost =       $3,900")) << Dump(shots[0]);
    const std::string text = printed();
    EXPECT_NE(text.find("Iteration 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Iteration 3"), std::string::npos);
    EXPECT_EQ(text.find("Iteration 4"), std::string::npos);
    EXPECT_NE(text.find("The total cost is        $4,200"), std::string::npos);
    EXPECT_NE(text.find("The total cost is        $3,900"), std::string::npos);
}

TEST_F(TransportationProgram, A99By99ProblemRunsFromItsFileToTheList) {
    const TransportProblem p =
        SeededProblem({5, 99, 99, 1, 999, 1, 999, true, ObjectiveSense::Minimize});
    WriteProblemFile(folder_.path() / "big.TRA", 7, 99, 99, [&](int i, int j) {
        if (i >= 1 && i <= 99 && j >= 1 && j <= 99) return p.c(i - 1, j - 1);
        if (i >= 1 && i <= 99 && j == 100) return p.supply[i - 1];
        if (i == 100 && j >= 1 && j <= 99) return p.demand[j - 1];
        return i == 1 && j == 0 ? 1.0f : (i == 0 ? 1.0f : 0.0f);
    });
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun r = run(kToTransportation + "la:big{Enter}{F10}{Snap}");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Screens shots = screens(r);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "F2=More output")) << Dump(shots[0]);
    EXPECT_TRUE(has(shots[0], "From       To        Units"));
    // The whole program, start to the first page of the list (the sanitizers' build runs
    // several times slower and is not timed).
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(seconds, 0.25);
#else
    (void)seconds;
#endif
    // Page on to the total: the optimum of the LP solve of these draws.
    std::string pages;
    for (int k = 0; k < 12; ++k) pages += "{F2}";
    const ProgramRun end = run(kToTransportation + "la:big{Enter}{F10}" + pages + "{Snap}");
    const Screens last = screens(end);
    ASSERT_GE(last.size(), 1u);
    EXPECT_TRUE(has(last[0], "The minimum total cost =   $1,183,663")) << Dump(last[0]);
}

} // namespace
} // namespace transportation::testing
