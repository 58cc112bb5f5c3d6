// The location program file run headless from its start: a problem typed in, saved and loaded
// back, files the models cannot hold refused, and long answers printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "location_screens_support.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using location::testing::programFile;
using location::testing::sitingRows;
using xr::testing::has;
using xr::testing::ProgramRun;
using xr::testing::rowWith;
using xr::testing::Screen;
using xr::testing::screens;
using xr::testing::TempFolder;

// Start-up through the title page (edition letter), then Plant Location on the main menu.
const std::string kEditionOne = "Zp";
const std::string kEditionTwo = "Dp";

class LocationProgram : public xr::testing::ProgramFixture {
  protected:
    LocationProgram() : ProgramFixture("xrvud3", "location-e2e") {}
    // A problem file as the program writes it: `sites` rows of weight, x and y (two-
    // dimensional) or weight and coordinate; the stored rows n + 1, columns the data + 1.
    void writeSites(const std::string& name, int variant, int dataColumns,
                    const std::vector<std::vector<float>>& rows) {
        std::ofstream out(folder_.path() / (name + ".PLA"), std::ios::binary);
        const std::size_t lastRow = rows.size() + 1;
        const int lastColumn = dataColumns + 1;
        out << "3.31,6," << variant << ",0,\"Hand made\"\r\n"
            << lastRow << "," << lastColumn << "\r\n";
        for (int c = 0; c <= lastColumn; ++c) out << "\"col\"\r\n";
        for (std::size_t r = 0; r <= lastRow; ++r) out << "\"site " << r << "\"\r\n";
        out << lastColumn << "\r\n";
        for (std::size_t r = 0; r <= lastRow; ++r)
            for (int c = 0; c <= lastColumn; ++c) {
                const bool data = r >= 1 && r <= rows.size() && c >= 1 &&
                                  static_cast<std::size_t>(c) <= rows[r - 1].size();
                out << (data ? rows[r - 1][static_cast<std::size_t>(c - 1)] : 0.0f) << "\r\n";
            }
        out << "-1,-1\r\n\"done\"\r\n";
    }
};

TEST_F(LocationProgram, SavedProblemHoldsBothLabelBlocksAndLoadsBack) {
    const ProgramRun saved = run(kEditionTwo + "nt{Enter}3{Enter}" +
                                 sitingRows({{"1", "0", "0"}, {"1", "3", "4"}, {"1", "6", "8"}}) +
                                 "{F7}tri{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    const fs::path file = folder_.path() / "tri.PLA";
    ASSERT_TRUE(fs::exists(file));
    // Rows 0..4 (the sites and the sum row), columns 0..4 (the data and one more).
    std::string expected = "3.31,6,3,0,\"\"\r\n4,4\r\n\"SITES\"\r\n\"Weight/trips\"\r\n"
                           "\" x coord\"\r\n\" y coord\"\r\n\"\"\r\n\"SITES\"\r\n\"site 1\"\r\n"
                           "\"site 2\"\r\n\"site 3\"\r\n\"\"\r\n4\r\n";
    const float cells[5][5] = {
        {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 3, 4, 0}, {0, 1, 6, 8, 0}, {0, 0, 0, 0, 0}};
    for (const auto& row : cells)
        for (float v : row) expected += std::to_string(static_cast<int>(v)) + "\r\n";
    expected += "-1,-1\r\n\"done\"\r\n";
    EXPECT_EQ(xr::testing::fileText(file), expected);

    // Edition 1 offers the model as the center of gravity method.
    const ProgramRun loaded = run(kEditionOne + "la:tri{Enter}{Snap}{F10}{Snap}");
    const auto shots = screens(loaded.snapshots);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Data Screen"));
    EXPECT_TRUE(has(shots[0], "Number of sites (1-99) 3"));
    EXPECT_EQ(shots[0].back(), "Enter the name for this site");
    EXPECT_TRUE(has(shots[1], "The   weighted center of gravity is x =  3  y =  4"));
}

TEST_F(LocationProgram, AWeightingProblemKeepsItsLocationsThroughAFile) {
    // Two factors of weight 1 and 2, three locations: 11, 11 and 5 (renamed "Oslo").
    const ProgramRun saved =
        run(kEditionTwo + "nw{Enter}2{Enter}3{Enter}{Right}1{Right}3{Right}5{Right}1{Up}Oslo"
                          "{Down}{Down}{Left}{Left}{Left}2{Right}4{Right}3{Right}2{F7}cities{Enter}"
                          "{Snap}");
    EXPECT_EQ(saved.status, 3);
    ASSERT_TRUE(fs::exists(folder_.path() / "cities.PLA"));
    EXPECT_EQ(xr::testing::fileText(folder_.path() / "cities.PLA").substr(0, 20),
              "3.31,6,1,0,\"\"\r\n3,5\r\n");
    const ProgramRun loaded = run(kEditionOne + "la:cities{Enter}{F10}{Snap}");
    const auto shots = screens(loaded.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Number of locations (1-6)  3"));
    EXPECT_TRUE(has(shots[0], "    Oslo"));
    EXPECT_TRUE(has(shots[0], "The location with the best (highest) score is city 1"));
    EXPECT_TRUE(has(shots[0], "There is a tie -  2  locations have the same score"));
}

TEST_F(LocationProgram, FilesTheModelsCannotHoldAreRefused) {
    writeSites("line", 2, 2, {{1, 5}, {1, 7}});
    writeSites("wide", 3, 4, {{1, 5, 6, 7}});
    writeSites("flat", 3, 2, {{1, 5}});
    writeSites("variant4", 4, 3, {{1, 5, 6}});
    const struct {
        std::string edition, name;
    } cases[] = {{kEditionOne, "line"},
                 {kEditionTwo, "wide"},
                 {kEditionTwo, "flat"},
                 {kEditionTwo, "variant4"}};
    for (const auto& c : cases) {
        const ProgramRun r = run(c.edition + "la:" + c.name + "{Enter}{Snap}{Enter}{Snap}");
        const auto shots = screens(r.snapshots);
        ASSERT_GE(shots.size(), 2u) << c.name;
        EXPECT_TRUE(has(shots[0], "You have an illegal file")) << c.name;
        EXPECT_TRUE(has(shots[1], "Setup Screen")) << c.name;
    }
    // The later editions load the one-dimensional file: total 2 even, median at 5, mean 6.
    const ProgramRun later = run(kEditionTwo + "la:line{Enter}{F10}{Snap}");
    const auto shots = screens(later.snapshots);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "The median trip is trip/weight  1  and occurs at site 1"));
    EXPECT_TRUE(
        has(shots[0], "The mean location (minimize the sum of the distances squared) is  6"));
}

TEST_F(LocationProgram, MoreThanNinetyNineSitesGiveTheTooLargeBoxAndTheSetupScreen) {
    std::vector<std::vector<float>> rows(100, {1, 2, 3});
    writeSites("big", 3, 3, rows);
    const ProgramRun fromSetup = run(kEditionTwo + "la:big{Enter}{Snap}{Enter}{Snap}");
    const auto setup = screens(fromSetup.snapshots);
    ASSERT_GE(setup.size(), 2u);
    EXPECT_TRUE(has(setup[0], "Data was created under 'h' option"));
    EXPECT_TRUE(has(setup[1], "Setup Screen"));

    // From the data screen too: the module starts again, and a new problem asks for its
    // model.
    const ProgramRun fromData = run(
        kEditionTwo + "nt{Enter}2{Enter}{Right}{Right}9{F3}a:big{Enter}{Snap}{Enter}{Snap}n{Snap}");
    const auto data = screens(fromData.snapshots);
    ASSERT_GE(data.size(), 3u);
    EXPECT_TRUE(has(data[0], "Data was created under 'h' option"));
    EXPECT_TRUE(has(data[1], "Setup Screen"));
    EXPECT_FALSE(has(data[1], "Number of sites"));
    EXPECT_TRUE(has(data[2], "Location Models"));
}

TEST_F(LocationProgram, NinetyNineSitesScrollAndPrintEveryAnswer) {
    // 99 sites at x = i, y = -i, weight 1: total 99 odd, half 50, median x = 50, y = -50;
    // centres x = 50, y = -50.
    std::vector<std::vector<float>> rows;
    for (int i = 1; i <= 99; ++i)
        rows.push_back({1, static_cast<float>(i), static_cast<float>(-i)});
    writeSites("many", 3, 3, rows);
    const ProgramRun r = run(kEditionTwo + "la:many{Enter}{F10}P{Snap}{Esc}{F9}{Snap}");
    EXPECT_EQ(r.status, 3);
    const std::string text = printed();
    // The answers' printout: every site with its weighted coordinates, then the rows below.
    EXPECT_NE(text.find("site 99    1.00       99.00      -99.00       99.00      -99.00"),
              std::string::npos)
        << text;
    // -4950.00 does not fit "####.##": the formatter's fitted picture drops a decimal.
    EXPECT_NE(
        text.find(" TOTAL                  99.00     4950.00     -4950.0     4950.00     -4950.0"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("The unweighted center of gravity is x =  50  y = -50"), std::string::npos);
    EXPECT_NE(text.find("The median trip is trip/weight  50  and occurs at x =  50  y = -50"),
              std::string::npos);
    // The data printout after it: the rows without the answers' columns.
    const auto data = text.rfind("site 99");
    ASSERT_NE(data, std::string::npos);
    EXPECT_EQ(text.substr(data, text.find('\n', data) - data),
              "site 99    1.00       99.00      -99.00\r");
}

} // namespace
