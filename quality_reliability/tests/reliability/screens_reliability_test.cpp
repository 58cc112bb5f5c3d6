// The reliability module's screens through the headless console: the help example typed
// into the grid and solved, components left at 0, the spacing of tall grids, the help page
// and leaving at the size question.
#include <gtest/gtest.h>

#include "../qr_test_support.h"
#include "reliability/reliability.h"

namespace {

using namespace qr::testing;

Screens runReliability(const std::string& script, xr::i16 action = xr::action::New, int lines = 25,
                       xr::ModuleSessionState* after = nullptr) {
    xr::testing::ModelRun run;
    run.action = action;
    run.lines = lines;
    run.stateAfter = after;
    return xr::testing::runModel(reliabilityModule(), script, reliability::RunSystemReliability,
                                 run);
}

// Four stages of 1, 3, 2 and 1 components, typed down each stage.
const std::string kHelpExample = "Rel{Enter}4{Enter}3{Enter}"
                                 ".95{Enter}{Enter}{Enter}.8{Enter}.7{Enter}.9{Enter}"
                                 ".85{Enter}.75{Enter}{Enter}.99{Enter}";

TEST(ReliabilityScreens, TheHelpExampleIsSolvedStageByStage) {
    const Screens shots = runReliability(kHelpExample + "{F10}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    const auto& solved = shots[0];
    EXPECT_TRUE(contains(solved, "   Parll  Parll  Parll  Parll"));
    EXPECT_TRUE(contains(solved, "   Sys 1  Sys 2  Sys 3  Sys 4"));
    EXPECT_NE(rowWith(solved, "0.9500 0.8000 0.8500 0.9900").size(), 0u);
    // The components not typed are blanked; the stage reliabilities (1 - product of 1 - r)
    // and their product below them.
    const std::string border = "\xE2\x95\x91";
    EXPECT_EQ(rowWith(solved, "0.7000"),
              border + "         0.7000 0.7500" + std::string(56, ' ') + border);
    EXPECT_TRUE(contains(solved, "  0.9500 0.9940 0.9625 0.9900"));
    EXPECT_TRUE(contains(solved, " System reliability =  0.8998"));
    // Esc: the grid again, with the zeros shown.
    EXPECT_TRUE(contains(shots[1], "  0.0000 0.7000 0.7500 0.0000"));
    EXPECT_FALSE(contains(shots[1], "System reliability"));
}

TEST(ReliabilityScreens, AStageOfZerosFailsTheSystemAndZeroComponentsAreIgnored) {
    // Stage 1: .9 and 0; stage 2 nothing typed.
    const Screens shots = runReliability("T{Enter}2{Enter}2{Enter}.9{Enter}{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "  0.9000 0.0000"));
    EXPECT_TRUE(contains(shots[0], " System reliability =  0.0000"));
}

TEST(ReliabilityScreens, MoreThanSevenComponentsAreSingleSpaced) {
    const Screens seven = runReliability("T{Enter}1{Enter}7{Enter}{Snap}");
    const Screens eight = runReliability("T{Enter}1{Enter}8{Enter}{Snap}");
    ASSERT_GE(seven.size(), 1u);
    ASSERT_GE(eight.size(), 1u);
    // Rows 7 and 8 of the screen: component 1, then a blank line (7) or component 2 (8).
    EXPECT_EQ(seven[0][7], eight[0][7]);
    EXPECT_NE(seven[0][8], eight[0][8]);
    EXPECT_NE(eight[0][8].find("0.0000"), std::string::npos);
    // The size question allows 12 components on 25 lines, 37 on 50.
    EXPECT_TRUE(contains(eight[0], "# of parallel components (1-12)"));
    const Screens tall = runReliability("T{Enter}1{Enter}{Snap}", xr::action::New, 50);
    ASSERT_GE(tall.size(), 1u);
    EXPECT_TRUE(contains(tall[0], "# of parallel components (1-37)"));
}

TEST(ReliabilityScreens, StagesAndComponentsCanBeInsertedAndDeleted) {
    // Two stages of two; a stage inserted after stage 2 (the cursor moves onto it) takes .5;
    // solved: .98 x 0 x .5. Then that stage deleted again, and a component added.
    const std::string grid = "T{Enter}2{Enter}2{Enter}.9{Enter}.8{Enter}";
    const Screens shots = runReliability(grid + "{Esc}{Ins}c.5{Enter}{F10}{Snap}{Esc}" +
                                         "{Up}{Esc}{Del}c{Snap}{Esc}{Ins}r{Snap}");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(contains(shots[0], "Number of systems in series (1-10) 3"));
    EXPECT_TRUE(contains(shots[0], "   Sys 1  Sys 2  Sys 3"));
    EXPECT_TRUE(contains(shots[0], "  0.9800 0.0000 0.5000"));
    EXPECT_TRUE(contains(shots[1], "Number of systems in series (1-10) 2"));
    EXPECT_TRUE(contains(shots[1], "  0.9000 0.0000" + std::string(63, ' ')));
    EXPECT_TRUE(contains(shots[2], "# of parallel components (1-12)  3"));
}

TEST(ReliabilityScreens, HelpShowsTheTwentyLinePage) {
    const Screens shots = runReliability("{Snap}", xr::action::Help);
    ASSERT_GE(shots.size(), 1u);
    // Twenty lines on a 25-line screen: the box starts on row 2.
    EXPECT_NE(shots[0][2].find("This is the RELIABILITY module."), std::string::npos)
        << shots[0][2];
    EXPECT_TRUE(contains(shots[0], "Probabilities which are listed as .000 are ignored."));
}

TEST(ReliabilityScreens, EscAtTheSizeQuestionStartsTheModuleAgain) {
    xr::ModuleSessionState after;
    runReliability("T{Enter}{Esc}", xr::action::New, 25, &after);
    // The keys ran out at the setup screen's command or earlier; the procedure returned 2.
    EXPECT_EQ(after.actionCode, xr::action::SetupScreen);
}

} // namespace
