// AskIntegerInRange: the size line, the limits, Esc and the display mode.
#include <gtest/gtest.h>

#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;

void prepare() {
    auto& s = xr::state();
    s.screenLines = 25;
    s.dataBoxTopRow = 4;
    s.editionAndSound = 1;
    s.trueConstant = -1;
    s.falseConstant = 0;
    s.colorMainText = 7;
    s.colorMenuBackground = 1;
    s.colorInstructions = 14;
    s.colorFunctionKeyBar = 3;
    s.colorLetterHighlight = 12;
    s.colorInputForeground = 0;
    s.colorInputBackground = 7;
    s.fieldDecimals = 9;
}

struct Question {
    i16 count = 1;
    std::string noun1 = "job", noun2 = "machine";
    i16 min1 = 1, max1 = 99, value1 = 7, min2 = 1, max2 = 2, value2 = 1;
    i16 status = 0;
    i16 ask() {
        xr::AskIntegerInRange(count, noun1, min1, max1, value1, noun2, min2, max2, value2, status);
        return status;
    }
};

std::vector<std::string> snapRows(const std::string& snaps, int which) {
    const auto screens = xr::testing::splitSnapshots(snaps);
    return which >= 0 && which < static_cast<int>(screens.size())
               ? screens[static_cast<std::size_t>(which)]
               : std::vector<std::string>{};
}

TEST(SizePrompt, TwoValuesAskedInTurn) {
    HeadlessSession session("{Snap}12{Enter}{Snap}2{Enter}");
    prepare();
    Question q;
    q.count = 2;
    EXPECT_EQ(q.ask(), -1);
    EXPECT_EQ(q.value1, 12);
    EXPECT_EQ(q.value2, 2);
    const auto first = snapRows(session.snapshots(), 0);
    EXPECT_EQ(first[1].substr(0, 22), " Number of jobs (1-99)");
    EXPECT_EQ(first[24], "Enter an integer between 1 and  99");
    const auto second = snapRows(session.snapshots(), 1);
    // The second label ends at column 74.
    EXPECT_EQ(second[1].substr(50, 24), "Number of machines (1-2)");
    EXPECT_EQ(second[24], "Enter an integer between 1 and  2");
    EXPECT_EQ(HeadlessSession::text(24, 77, 79), "Esc");
}

TEST(SizePrompt, EnterWithoutTypingTakesTheMinimum) {
    HeadlessSession session("{Enter}");
    prepare();
    Question q;
    q.min1 = 3;
    EXPECT_EQ(q.ask(), -1);
    EXPECT_EQ(q.value1, 3);
}

TEST(SizePrompt, EscOrZeroCancelsAndChangesNothing) {
    struct Case {
        const char* keys;
        int count;
    };
    const Case cases[] = {
        {"{Esc}", 1}, {"0{Enter}", 1}, {"9{Enter}{Esc}", 2}, {"9{Enter}0{Enter}", 2}};
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        prepare();
        Question q;
        q.count = static_cast<i16>(c.count);
        EXPECT_EQ(q.ask(), 0) << c.keys;
        EXPECT_EQ(q.value1, 7) << c.keys; // not even the first value was taken
        EXPECT_EQ(q.value2, 1) << c.keys;
    }
}

TEST(SizePrompt, BelowTheMinimumIsAskedAgain) {
    HeadlessSession session("2{Enter}{Snap}5{Enter}");
    prepare();
    Question q;
    q.min1 = 3;
    EXPECT_EQ(q.ask(), -1);
    EXPECT_EQ(q.value1, 5);
    EXPECT_EQ(session.bells(), 1);
    const auto again = snapRows(session.snapshots(), 0);
    EXPECT_EQ(again[23], "         The minimum number of jobs is 3");
    EXPECT_EQ(again[24], "Enter an integer between 3 and  99");
}

TEST(SizePrompt, TheFieldEditorHoldsTheMaximum) {
    // "##" stops 150 at two digits; "####" with a maximum of 120 refuses the 0.
    HeadlessSession session("150{Enter}");
    prepare();
    Question q;
    EXPECT_EQ(q.ask(), -1);
    EXPECT_EQ(q.value1, 15);

    HeadlessSession wide("150{Enter}");
    prepare();
    Question r;
    r.max1 = 120;
    EXPECT_EQ(r.ask(), -1);
    EXPECT_EQ(r.value1, 15);
}

TEST(SizePrompt, ANounEndingInABackslashIsItsOwnLabel) {
    HeadlessSession session("{Snap}{Esc}");
    prepare();
    Question q;
    q.noun1 = "Sample size(n)\\";
    q.min1 = 2;
    q.max1 = 200;
    EXPECT_EQ(q.ask(), 0);
    EXPECT_EQ(snapRows(session.snapshots(), 0)[1].substr(0, 23), " Sample size(n) (2-200)");
}

TEST(SizePrompt, ValuesAboveTheMaximumAreRefusedByTheFieldEditor) {
    // A maximum of 120 takes the picture "####": 1 and 5 are accepted, the 0 would make
    // 150 and is refused with the field editor's message; Enter takes 15.
    HeadlessSession session("150{Snap}{Enter}");
    prepare();
    Question q;
    q.max1 = 120;
    EXPECT_EQ(q.ask(), -1);
    EXPECT_EQ(q.value1, 15);
    EXPECT_EQ(session.bells(), 1);
    const auto rows = snapRows(session.snapshots(), 0);
    EXPECT_EQ(rows[21], " The maximum allowable number is  120");
    EXPECT_EQ(rows[1], " Number of jobs (1-120)   15"); // the echo: 2 + 1 blanks, 15
    EXPECT_EQ(rows[24], "Enter an integer between 1 and  120");
}

TEST(SizePrompt, PictureWidthFollowsTheMaximum) {
    // The minimum is shown in the picture's width right behind the label: two columns
    // for a maximum up to 99, four above.
    const struct {
        const char* noun;
        i16 min, max;
        const char* line;
    } cases[] = {
        {"job", 1, 99, " Number of jobs (1-99)  1"},
        {"job", 1, 100, " Number of jobs (1-100)    1"},
        {"Sample size(n)\\", 2, 99, " Sample size(n) (2-99)  2"},
        {"Sample size(n)\\", 2, 200, " Sample size(n) (2-200)    2"},
    };
    for (const auto& c : cases) {
        HeadlessSession session("{Snap}{Esc}");
        prepare();
        Question q;
        q.noun1 = c.noun;
        q.min1 = c.min;
        q.max1 = c.max;
        EXPECT_EQ(q.ask(), 0) << c.noun << c.max;
        EXPECT_EQ(snapRows(session.snapshots(), 0)[1], c.line) << c.noun << c.max;
    }
}

TEST(SizePrompt, ABareSecondNounEndsAtColumn72) {
    HeadlessSession session("");
    prepare();
    Question q;
    q.count = 2;
    q.noun2 = "Lot size\\";
    q.min2 = 1;
    q.max2 = 9;
    q.value2 = 4;
    q.status = 1;
    EXPECT_EQ(q.ask(), -1);
    // "Lot size (1-9)" is 14 columns: 59 to 72; the value at 74.
    EXPECT_EQ(HeadlessSession::text(2, 59, 75), "Lot size (1-9)  4");
    EXPECT_EQ(HeadlessSession::text(2, 41, 58), std::string(18, ' '));
}

TEST(SizePrompt, StatusMinus2AsksWithoutClearing) {
    HeadlessSession session("{Snap}4{Enter}");
    prepare();
    for (int r = 1; r <= 25; ++r) {
        plat::locate(r, 1);
        plat::print(std::string(80, '.'));
    }
    Question q;
    q.status = -2;
    EXPECT_EQ(q.ask(), -1);
    EXPECT_EQ(q.value1, 4);
    const auto rows = snapRows(session.snapshots(), 0);
    EXPECT_EQ(rows[4], std::string(80, '.')); // the data area is left as it was
    EXPECT_EQ(rows[21], std::string(80, '.'));
    EXPECT_EQ(rows[24], "Enter an integer between 1 and  99");
}

TEST(SizePrompt, DisplayStatusWritesTheLineWithoutAKey) {
    HeadlessSession session("");
    prepare();
    Question q;
    q.count = 2;
    q.value2 = 2;
    q.status = 1;
    EXPECT_EQ(q.ask(), -1);
    EXPECT_EQ(HeadlessSession::row(2),
              " Number of jobs (1-99) 7" + std::string(26, ' ') + "Number of machines (1-2)  2");
    EXPECT_EQ(q.value1, 7);
}

TEST(SizePrompt, AskingClearsTheDataAreaAndTheBottomRows) {
    HeadlessSession session("{Snap}{Esc}");
    prepare();
    for (int r = 1; r <= 25; ++r) {
        plat::locate(r, 1);
        plat::print(std::string(80, '.'));
    }
    Question q;
    q.ask();
    const auto rows = snapRows(session.snapshots(), 0);
    EXPECT_EQ(rows[3], std::string(80, '.'));             // row 4, the data box top
    EXPECT_EQ(rows[4], "." + std::string(78, ' ') + "."); // rows 5 to 22 blanked
    EXPECT_EQ(rows[21], "." + std::string(78, ' ') + ".");
    EXPECT_EQ(rows[23], std::string(79, ' ') + "."); // the command-bar row
}

TEST(SizePrompt, EnterGivesNoEndOfDataNoteFromTheLastProblemsGrid) {
    // The cursor of the last problem's grid still stands on its last cell: Enter on the
    // first value takes it and asks the second, with no note and no beep.
    HeadlessSession session("4{Enter}{Snap}2{Enter}");
    prepare();
    auto& s = xr::state();
    s.firstDataRow = 6;
    s.rowSpacing = 1;
    s.lastGridRow = 5;
    s.lastGridColumn = 3;
    s.rowsPerScreen = 15;
    s.columnsPerScreen = 8;
    s.homeRow = 1;
    s.homeColumn = 1;
    s.currentRow = 5;
    s.currentColumn = 3;
    Question q;
    q.count = 2;
    EXPECT_EQ(q.ask(), -1);
    EXPECT_EQ(q.value1, 4);
    EXPECT_EQ(q.value2, 2);
    EXPECT_EQ(session.bells(), 0);
    const auto asked = snapRows(session.snapshots(), 0);
    EXPECT_EQ(asked[21], "");
    EXPECT_EQ(asked[24], "Enter an integer between 1 and  2");
    EXPECT_EQ(s.fileNameEntryFlag, 0);
}

} // namespace

namespace {

// Two labels too long for one row: the second gives way by whole words at its start, so the
// first value shows whole (10, not 1) and the second label keeps its limits.
TEST(SizePrompt, ASecondLabelNeverCoversTheFirstValue) {
    HeadlessSession session("");
    prepare();
    Question q;
    q.count = 2;
    q.noun1 = "systems in serie";
    q.max1 = 10;
    q.value1 = 10;
    q.noun2 = "Max # of parallel components\\";
    q.max2 = 12;
    q.value2 = 3;
    q.status = 1; // display only
    q.ask();
    EXPECT_EQ(HeadlessSession::row(2),
              " Number of systems in series (1-10) 10   # of parallel components (1-12)  3");
}

} // namespace
