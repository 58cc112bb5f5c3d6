// The message box of ShowScreen's negative codes and code 8, and the drawing entries it
// is made of.
#include <gtest/gtest.h>

#include "xrtesting/snapshots.h"
#include "xrtesting/started_state.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;

// Sets the state that the expected rows, colours and bells below rely on. A test that needs
// another value, such as sound off or a taller screen, has to set it after this call, which would
// overwrite it.
void prepare(int menuPosition = 3) {
    auto& s = xr::state();
    s.screenLines = 25;
    s.boxRowOffset = 0;
    s.moduleMenuPosition = static_cast<i16>(menuPosition);
    s.colorInstructions = 14;
    s.colorMenuBackground = 1;
    s.cellPrompt[0] = "status line";
    s.editionAndSound = 1;
}

// Rows of the first snapshot taken.
std::vector<std::string> snapRows(const std::string& snaps) {
    // Rows count from 0 here, so rows[11] is screen row 12. With no snapshot the result is empty,
    // so a script needs {Snap} before rows are indexed.
    const auto screens = xr::testing::splitSnapshots(snaps);
    return screens.empty() ? std::vector<std::string>{} : screens.front();
}

// Columns count from 1: pad(61) is 60 spaces, and the next character stands in column 61. The
// column must be at least 1, as a negative count would turn into a huge size.
std::string pad(int column) {
    return std::string(static_cast<std::size_t>(column - 1), ' ');
}

TEST(MessageBox, LibraryCodeShowsAsOneDotAndComesBackRaisedBy100) {
    // {Snap} takes its picture while the box waits; the x after it closes the box and comes back
    // in the first text.
    HeadlessSession session("{Snap}x");
    prepare();
    i16 code = -119;
    std::string first, second;
    xr::ShowScreen(code, first, second);
    EXPECT_EQ(code, -19);
    EXPECT_EQ(first, "x");
    const auto rows = snapRows(session.snapshots());
    // Two empty texts: the box is as wide as "ERROR CODE 1.19", columns 61 to 79.
    const std::string across = "\u2554" + [] {
        // 17 is the 15 characters of the header plus a blank on each side. The line character
        // takes several bytes in UTF-8, so a repeat constructor of std::string can't build the
        // run.
        std::string s;
        for (int i = 0; i < 17; ++i) s += "\u2550";
        return s;
    }() + "\u2557";
    EXPECT_EQ(rows[11], pad(61) + across);
    EXPECT_EQ(rows[12], pad(61) + "\u2551 ERROR CODE 1.19 \u2551");
    // The texts have a frame of their own below the header's, equally wide, with its top in screen
    // row 16. The first text stands in rows[17] and the second in rows[19].
    EXPECT_EQ(rows[15], pad(61) + across);
    EXPECT_EQ(rows[17], pad(61) + "\u2551" + std::string(17, ' ') + "\u2551");
    EXPECT_EQ(rows[23], "");
    EXPECT_EQ(rows[24], "status line");
    EXPECT_EQ(session.bells(), 1);
}

TEST(MessageBox, HeaderNumbersFromTheMenuPosition) {
    struct Case {
        int code, position;
        const char* header;
        int codeAfter;
    };
    // Codes down to -91 put the menu position before the point and the code's hundredths after it:
    // -20 at position 12 is 12 + 0.20, shown as 12.2. Codes from -110 down ignore the position:
    // -140 at position 5 is 1.4, and comes back as -40.
    const Case cases[] = {
        {-20, 12, "ERROR CODE 12.2", -20}, {-20, 3, "ERROR CODE 3.2", -20},
        {-140, 5, "ERROR CODE 1.4", -40},  {-110, 5, "ERROR CODE 1.1", -10},
        {-10, 2, "ERROR CODE 2.1", -10},   {-91, 7, "ERROR CODE 7.91", -91},
    };
    for (const Case& c : cases) {
        HeadlessSession session("{Snap}x");
        prepare(c.position);
        i16 code = static_cast<i16>(c.code);
        std::string first = "a", second;
        xr::ShowScreen(code, first, second);
        EXPECT_EQ(code, c.codeAfter) << c.header;
        const auto rows = snapRows(session.snapshots());
        // The header is searched for within the row because its length changes the box's width,
        // and with it the column where the box starts.
        EXPECT_NE(rows[12].find(c.header), std::string::npos) << rows[12];
    }
}

// The right border stays in column 79, so the left one is at 76 - w for a widest text of w
// characters: 76 - 20 = 56. Texts are centred in the w columns from left + 2, here 58: the second
// text has 5 characters, and 58 + 15 / 2 gives the 65.5 that is rounded.
TEST(MessageBox, TextsAreCentredWithHalvesToEven) {
    HeadlessSession session("{Snap}{F1}");
    prepare(3);
    i16 code = -20;
    std::string first = "abcdefghijklmnopqrst", second = "abcde";
    xr::ShowScreen(code, first, second);
    EXPECT_EQ(first, plat::extendedKey(59)); // the key pressed, both characters
    const auto rows = snapRows(session.snapshots());
    // w = 20, left = 56: header at 56 + 3 + 2 = 61, first at 58, second at 65.5 -> 66.
    EXPECT_EQ(rows[12], pad(56) + "\u2551    ERROR CODE 3.2    \u2551");
    EXPECT_EQ(rows[17], pad(56) + "\u2551 abcdefghijklmnopqrst \u2551");
    EXPECT_EQ(rows[19],
              pad(56) + "\u2551" + std::string(9, ' ') + "abcde" + std::string(8, ' ') + "\u2551");
}

// Records the colour of the box's corner while the box waits for its key.
struct CornerColour : plat::HeadlessBackend {
    using HeadlessBackend::HeadlessBackend;
    // No colour is -1, so a box that never waited for a key fails the check.
    int foreground = -1;
    std::string waitKey(const plat::ScreenState& screen) override {
        // Row 12, column 61 is the top left corner just for a box 15 characters wide with a row
        // offset of 0, as code -119 with empty texts gives.
        foreground = screen.at(12, 61).fg;
        return HeadlessBackend::waitKey(screen);
    }
};

TEST(MessageBox, SameColoursForTextAndBackgroundTurnTheTextColourOver) {
    // The session gets no keys because its backend is replaced below; the x that closes the box
    // belongs to the new one.
    HeadlessSession session("");
    prepare();
    auto backend = std::make_unique<CornerColour>("x", nullptr);
    // Taken before the move, after which this unique_ptr no longer owns the backend.
    CornerColour* seen = backend.get();
    plat::installConsoleBackend(std::move(backend));
    xr::state().colorInstructions = 0;
    xr::state().colorMenuBackground = 0;
    i16 code = -119;
    std::string first, second;
    xr::ShowScreen(code, first, second);
    EXPECT_EQ(seen->foreground, 15);
    EXPECT_EQ(xr::state().colorInstructions, 15); // and it stays
}

TEST(MessageBox, BlanksItselfAndItsShadowAfterTheKey) {
    HeadlessSession session("x");
    prepare();
    // Dots on the whole screen make blanked cells stand out from untouched ones.
    for (int r = 1; r <= 25; ++r) {
        plat::locate(r, 1);
        plat::print(std::string(80, '.'));
    }
    i16 code = -119;
    std::string first, second;
    xr::ShowScreen(code, first, second);
    EXPECT_EQ(HeadlessSession::row(10), std::string(80, '.'));
    // The box covers columns 61 to 79 and its shadow adds column 60: 59 dots stay on the left, 20
    // cells are blanked, and column 80 keeps its dot.
    const std::string blanked = std::string(59, '.') + std::string(20, ' ') + ".";
    EXPECT_EQ(HeadlessSession::row(11), blanked); // from the shadow's column to column 79
    EXPECT_EQ(HeadlessSession::row(22), blanked);
    EXPECT_EQ(HeadlessSession::row(23), std::string(80, '.'));
    EXPECT_EQ(plat::screenState().at(11, 60).bg, 1); // blanked on the menu background
}

// A text too long for the screen is cut to the 74 columns the box can hold, so the box
// still starts at column 2 with its shadow in column 1.
TEST(MessageBox, TooLongATextIsCutToTheWidestBox) {
    HeadlessSession session("{Snap}x");
    prepare();
    i16 code = -20;
    std::string first(80, 'a'), second = "b";
    xr::ShowScreen(code, first, second);
    const auto rows = snapRows(session.snapshots());
    // Six of the 80 letters are dropped. The borders stand in columns 2 and 79, with the 74
    // letters in columns 4 to 77.
    EXPECT_EQ(rows[17], pad(2) + "\u2551 " + std::string(74, 'a') + " \u2551");
}

// Taller screens put the box boxRowOffset rows lower and the status line on their
// last row.
TEST(MessageBox, TallScreensPlaceTheBoxByTheRowOffset) {
    struct Case {
        int lines, offset;
    };
    // Each offset is the number of lines beyond 25, so the box's top row 12 becomes row 30 or row
    // 37.
    for (const Case& c : {Case{43, 18}, Case{50, 25}}) {
        SCOPED_TRACE(c.lines);
        HeadlessSession session("{Snap}x");
        prepare();
        // The platform's screen and the state's screenLines are set separately and have to agree;
        // both follow prepare(), which puts screenLines back to 25.
        plat::setTextRows(c.lines);
        xr::state().screenLines = static_cast<i16>(c.lines);
        xr::state().boxRowOffset = static_cast<i16>(c.offset);
        i16 code = -20;
        std::string first = "abcdefghijklmnopqrst", second;
        xr::ShowScreen(code, first, second);
        const auto rows = snapRows(session.snapshots());
        // Stops the test before the indexing below could run past a shorter snapshot.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.lines));
        const int top = c.offset + 12; // w = 20, left = 56
        EXPECT_EQ(
            rows[top - 1], pad(56) + "\u2554" + [] {
                std::string s;
                for (int i = 0; i < 22; ++i) s += "\u2550";
                return s;
            }() + "\u2557");
        EXPECT_EQ(rows[top], pad(56) + "\u2551    ERROR CODE 3.2    \u2551");
        EXPECT_EQ(rows[top + 5], pad(56) + "\u2551 abcdefghijklmnopqrst \u2551");
        EXPECT_EQ(rows[top - 2], ""); // nothing above the box but its shadow
        EXPECT_EQ(rows[c.lines - 1], "status line");
    }
}

TEST(MessageBox, Code8IsTheDataTooLargeBoxWithoutABeep) {
    HeadlessSession session("{Snap}k");
    prepare(4);
    i16 code = 8;
    std::string first, second;
    xr::ShowScreen(code, first, second);
    // Code 8 is turned into -13, hence the 4.13 at menu position 4. The second text, empty on
    // entry, comes back filled in by the call.
    EXPECT_EQ(code, -13);
    EXPECT_EQ(first, "k");
    EXPECT_EQ(second, "Restart program using VUD H to use this data");
    EXPECT_EQ(session.bells(), 0);
    const auto rows = snapRows(session.snapshots());
    EXPECT_NE(rows[12].find("ERROR CODE 4.13"), std::string::npos);
    EXPECT_NE(rows[17].find("Data was created under 'h' option"), std::string::npos);
}

TEST(MessageBox, SilentWhenSoundIsOff) {
    HeadlessSession session("x");
    prepare();
    xr::state().editionAndSound = 0;
    i16 code = -20;
    std::string first, second;
    xr::ShowScreen(code, first, second);
    EXPECT_EQ(session.bells(), 0);
}

TEST(DrawFrame, DoubleLinesAndShadow) {
    HeadlessSession session("");
    prepare();
    // Differs from the colours passed to DrawFrame, so the checks can tell which pair the frame
    // was drawn in.
    plat::color(2, 3);
    // The corners are inclusive: columns 5 to 10 leave four line characters between the corner
    // characters.
    i16 shadow = 1, top = 3, left = 5, bottom = 6, right = 10, fg = 14, bg = 4;
    xr::DrawFrame(shadow, top, left, bottom, right, fg, bg);
    EXPECT_EQ(HeadlessSession::row(3), pad(5) + "\u2554\u2550\u2550\u2550\u2550\u2557");
    EXPECT_EQ(HeadlessSession::row(4), pad(5) + "\u2551    \u2551");
    EXPECT_EQ(HeadlessSession::row(6), pad(5) + "\u255A\u2550\u2550\u2550\u2550\u255D");
    EXPECT_EQ(plat::screenState().at(3, 5).fg, 14);
    EXPECT_EQ(plat::screenState().at(4, 7).bg, 4);
    EXPECT_EQ(plat::screenState().at(2, 4).bg, 0); // the shadow, above and left of the frame
    EXPECT_EQ(xr::state().colorMenuBackground, 1); // restored after the shadow
}

TEST(DrawFrame, NegativeShadowDrawsInTheCurrentColours) {
    HeadlessSession session("");
    prepare();
    plat::color(2, 3);
    i16 shadow = -1, top = 3, left = 5, bottom = 6, right = 10, fg = 14, bg = 4;
    xr::DrawFrame(shadow, top, left, bottom, right, fg, bg);
    // The 14 on 4 passed in is ignored, and the current 2 on 3 is used.
    EXPECT_EQ(plat::screenState().at(3, 5).fg, 2);
    EXPECT_EQ(plat::screenState().at(3, 5).bg, 3);
    EXPECT_EQ(plat::foregroundColor(), 2);
}

TEST(ScrollWindow, BlanksOrScrollsTheInclusiveRectangle) {
    HeadlessSession session("");
    prepare();
    for (int r = 1; r <= 6; ++r) {
        plat::locate(r, 1);
        plat::print(std::string(6, static_cast<char>('0' + r)));
    }
    // With 0 lines the rectangle is blanked instead of moved: columns 2 to 4 of rows 2 and 3, in
    // the menu background.
    i16 function = 0, lines = 0, top = 2, left = 2, bottom = 3, right = 4;
    xr::ScrollWindowOrCheckPrinter(function, lines, top, left, bottom, right);
    EXPECT_EQ(HeadlessSession::row(1), "111111");
    EXPECT_EQ(HeadlessSession::row(2), "2   22");
    EXPECT_EQ(HeadlessSession::row(3), "3   33");
    EXPECT_EQ(HeadlessSession::row(4), "444444");
    EXPECT_EQ(plat::screenState().at(2, 2).bg, 1);
    // Row 4 is emptied, rows 5 and 6 take the old rows 4 and 5, and the old row 6 is lost.
    function = 1, lines = 1, top = 4, left = 1, bottom = 6, right = 6; // down by one
    xr::ScrollWindowOrCheckPrinter(function, lines, top, left, bottom, right);
    EXPECT_EQ(HeadlessSession::row(4), "");
    EXPECT_EQ(HeadlessSession::row(5), "444444");
    EXPECT_EQ(HeadlessSession::row(6), "555555");
    function = 5; // any other function does nothing
    xr::ScrollWindowOrCheckPrinter(function, lines, top, left, bottom, right);
    EXPECT_EQ(HeadlessSession::row(5), "444444");
}

// The quit question stands at row CINT(boxRowOffset / 2 + 19), column 19; N and n go
// back to the caller (any other key ends the program, see the main menu's tests).
TEST(QuitQuestion, PlacedByTheRowOffsetAndNReturns) {
    struct Case {
        i16 mode;
        int row;
        const char* key;
    };
    // With the offsets 0, 18 and 25 the formula gives 19, 28 and 31.5, which rounds to the even
    // 32.
    for (const Case& c : {Case{1, 19, "N"}, Case{2, 28, "n"}, Case{3, 32, "N"}}) {
        SCOPED_TRACE(c.row);
        HeadlessSession session(std::string("{Snap}") + c.key);
        xr::testing::startedState(1);
        i16 mode = c.mode;
        xr::SetScreenMode(mode);
        i16 code = 10;
        std::string first, second;
        xr::ShowScreen(code, first, second);
        const auto rows = snapRows(session.snapshots());
        ASSERT_GE(rows.size(), static_cast<std::size_t>(c.row));
        // In code page 437 each character is one byte, so the position found is a column: 18
        // counted from 0 is column 19. In UTF-8 a frame character before the text would shift it.
        EXPECT_EQ(
            plat::utf8ToCp437(rows[static_cast<std::size_t>(c.row - 1)]).find("Quit? (Y,N) Y"),
            18u);
        EXPECT_EQ(code, 10);
    }
}

} // namespace

namespace {

// The drive-unavailable box with a long folder path is cut inside the data screen's frame:
// when it goes, the frame in column 1 stays.
TEST(MessageBox, TheDriveMessageOfALongPathStaysInsideTheFrame) {
    HeadlessSession session("{Snap}x");
    prepare();
    // At the full 74 columns the box would start in column 2 and its shadow would blank the frame
    // in column 1, so this message has to be cut shorter than that.
    xr::state().dataPath = "/" + std::string(120, 'p');
    i16 frame = 2;
    std::string none, dataForm;
    xr::ShowScreen(frame, none, dataForm);
    // The handler isn't passed the error number, so it must be set as the current error before the
    // call.
    plat::setCurrentError(plat::err::DeviceUnavailable);
    i16 slot = 0, result = 0;
    xr::HandleProgramError(slot, result);
    const auto shots = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(xr::testing::has(shots[0], "The specified disk drive,/ppp"));
    EXPECT_TRUE(xr::testing::has(shots[0], "... is unavailable"));
    // Reads the live screen after the box has gone, not the snapshot, which was taken while it was
    // still up.
    for (int r = 5; r <= 22; ++r) EXPECT_EQ(HeadlessSession::text(r, 1, 1), "\u2551") << r;
}

// A read error of the device shows the disk message, not the box of three choices.
TEST(MessageBox, AReadErrorShowsTheDiskMessage) {
    HeadlessSession session("{Snap}x");
    prepare();
    plat::setCurrentError(plat::err::DeviceIoError);
    i16 slot = 0, result = 0;
    xr::HandleProgramError(slot, result);
    // Goes in as 0, so a positive value shows that the handler set it.
    EXPECT_GT(result, 0);
    const auto shots = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(xr::testing::has(shots[0], "Problem with drive"));
    EXPECT_FALSE(xr::testing::has(shots[0], "three options"));
}

} // namespace
