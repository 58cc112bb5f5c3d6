// The cell editors: prompts on the bottom row, the cell in the input and normal colours,
// text, number and locked cells, toggled cells with their box menu, and WaitForKey.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "cell_screen_setup.h"

namespace {

using xr::i16;
using xr::testing::finishes;
using xr::testing::HeadlessSession;
using xr::testing::messageLine;
using xr::testing::prepareDataScreen;
using xr::testing::PromptRow;

const std::string Text8 = "\\      \\"; // a text picture of eight columns

std::string promptRow() {
    return HeadlessSession::text(PromptRow, 1, 80);
}
std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}
const plat::Cell& cellAt(int row, int column) {
    return plat::screenState().at(row, column);
}

TEST(WaitForKey, ExtendedKeysComeAsTwoCharactersOrdinaryKeysAsOne) {
    HeadlessSession session("{F1}{Enter}{0:72}a");
    std::string k = "old";
    xr::WaitForKey(k);
    EXPECT_EQ(k, std::string("\0;", 2));
    xr::WaitForKey(k);
    EXPECT_EQ(k, "\r");
    xr::WaitForKey(k);
    EXPECT_EQ(k, std::string("\0H", 2));
    xr::WaitForKey(k);
    EXPECT_EQ(k, "a");
}

TEST(ShowCellPrompt, WordedByTheFirstCharacterOfTheEntry) {
    const struct {
        const char* entry;
        const char* line;
    } cases[] = {
        {"1time period", "Enter the name for this time period"},
        {"2product", "Enter the cost/profit for this product"},
        {"3number of servers", "Enter the number of servers"},
        {"4the forecasting method",
         "Press space bar to toggle the forecasting method or ENTER for menu"},
        {"5the sign", "Press space bar to toggle the sign"},
        {"7 free text", "7 free text"},
        {"Plain text", "Plain text"},
    };
    for (const auto& c : cases) {
        HeadlessSession session("");
        prepareDataScreen();
        xr::state().cellPrompt[7] = c.entry;
        i16 n = 7;
        xr::ShowCellPrompt(n);
        EXPECT_EQ(promptRow(), padded(c.line)) << c.entry;
        EXPECT_EQ(cellAt(PromptRow, 1).fg, 14);
        EXPECT_EQ(cellAt(PromptRow, 80).bg, 0);
    }
}

TEST(ShowCellPrompt, CutTo79ColumnsAndAlwaysAFullRow) {
    HeadlessSession session("");
    prepareDataScreen();
    plat::locate(PromptRow, 1);
    plat::print(std::string(80, '#'));
    auto& s = xr::state();
    s.cellPrompt[9] = "3" + std::string(100, 'x');
    i16 n = 9;
    xr::ShowCellPrompt(n);
    EXPECT_EQ(promptRow(), "Enter the " + std::string(69, 'x') + " ");
    // An empty entry or one outside the table leaves a blank row instead of failing.
    for (i16 bad : {i16{10}, i16{30}, i16{-1}}) {
        plat::locate(PromptRow, 1);
        plat::print(std::string(80, '#'));
        xr::ShowCellPrompt(bad);
        EXPECT_EQ(promptRow(), std::string(80, ' ')) << bad;
    }
}

TEST(ShowCellValue, HighlightedAtTheCurrentCellWithItsPrompt) {
    HeadlessSession session("");
    prepareDataScreen();
    auto& s = xr::state();
    s.cellPrompt[4] = "1item";
    s.currentRow = 2;
    s.currentColumn = 2;
    i16 mode = 1, show = 1, prompt = 4, place = 1;
    std::string picture = "\\    \\", value = "abcdefgh";
    xr::ShowCellValue(mode, show, prompt, picture, value, place);
    EXPECT_EQ(s.cellScreenRow, 10); // 6 + 2 x 2
    EXPECT_EQ(s.cellScreenColumn, 18);
    EXPECT_EQ(HeadlessSession::text(10, 18, 24), "abcdef ");
    EXPECT_EQ(cellAt(10, 18).fg, 0);
    EXPECT_EQ(cellAt(10, 18).bg, 3);
    EXPECT_EQ(promptRow(), padded("Enter the name for this item"));
}

TEST(ShowCellValue, NormalColoursLeaveThePromptAndPositionAlone) {
    HeadlessSession session("");
    prepareDataScreen();
    auto& s = xr::state();
    s.cellScreenRow = 12.5f;    // rounded halves to even: row 12
    s.cellScreenColumn = 31.5f; // column 32
    i16 mode = 2, show = 1, prompt = 4, place = 0;
    std::string picture = "\\ \\", value = "z";
    xr::ShowCellValue(mode, show, prompt, picture, value, place);
    EXPECT_EQ(HeadlessSession::text(12, 32, 34), "z  ");
    EXPECT_EQ(cellAt(12, 32).fg, 7);
    EXPECT_EQ(cellAt(12, 32).bg, 1);
    EXPECT_EQ(HeadlessSession::row(PromptRow), "");

    // show 2 writes nothing and leaves the cursor at the cell; another mode does nothing.
    show = 2;
    s.cellScreenRow = 14;
    s.cellScreenColumn = 40;
    xr::ShowCellValue(mode, show, prompt, picture, value, place);
    EXPECT_EQ(HeadlessSession::row(14), "");
    EXPECT_EQ(plat::cursorRow(), 14);
    EXPECT_EQ(plat::cursorColumn(), 40);
    mode = 3;
    show = 1;
    xr::ShowCellValue(mode, show, prompt, picture, value, place);
    EXPECT_EQ(HeadlessSession::row(14), "");
}

// A number cell: the value through the formatter, a typed value replaces it.
struct NumberCell {
    float value = 5;
    std::string picture = "####.##";
    float key = 0;
    bool ended = false;
    void run() {
        i16 place = 1, prompt = 4;
        ended = finishes([&] { xr::EditNumberCell(value, place, prompt, picture, key); });
    }
};

TEST(EditNumberCell, LeavingWithoutTypingKeepsAndShowsTheOldValue) {
    for (const char* keys : {"{F10}", "1{Bksp}{F10}"}) {
        HeadlessSession session(keys);
        prepareDataScreen();
        xr::state().cellPrompt[4] = "3demand";
        NumberCell cell;
        cell.run();
        ASSERT_TRUE(cell.ended) << keys;
        EXPECT_EQ(cell.value, 5.0f) << keys;
        EXPECT_EQ(cell.key, 10) << keys;
        EXPECT_EQ(HeadlessSession::text(8, 10, 17), "    5.00") << keys;
        EXPECT_EQ(cellAt(8, 17).fg, 7) << keys;
        EXPECT_EQ(cellAt(8, 17).bg, 1) << keys;
        EXPECT_EQ(promptRow(), padded("Enter the demand")) << keys;
    }
}

TEST(EditNumberCell, ShownHighlightedWhileEdited) {
    HeadlessSession session("");
    prepareDataScreen();
    NumberCell cell;
    cell.run();
    EXPECT_EQ(HeadlessSession::text(8, 10, 17), "    5.00");
    EXPECT_EQ(cellAt(8, 17).fg, 0);
    EXPECT_EQ(cellAt(8, 17).bg, 3);
}

TEST(EditNumberCell, TypedTextIsStoredByItsLeadingNumber) {
    const struct {
        const char* keys;
        float stored;
    } cases[] = {
        {"12", 12.0f},           {"0.5", 0.5f},   {".", 0.0f},
        {"007", 7.0f},           {"-2.5", -2.5f}, {"1234567.9", static_cast<float>(1234567.9)},
        {"9999999", 9999999.0f},
    };
    for (const auto& c : cases) {
        HeadlessSession session(std::string(c.keys) + "{Enter}");
        prepareDataScreen();
        xr::state().legalKeys = "0123456789.-";
        NumberCell cell;
        cell.picture = "#########";
        cell.run();
        ASSERT_TRUE(cell.ended) << c.keys;
        EXPECT_EQ(cell.value, c.stored) << c.keys;
        EXPECT_EQ(cell.key, 0) << c.keys;
        EXPECT_EQ(xr::state().currentColumn, 2) << c.keys; // Enter moved on across the row
    }
}

TEST(EditNumberCell, TheNewValueIsShownInTheNormalColours) {
    HeadlessSession session("12{Enter}");
    prepareDataScreen();
    NumberCell cell;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.value, 12.0f);
    EXPECT_EQ(HeadlessSession::text(8, 10, 17), "   12.00");
    EXPECT_EQ(cellAt(8, 16).bg, 1);
}

TEST(EditNumberCell, CursorKeysLeaveTheCellWithTheirCode) {
    const struct {
        const char* keys;
        float key, row, column;
    } cases[] = {
        {"{Down}", 0, 2, 1},
        {"7{Right}", 0, 1, 2},
        {"{Up}", 8, 1, 1}, // above the home row: the title edit
        {"{F2}", 2, 1, 1},
    };
    for (const auto& c : cases) {
        HeadlessSession session(c.keys);
        prepareDataScreen();
        NumberCell cell;
        cell.run();
        ASSERT_TRUE(cell.ended) << c.keys;
        EXPECT_EQ(cell.key, c.key) << c.keys;
        EXPECT_EQ(xr::state().currentRow, c.row) << c.keys;
        EXPECT_EQ(xr::state().currentColumn, c.column) << c.keys;
        EXPECT_EQ(HeadlessSession::text(8, 10, 17), c.keys[0] == '7' ? "    7.00" : "    5.00")
            << c.keys;
    }
}

// A text cell.
struct TextCell {
    std::string text = "  ab  ";
    i16 asTyped = 0;
    std::string picture = Text8;
    float key = 0;
    bool ended = false;
    void run() {
        i16 place = 1, prompt = 4;
        ended = finishes([&] { xr::EditTextCell(text, asTyped, place, prompt, picture, key); });
    }
};

TEST(EditTextCell, LabelShownTrimmedAndRightAlignedWhileTheStoredTextKeepsItsBlanks) {
    HeadlessSession session("{F10}");
    prepareDataScreen();
    xr::state().cellPrompt[4] = "1item";
    TextCell cell;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.text, "  ab  ");
    EXPECT_EQ(cell.key, 10);
    EXPECT_EQ(HeadlessSession::text(8, 10, 17), "      ab");
    EXPECT_EQ(cellAt(8, 17).bg, 1);
    EXPECT_EQ(promptRow(), padded("Enter the name for this item"));
}

TEST(EditTextCell, AsTypedShowsTheTextAsItStands) {
    HeadlessSession session("");
    prepareDataScreen();
    TextCell cell;
    cell.asTyped = -1;
    cell.run();
    EXPECT_EQ(HeadlessSession::text(8, 10, 17), "  ab    ");
    EXPECT_EQ(cellAt(8, 10).bg, 3);
}

TEST(EditTextCell, TypedTextReplacesTheOldText) {
    HeadlessSession session("xy{Tab}");
    prepareDataScreen();
    xr::state().legalKeys = xr::state().allLegalCharacters;
    TextCell cell;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.text, "xy");
    EXPECT_EQ(HeadlessSession::text(8, 10, 17), "      xy");
    EXPECT_EQ(xr::state().currentColumn, 3); // Tab: to the last column shown
}

TEST(EditTextCell, SingleKeyEntryShowsOnlyThePrompt) {
    HeadlessSession session("q");
    prepareDataScreen();
    auto& s = xr::state();
    s.specialCellCode = -456;
    s.legalKeys = "HNLMUQhnlmuq";
    s.cellPrompt[4] = "Enter your choice";
    TextCell cell;
    cell.text = "";
    cell.picture = "\\\\";
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.text, "q");
    EXPECT_EQ(HeadlessSession::row(8), "");
    EXPECT_EQ(promptRow(), padded("Enter your choice"));
}

// A locked cell.

TEST(ShowLockedCell, RefusesEveryPrintableKeyAndLetsTheArrowsMoveOn) {
    {
        HeadlessSession session("a");
        prepareDataScreen();
        std::string text = "abc";
        i16 place = 1, prompt = 2;
        float key = 0;
        EXPECT_FALSE(finishes([&] { xr::ShowLockedCell(text, place, prompt, key); }));
        EXPECT_EQ(messageLine(),
                  "This entry may not be changed - use keypad (arrows, etc.) or Function keys");
        EXPECT_EQ(HeadlessSession::text(8, 10, 12), "abc");
        EXPECT_EQ(cellAt(8, 10).bg, 3);
        EXPECT_EQ(promptRow(),
                  padded("This entry can not be changed - use the keypad to change cells"));
    }
    {
        HeadlessSession session("a5{Right}");
        prepareDataScreen();
        std::string text = "abc";
        i16 place = 1, prompt = 2;
        float key = 0;
        ASSERT_TRUE(finishes([&] { xr::ShowLockedCell(text, place, prompt, key); }));
        EXPECT_EQ(session.bells(), 2);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(text, "abc");
        EXPECT_EQ(xr::state().legalKeys, "");
        EXPECT_EQ(xr::state().currentColumn, 2);
        EXPECT_EQ(cellAt(8, 10).bg, 1);
    }
}

TEST(ShowLockedCell, UpAboveTheHomeRowDoesNotAskForTheTitleEdit) {
    HeadlessSession session("{Up}");
    prepareDataScreen();
    std::string text = "abc";
    i16 place = 1, prompt = 2;
    float key = 0;
    ASSERT_TRUE(finishes([&] { xr::ShowLockedCell(text, place, prompt, key); }));
    EXPECT_EQ(key, 0);
}

TEST(ShowLockedCell, AnEmptyTextBecomesTwoBlanks) {
    HeadlessSession session("{F10}");
    prepareDataScreen();
    std::string text;
    i16 place = 1, prompt = 2;
    float key = 0;
    ASSERT_TRUE(finishes([&] { xr::ShowLockedCell(text, place, prompt, key); }));
    EXPECT_EQ(text, "  ");
    EXPECT_EQ(key, 10);
    EXPECT_EQ(xr::state().fieldLength, 2);
}

// A toggled cell over three choices, in column 1 of row 1 unless a test moves it.
struct ToggleCell {
    xr::TextArray choices{"", "Alpha", "Beta", "Gamma"};
    i16 choice = 3;
    std::string picture = Text8;
    float key = 0;
    bool ended = false;
    void run() {
        i16 place = 1, prompt = 5;
        ended = finishes([&] { xr::ShowToggleMenu(choices, place, choice, prompt, picture, key); });
    }
};

TEST(ShowToggleMenu, SpaceBarStepsThroughTheChoicesAndWrapsToTheFirst) {
    HeadlessSession session(" {Snap} {F10}");
    prepareDataScreen();
    xr::state().cellPrompt[5] = "4the method";
    ToggleCell cell;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.choice, 2);
    EXPECT_EQ(cell.key, 10);
    EXPECT_NE(session.snapshots().find("Alpha"), std::string::npos);
    EXPECT_EQ(HeadlessSession::text(8, 10, 17), "Beta    ");
    EXPECT_EQ(cellAt(8, 10).bg, 1);
    EXPECT_EQ(promptRow(), padded("Press space bar to toggle the method or ENTER for menu"));
}

TEST(ShowToggleMenu, OtherKeysAreRefusedWithAHint) {
    HeadlessSession session("x");
    prepareDataScreen();
    ToggleCell cell;
    cell.run();
    EXPECT_FALSE(cell.ended);
    EXPECT_EQ(messageLine(), "Press space bar or direction keys!");
    EXPECT_EQ(session.bells(), 1);
    EXPECT_EQ(HeadlessSession::text(8, 10, 17), "Gamma   ");
    EXPECT_EQ(cellAt(8, 10).bg, 3);
}

TEST(ShowToggleMenu, EnterOpensTheToggleMenuAtTheRightEdge) {
    HeadlessSession session("{Enter}");
    prepareDataScreen();
    ToggleCell cell;
    cell.run();
    EXPECT_FALSE(cell.ended);
    // Three choices of at most five characters below a data box at row 4: rows 7 to 14,
    // columns 64 to 79.
    EXPECT_EQ(HeadlessSession::text(7, 64, 79), "╔═ Toggle Menu ╗");
    EXPECT_EQ(HeadlessSession::text(14, 64, 79), "╚══════════════╝");
}

TEST(ShowToggleMenu, AMenuPickComesBackNegatedAndMovesTheCursorOn) {
    const struct {
        float row, column;
        float rowAfter, columnAfter;
    } cases[] = {
        {1, 1, 1, 2}, // one column to the right
        {1, 3, 2, 1}, // from the last grid column to column 1 of the next row
    };
    for (const auto& c : cases) {
        HeadlessSession session("{Enter}b");
        prepareDataScreen();
        auto& s = xr::state();
        s.currentRow = c.row;
        s.currentColumn = c.column;
        ToggleCell cell;
        cell.run();
        ASSERT_TRUE(cell.ended);
        EXPECT_EQ(cell.choice, -2);
        EXPECT_EQ(s.currentRow, c.rowAfter);
        EXPECT_EQ(s.currentColumn, c.columnAfter);
        const int column = s.columnStart[static_cast<std::size_t>(c.column)];
        EXPECT_EQ(HeadlessSession::text(8, column, column + 7), "Beta    ");
        // The box and its shadow are cleared again.
        for (int row = 6; row <= 14; ++row)
            EXPECT_EQ(HeadlessSession::text(row, 63, 79), std::string(17, ' '));
    }
}

TEST(ShowToggleMenu, AMenuPickOnTheLastCellMovesAsEnterDoes) {
    HeadlessSession session("{Enter}a");
    prepareDataScreen();
    auto& s = xr::state();
    s.currentRow = 3;
    s.currentColumn = 3;
    ToggleCell cell;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.choice, -1);
    EXPECT_EQ(s.currentRow, 3);
    EXPECT_EQ(s.currentColumn, 3);
    EXPECT_EQ(messageLine(), "End of data - use ESC key for menu");
    EXPECT_EQ(HeadlessSession::text(12, 26, 33), "Alpha   ");
}

TEST(ShowToggleMenu, AMenuPickAtTheWindowsRightEdgeMovesAsEnterDoes) {
    // Twenty columns, eight in the window: the cell to the right of window column 8 is
    // off the window, so the cursor goes on as Enter takes it (the window moves by one
    // column, or back to the start of the next row at the grid's last column), never
    // to a column outside the window.
    const struct {
        const char* what;
        int column, left;
        float rowAfter, columnAfter;
        int leftAfter;
    } cases[] = {
        {"window edge", 8, 0, 1, 8, 1},
        {"inside the window", 5, 3, 1, 6, 3},
        {"last grid column of a scrolled window", 8, 12, 2, 1, 0},
    };
    for (const auto& c : cases) {
        HeadlessSession session("{Enter}b");
        prepareDataScreen();
        auto& s = xr::state();
        s.lastGridColumn = 20;
        s.lastColumnShown = 8;
        s.currentRow = 1;
        s.currentColumn = static_cast<float>(c.column);
        s.leftColumnIndex = static_cast<i16>(c.left);
        ToggleCell cell;
        cell.run();
        ASSERT_TRUE(cell.ended) << c.what;
        EXPECT_EQ(cell.choice, -2) << c.what;
        EXPECT_EQ(s.currentRow, c.rowAfter) << c.what;
        EXPECT_EQ(s.currentColumn, c.columnAfter) << c.what;
        EXPECT_EQ(s.leftColumnIndex, c.leftAfter) << c.what;
    }
}

TEST(ShowToggleMenu, KeyOneOpensTheMenuWithoutAKeyPress) {
    HeadlessSession session("g");
    prepareDataScreen();
    ToggleCell cell;
    cell.choice = 1;
    cell.key = 1;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.choice, -3);
    EXPECT_EQ(cell.key, 0);
}

TEST(ShowToggleMenu, KeyTwoMakesEnterEndTheEdit) {
    HeadlessSession session("{Enter}");
    prepareDataScreen();
    ToggleCell cell;
    cell.key = 2;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.choice, 3);
    EXPECT_EQ(cell.key, 0);
    EXPECT_EQ(xr::state().currentColumn, 2);
    EXPECT_EQ(HeadlessSession::row(7), "");
}

TEST(ShowToggleMenu, EscLeavesAtOnceWhenAsked) {
    HeadlessSession session("{Esc}");
    prepareDataScreen();
    ToggleCell cell;
    cell.key = -99;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.key, -1);
    EXPECT_EQ(cell.choice, 3);
}

TEST(ShowToggleMenu, AChoiceOutsideTheListStartsAtTheFirst) {
    for (i16 stored : {i16{0}, i16{7}, i16{-2}}) {
        HeadlessSession session("{F10}");
        prepareDataScreen();
        ToggleCell cell;
        cell.choice = stored;
        cell.run();
        ASSERT_TRUE(cell.ended) << stored;
        EXPECT_EQ(cell.choice, 1) << stored;
        EXPECT_EQ(HeadlessSession::text(8, 10, 17), "Alpha   ") << stored;
    }
}

TEST(ShowToggleMenu, AnEmptyListShowsNothingAndStillObeysTheCommandKeys) {
    HeadlessSession session(" x{F10}");
    prepareDataScreen();
    ToggleCell cell;
    cell.choices = {""};
    cell.choice = 2;
    cell.run();
    ASSERT_TRUE(cell.ended);
    EXPECT_EQ(cell.key, 10);
    EXPECT_EQ(cell.choice, 0);
    EXPECT_EQ(session.bells(), 2);
    EXPECT_EQ(HeadlessSession::row(8), "");
}

TEST(ShowToggleMenu, ALongChoiceKeepsTheBoxOnTheScreen) {
    HeadlessSession session("{Enter}");
    prepareDataScreen();
    ToggleCell cell;
    cell.choices = {"", std::string(75, 'L'), "Beta"};
    cell.choice = 1;
    cell.run();
    EXPECT_FALSE(cell.ended);
    // Two choices: the box is a row taller (rows 7 to 14), and its left column stops at
    // 2, leaving column 1 to the shadow.
    EXPECT_EQ(HeadlessSession::text(7, 2, 2), "╔");
    EXPECT_EQ(HeadlessSession::text(14, 79, 79), "╝");
}

// Random keys through a toggled cell, edit after edit: the choice always names one of
// the choices, and the cell always lies on the grid.
TEST(ShowToggleMenu, RandomKeysKeepTheChoiceAndTheCellOnTheGrid) {
    std::mt19937 random(7);
    const char* keys[] = {" ",      " ",      " ",     "x",      "{Enter}", "a",
                          "b",      "g",      "{Up}",  "{Down}", "{Left}",  "{Right}",
                          "{Home}", "{End}",  "{Tab}", "{STab}", "{PgUp}",  "{PgDn}",
                          "{Bksp}", "{#127}", "{F3}",  "{Del}",  "{#0}"};
    std::string script;
    for (int i = 0; i < 2000; ++i) script += keys[random() % std::size(keys)];
    HeadlessSession session(script);
    prepareDataScreen();
    auto& s = xr::state();
    ToggleCell cell;
    int edits = 0;
    for (;; ++edits) {
        cell.choice = static_cast<i16>(std::abs(cell.choice));
        cell.key = 0;
        cell.run();
        if (!cell.ended) break;
        ASSERT_GE(std::abs(cell.choice), 1);
        ASSERT_LE(std::abs(cell.choice), 3);
        ASSERT_GE(s.currentRow, s.homeRow);
        ASSERT_LE(s.currentRow, s.lastGridRow);
        ASSERT_GE(s.currentColumn, s.homeColumn);
        ASSERT_LE(s.currentColumn, s.lastGridColumn);
    }
    EXPECT_GT(edits, 100);
}

} // namespace
