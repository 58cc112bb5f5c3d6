// The in-memory text screen: writes, colours, scrolling and the row count.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/screen.h"

namespace {

class TextScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::installConsoleBackend(std::make_unique<plat::HeadlessBackend>("", nullptr, 43));
        plat::setTextRows(25);
        plat::color(7, 0);
        plat::cls();
    }
    void TearDown() override { plat::installConsoleBackend(nullptr); }
    static std::string row(int r) {
        std::string s;
        for (int c = 1; c <= 80; ++c) s += static_cast<char>(plat::screenCharacter(r, c));
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
};

TEST_F(TextScreen, PrintWrapsAtColumn80AndNeverScrolls) {
    plat::locate(25, 79);
    plat::print("abcd");
    EXPECT_EQ(row(25), std::string(78, ' ') + "ab");
    EXPECT_EQ(row(24), ""); // nothing moved up
    EXPECT_EQ(plat::screenCharacter(26, 1), 0);
}

TEST_F(TextScreen, ColourAndAttributeOfACell) {
    plat::color(14 + 16, 1); // blinking yellow on blue
    plat::locate(2, 3);
    plat::print("X");
    EXPECT_EQ(plat::screenCharacter(2, 3), 'X');
    EXPECT_EQ(plat::screenAttribute(2, 3), (1 << 4) + 14 + 128);
    plat::color(7, 9); // background taken modulo 8
    EXPECT_EQ(plat::backgroundColor(), 1);
}

TEST_F(TextScreen, ClsBlanksInTheCurrentBackground) {
    plat::print("junk");
    plat::color(7, 4);
    plat::cls();
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(plat::screenState().at(10, 10).bg, 4);
    EXPECT_EQ(plat::cursorRow(), 1);
    EXPECT_EQ(plat::cursorColumn(), 1);
}

TEST_F(TextScreen, ScrollAndBlankARectangle) {
    for (int r = 1; r <= 5; ++r) {
        plat::locate(r, 1);
        plat::print(std::string(5, static_cast<char>('0' + r)));
    }
    plat::scrollRectangle(true, 1, 2, 2, 4, 4, 3); // rows 2-4, columns 2-4 up by one
    EXPECT_EQ(row(1), "11111");
    EXPECT_EQ(row(2), "23332");
    EXPECT_EQ(row(3), "34443");
    EXPECT_EQ(row(4), "4   4");
    EXPECT_EQ(plat::screenState().at(4, 3).bg, 3);
    plat::scrollRectangle(false, 0, 1, 1, 1, 80, 0); // lines 0 blanks the whole rectangle
    EXPECT_EQ(row(1), "");
}

TEST_F(TextScreen, RowRequestsBeyondTheConsoleAreRefused) {
    EXPECT_TRUE(plat::setTextRows(43));
    EXPECT_EQ(plat::textRows(), 43);
    EXPECT_FALSE(plat::setTextRows(50)); // this console has 43 rows
    EXPECT_EQ(plat::textRows(), 43);
    EXPECT_FALSE(plat::setTextRows(30)); // only 25, 43 and 50 exist
    EXPECT_TRUE(plat::setTextRows(25));
}

TEST(CodePage437, CharactersAndBack) {
    EXPECT_EQ(plat::cp437ToUtf8("\xC4\xB3\xDB\x11\x10"), "\u2500\u2502\u2588\u25C4\u25BA");
    EXPECT_EQ(plat::cp437ToUtf8("\x82"), "\u00E9");
    // The Greek letters of the texts ("alpha(\xE0)", "beta(\xE1)", sigma, mu).
    EXPECT_EQ(plat::cp437ToUtf8("\xE0\xE1\xE5\xE6"), "\u03B1\u03B2\u03C3\u03BC");
    // Typed, the sharp s and the micro sign still give 225 and 230.
    EXPECT_EQ(plat::utf8ToCp437("\u03B2\u00DF\u03BC\u00B5"), "\xE1\xE1\xE6\xE6");
    EXPECT_EQ(plat::utf8ToCp437("\u2554\u00E9x"), "\xC9\x82x");
    EXPECT_EQ(plat::utf8ToCp437("\u4E2D"), "?");
}

TEST(CodePage437, CodeOfOneCharacter) {
    EXPECT_EQ(plat::unicodeToCp437(U'x'), 'x');
    EXPECT_EQ(plat::unicodeToCp437(U'\u2554'), 0xC9);
    EXPECT_EQ(plat::unicodeToCp437(U'\u263A'), 1);   // a graphic character below 32
    EXPECT_EQ(plat::unicodeToCp437(U'\u2302'), 127); // the house
    EXPECT_EQ(plat::unicodeToCp437(U'\u00A0'), 255);
    EXPECT_EQ(plat::unicodeToCp437(U'\u4E2D'), -1);
}

} // namespace
