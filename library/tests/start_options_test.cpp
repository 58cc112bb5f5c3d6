// The start-up of a program: the start option letters, the edition choice and the
// screen type page at the first start, and the tables refilled at every start.
#include <gtest/gtest.h>

#include "start_data.h"
#include "start_options.h"
#include "start_up_test_support.h"
#include "xrtesting/headless_session.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;
using xr::testing::screenTextAt;
using xr::testing::StartOptions;
using xr::testing::TempWorkingFolder;

std::string pad(int column) {
    return std::string(static_cast<std::size_t>(column - 1), ' ');
}

// The first start as RunMainMenu makes it: no module chosen, edition 3 from the empty
// sound word.
i16 firstStart() {
    float version = 3.31f;
    i16 edition = 3;
    xr::state().programVersion = version;
    xr::ReadStartOptions(version, edition);
    return edition;
}

bool screenTypePageOnScreen() {
    return HeadlessSession::row(1) == pad(26) + "Screen type/color selection";
}

TEST(StartOptions, LettersOfTheFirstStart) {
    struct Case {
        std::vector<std::string> arguments;
        const char* keys; // the edition key, then the screen type page's key if it comes
        int maxRows;
        const char* dataPath;
        int fixedFormat;
        int editionAndSound;
        int screenLines;
        int colorStyle, colorMainText, colorBackground;
        bool screenTypePage;
    };
    const Case cases[] = {
        {{}, "x1", 50, "", 0, 3, 25, 0, 11, 0, true},
        {{"hs"}, "z1", 50, "", 0, -1, 43, 0, 11, 0, true},
        {{"H", "S"}, "z2", 50, "", 0, -1, 43, 0, 15, 3, true},
        {{"v"}, "dm", 50, "", 0, 2, 50, 1, 7, 0, true},
        {{"hv"}, "x1", 50, "", 0, 3, 43, 0, 11, 0, true}, // 50 lines only without h
        {{"m"}, "d", 50, "", 0, 2, 25, 1, 7, 0, false},
        {{"1"}, "M", 50, "", 0, 1, 25, 0, 11, 0, false},
        {{"2"}, "X", 50, "", 0, 3, 25, 0, 15, 3, false},
        {{"m2"}, "x", 50, "", 0, 3, 25, 0, 15, 3, false}, // the later letter of M, 1, 2 wins
        {{"b", "d"}, "x1", 50, "D:", 0, 3, 25, 0, 11, 0, true},
        {{"ad"}, "x1", 50, "D:", 0, 3, 25, 0, 11, 0, true},
        {{"e", "a"}, "x1", 50, "E:", 0, 3, 25, 0, 11, 0, true},
        {{"fc"}, "x1", 50, "C:", 1, 3, 25, 0, 11, 0, true},
        {{"sf", "2"}, "z", 50, "", 1, -1, 25, 0, 15, 3, false},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const auto& a : c.arguments) label += a + " ";
        SCOPED_TRACE("options: " + label);
        StartOptions options(c.arguments);
        HeadlessSession session(c.keys, c.maxRows);
        ASSERT_NO_THROW(firstStart());
        const auto& s = xr::state();
        EXPECT_EQ(s.dataPath, c.dataPath);
        EXPECT_EQ(s.fixedFormatToggle, c.fixedFormat);
        EXPECT_EQ(s.editionAndSound, c.editionAndSound);
        EXPECT_EQ(s.screenLines, c.screenLines);
        EXPECT_EQ(plat::textRows(), c.screenLines);
        EXPECT_EQ(s.colorStyle, c.colorStyle);
        EXPECT_EQ(s.colorMainText, c.colorMainText);
        EXPECT_EQ(s.colorBackground, c.colorBackground);
        EXPECT_EQ(screenTypePageOnScreen(), c.screenTypePage);
    }
}

TEST(StartOptions, EditionKeys) {
    struct Case {
        const char* key;
        int edition;
    };
    for (const Case c : {Case{"z", 1}, Case{"Z", 1}, Case{"m", 1}, Case{"M", 1}, Case{"d", 2},
                         Case{"D", 2}, Case{"x", 3}, Case{"X", 3}}) {
        StartOptions options({"1"});
        HeadlessSession session(c.key);
        EXPECT_EQ(firstStart(), c.edition) << c.key;
        EXPECT_EQ(xr::state().editionAndSound, c.edition);
        // Editions 2 and 3 start with the function-key form of the command bar.
        EXPECT_EQ(xr::state().functionKeyDisplay, c.edition > 1 ? 1 : 0);
    }
}

TEST(StartOptions, OtherKeysAtTheEditionChoiceBeepAndMakeTheLettersBlink) {
    StartOptions options({"1"});
    HeadlessSession session("q{F1}m");
    EXPECT_EQ(firstStart(), 1);
    EXPECT_EQ(session.bells(), 2);
    // The key box begins on row 16; the letters stand in column 14, blinking bright white.
    struct Letter {
        int row;
        char letter;
    };
    for (const Letter l : {Letter{18, 'X'}, Letter{19, 'D'}, Letter{20, 'Z'}, Letter{21, 'M'}}) {
        EXPECT_EQ(plat::screenCharacter(l.row, 14), l.letter);
        EXPECT_EQ(xr::testing::fg(l.row, 14), 31);
        EXPECT_EQ(xr::testing::fg(l.row, 15), 7); // the text after it does not blink
    }
    EXPECT_EQ(screenTextAt(12, 13, 29), "To accompany any VUD textbook");
}

TEST(StartOptions, SoundOffSilencesTheEditionChoiceBeep) {
    StartOptions options({"s1"});
    HeadlessSession session("qx");
    EXPECT_EQ(firstStart(), 3);
    EXPECT_EQ(session.bells(), 0);
    EXPECT_EQ(xr::state().editionAndSound, -3);
}

TEST(StartOptions, UserColoursWithoutAColourFileGiveTheMessageAndSchemeOne) {
    TempWorkingFolder folder;
    StartOptions options({"u"});
    HeadlessSession session("{Snap}{Enter}x");
    EXPECT_EQ(firstStart(), 3);
    const auto screens = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_NE(
        screens[0][17].find("Something is wrong with your color file - color.vud or it is missing"),
        std::string::npos);
    EXPECT_NE(screens[0][12].find("ERROR CODE 1.1 "), std::string::npos);
    const auto& s = xr::state();
    EXPECT_EQ(s.colorMainText, 11);
    EXPECT_EQ(s.colorStyle, 0);
    EXPECT_FALSE(screenTypePageOnScreen());
}

TEST(StartOptions, FortyThreeLinesRefusedOnASmallTerminal) {
    StartOptions options({"h"});
    HeadlessSession session("{Snap}{Enter}x1", /*maxRows=*/25);
    firstStart();
    const auto screens = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_NE(screens[0][17].find("You do not have the correct monitor"), std::string::npos);
    EXPECT_NE(screens[0][19].find("Do not start the program with the 'h' option"),
              std::string::npos);
    EXPECT_EQ(xr::state().screenLines, 25);
    EXPECT_EQ(xr::state().screenLinesMode, 1);
    EXPECT_TRUE(screenTypePageOnScreen());
}

TEST(StartOptions, EveryStartRefillsTheSharedTables) {
    StartOptions options({"1"});
    HeadlessSession session("d");
    firstStart();
    const auto& s = xr::state();
    EXPECT_EQ(s.cellPrompt[0], "Press any key to continue");
    EXPECT_EQ(s.cellPrompt[2], "This entry can not be changed - use the keypad to change cells");
    EXPECT_EQ(s.monthName[1], "January");
    EXPECT_EQ(s.monthName[12], "December");
    EXPECT_EQ(s.characterClasses[5], "~`|\\/?<>,.:';[]");
    EXPECT_EQ(s.allLegalCharacters, "0123456789 =!@#$%^&*()_+-.ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                    "abcdefghijklmnopqrstuvwxyz~`|\\/?<>,.:';[]");
    EXPECT_EQ(s.decimalFormats[0], ".##");
    EXPECT_EQ(s.decimalFormats[10], "$$########,");
    EXPECT_EQ(s.decimalFormats[12], "#########.##");
    EXPECT_EQ(s.integerFormats[4], "########");
    const int widths[14] = {2, 3, 6, 7, 8, 9, 10, 11, 12, 20, 22, 30, 41, 56};
    for (std::size_t i = 0; i < 14; ++i) {
        const std::string& f = s.textFieldFormats[i];
        EXPECT_EQ(f, "\\" + std::string(static_cast<std::size_t>(widths[i] - 2), ' ') + "\\") << i;
    }
    EXPECT_EQ(s.trueConstant, -1);
    EXPECT_EQ(s.falseConstant, 0);
    EXPECT_EQ(s.returnItemText, "Return to submenu");
    EXPECT_EQ(s.dataBoxTopRow, 4);
    // Edition 2's menu order.
    EXPECT_EQ(s.menuItemText[1], "Help");
    EXPECT_EQ(s.menuItemText[2], "Decision and Breakeven Analysis");
    EXPECT_EQ(s.menuItemText[8], "Waiting Line Models");
    EXPECT_EQ(s.menuItemText[12], "Linear Programming");
    EXPECT_EQ(s.menuItemText[20], "Exit to DOS");
    EXPECT_EQ(xr::menuPositionOf(2, 30), 2);
    EXPECT_EQ(xr::menuPositionOf(2, 2), 0);
    EXPECT_EQ(xr::menuPositionOf(1, 2), 2);
    EXPECT_EQ(xr::menuPositionOf(3, 3), 16);
    EXPECT_EQ(xr::menuPositionOf(1, 31), 0);
}

TEST(StartOptions, MenuTextsFollowEachEditionsOrder) {
    struct Case {
        i16 edition;
        int position;
        const char* title;
    };
    const Case cases[] = {
        {1, 2, "Decision Tables"},          {1, 3, "Linear Programming"},
        {1, 9, "Balancing, Assembly line"}, {3, 2, "Decision and Breakeven Analysis"},
        {3, 6, "Balancing, Assembly line"}, {3, 9, "Reliability"},
        {3, 16, "Linear Programming"},      {3, 18, "Assignment"},
    };
    for (const Case& c : cases) {
        HeadlessSession keep("");
        auto& s = xr::state();
        s.chosenModuleId = 4; // a start after a switch: no pages, no keys
        s.screenLinesMode = 1;
        s.editionAndSound = c.edition;
        float version = 3.31f;
        i16 edition = c.edition;
        xr::ReadStartOptions(version, edition);
        EXPECT_EQ(s.menuItemText[static_cast<std::size_t>(c.position)], c.title)
            << "edition " << c.edition << " position " << c.position;
    }
}

TEST(StartOptions, StartAfterASwitchShowsNoPagesAndKeepsTheSettings) {
    StartOptions options({"m", "a"}); // the letters count only at the first start
    HeadlessSession session("");      // any wait for a key would end the test
    auto& s = xr::state();
    s.chosenModuleId = 7;
    s.screenLinesMode = 3;
    s.editionAndSound = -2;
    s.functionKeyDisplay = 0; // switched off in the program before
    s.colorMainText = 9;
    s.colorStyle = 0;
    s.dataPath = "C:";
    s.fixedFormatToggle = 1;
    s.printFileName = "out.txt";
    float version = 3.31f;
    i16 edition = 2;
    ASSERT_NO_THROW(xr::ReadStartOptions(version, edition));
    EXPECT_EQ(edition, 2);
    EXPECT_EQ(s.screenLines, 50);
    EXPECT_EQ(s.boxRowOffset, 25);
    EXPECT_EQ(plat::textRows(), 50);
    EXPECT_EQ(s.functionKeyDisplay, 1);
    EXPECT_EQ(s.editionAndSound, -2);
    EXPECT_EQ(s.colorMainText, 9);
    EXPECT_EQ(s.dataPath, "C:");
    EXPECT_EQ(s.fixedFormatToggle, 1);
    EXPECT_EQ(s.printFileName, "out.txt");
    EXPECT_EQ(s.chosenModuleId, 7);
    EXPECT_EQ(s.menuItemText[5], "Transportation");
    EXPECT_EQ(s.trueConstant, -1);
}

TEST(StartOptions, EditionOneKeepsTheLetterFormOfTheCommandBarAfterASwitch) {
    HeadlessSession session("");
    auto& s = xr::state();
    s.chosenModuleId = 3;
    s.screenLinesMode = 1;
    s.editionAndSound = 1;
    s.functionKeyDisplay = 0;
    float version = 3.31f;
    i16 edition = 1;
    xr::ReadStartOptions(version, edition);
    EXPECT_EQ(s.functionKeyDisplay, 0);
}

// The screen type page by itself, as the first start shows it.
class ScreenTypePage : public ::testing::Test {
  protected:
    void prepare() {
        auto& s = xr::state();
        s.screenLines = 25;
        s.editionAndSound = 1;
        i16 one = 1;
        xr::SetColorScheme(one);
    }
};

TEST_F(ScreenTypePage, ThreeSamplesAndTheNote) {
    HeadlessSession session("{Snap}1");
    prepare();
    xr::showScreenTypePage();
    const auto screens = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(screens.size(), 1u);
    const auto& rows = screens[0];
    EXPECT_EQ(rows[0], pad(26) + "Screen type/color selection");
    EXPECT_NE(rows[3].find("Press 'm' if you have a single-color screen"), std::string::npos);
    EXPECT_EQ(screenTextAt(4, 19, 43), "Press 'm' if you have a single-color screen");
    EXPECT_EQ(screenTextAt(10, 21, 38), "Press '1' if you like this color style");
    EXPECT_EQ(screenTextAt(18, 21, 38), "Press '2' if you like this color style");
    EXPECT_EQ(rows[24], "NOTE:Press 'd' for some IMPORTANT comments if you are using DOS 2.1!");
    for (int top : {2, 8, 16}) {
        EXPECT_EQ(plat::screenCharacter(top, 15), 201) << top;
        EXPECT_EQ(plat::screenCharacter(top + 4, 65), 188) << top;
    }
    // Each sample in its own scheme: single colour, scheme 1, the second colour style.
    using xr::testing::bg;
    using xr::testing::fg;
    EXPECT_EQ(fg(2, 15), 7);
    EXPECT_EQ(fg(8, 15), 11);
    EXPECT_EQ(bg(8, 15), 0);
    EXPECT_EQ(fg(10, 27), 1);
    EXPECT_EQ(bg(10, 27), 11 % 8);
    EXPECT_EQ(fg(16, 15), 15);
    EXPECT_EQ(bg(16, 15), 1);
    EXPECT_EQ(fg(18, 27), 1);
    EXPECT_EQ(fg(25, 1), 15);
    // "1" chose scheme 1.
    EXPECT_EQ(xr::state().colorMainText, 11);
    EXPECT_EQ(xr::state().colorBackground, 0);
}

TEST_F(ScreenTypePage, KeysChooseTheirSchemes) {
    struct Case {
        const char* key;
        int style, mainText, background;
    };
    for (const Case c :
         {Case{"m", 1, 7, 0}, Case{"M", 1, 7, 0}, Case{"1", 0, 11, 0}, Case{"2", 0, 15, 3}}) {
        HeadlessSession session(c.key);
        prepare();
        xr::showScreenTypePage();
        EXPECT_EQ(xr::state().colorStyle, c.style) << c.key;
        EXPECT_EQ(xr::state().colorMainText, c.mainText) << c.key;
        EXPECT_EQ(xr::state().colorBackground, c.background) << c.key;
    }
}

TEST_F(ScreenTypePage, OtherKeysBeepAndTheDosNotesComeBackToThePage) {
    HeadlessSession session("q{Snap}d{Snap}{Enter}{Snap}2");
    prepare();
    xr::showScreenTypePage();
    const auto screens = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(session.bells(), 1);
    EXPECT_EQ(screens[0][24], "Press 'm' or '1' or '2'");
    EXPECT_EQ(screens[1][0], pad(30) + "DOS 2.1 NOTES");
    EXPECT_EQ(screens[1][24], pad(41) + "Press any key to continue");
    bool namesLibrary = false;
    for (const auto& row : screens[1])
        namesLibrary |= row.find("xrrunlib.EXE") != std::string::npos;
    EXPECT_TRUE(namesLibrary);
    EXPECT_EQ(screens[2][0], pad(26) + "Screen type/color selection");
    EXPECT_EQ(screens[2][24],
              "NOTE:Press 'd' for some IMPORTANT comments if you are using DOS 2.1!");
    EXPECT_EQ(xr::state().colorBackground, 3);
}

} // namespace
