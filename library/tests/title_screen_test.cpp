// The title page: the first start's version and edition keys, and the page with the
// clock behind the loading page and the quit question.
#include <gtest/gtest.h>

#include <regex>

#include "start_up_test_support.h"
#include "xrtesting/headless_session.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;
using xr::testing::ScopedSetting;
using xr::testing::screenTextAt;

// Corner codes of the CP437 double-line frame. The same set has 186 for the upright sides and 205
// for the level ones, which some tests read between the corners.
constexpr int topLeft = 201, topRight = 187, bottomLeft = 200, bottomRight = 188;

// Puts the values the title page is tested with into the shared state. Tests call it after
// constructing their HeadlessSession and before ShowTitleScreen.
void prepare(int lines, int boxRowOffset, int editionAndSound = 1) {
    auto& s = xr::state();
    s.screenLines = static_cast<i16>(lines);
    s.boxRowOffset = static_cast<i16>(boxRowOffset);
    s.editionAndSound = static_cast<i16>(editionAndSound);
    s.colorBackground = 3;
    s.colorMenuBackground = 1;
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    // Month names are stored from index 1, so January is monthName[1] and December monthName[12].
    for (int m = 0; m < 12; ++m) s.monthName[static_cast<std::size_t>(m + 1)] = months[m];
    plat::setTextRows(lines);
}

// Only the four corners are read, at inclusive coordinates, so a frame passes even where another
// box covers part of a side.
void expectFrame(int top, int left, int bottom, int right) {
    EXPECT_EQ(plat::screenCharacter(top, left), topLeft) << top << "," << left;
    EXPECT_EQ(plat::screenCharacter(top, right), topRight) << top << "," << right;
    EXPECT_EQ(plat::screenCharacter(bottom, left), bottomLeft) << bottom << "," << left;
    EXPECT_EQ(plat::screenCharacter(bottom, right), bottomRight) << bottom << "," << right;
}

// A positive x selects the first-start form: it goes in as the version, 3.31, and comes back as
// the top row of the key box, 16. The stored edition 1 must not show in the logo box here.
TEST(TitleScreen, FirstStartShowsVersionKeysAndAnyTextbookEdition) {
    ScopedSetting clock("XRVUD_CLOCK", "2024-01-05T15:07:00");
    HeadlessSession session("");
    prepare(25, 0, /*editionAndSound=*/1); // the start-up has stored edition 1 by now
    float x = 3.31f;
    xr::ShowTitleScreen(x);
    // T = 3, L = 5, key box from K = 16.
    EXPECT_EQ(x, 16.0f);
    expectFrame(3, 3, 21, 78);
    expectFrame(5, 6, 13, 48);
    expectFrame(16, 6, 23, 48);
    expectFrame(10, 52, 12, 75);
    expectFrame(15, 52, 17, 75);
    expectFrame(20, 52, 22, 75);

    EXPECT_EQ(screenTextAt(12, 13, 29), "To accompany any VUD textbook");
    EXPECT_EQ(screenTextAt(17, 8, 5), "Press");
    EXPECT_EQ(screenTextAt(18, 14, 27), "X to use with XR:VUD manual");
    EXPECT_EQ(screenTextAt(19, 14, 32), "D to use with Dunvek/Ravolt text");
    EXPECT_EQ(screenTextAt(20, 14, 34), "Z to use with Zandrov/Miltass text");
    EXPECT_EQ(screenTextAt(21, 14, 34), "M to use with Miltass/Zandrov text");
    EXPECT_EQ(xr::testing::fg(18, 14), 15);
    EXPECT_EQ(xr::testing::fg(18, 15), 7);
    EXPECT_EQ(screenTextAt(11, 58, 12), "Version 3.31");
    EXPECT_EQ(xr::testing::fg(11, 58), 0);
    EXPECT_EQ(xr::testing::bg(11, 58), 7);
    // "January", two blanks, 5: sixteen characters with three blanks either side.
    EXPECT_EQ(screenTextAt(16, 53, 22), "   January  5, 2024   ");
    EXPECT_EQ(xr::testing::bg(16, 53), 3);
    // The free memory varies between runs, so only the shape is checked: at most two leading
    // blanks, digits, the unit, then blanks up to the full 22 characters.
    EXPECT_TRUE(std::regex_match(screenTextAt(21, 53, 22), std::regex(" ? ?\\d+ bytes free *")))
        << screenTextAt(21, 53, 22);
    EXPECT_EQ(plat::screenCharacter(21, 75), 186); // the memory never runs over the frame
    EXPECT_FALSE(plat::cursorVisible());
    // Page background: the outer frame's inside in colour 15 on the menu background, the
    // rest of the screen black on the page background.
    EXPECT_EQ(xr::testing::bg(1, 1), 3);
    EXPECT_EQ(xr::testing::bg(4, 4), 1);
}

// The name is not plain text, so its cells are checked one by one: each is blank or one of the
// CP437 blocks 219 (full), 220 (lower half) and 223 (upper half).
TEST(TitleScreen, DisplayNameIsBlockCharactersInsideTheLogoFrame) {
    HeadlessSession session("");
    prepare(25, 0);
    float x = 3.31f;
    xr::ShowTitleScreen(x);
    for (int row = 7; row <= 11; ++row) {
        bool anyBlock = false;
        for (int column = 7; column <= 47; ++column) {
            const int c = plat::screenCharacter(row, column);
            EXPECT_TRUE(c == ' ' || c == 219 || c == 220 || c == 223) << row << "," << column;
            if (c != ' ') {
                anyBlock = true;
                EXPECT_GE(column, 11);
                EXPECT_EQ(xr::testing::fg(row, column), 13);
                EXPECT_EQ(xr::testing::bg(row, column), 0);
            }
        }
        // Without this an empty logo box would pass, since a blank is allowed in every cell.
        EXPECT_TRUE(anyBlock) << row;
    }
}

// The outer frame keeps its 19 rows and the key box starts 13 rows below its top: at 43 lines the
// frame runs from row 12 to 30 and x returns 25, at 50 lines from 16 to 34 with 29.
TEST(TitleScreen, TallScreensMoveThePageDown) {
    struct Case {
        int lines, offset, top;
    };
    for (const Case c : {Case{43, 18, 12}, Case{50, 25, 16}}) {
        HeadlessSession session("");
        prepare(c.lines, c.offset);
        float x = 3.31f;
        xr::ShowTitleScreen(x);
        EXPECT_EQ(x, static_cast<float>(c.top + 13)) << c.lines;
        expectFrame(c.top, 3, c.top + 18, 78);
        EXPECT_EQ(screenTextAt(c.top + 8, 58, 12), "Version 3.31");
    }
}

// A negative x selects the form behind a message: x is returned unchanged and the key box is
// framed but holds no key texts. The word -2 is edition 2 with the sound off, so the logo box
// names that edition's textbook, and the clock takes the place of the version.
TEST(TitleScreen, MessageFormShowsClockChosenEditionAndNoKeys) {
    ScopedSetting clock("XRVUD_CLOCK", "2024-03-17T15:07:00");
    HeadlessSession session("");
    prepare(25, 0, /*editionAndSound=*/-2);
    float x = -15;
    xr::ShowTitleScreen(x);
    EXPECT_EQ(x, -15.0f);
    EXPECT_EQ(screenTextAt(12, 13, 30), "To accompany Dunvek and Ravolt");
    EXPECT_EQ(screenTextAt(11, 58, 10), " 3:07 p.m.");
    EXPECT_EQ(screenTextAt(17, 8, 5), "     ");
    EXPECT_EQ(screenTextAt(18, 14, 1), " ");
    expectFrame(16, 6, 23, 48);
    // "March 17, 2024" is 14 long: four blanks either side.
    EXPECT_EQ(screenTextAt(16, 53, 22), "    March 17, 2024    ");
}

// With -15 the key box ends at column 48; with -35 it reaches column 53, while its left side stays
// at 6.
TEST(TitleScreen, LongModuleTitleWidensTheKeyBox) {
    HeadlessSession session("");
    prepare(25, 0, 1);
    float x = -35;
    xr::ShowTitleScreen(x);
    // The date and memory boxes, drawn later, lie over part of its right side.
    EXPECT_EQ(plat::screenCharacter(16, 6), topLeft);
    // Column 53 shows only in rows that the boxes at 15 to 17 and 20 to 22 leave open, hence row
    // 18 for the side and row 23 for the lower corner.
    EXPECT_EQ(plat::screenCharacter(18, 53), 186);
    EXPECT_EQ(plat::screenCharacter(23, 53), bottomRight);
    EXPECT_EQ(plat::screenCharacter(23, 52), 205);
    EXPECT_EQ(screenTextAt(12, 13, 31), "To accompany Zandrov or Miltass");
}

// An x of 0 shows the clock too. Hours become 12-hour readings without a leading zero, so 13:00
// reads 1:00 p.m.
TEST(TitleScreen, ClockReadings) {
    struct Case {
        const char* clock;
        const char* shown;
    };
    const Case cases[] = {
        {"2024-06-01T12:30:00", " 12:30 p.m."},
        {"2024-06-01T00:30:00", " 12:30 a.m."}, // the hour after midnight is 12 a.m.
        {"2024-06-01T09:05:00", " 9:05 a.m."},
        {"2024-06-01T23:59:00", " 11:59 p.m."},
        {"2024-06-01T13:00:00", " 1:00 p.m."},
    };
    for (const Case& c : cases) {
        ScopedSetting clock("XRVUD_CLOCK", c.clock);
        HeadlessSession session("");
        prepare(25, 0, 3);
        float x = 0;
        xr::ShowTitleScreen(x);
        EXPECT_EQ(screenTextAt(11, 58, std::string(c.shown).size() + 1), std::string(c.shown) + " ")
            << c.clock;
    }
}

TEST(TitleScreen, DateBoxIsEmptyForAnUnsetClockAndStaysInsideItsFrame) {
    {
        // A clock in 1991 counts as unset, and the box stays blank across its 22 inner columns, 53
        // to 74.
        ScopedSetting clock("XRVUD_CLOCK", "1991-12-31T10:00:00");
        HeadlessSession session("");
        prepare(25, 0, 3);
        float x = 0;
        xr::ShowTitleScreen(x);
        EXPECT_EQ(screenTextAt(16, 53, 22), std::string(22, ' '));
    }
    {
        // "August  3, 2024" is 15 long: padded by four either side it would reach the
        // frame, which stays whole.
        ScopedSetting clock("XRVUD_CLOCK", "2024-08-03T10:00:00");
        HeadlessSession session("");
        prepare(25, 0, 3);
        float x = 0;
        xr::ShowTitleScreen(x);
        EXPECT_EQ(screenTextAt(16, 53, 22), "    August  3, 2024   ");
        EXPECT_EQ(plat::screenCharacter(16, 75), 186);
    }
}

// The sign of the word carries the sound and its size the edition, so -3 gives edition 3; a word
// of 0 gives 3 as well. The position goes in as 7 to show that the call leaves it alone.
TEST(SetVersionAndEdition, VersionAndEditionFromTheSoundWord) {
    struct Case {
        i16 editionAndSound, edition;
    };
    for (const Case c : {Case{0, 3}, Case{1, 1}, Case{-1, 1}, Case{2, 2}, Case{-3, 3}}) {
        // No session is opened here, so the shared state is reset by hand for each case, and once
        // more at the end to keep the last word from reaching later tests.
        xr::testing::resetSharedState();
        xr::state().editionAndSound = c.editionAndSound;
        float version = 0;
        i16 edition = 0, position = 7;
        xr::SetVersionAndEdition(version, edition, position);
        EXPECT_FLOAT_EQ(version, 3.31f);
        EXPECT_EQ(edition, c.edition) << c.editionAndSound;
        EXPECT_EQ(position, 7);
    }
    xr::testing::resetSharedState();
}

} // namespace
