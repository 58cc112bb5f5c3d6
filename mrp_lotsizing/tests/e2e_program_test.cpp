// The xrvud7 program file run headless from its start: problems typed, run, saved, loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "xrtesting/program_file.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"
#include "xrtesting/snapshots.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::Screen;
using xr::testing::screens;
using xr::testing::TempFolder;

// Start-up through the title page, then the module's letter on the main menu.
const std::string kToLotSizing = "Zs";
const std::string kToMaterialsPlanning = "Zm";

// Each test types keys into the program with run() and then checks the screens taken at {Snap} or
// the files left in folder_.
class MrpLotSizingProgram : public xr::testing::ProgramFixture {
  protected:
    MrpLotSizingProgram() : ProgramFixture("xrvud7", "xrvud7-e2e") {}
};

TEST_F(MrpLotSizingProgram, BillOfMaterialsSavesAndLoadsWithItsPeriods) {
    // A with a demand of 8 in period 2 over B (3 per A, lots of 10): saved with P + 6 = 8
    // columns, loaded back and run.
    const ProgramRun saved = run(kToMaterialsPlanning + "n{Enter}2{Enter}2{Enter}A{Enter}0{Enter}"
                                                        "1{Enter}{Enter}0{Enter}0{Enter}0{Enter}"
                                                        "8{Enter}{Left}B{Enter}1{Enter}1{Enter}"
                                                        "3{Enter}0{Enter}10{Enter}{F7}bom{Enter}"
                                                        "{Snap}");
    const fs::path file = folder_.path() / "bom.MAT";
    ASSERT_TRUE(fs::exists(file)) << saved.snapshots;
    const std::string text = xr::testing::fileText(file);
    // The file holds 2 lines and 8 columns, one more than the 7 that dataColumns() gives for two
    // periods.
    EXPECT_NE(text.find("\r\n2,8\r\n"), std::string::npos) << text;

    // A second run starts the program anew, so the bill can only come from the saved file. T moves
    // from A's record to B's before the second snapshot.
    const ProgramRun loaded = run(kToMaterialsPlanning + "la:bom{Enter}{Snap}{F10}T{Snap}");
    const auto shots = screens(loaded.snapshots);
    ASSERT_GE(shots.size(), 2u) << loaded.snapshots;
    EXPECT_TRUE(has(shots[0], "Item Level time #per inv  size  pd1  pd2"));
    EXPECT_TRUE(has(shots[0], "B        1    1    3    0   10    0    0"));
    // B needs 24 in period 1, ordered as 30 and released before period 1.
    EXPECT_TRUE(has(shots[1], "Item B"));
    // A's 8 in period 2 are released one period earlier, so B needs 3 * 8 = 24 in period 1.
    EXPECT_TRUE(has(shots[1], "TOT.REQ.     24      0"));
    // Lots of 10 turn 24 into 30, and the 6 left over are on hand in period 2. With a lead time of
    // 1 the order falls before period 1, hence the note.
    EXPECT_TRUE(has(shots[1], "ON HAND       0      6"));
    EXPECT_TRUE(has(shots[1], "This item has orders which must be released prior to period 1"));
}

// The same bill as above, run without saving. No print file is named, so printAllItems takes the
// branch that checks the printer, and the output is found in printer.txt.
TEST_F(MrpLotSizingProgram, AllItemsGoToThePrinterWithoutAPrintFile) {
    const ProgramRun r = run(kToMaterialsPlanning + "n{Enter}2{Enter}2{Enter}A{Enter}0{Enter}"
                                                    "1{Enter}{Enter}0{Enter}0{Enter}0{Enter}"
                                                    "8{Enter}{Left}B{Enter}1{Enter}1{Enter}"
                                                    "3{Enter}0{Enter}10{Enter}{F10}A{Snap}");
    const fs::path printer = folder_.path() / "printer.txt";
    ASSERT_TRUE(fs::exists(printer)) << r.snapshots;
    const std::string text = xr::testing::fileText(printer);
    EXPECT_NE(text.find("Item A\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Item B\r\n"), std::string::npos) << text;
    // The 8 wanted in period 2 are released in period 1. The search starts at the label, so the
    // left margin of the listing is not tested.
    EXPECT_NE(text.find("ORD REL.      8      0"), std::string::npos) << text; // A
    EXPECT_NE(text.find("TOT.REQ.     24      0"), std::string::npos) << text; // B
}

// The 7 are ordered in the period that needs them, so nothing is held and the total is the setup
// cost of 10 alone. A lost holding cost would not show in that total, which is why 2.50 is checked
// on the data screen.
TEST_F(MrpLotSizingProgram, OnePeriodLotSizingKeepsItsHoldingCostThroughSaveAndLoad) {
    // One period, lot for lot, holding 2.5, setup 10, demand 7.
    const ProgramRun saved = run(kToLotSizing + "n{Enter}1{Enter}{Down}{Enter}2.5{Enter}10{Enter}"
                                                "0{Enter}{Down}7{Enter}{F7}one{Enter}{Snap}");
    const fs::path file = folder_.path() / "one.SIZ";
    ASSERT_TRUE(fs::exists(file)) << saved.snapshots;
    const ProgramRun loaded = run(kToLotSizing + "la:one{Enter}{Esc}{Snap}{F10}{Snap}");
    const auto shots = screens(loaded.snapshots);
    ASSERT_GE(shots.size(), 2u) << loaded.snapshots;
    EXPECT_TRUE(has(shots[0], "METHOD-> Lot for lot"));
    EXPECT_TRUE(has(shots[0], "Holding cost             2.50"));
    EXPECT_TRUE(has(shots[1], "Total cost =     10.00"));
}

TEST_F(MrpLotSizingProgram, ADamagedLotSizingFileIsRefused) {
    // Method 9 in row 0 of column 1.
    std::ofstream out(folder_.path() / "bad.SIZ", std::ios::binary);
    out << "3.31,14,0,0,\"Bad\"\r\n2,2\r\n";
    for (const char* label : {"", "Period 1", "Period 2"}) out << '"' << label << "\"\r\n";
    out << "2\r\n";
    // Two rows and two columns are stored as 3 by 3, since row 0 and column 0 are written too. The
    // three labels above likewise include slot 0.
    const float cells[3][3] = {{0, 9, 0}, {10, 5, 0}, {1, 6, 0}};
    for (const auto& row : cells)
        for (float v : row) out << v << "\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
    // Closing flushes the stream, so the program started next reads the complete file.
    out.close();
    const ProgramRun r = run(kToLotSizing + "la:bad{Enter}{Snap}");
    const auto shots = screens(r.snapshots);
    // ASSERT ends the test here when no snapshot was taken; otherwise shots[0] would read past the
    // end.
    ASSERT_GE(shots.size(), 1u) << r.snapshots;
    EXPECT_TRUE(has(shots[0], "This data file does not hold a lot-sizing problem")) << r.snapshots;
}

} // namespace
