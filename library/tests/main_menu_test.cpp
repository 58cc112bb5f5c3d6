// The main menu as a user meets it: the edition's order, choosing by letter and by the
// arrow keys, the help page, the quit question, the setup screen's one-key commands and
// the diskette message when a module's program cannot be found.
#include <gtest/gtest.h>

#include "start_data.h"
#include "xrtesting/started_state.h"

namespace {

using xr::i16;
using xr::testing::contains;
using xr::testing::HeadlessSession;
using xr::testing::ScopedSetting;
using xr::testing::screens;
using xr::testing::startedState;

// Calls the main menu as a program's loop does.
void runMenu(i16 actionCode, i16 programNumber = 12) {
    xr::ModuleSessionState& s = xr::state();
    s.actionCode = actionCode;
    i16 program = programNumber, edition = 0;
    xr::RunMainMenu(program, s.actionCode, edition);
}

// Runs the menu until the script runs out.
void runMenuToTheEnd(i16 actionCode, i16 programNumber = 12) {
    EXPECT_THROW(runMenu(actionCode, programNumber), plat::KeysExhausted);
}

struct MenuPlace {
    int row;
    int column;
    const char* title;
};

TEST(MainMenu, ShowsTheModulesInTheOrderOfTheEditionInTwoColumns) {
    struct Case {
        int edition;
        std::vector<MenuPlace> places;
    };
    const Case cases[] = {
        {1,
         {{6, 8, "Help"},
          {7, 8, "Decision Tables"},
          {8, 8, "Linear Programming"},
          {6, 44, "Aggregate Planning"},
          {15, 44, "Exit to DOS"}}},
        {2,
         {{7, 8, "Decision and Breakeven Analysis"},
          {8, 8, "Forecasting"},
          {6, 44, "CPM/PERT Project Scheduling"},
          {7, 44, "Linear Programming"}}},
        {3,
         {{7, 8, "Decision and Breakeven Analysis"},
          {15, 8, "Experience (learning) Curves"},
          {11, 44, "Linear Programming"},
          {15, 44, "Exit to DOS"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        HeadlessSession session("");
        startedState(c.edition);
        runMenuToTheEnd(4);
        EXPECT_EQ(HeadlessSession::text(3, 36, 46), " Main menu ");
        for (const MenuPlace& p : c.places) {
            const std::string title = p.title;
            EXPECT_EQ(HeadlessSession::text(p.row, p.column,
                                            p.column + static_cast<int>(title.size()) - 1),
                      title);
        }
        EXPECT_EQ(xr::state().dataFileName, "");
    }
}

TEST(MainMenu, EditionOneHasNoDecisionAndBreakevenAnalysis) {
    HeadlessSession session("");
    startedState(1);
    runMenuToTheEnd(4);
    EXPECT_FALSE(contains({HeadlessSession::screen()}, "Breakeven"));
}

TEST(MainMenu, EscAsksTheQuitQuestionAndNShowsTheMenuAgain) {
    HeadlessSession session("{Esc}{Snap}N");
    startedState(1);
    runMenuToTheEnd(4);
    const auto shots = screens(session.snapshots());
    ASSERT_GE(shots.size(), 2u);
    ASSERT_GE(shots[0].size(), 19u);
    EXPECT_EQ(plat::utf8ToCp437(shots[0][18]).find("Quit? (Y,N) Y"), 18u); // row 19, column 19
    // Back on the menu with the highlight on the item Esc chose.
    EXPECT_TRUE(contains(shots.back(), "Main menu"));
    EXPECT_EQ(xr::state().moduleMenuPosition, 20);
    EXPECT_EQ(xr::state().chosenModuleId, 20);
}

TEST(MainMenu, ActionCodeSixAsksTheQuitQuestionAtOnce) {
    HeadlessSession session("{Snap}n");
    startedState(1);
    runMenuToTheEnd(6);
    const auto shots = screens(session.snapshots());
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "Quit? (Y,N) Y"));
    EXPECT_TRUE(contains(shots[1], "Main menu"));
}

TEST(MainMenuDeathTest, ExitToDosEndsTheProgramOnAnyKeyButN) {
    for (const char* key : {"Y", "{Enter}", "q"}) {
        SCOPED_TRACE(key);
        EXPECT_EXIT(
            {
                HeadlessSession session(std::string("x") + key);
                startedState(1);
                runMenu(4);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// A module of another program whose file is nowhere: the diskette message box, Esc back
// to the main menu.
TEST(MainMenu, AProgramFoundNowhereAsksForItsDiskette) {
    struct Case {
        int edition;
        const char* keys;
        const char* title;
        const char* errorCode;
        const char* diskette;
        int position;
    };
    const Case cases[] = {
        {1, "l", "Linear Programming", "ERROR CODE 3.12", "2", 3},
        {1, "{Down}{Down}{Enter}", "Linear Programming", "ERROR CODE 3.12", "2", 3},
        {1, "d", "Decision Tables", "ERROR CODE 2.12", "1", 2},
        {2, "d", "Decision and Breakeven Analysis", "ERROR CODE 2.12", "1", 2},
        {1, "{End}{Up}{Enter}", "Reliability", "ERROR CODE 19.12", "2", 19},
    };
    ScopedSetting path("PATH", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessSession session(std::string(c.keys) + "{Snap}{Esc}{Snap}");
        startedState(c.edition);
        runMenuToTheEnd(4);
        const auto shots = screens(session.snapshots());
        ASSERT_GE(shots.size(), 2u);
        EXPECT_TRUE(contains(shots[0], c.errorCode));
        EXPECT_TRUE(
            contains(shots[0], std::string(c.title) + " can not be found in path or disk drives"));
        EXPECT_TRUE(contains(shots[0], std::string("Load XR:VUD diskette #  ") + c.diskette +
                                           " into default drive OR press <Esc>"));
        EXPECT_TRUE(contains(shots[1], "Main menu"));
        EXPECT_EQ(xr::state().moduleMenuPosition, c.position);
    }
}

TEST(MainMenu, AnyKeyButEscAtTheDisketteMessageTriesAgain) {
    ScopedSetting path("PATH", "");
    HeadlessSession session("l{Snap}x{Snap}{Enter}{Snap}{Esc}");
    startedState(1);
    runMenuToTheEnd(4);
    const auto shots = screens(session.snapshots());
    ASSERT_GE(shots.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(contains(shots[static_cast<std::size_t>(i)], "can not be found"));
    EXPECT_TRUE(contains(shots[3], "Main menu"));
}

TEST(MainMenu, AModuleNotOnTheEditionsMenuAfterASwitchShowsTheMenuAtItsTop) {
    HeadlessSession session("");
    startedState(2);
    xr::state().chosenModuleId = 2; // Decision Tables: edition 1 only
    xr::state().moduleMenuPosition = 7;
    runMenuToTheEnd(0);
    EXPECT_EQ(xr::state().moduleMenuPosition, 1);
    EXPECT_EQ(HeadlessSession::text(7, 8, 38), "Decision and Breakeven Analysis");
}

TEST(MainMenu, HelpShowsItsPageAndComesBackToTheMenuOnHelp) {
    HeadlessSession session("h{Snap}{Esc}");
    startedState(1);
    runMenuToTheEnd(4);
    const auto shots = screens(session.snapshots());
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(
        contains(shots[0], "NOTE: At almost all times, a message appears on the bottom two"));
    EXPECT_TRUE(contains({HeadlessSession::screen()}, "Main menu"));
    EXPECT_EQ(xr::state().moduleMenuPosition, 1);
}

TEST(MainMenuHelp, FillsAllTwentyHelpLines) {
    HeadlessSession session("{Esc}");
    startedState(1);
    xr::ShowMainMenuHelp();
    const auto& line = xr::state().helpLine;
    EXPECT_EQ(line[1], "");
    EXPECT_EQ(line[5], "ENTER(\x11\xC4\xD9) key to select that item.");
    EXPECT_EQ(line[6], "");
    EXPECT_EQ(line[12], "");
    EXPECT_NE(line[13].find("XR-VUD diskette 1"), std::string::npos);
    EXPECT_NE(line[13].find("README"), std::string::npos);
    EXPECT_EQ(line[16], "");
    EXPECT_EQ(line[17], "NOTE: At almost all times, a message appears on the bottom two");
    for (int i = 1; i <= 20; ++i) EXPECT_LE(line[static_cast<std::size_t>(i)].size(), 74u) << i;
}

// The setup screen of a module and its one-key command.
class SetupScreen : public ::testing::Test {};

TEST_F(SetupScreen, ACommandKeyHandsTheModuleToItsProgram) {
    struct Case {
        const char* keys;
        i16 action;
    };
    const Case cases[] = {{"fh", 1}, {"fn", 2}, {"fL", 3}, {"fu", 5}, {"f{F2}", 2}, {"f{F3}", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessSession session(c.keys);
        startedState(1);
        xr::state().problemTitle = "old";
        xr::state().dataFileName = "old";
        xr::state().rowSpacing = 1;
        xr::state().topRowIndex = 5;
        xr::state().gridMode = 1;
        xr::ModuleSessionState& s = xr::state();
        s.actionCode = 4;
        i16 program = 12, edition = 0;
        xr::RunMainMenu(program, s.actionCode, edition);
        EXPECT_EQ(s.actionCode, c.action);
        EXPECT_EQ(edition, 1);
        EXPECT_EQ(s.chosenModuleId, 4);
        EXPECT_EQ(s.moduleMenuPosition, 4);
        EXPECT_EQ(s.moduleCode, "FOR");
        EXPECT_EQ(s.moduleTitle, "Forecasting");
        EXPECT_EQ(s.problemTitle, "Untitled");
        EXPECT_EQ(s.dataFileName, "");
        EXPECT_EQ(s.rowSpacing, 2.0f);
        EXPECT_EQ(s.topRowIndex, 0);
        EXPECT_EQ(s.gridMode, 0);
        EXPECT_EQ(s.specialCellCode, 0);
    }
}

TEST_F(SetupScreen, MainGoesBackToTheMenuAndQuitAsksTheQuestion) {
    struct Case {
        const char* keys;
        const char* seen;
    };
    const Case cases[] = {{"fm{Snap}", "Main menu"},
                          {"f{F4}{Snap}", "Main menu"},
                          {"fq{Snap}", "Quit? (Y,N) Y"},
                          {"f{F6}{Snap}", "Quit? (Y,N) Y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessSession session(c.keys);
        startedState(1);
        runMenuToTheEnd(4);
        const auto shots = screens(session.snapshots());
        ASSERT_GE(shots.size(), 1u);
        EXPECT_TRUE(contains(shots[0], c.seen));
        EXPECT_EQ(xr::state().specialCellCode, 0);
    }
}

TEST_F(SetupScreen, ALetterThatIsNoCommandBeepsAndWaitsAgain) {
    HeadlessSession session("fz{Snap}");
    startedState(1);
    runMenuToTheEnd(4);
    EXPECT_GE(session.bells(), 1);
    const auto shots = screens(session.snapshots());
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], " Forecasting "));
    EXPECT_TRUE(contains(shots[0], "Setup Screen"));
}

TEST_F(SetupScreen, IsShownAtOnceAfterASwitchAndForActionCodeTwo) {
    for (i16 action : {0, 2}) {
        SCOPED_TRACE(action);
        HeadlessSession session("{Snap}n");
        startedState(1);
        xr::state().chosenModuleId = 7;
        xr::state().moduleMenuPosition = 7;
        runMenu(action, 4);
        const auto shots = screens(session.snapshots());
        ASSERT_GE(shots.size(), 1u);
        EXPECT_TRUE(contains(shots[0], " Transportation "));
        EXPECT_FALSE(contains(shots[0], "Main menu"));
        EXPECT_EQ(xr::state().actionCode, 2);
        EXPECT_EQ(xr::state().moduleCode, "TRA");
    }
}

} // namespace
