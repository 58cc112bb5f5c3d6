// ShowBoxMenu: hot letters, the keys of the highlight bar, Esc and the instructions.
#include <gtest/gtest.h>

#include "box_menu_layout.h"
#include "xrtesting/headless_session.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;

void prepare() {
    auto& s = xr::state();
    s.screenLines = 25;
    s.colorInstructions = 14;
    s.colorMenuBackground = 1;
    s.colorBoxes = 15;
    s.colorTitles = 11;
    s.colorMainText = 7;
    s.colorInputForeground = 0;
    s.colorInputBackground = 7;
    s.colorLetterHighlight = 12;
    s.colorReverseLetter = 4;
    s.editionAndSound = 1;
}

struct Menu {
    xr::TextArray items;
    i16 choice = 1, top = 5, left = 20, bottom = 20, right = 60, columns = 1;
    std::string title = "Menu";
    i16 run() {
        xr::ShowBoxMenu(items, title, choice, top, left, bottom, right, columns);
        return choice;
    }
};

xr::TextArray itemsOf(std::initializer_list<const char*> texts) {
    xr::TextArray items{""};
    for (const char* t : texts) items.emplace_back(t);
    return items;
}

TEST(BoxMenu, HotLettersSkipBlanksAndLettersTaken) {
    const auto a = xr::layoutBoxMenu(itemsOf({"Customize colors", "Shell to DOS", "Delete a file"}),
                                     5, 20, 20, 60, 1);
    EXPECT_EQ(a.letters, "csd");
    const auto b = xr::layoutBoxMenu(itemsOf({"Save", "Load", "Setup"}), 5, 20, 20, 60, 1);
    EXPECT_EQ(b.letters, "sle");
    EXPECT_EQ(b.letterPosition[3], 2);
    const auto c = xr::layoutBoxMenu(itemsOf({" a", "A b"}), 5, 20, 20, 60, 1);
    EXPECT_EQ(c.letters, "ab");
    EXPECT_EQ(c.letterPosition[1], 2);
}

TEST(BoxMenu, AHotLetterInEitherCaseChoosesAtOnce) {
    for (const char* key : {"S", "s"}) {
        HeadlessSession session(key);
        prepare();
        Menu menu{itemsOf({"Customize colors", "Shell to DOS", "Delete a file"})};
        EXPECT_EQ(menu.run(), 2) << key;
        EXPECT_EQ(xr::state().legalKeys, "csdCSD");
    }
}

TEST(BoxMenu, UnknownKeysBeepAndAreIgnored) {
    HeadlessSession session("z{F5}{Enter}");
    prepare();
    Menu menu{itemsOf({"one", "two"})};
    menu.choice = 2;
    EXPECT_EQ(menu.run(), 2);
    EXPECT_EQ(session.bells(), 2);
}

TEST(BoxMenu, EscTakesTheLeavingItemOrTheChoicePassedIn) {
    {
        HeadlessSession session("{Down}{Esc}");
        prepare();
        Menu menu{itemsOf({"Edit", "Print", "Return to module"})};
        EXPECT_EQ(menu.run(), 3);
    }
    {
        HeadlessSession session("{Down}{Esc}");
        prepare();
        Menu menu{itemsOf({"Edit", "Print", "Colours"})};
        menu.choice = 1;
        EXPECT_EQ(menu.run(), 1); // not the item the bar moved to
    }
}

TEST(BoxMenu, HighlightBarKeysInTwoColumns) {
    xr::TextArray letters{""};
    for (char c = 'a'; c <= 'z'; ++c) letters.push_back(std::string(1, c) + ":");
    struct Case {
        int from;
        const char* keys;
        int to;
    };
    const Case cases[] = {
        {5, "{Right}", 18}, {18, "{Right}", 5}, {5, "{Left}", 18},  {1, "{End}", 26},
        {20, "{Home}", 1},  {1, "{Up}", 26},    {26, "{Down}", 1},  {20, "{PgUp}", 14},
        {10, "{PgUp}", 1},  {5, "{PgDn}", 13},  {20, "{PgDn}", 26},
    };
    for (const Case& c : cases) {
        HeadlessSession session(std::string(c.keys) + "{Enter}");
        prepare();
        Menu menu{letters};
        menu.top = 2;
        menu.bottom = 20;
        menu.left = 10;
        menu.right = 70;
        menu.columns = 2;
        menu.choice = static_cast<i16>(c.from);
        EXPECT_EQ(menu.run(), c.to) << c.from << " " << c.keys;
    }
}

TEST(BoxMenu, NegativeColumnsLeaveTheBottomRowsAndComeBackPositive) {
    HeadlessSession session("{Enter}");
    prepare();
    plat::locate(24, 1);
    plat::print("keep me");
    Menu menu{itemsOf({"one", "two"})};
    menu.left = 5, menu.right = 75; // wide enough for the instructions inside
    menu.columns = -1;
    menu.run();
    EXPECT_EQ(menu.columns, 1);
    EXPECT_EQ(HeadlessSession::row(24), "keep me");
}

TEST(BoxMenu, DrawnBoxWithTitleItemsAndInstructions) {
    HeadlessSession session("{Snap}{Enter}");
    prepare();
    Menu menu{itemsOf({"Save", "Load"})};
    menu.top = 5, menu.left = 10, menu.bottom = 15, menu.right = 70; // inside 59 wide
    menu.run();
    // perColumn 2, spacing (9 - 2) / 3 = 2, vOffset (9 - 4) / 2 = 2.5 -> 2: rows 7 and 9.
    // widest 6, margin (59 - 6) / 2 = 26.5 -> 26: x = 10 + 26 + 1 = 37.
    EXPECT_EQ(HeadlessSession::text(7, 37, 41), " Save");
    EXPECT_EQ(HeadlessSession::text(9, 37, 41), " Load");
    EXPECT_EQ(plat::screenState().at(7, 38).fg, 4); // the highlighted item's letter
    EXPECT_EQ(plat::screenState().at(9, 38).fg, 12);
    EXPECT_EQ(plat::screenState().at(9, 39).fg, 7);
    // Title " Menu " at CINT(10 + 1 + (59 - 6) / 2) = CINT(37.5) = 38.
    EXPECT_EQ(HeadlessSession::text(5, 37, 44), "\u2550 Menu \u2550");
    EXPECT_EQ(HeadlessSession::text(13, 16, 64),
              "Select menu option by highlighted letter or point");
    EXPECT_EQ(HeadlessSession::text(14, 17, 62),
              "with arrow keys and then press ENTER (\u25C4\u2500\u2518) key");
}

TEST(BoxMenu, NarrowBoxPutsTheInstructionsOnTheLastRows) {
    HeadlessSession session("{Enter}");
    prepare();
    Menu menu{itemsOf({"Save", "Load"})};
    menu.left = 30, menu.right = 51; // 20 wide inside
    menu.run();
    EXPECT_EQ(HeadlessSession::row(24), "Select menu option by highlighted letter or point");
    EXPECT_EQ(HeadlessSession::row(25),
              "with arrow keys and then press ENTER (\u25C4\u2500\u2518) key");
}

} // namespace
