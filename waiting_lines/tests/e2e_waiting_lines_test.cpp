// The waiting-line program file run headless from its start: problems typed in and run,
// saved and loaded back, files the form could not hold refused, and the results printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "waiting_lines_test_support.h"
#include "xrrunlib/screen_text.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using waiting_lines::testing::programFile;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::rowWith;
using xr::testing::Screen;
using xr::testing::screens;
using xr::testing::TempFolder;

// Start-up through the title page (edition letter), then Waiting Line Models on the main menu.
const std::string kEditionOne = "Zw";
const std::string kEditionTwo = "Dw";

class WaitingLinesProgram : public xr::testing::ProgramFixture {
  protected:
    WaitingLinesProgram() : ProgramFixture("xrvudq", "waiting-lines-e2e") {}
    // A problem file of the module as the program writes it: the header, the form's rows
    // and one column; the cells of column 1 given for rows 1 and on.
    void writeProblem(const std::string& name, const std::vector<float>& column) {
        std::ofstream out(folder_.path() / (name + ".WAI"), std::ios::binary);
        out << "3.31,5,0,0,\"Hand made\"\r\n" << column.size() << ",1\r\n1\r\n0\r\n0\r\n";
        for (float v : column) out << "0\r\n" << v << "\r\n";
        out << "-1,-1\r\n\"done\"\r\n";
    }
};

TEST_F(WaitingLinesProgram, MultipleServersWithCostsMatchErlangsFormula) {
    // lambda 2, mu 3, two servers: P(0) = 1/2, Lq = 1/12, L = 3/4, Wq = 1/24, W = 3/8;
    // labour 10 per server, waiting 25 against system time: 2 x 10 + 25 x .75 = 38.75.
    const ProgramRun r = run(kEditionTwo + "n{Down}{Down}{Down}{Down}{Enter}{Down}{Enter}{Enter}"
                                           "2{Down}3{Down}2{Down}10{Down}25{F10}{Snap}");
    EXPECT_EQ(r.status, 3);
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_TRUE(has(s, "M/M/s  - multiple server, exponential service with costs"));
    EXPECT_TRUE(has(s, "Average server utilization        .3333333")) << rowWith(s, "utiliz");
    EXPECT_TRUE(has(s, "Average number in the queue(Lq)   .0833333")) << rowWith(s, "(Lq)");
    EXPECT_TRUE(has(s, "Average number in the system(L)     0.7500")) << rowWith(s, "(L)");
    EXPECT_TRUE(has(s, "Average time in the queue(Wq)     .0416667")) << rowWith(s, "(Wq)");
    EXPECT_TRUE(has(s, "Average time in the system(W)       0.3750")) << rowWith(s, "(W)");
    EXPECT_TRUE(has(s, "Average cost                        $38.75")) << rowWith(s, "cost");
    EXPECT_TRUE(has(s, "F2=Display Probabilities"));
}

TEST_F(WaitingLinesProgram, SavedProblemLoadsBackWithItsModelAndToggle) {
    // Edition 1, "Single Channel" with costs, charged against waiting time.
    const ProgramRun saved = run(kEditionOne + "n{Enter}{Down}{Enter}{Enter}2{Down}3{Down}{Down}"
                                               "4{Down}6{Down}{Space}{F7}mm1{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    const fs::path file = folder_.path() / "mm1.WAI";
    ASSERT_TRUE(fs::exists(file));
    // Seven rows, one column; row 1 the model number 10, row 7 the toggle 2.
    EXPECT_EQ(xr::testing::fileText(file), "3.31,5,0,0,\"\"\r\n7,1\r\n1\r\n0\r\n0\r\n0\r\n10\r\n"
                                           "0\r\n2\r\n0\r\n3\r\n0\r\n1\r\n0\r\n4\r\n0\r\n6\r\n"
                                           "0\r\n2\r\n-1,-1\r\n\"done\"\r\n");

    // Loaded from the setup screen: Lq = 4/3, cost = 4 + 6 x 4/3 = 12.
    const ProgramRun loaded = run(kEditionOne + "la:mm1{Enter}{Snap}{F10}{Snap}");
    const auto shots = screens(loaded.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Single Channel with costs"));
    EXPECT_TRUE(has(shots[0], "Charge against      waiting time"));
    EXPECT_TRUE(has(shots[0], "Labor cost $/time       4.00"));
    EXPECT_EQ(xr::trimmed(shots[0].back()),
              "Enter the arrival rate - time unit must match service rate");
    EXPECT_TRUE(has(shots[1], "Average cost                        $12.00"))
        << rowWith(shots[1], "cost");
    EXPECT_TRUE(has(shots[1], "Average number in the system(Ls)"));
}

TEST_F(WaitingLinesProgram, EditionOneRefusesAModelItDoesNotOffer) {
    // M/G/1 (model 3): lambda 2, mu 3, sigma .25.
    writeProblem("mg1", {3, 2, 3, 1, 0.25f});
    const ProgramRun r = run(kEditionOne + "la:mg1{Enter}{Snap}{Enter}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "ERROR CODE"));
    EXPECT_TRUE(has(shots[0], "You have an illegal file"));
    EXPECT_TRUE(has(shots[0], "It can not be loaded"));
    EXPECT_TRUE(has(shots[1], "Setup Screen"));

    // The later editions load it: Lq = 1.0416667.
    const ProgramRun later = run(kEditionTwo + "la:mg1{Enter}{F10}{Snap}");
    const auto laterShots = screens(later.snapshots);
    ASSERT_GE(laterShots.size(), 1u);
    EXPECT_TRUE(has(laterShots[0], "M/G/1  - single server, general service"));
    EXPECT_TRUE(has(laterShots[0], "standard deviation      0.25"));
    EXPECT_TRUE(has(laterShots[0], "Average number in the queue(Lq)   1.041667"))
        << rowWith(laterShots[0], "(Lq)");
}

TEST_F(WaitingLinesProgram, FilesPastTheFormsLimitsAreRefused) {
    const struct {
        const char* name;
        std::vector<float> column;
    } cases[] = {
        {"model0", {0, 2, 3, 1, 4}},         {"model19", {19, 2, 3, 1, 4}},
        {"pop31", {9, 1, 2, 2, 31}},         {"neglam", {1, -2, 3, 1}},
        {"toggle3", {10, 2, 3, 1, 4, 6, 3}}, {"k21", {4, 2, 3, 1, 21}},
        {"servers16", {5, 2, 3, 16}},
    };
    for (const auto& c : cases) {
        writeProblem(c.name, c.column);
        const ProgramRun r = run(kEditionTwo + "la:" + c.name + "{Enter}{Snap}{Enter}{Snap}");
        const auto shots = screens(r.snapshots);
        ASSERT_GE(shots.size(), 2u) << c.name;
        EXPECT_TRUE(has(shots[0], "You have an illegal file")) << c.name;
        EXPECT_TRUE(has(shots[1], "Setup Screen")) << c.name;
    }
}

TEST_F(WaitingLinesProgram, ARefusedFileLeavesTheProblemOnTheForm) {
    writeProblem("bad", {9, 1, 2, 2, 31});
    const ProgramRun r =
        run(kEditionTwo + "n{Enter}{Enter}{Enter}2{Down}3{F3}a:bad{Enter}{Enter}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Data Screen"));
    EXPECT_TRUE(has(shots[0], "M/M/1  - single server, exponential service"));
    EXPECT_TRUE(has(shots[0], "arrival rate(lambda)    2.00"));
    EXPECT_TRUE(has(shots[0], "service rate(mu)        3.00"));
}

TEST_F(WaitingLinesProgram, ALoadFromTheFormSetsUpTheLoadedModel) {
    // On an M/M/1 form, a finite population with costs is loaded: its rows, its toggle, and
    // the cursor can reach its last row.
    writeProblem("pop", {18, 0.05f, 0.5f, 2, 5, 12, 40, 2});
    const ProgramRun r = run(kEditionTwo + "n{Enter}{Enter}{Enter}2{Down}3{F3}a:pop{Enter}{Snap}"
                                           "{Down}{Down}{Down}{Down}{Down}{Down}{Snap}{F10}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(has(shots[0], "M/M/s with a finite population with costs"));
    EXPECT_TRUE(has(shots[0], "Arvl rt PER CUSTOMER    0.05"));
    EXPECT_TRUE(has(shots[0], "population size            5"));
    EXPECT_TRUE(has(shots[0], "Charge against      waiting time"));
    EXPECT_EQ(xr::trimmed(shots[0].back()),
              "Enter the arrival rate PER CUSTOMER - time unit must match service rate");
    // Six rows down the cursor stands on the charge row, row 8.
    EXPECT_EQ(xr::trimmed(shots[1].back()),
              "Press space bar to toggle wait cost charge or ENTER for menu");
    // Two repairers: Lq = .0112738, cost = 2 x 12 + 40 x .0112738 = 24.45.
    EXPECT_TRUE(has(shots[2], "Average cost                        $24.45"))
        << rowWith(shots[2], "cost");
}

TEST_F(WaitingLinesProgram, TheDataFormIsPrintedWhole) {
    const ProgramRun r = run(kEditionTwo + "n{Enter}{Enter}{Enter}2{Down}3{F9}{Snap}");
    EXPECT_EQ(r.status, 3);
    const std::string printed = xr::testing::fileText(folder_.path() / "printer.txt");
    EXPECT_NE(printed.find("arrival rate(lambda)    2.00"), std::string::npos) << printed;
    EXPECT_NE(printed.find("number of servers          1"), std::string::npos) << printed;
}

TEST_F(WaitingLinesProgram, ResultsAndTableArePrintedToThePrintFile) {
    const ProgramRun r =
        run(kEditionTwo + "n{Enter}{Enter}{Enter}1{Down}2{F10}P{F2}{F9}{Esc}{Snap}");
    EXPECT_EQ(r.status, 3);
    const std::string printed = xr::testing::fileText(folder_.path() / "printer.txt");
    // rho = .5: U = .5, Lq = .5; P(0) = .5, P(1) = .25.
    EXPECT_NE(printed.find("Average server utilization"), std::string::npos) << printed;
    const auto lq = printed.find("Average number in the queue(Lq)");
    ASSERT_NE(lq, std::string::npos) << printed;
    EXPECT_EQ(printed.substr(lq, printed.find('\n', lq) - lq).find("0.5000"), 36u) << printed;
    EXPECT_NE(printed.find("system, k  P(n=k)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("0        .5000"), std::string::npos) << printed;
    EXPECT_NE(printed.find("1        .2500"), std::string::npos) << printed;
}

TEST_F(WaitingLinesProgram, AFailedPrintDrawsTheResultsAgain) {
    // The print file's folder does not exist: the print fails with its box, then the results
    // (with the converted times) and the table stand again under the solution frame.
    const ProgramRun r = xr::testing::runProgramHeadless(
        programFile(),
        kEditionTwo +
            "n{Enter}{Enter}{Enter}1{Down}2{F10}{F1}P{Snap}{Enter}{Snap}{F2}P{Enter}{Snap}",
        folder_.path(),
        {{"XRVUD_PRINTER", (folder_.path() / "missing" / "printer.txt").string()},
         {"XRVUD_DRIVE_A", folder_.path().string()}},
        {"1"});
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(has(shots[0], "ERROR CODE"));
    for (const Screen* s : {&shots[1], &shots[2]}) {
        EXPECT_TRUE(has(*s, "   Solution    "));
        EXPECT_FALSE(has(*s, "ERROR CODE"));
    }
    EXPECT_TRUE(has(shots[1], "Average time in the system(W)       1.0000"));
    EXPECT_TRUE(has(shots[1], "Answer *  60                    60.00"));
    EXPECT_TRUE(has(shots[2], "system, k  P(n=k)"));
}

TEST_F(WaitingLinesProgram, NearlySaturatedFiniteQueueKeepsItsDigits) {
    // lambda 2.9999, mu 3, one server, at most 15: Lq is truly 6.5618; the closed form in
    // single precision gives 5.54.
    const ProgramRun r = run(kEditionTwo + "n{Down}{Down}{Down}{Down}{Down}{Enter}{Enter}{Enter}"
                                           "2.9999{Down}3{Down}{Down}15{F10}{Snap}");
    const auto shots = screens(r.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Average number in the queue(Lq)   6.561808"))
        << rowWith(shots[0], "(Lq)");
    EXPECT_TRUE(has(shots[0], "Effective arrival rate            2.812453"))
        << rowWith(shots[0], "Effective");
}

} // namespace
