// The program file run headless from its start: inventory forms saved and loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../planning/screens_test_support.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::Screen;
using xr::testing::screens;
using xr::testing::TempFolder;

// Start-up through the title page (edition 1), Inventory on the main menu.
const std::string kToInventory = "Zi";

// Each test hands one key script to run and then judges what the program left behind: screens
// taken at {Snap}, files in folder_, or the text from printed().
class InventoryProgram : public xr::testing::ProgramFixture {
  protected:
    InventoryProgram() : ProgramFixture("xrvud6", "inventory-e2e") {}
};

TEST_F(InventoryProgram, APercentageHoldingCostIsSavedNegativeAndLoadsBack) {
    const ProgramRun saved =
        run(kToInventory + "n{Enter}{Enter}5000{Enter}49{Enter}20%{Enter}5{F7}eoq{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    const fs::path file = folder_.path() / "eoq.INV";
    ASSERT_TRUE(fs::exists(file));
    const std::string text = xr::testing::fileText(file);
    // The first line runs up to the first CRLF. Its third field is 1 for the basic model, where
    // the hand-written file of the last test has 5.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "3.31,12,1,0,\"\"");
    // After the size line comes a 3 and then the table, row by row from row 0 and column 0. The
    // text sought next reads 1,0,0,0 as row 0 and 0,5000 as the start of row 1, which puts the
    // demand in row 1, column 1.
    EXPECT_NE(text.find("\r\n9,3\r\n"), std::string::npos);
    // Row 0 begins with the model; row 3 holds -20 for 20%.
    EXPECT_NE(text.find("\r\n3\r\n1\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n0\r\n-20\r\n"), std::string::npos);

    // Only the file links this run to the first. The stored -20 must come back as 20.00% of the
    // unit cost 5, a holding cost of 1: sqrt(2*5000*49/1) = 700.
    const ProgramRun loaded = run(kToInventory + "la:eoq{Enter}{F10}{Snap}");
    const auto shots = screens(loaded);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "║Holding cost(H)          20.00%"));
    EXPECT_TRUE(has(shots[0], "Optimal order quantity (Q*)          700.00"));
}

TEST_F(InventoryProgram, PrintCopiesTheFormAndTheAnswers) {
    // F9 on the form, then F10 and F9 on the answers' footer: two copies of the screen.
    const ProgramRun r =
        run(kToInventory + "n{Enter}{Enter}5000{Enter}49{Enter}20%{Enter}5{Enter}{F9}{F10}{F9}"
                           "{Snap}");
    EXPECT_EQ(r.status, 3);
    const std::string text = printed();
    const auto form = text.find(" Holding cost(H)          20.00%");
    ASSERT_NE(form, std::string::npos) << text;
    // Unit cost and orders per period share a row only once the answers are drawn, so this text
    // cannot match the bare form.
    const auto answers = text.find(" Unit cost                 5.00 Orders per period(year)");
    ASSERT_NE(answers, std::string::npos) << text;
    EXPECT_LT(form, answers);
    EXPECT_NE(text.find("Total Cost                           $25,700.00"), std::string::npos);
    EXPECT_EQ(text.find("\xe2\x95\x91"), std::string::npos); // no frame characters
}

TEST_F(InventoryProgram, AModelFiveFileIsNotLegalInEditionOne) {
    // Binary mode keeps each "\r\n" exactly as written, since text mode on Windows would expand
    // the line feed again.
    std::ofstream out(folder_.path() / "m5.INV", std::ios::binary);
    out << "3.31,12,5,0,\"Five\"\r\n9,3\r\n3\r\n";
    // Rows 0..9 by columns 0..3 give 40 values: 5 in the first cell for the model, 10 down column
    // 1, 0 elsewhere.
    for (int r = 0; r <= 9; ++r)
        for (int c = 0; c <= 3; ++c) out << (r == 0 && c == 0 ? 5 : c == 1 ? 10 : 0) << "\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
    // Closing flushes the stream, so the whole file is on disk before the program reads it.
    out.close();
    const ProgramRun r = run(kToInventory + "la:m5{Enter}{Snap}");
    const auto shots = screens(r);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "ERROR CODE"));
    EXPECT_TRUE(has(shots[0], "This is not a legal file"));
}

} // namespace
