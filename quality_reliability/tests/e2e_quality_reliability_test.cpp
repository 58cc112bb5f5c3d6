// The xrvudqc program file run headless from its start: both modules reached from the main
// menu, problems typed, solved, saved and loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "qr_test_support.h"
#include "xrtesting/program_fixture.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::ProgramRun;
using xr::testing::screens;
using xr::testing::TempFolder;

// The tests write and look for problem files in folder_, which the typed names reach as drive a:.
class QualityReliabilityProgram : public xr::testing::ProgramFixture {
  protected:
    QualityReliabilityProgram() : ProgramFixture("xrvudqc", "qc-e2e") {}
};

using qr::testing::contains;
using xr::testing::Screen;

// Start-up through the title page (edition Z), then the module by its letter.
const std::string kToQuality = "Zq";
const std::string kToReliability = "Zr";
// A p chart of three samples of ten: defects 8, 9, 7.
const std::string kPChart = "npChart{Enter}3{Enter}10{Enter}8{Enter}9{Enter}7{Enter}";

// A saved p chart, with its variant in (0, 0) and the sample size in (0, 1), as a file.
std::string pChartFile(float variant, float sampleSize) {
    // The header carries the module number 18 and the variant. The sizes 4,1 are highest indexes,
    // so five rows of two cells follow, row by row: the variant and the sample size in row 0, then
    // the defects in column 1.
    std::string text =
        "3.31,18," + std::to_string(static_cast<int>(variant)) + ",0,\"Chart\"\r\n4,1\r\n1\r\n";
    const float cells[] = {variant, sampleSize, 0, 8, 0, 9, 0, 7, 0, 0};
    for (float v : cells) {
        std::string number = std::to_string(v);
        // to_string writes six decimals: 10.000000 loses its zeros and becomes "10.", and the next
        // line drops the point. The point also stops the search, so the zeros of 10 itself
        // survive, and 0 ends as "0".
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
        text += number + "\r\n";
    }
    return text + "-1,-1\r\n\"done\"\r\n";
}

// The values go in stage by stage. The second component of stage 2 is never typed and stays 0, so
// it does not count. The file is then loaded by a second run of the program, which can know the
// problem from the file alone.
TEST_F(QualityReliabilityProgram, ReliabilitySolvedSavedAndLoadedBack) {
    // Stage 1: .9 and .8 in parallel (.98); stage 2: .7 alone; the system .686.
    const ProgramRun saved = run(kToReliability + "nSys{Enter}2{Enter}2{Enter}.9{Enter}.8{Enter}" +
                                 ".7{Enter}{F10}{Snap}{Esc}{F7}rel1{Enter}{Snap}");
    EXPECT_EQ(saved.status, 3);
    auto shots = screens(saved);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "  0.9800 0.7000"));
    EXPECT_TRUE(contains(shots[0], " System reliability =  0.6860"));
    ASSERT_TRUE(fs::exists(folder_.path() / "rel1.REL"));

    const ProgramRun loaded = run(kToReliability + "la:rel1{Enter}{F10}{Snap}");
    shots = screens(loaded);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "Number of systems in series (1-10) 2"));
    EXPECT_TRUE(contains(shots[0], " System reliability =  0.6860"));
}

TEST_F(QualityReliabilityProgram, AReliabilityFileTooTallForTheScreenIsNamedSo) {
    // Thirteen components: more than the 12 a 25-line screen takes.
    std::string text = "3.31,19,0,0,\"Tall\"\r\n13,1\r\n1\r\n";
    // Rows 0 to 13 with two cells each. Row 0 and column 0 are zeros and the components are .5, a
    // valid reliability, so the height is the reason for the refusal.
    for (int r = 0; r <= 13; ++r) text += r == 0 ? "0\r\n0\r\n" : "0\r\n.5\r\n";
    text += "-1,-1\r\n\"done\"\r\n";
    std::ofstream(folder_.path() / "tall.REL", std::ios::binary) << text;
    // The first picture is taken while the message stands, the second after Enter has dismissed
    // it.
    const ProgramRun r = run(kToReliability + "la:tall{Enter}{Snap}{Enter}{Snap}");
    const auto shots = screens(r);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "'h'")) << shots[0][10];
    EXPECT_TRUE(contains(shots[1], "Setup Screen"));
}

// The same file as in the previous test, but loaded with F3 while a problem of 2 by 2 is on the
// grid, which takes the path through the grid's load.
TEST_F(QualityReliabilityProgram, ATooTallFileLoadedFromTheGridLeavesToTheSetupScreen) {
    std::string text = "3.31,19,0,0,\"Tall\"\r\n13,1\r\n1\r\n";
    for (int r = 0; r <= 13; ++r) text += r == 0 ? "0\r\n0\r\n" : "0\r\n.5\r\n";
    text += "-1,-1\r\n\"done\"\r\n";
    std::ofstream(folder_.path() / "tall.REL", std::ios::binary) << text;
    const ProgramRun r =
        run(kToReliability + "nSys{Enter}2{Enter}2{Enter}{F3}a:tall{Enter}{Snap}{Enter}{Snap}");
    const auto shots = screens(r);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "'h'")) << shots[0][10];
    EXPECT_TRUE(contains(shots[1], "Setup Screen"));
    // The stage heading belongs to the grid, so its absence shows that the data screen was really
    // left.
    EXPECT_FALSE(contains(shots[1], "Parll"));
}

// The form that is open and the file differ in variant, so the screen has to change to the model
// named in the file.
TEST_F(QualityReliabilityProgram, APChartLoadedOnTheAttributesFormOpensItsOwnScreen) {
    const ProgramRun saved = run(kToQuality + kPChart + "{F7}pc1{Enter}{Snap}");
    ASSERT_TRUE(fs::exists(folder_.path() / "pc1.QUA")) << saved.errors;

    // The attributes form, then the p chart loaded: its variant and sample size win.
    const ProgramRun loaded =
        run(kToQuality + "nAPlan{Enter}{Snap}{F3}a:pc1{Enter}{Snap}{F10}{Snap}");
    const auto shots = screens(loaded);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(contains(shots[0], "Attributes sampling -determine the plan"));
    EXPECT_TRUE(contains(shots[1], "Sample size(n) (2-9999)  10"));
    EXPECT_TRUE(contains(shots[1], "    2            9"));
    EXPECT_FALSE(contains(shots[1], "Attributes sampling -determine the plan"));
    // p-bar is 24/30 = .8 and its standard deviation is the root of .8 * .2 / 10, or .126491.
    // Taking 1.96, 2.33, 2.58 and 3 of these from .8 gives the four limits.
    EXPECT_TRUE(contains(shots[2], "Lower Control Limit  .55208     .50528     .47365     .42053"));
}

// The three files differ in one number each from the good one: 7 is no model variant, and a sample
// size of 1 is below the minimum of 2. The good file loads first, which shows that the common
// layout is readable and the refusals come from those numbers.
TEST_F(QualityReliabilityProgram, FilesTheModelsCannotTakeAreRefused) {
    std::ofstream(folder_.path() / "good.QUA", std::ios::binary) << pChartFile(4, 10);
    std::ofstream(folder_.path() / "variant.QUA", std::ios::binary) << pChartFile(7, 10);
    std::ofstream(folder_.path() / "size.QUA", std::ios::binary) << pChartFile(4, 1);
    const ProgramRun good = run(kToQuality + "la:good{Enter}{Snap}");
    auto shots = screens(good);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "    3            7"));
    for (const char* name : {"variant", "size"}) {
        const ProgramRun bad = run(kToQuality + "la:" + name + "{Enter}{Snap}");
        shots = screens(bad);
        ASSERT_GE(shots.size(), 1u) << name;
        EXPECT_FALSE(contains(shots.back(), "Number of") &&
                     contains(shots.back(), "    3            7"))
            << name;
        // After a refusal the program is still at the setup screen, where the load was asked for.
        EXPECT_TRUE(contains(shots.back(), "Setup Screen")) << name;
    }
}

} // namespace
