// The program file run headless from its start: aggregate plans saved, loaded and printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens_test_support.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::Screen;
using xr::testing::screens;
using xr::testing::TempFolder;

// Start-up through the title page (edition 1), Aggregate planning on the main menu.
const std::string kToAggregate = "Za";

class AggregateProgram : public xr::testing::ProgramFixture {
  protected:
    AggregateProgram() : ProgramFixture("xrvud6", "aggregate-e2e") {}
};

TEST_F(AggregateProgram, AShortPlanKeepsItsShortageTreatmentThroughASave) {
    // Two periods, method 3, backorders (edition 1 starts with lost sales), saved.
    const ProgramRun saved = run(
        kToAggregate + "n{Enter}2{Enter}{Down}{Down}{Enter}{Space}{Down}{Right}25{F7}short{Enter}"
                       "{Snap}");
    EXPECT_EQ(saved.status, 3);
    const fs::path file = folder_.path() / "short.AGG";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = xr::testing::fileText(file);
    // Rows 0..5 whatever the periods, so that row 5 (the shortage treatment) is kept.
    EXPECT_NE(text.find("\r\n5,11\r\n"), std::string::npos);
    // Row 0: the method 3 and the period count 2 in the spare cell beside it.
    EXPECT_NE(text.find("\r\n11\r\n3\r\n2\r\n0\r\n25\r\n"), std::string::npos);

    const ProgramRun loaded = run(kToAggregate + "la:short{Enter}{Snap}");
    const auto shots = screens(loaded);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Number of time periods (1-99) 2 "));
    EXPECT_TRUE(has(shots[0], "METHOD->  Constant Reg time, then OT and sub"));
    EXPECT_TRUE(has(shots[0], "SHORTAGES:Backorders - Carry shortages from period to period"));
    EXPECT_TRUE(has(shots[0], "║All pds-->     0    25     0"));
    EXPECT_FALSE(has(shots[0], "║Pd3"));
}

TEST_F(AggregateProgram, AFileWithAMethodTheModelDoesNotHaveIsRefused) {
    std::ofstream out(folder_.path() / "bad.AGG", std::ios::binary);
    out << "3.31,11,0,0,\"Bad\"\r\n5,11\r\n";
    for (const char* label : {"Init", "Pd1", "Pd2", "", "", ""}) out << '"' << label << "\"\r\n";
    out << "11\r\n";
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c <= 11; ++c)
            out << (r == 0 && c == 0 ? 7 : r == 5 && c == 0 ? 1 : 0) << "\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
    out.close();
    const ProgramRun r = run(kToAggregate + "la:bad{Enter}{Snap}");
    const auto shots = screens(r);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "This is not a legal file"));
}

TEST_F(AggregateProgram, ThePlanListingOfAScrollingPlan) {
    // Twelve periods of demand 10 with regular time 20: the answers scroll; P prints them.
    const ProgramRun r =
        run(kToAggregate + "n{Enter}12{Enter}{Enter}{Down}20{Down}{Down}{Left}10{F10}P{Snap}");
    ASSERT_TRUE(fs::exists(folder_.path() / "printer.txt"));
    const std::string printed = xr::testing::fileText(folder_.path() / "printer.txt");
    EXPECT_NE(printed.find("Dec"), std::string::npos);
    EXPECT_NE(printed.find("TOTL"), std::string::npos);
    EXPECT_NE(printed.find("SUBTOTAL COSTS->"), std::string::npos);
    EXPECT_NE(printed.find("TOTAL COST ="), std::string::npos);
}

TEST_F(AggregateProgram, TheInputListingOfMorePeriodsThanTheScreenShows) {
    // Thirteen periods do not fit the window: Print lists the data, costs with "###.##".
    const ProgramRun r = run(kToAggregate + "n{Enter}13{Enter}{Enter}{Down}{Right}{Right}{Right}"
                                            "{Right}12.5{F9}{Snap}");
    ASSERT_TRUE(fs::exists(folder_.path() / "printer.txt"));
    const std::string printed = xr::testing::fileText(folder_.path() / "printer.txt");
    EXPECT_NE(printed.find("Pd13"), std::string::npos);
    EXPECT_NE(printed.find("12.50"), std::string::npos);
    EXPECT_EQ(printed.find("TOTL"), std::string::npos);
}

TEST_F(AggregateProgram, AFileOfMorePeriodsThanTheModelHoldsIsRefused) {
    // 100 periods (rows 0..101): more than the 99 the data screen holds.
    std::ofstream out(folder_.path() / "big.AGG", std::ios::binary);
    out << "3.31,11,0,0,\"Big\"\r\n101,11\r\n";
    for (int r = 0; r <= 101; ++r) out << "\"\"\r\n";
    out << "11\r\n";
    for (int r = 0; r <= 101; ++r)
        for (int c = 0; c <= 11; ++c) out << (c == 0 && (r == 0 || r == 5) ? 1 : 0) << "\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
    out.close();
    const ProgramRun r = run(kToAggregate + "la:big{Enter}{Snap}{Enter}{Snap}");
    const auto shots = screens(r);
    ASSERT_GE(shots.size(), 2u);
    // The library's screen for a problem too large (code 8), then the setup screen again.
    EXPECT_TRUE(has(shots[0], "Data was created under 'h' option"));
    EXPECT_FALSE(has(shots[1], "Number of time periods (1-99) 100"));
    EXPECT_FALSE(has(shots[1], "║Pd1 "));
}

} // namespace
