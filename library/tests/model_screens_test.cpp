// The screens around a model's contents: the data and setup frames with their command
// bar, the solution frame and footer, the graph heading and footer, the title editor,
// and the choice of the bar texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/graphics.h"
#include "platform/runtime_error.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;

// Each item fills eight columns with its letter in the fourth: Help in columns 1 to 8 with H at 4,
// New from 9 with N at 12. The closing blank makes the bar 80 wide.
const std::string FunctionKeyBar =
    "F1=Help F2=New  F3=Load F4=Main F5=Util F6=Quit F7=Save F9=Prnt F10=Run     Esc ";
// The same bar with blanks in place of the key names, so each word stands in the column it has in
// the other form.
const std::string LetterBar =
    "   Help    New     Load    Main    Util    Quit    Save    Prnt     Run     Esc ";

// These values differ from each other and from the other colours prepare() sets, so the colour of
// a cell tells which setting painted it.
constexpr int Highlight = 13, BarBackground = 3, MainText = 11, MenuBackground = 4;

// Fills the shared state the screens read; the tests call it once their session exists. The
// closing ShowScreen call with code 11 sets the bar texts from the display switch, so a test that
// changes the switch later needs another such call.
void prepare(int functionKeyDisplay = 1) {
    auto& s = xr::state();
    s.screenLines = 25;
    s.dataBoxTopRow = 4;
    s.editionAndSound = 1;
    s.trueConstant = -1;
    s.falseConstant = 0;
    s.colorMainText = MainText;
    s.colorDataLabel = 10;
    s.colorInstructions = 12;
    s.colorFunctionKeyBar = BarBackground;
    s.colorTitles = 14;
    s.colorLetterHighlight = Highlight;
    s.colorAnswers = 5;
    s.colorBoxes = 9;
    s.colorInputBackground = 2;
    s.colorInputForeground = 1;
    s.colorMenuBackground = MenuBackground;
    s.characterClasses = {"0123456789",
                          " =!@#$%^&*()_",
                          "+-.",
                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                          "abcdefghijklmnopqrstuvwxyz",
                          "~`|\\/?<>,.:';[]"};
    s.cellPrompt[0] = "Press any key to continue";
    s.moduleTitle = "Forecasting";
    s.problemTitle = "Untitled";
    s.functionKeyDisplay = static_cast<i16>(functionKeyDisplay);
    i16 chooseTexts = 11;
    std::string unused1, unused2;
    xr::ShowScreen(chooseTexts, unused1, unused2);
}

// ShowScreen with copies of the texts; gives back what it left in the second text.
std::string show(int code, std::string first = "", std::string second = "") {
    // ShowScreen takes its code by reference and can change it, as the title editor does with -99,
    // so it needs a variable of its own. That change is lost here; tests that check it call
    // ShowScreen directly.
    i16 c = static_cast<i16>(code);
    xr::ShowScreen(c, first, second);
    return second;
}

// A screen row written in code-page-437 bytes, as the session shows it (UTF-8, trimmed).
std::string expected(const std::string& cp437) {
    std::string text = plat::cp437ToUtf8(cp437);
    // A row of nothing but blanks gives npos; erasing from 0 then leaves the empty string, which
    // is also what the session gives for a blank row.
    text.erase(text.find_last_not_of(' ') == std::string::npos ? 0
                                                               : text.find_last_not_of(' ') + 1);
    return text;
}

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string spaces(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Row text `base` with `text` put over it from `column` on (1-based).
std::string over(std::string base, int column, const std::string& text) {
    // One byte is one column, so this has to happen before expected() turns the row into UTF-8.
    // over(Top, 32, " Forecasting ") replaces the 13 columns 32 to 44 and keeps the width of 80; a
    // text running past the end would lengthen the row.
    base.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return base;
}

// A corner, 78 line characters and a corner make 80 columns. The corners are literals of their
// own, joined to the repeated character at run time.
const std::string Top = "\xC9" + std::string(78, '\xCD') + "\xBB";
const std::string Middle = "\xBA" + std::string(78, ' ') + "\xBA";
const std::string Bottom = "\xC8" + std::string(78, '\xCD') + "\xBC";

// Reads the screen as it stands at the call, with rows and columns counted from 1. Colours are
// checked through it, since the snapshot rows hold text only.
const plat::Cell& cell(int row, int column) {
    return plat::screenState().at(row, column);
}

// Snapshots split into their rows.
std::vector<std::vector<std::string>> snapshotRows(const std::string& snaps) {
    // The result is indexed by snapshot and then by row, both from 0, so snaps[0][23] is screen
    // row 24 of the first snapshot.
    return xr::testing::splitSnapshots(snaps);
}

TEST(FunctionKeyBarTexts, ChosenByTheDisplaySwitch) {
    HeadlessSession session("");
    // Codes 0, 12 and 200 are expected to act as 11 does: they choose the two texts and draw
    // nothing.
    for (int code : {11, 0, 12, 200}) {
        prepare(1);
        show(code);
        EXPECT_EQ(xr::state().functionKeyBarText, FunctionKeyBar) << code;
        EXPECT_EQ(xr::state().cellPrompt[1],
                  "Use first letter or function key to select option - F2 key to start new "
                  "problem");
        // The switch is read when ShowScreen runs, so the same code now gives the other pair of
        // texts without a new prepare().
        xr::state().functionKeyDisplay = 0;
        show(code);
        EXPECT_EQ(xr::state().functionKeyBarText, LetterBar);
        EXPECT_EQ(xr::state().cellPrompt[1],
                  "Use first (highlighted) letter to select option - 'N' to start new problem");
    }
    EXPECT_EQ(session.row(1), ""); // nothing is shown
    // Both forms are 80 wide with the items' letters in the same columns.
    ASSERT_EQ(FunctionKeyBar.size(), 80u);
    // The sizes are asserted, not just expected, because the loop below indexes both strings up to
    // position 68.
    ASSERT_EQ(LetterBar.size(), 80u);
    // The letters are eight columns apart from 4 to 60. The last is at 69 and not 68, because
    // "F10=" is one character longer than "F9=".
    for (int column : {4, 12, 20, 28, 36, 44, 52, 60, 69})
        EXPECT_EQ(FunctionKeyBar[column - 1], LetterBar[column - 1]) << column;
}

TEST(DataScreenFrame, FramesTitlesFileNamesAndTheFunctionKeyBar) {
    HeadlessSession session("");
    prepare(1);
    auto& s = xr::state();
    s.dataFileName = "B:SALES";
    s.printFileName = "out.txt";
    s.fixedFormatToggle = 1;
    show(2);

    // The 65 is 76 less the 11 letters of the title. CINT rounds a half to the even number, so
    // 32.5 gives 32 and not 33.
    std::string row1 = over(Top, 32, " Forecasting "); // CINT(65 / 2) = 32
    row1 = over(row1, 66, " Data Screen ");
    row1 = over(row1, 2, "Data file:B:SALES "); // the name filled to 8
    EXPECT_EQ(session.row(1), expected(row1));
    EXPECT_EQ(session.row(2), expected(Middle));
    EXPECT_EQ(session.row(3), expected(Bottom));
    // The problem title is centred from 78 and not 76: (78 - 8) / 2 = 35.
    EXPECT_EQ(session.row(4), expected(over(Top, 35, " Untitled ")));
    for (int r = 5; r <= 22; ++r) EXPECT_EQ(session.row(r), expected(Middle)) << r;
    std::string row23 = over(Bottom, 2, "Output file:out.txt ");
    // The 20 characters of the caution fill columns 60 to 79 and leave the corner in column 80
    // standing.
    row23 = over(row23, 60, "CAUTION:Fixed format");
    EXPECT_EQ(session.row(23), expected(row23));
    EXPECT_EQ(session.row(24), expected(FunctionKeyBar));
    EXPECT_EQ(session.row(25), "");

    // The label black on the data-label colour; key names and Esc highlighted.
    EXPECT_EQ(cell(1, 66).fg, 0);
    // The expected background is the label colour modulo 8, so 10 shows as 2.
    EXPECT_EQ(cell(1, 66).bg, 10 % 8);
    EXPECT_EQ(cell(1, 32).fg, 14);
    EXPECT_EQ(cell(2, 1).fg, 9);
    // Columns 1 and 2 are "F1", 9 is the F of F2, 57 the F of F9, 65 to 67 "F10" and 77 to 79
    // "Esc".
    for (int column : {1, 2, 9, 57, 65, 66, 67, 77, 78, 79})
        EXPECT_EQ(cell(24, column).fg, Highlight) << column;
    // In this form the equals signs and the command letters, such as H at 4 and R at 69, keep the
    // plain bar colour, as do the blanks.
    for (int column : {3, 4, 68, 69, 76, 80}) EXPECT_EQ(cell(24, column).fg, 15) << column;
    EXPECT_EQ(cell(24, 40).bg, BarBackground);
    // The frame leaves main text on the menu background as the current colours, so printing that
    // follows does not take on the colours of the bar.
    EXPECT_EQ(plat::foregroundColor(), MainText);
    EXPECT_EQ(plat::backgroundColor(), MenuBackground);
    EXPECT_EQ(s.dataFileName, "B:SALES");
    EXPECT_EQ(s.problemTitle, "Untitled");
}

TEST(DataScreenFrame, SetupScreenForgetsFileAndTitleAndOffersSixCommands) {
    HeadlessSession session("");
    prepare(1);
    auto& s = xr::state();
    s.dataFileName = "B:SALES";
    // The "a" in the second text asks for the setup form. Only this form empties the file name and
    // the title; the plain form keeps both.
    show(2, "", "a");
    EXPECT_EQ(session.row(1), expected(over(over(Top, 32, " Forecasting "), 66, " Setup Screen ")));
    // The title is shown before it is emptied.
    EXPECT_EQ(session.row(4), expected(over(Top, 35, " Untitled ")));
    EXPECT_EQ(session.row(24), "F1=Help F2=New  F3=Load F4=Main F5=Util F6=Quit");
    EXPECT_EQ(s.dataFileName, "");
    EXPECT_EQ(s.problemTitle, "");
    // Here the command letters are highlighted and the key names are not, the reverse of the data
    // screen's bar.
    for (int column : {4, 12, 20, 28, 36, 44}) EXPECT_EQ(cell(24, column).fg, Highlight);
    for (int column : {1, 41, 52, 77}) EXPECT_EQ(cell(24, column).fg, 15);

    // The first half emptied the title and chose the function-key texts, so the state is filled
    // again before the letter form is tried.
    prepare(0);
    show(2, "", "a");
    EXPECT_EQ(session.row(24), "   Help    New     Load    Main    Util    Quit");
    EXPECT_EQ(session.text(24, 44, 44), "Q");
    EXPECT_EQ(cell(24, 44).fg, Highlight);
}

TEST(DataScreenFrame, LetterFormLeavesTheBarBlankButForEsc) {
    HeadlessSession session("");
    prepare(0);
    show(2);
    // With the switch off the data form prints no command names, while the setup form does show
    // its letter bar. Esc keeps columns 77 to 79.
    EXPECT_EQ(session.row(24), spaces(76) + "Esc");
    EXPECT_EQ(cell(24, 77).fg, Highlight);
    EXPECT_EQ(cell(24, 1).bg, BarBackground);
    EXPECT_EQ(session.row(4), expected(over(Top, 35, " Untitled "))); // no file, no notes
    EXPECT_EQ(session.row(23), expected(Bottom));
}

TEST(DataScreenFrame, SingleColourStyleUsesFixedBarColours) {
    HeadlessSession session("");
    prepare(1);
    xr::state().colorStyle = 1;
    show(2);
    // With colorStyle 1 the command letter is 7 and the key names and Esc are 15; the highlight
    // colour 13 set by prepare() is not used.
    EXPECT_EQ(cell(24, 4).fg, 7);
    EXPECT_EQ(cell(24, 1).fg, 15);
    EXPECT_EQ(cell(24, 77).fg, 15);
}

TEST(DataScreenFrame, TdlDrawsOnlyTheBar) {
    HeadlessSession session("");
    prepare(1);
    // "TDL" in the second text leaves out both boxes and their titles, and the problem title is
    // kept.
    show(2, "", "TDL");
    EXPECT_EQ(session.row(1), "");
    EXPECT_EQ(session.row(4), "");
    EXPECT_EQ(session.row(24), expected(FunctionKeyBar));
    EXPECT_EQ(xr::state().problemTitle, "Untitled");
}

TEST(DataScreenFrame, TallerScreensMoveTheBottomRows) {
    HeadlessSession session("");
    // The rows of the screen and screenLines are separate values, so both are set to 43.
    plat::setTextRows(43);
    prepare(1);
    xr::state().screenLines = 43;
    xr::state().problemTitle.clear();
    show(2);
    EXPECT_EQ(session.row(4), expected(Top)); // an empty title shows nothing
    // The bottom border is two rows above the last and the bar one row above it: 41 and 42 of 43
    // here, 23 and 24 of 25 elsewhere.
    EXPECT_EQ(session.row(41), expected(Bottom));
    EXPECT_EQ(session.row(42), expected(FunctionKeyBar));
}

TEST(DataScreenFrame, TitleTooLongForTheRowIsCutAtTheEdge) {
    HeadlessSession session("");
    prepare(1);
    // With a blank on each side the title takes 81 columns. It starts in column 1, so the last
    // blank falls off the edge and must not run on into row 5.
    xr::state().problemTitle = std::string(79, 't');
    show(2);
    EXPECT_EQ(session.row(4), " " + std::string(79, 't'));
    EXPECT_EQ(session.row(5), expected(Middle));
    // Without clearing, row 2 would still hold the frame drawn above, and the check that nothing
    // wraps in the graph heading would fail.
    plat::cls();
    show(5);
    EXPECT_EQ(session.row(1), " " + std::string(79, 't'));
    EXPECT_EQ(session.row(2), "");
}

TEST(SolutionScreen, FrameShowsSolutionAndComputing) {
    HeadlessSession session("");
    prepare();
    show(3);
    EXPECT_EQ(session.row(1), spaces(64) + "   Solution");
    EXPECT_EQ(session.row(24), "");
    // Row 24 has no text yet but is already painted in the bar colour, so the row is checked by a
    // cell's background.
    EXPECT_EQ(cell(24, 1).bg, BarBackground);
    EXPECT_EQ(session.row(25), "Computing - Please wait ...");
    EXPECT_EQ(cell(25, 1).fg, 12);
    EXPECT_EQ(cell(25, 1).bg, 0);
    // The current colour left behind is colorAnswers, so what is printed next on the solution
    // screen appears in the answer colour.
    EXPECT_EQ(plat::foregroundColor(), 5);
    EXPECT_EQ(plat::backgroundColor(), MenuBackground);
}

// The letter after each "=" is the one the footer gives back: D in column 4 for F1 and C in column
// 21 for F2.
const std::string GraphKeys = "F1=Display graph F2=Character graph";

TEST(SolutionFooter, HotKeysFunctionKeysAndLowerCaseChooseTheirLetter) {
    struct Case {
        const char* keys;
        std::string choice;
        int bells;
    };
    const Case cases[] = {
        {"{F1}", "D", 0},
        {"{F2}", "C", 0},
        {"d", "D", 0},
        {"C", "C", 0},
        {"{Esc}", "\x1b", 0},
        {"{Enter}x{F3}c", "C", 3},       // not offered: one beep each
        {"{0:102}{#6}{Esc}", "\x1b", 1}, // Ctrl+F9 is ignored without a beep
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        prepare();
        std::string first = GraphKeys, second;
        i16 code = 4;
        xr::ShowScreen(code, first, second);
        EXPECT_EQ(second, c.choice) << c.keys;
        EXPECT_EQ(session.bells(), c.bells) << c.keys;
        // ShowScreen gets the footer text by reference and must not alter it. show() works on
        // copies, so the call is made directly here.
        EXPECT_EQ(first, GraphKeys);
    }
}

TEST(SolutionFooter, FooterLineInstructionAndHighlights) {
    // Esc ends the footer, so the F1 behind it stays unread until the waitKey call at the end of
    // the test.
    HeadlessSession session("{Snap}{Esc}{F1}");
    prepare();
    show(4, GraphKeys);
    const auto snaps = snapshotRows(session.snapshots());
    ASSERT_EQ(snaps.size(), 1u);
    // The caller's text has 35 characters and is filled with 29 blanks to 64, which puts
    // "F9=Print" at column 65 and Esc at 77.
    EXPECT_EQ(snaps[0][23], GraphKeys + spaces(64 - static_cast<int>(GraphKeys.size())) +
                                "F9=Print" + spaces(4) + "Esc");
    EXPECT_EQ(snaps[0][24],
              "Press <Esc> key to edit data or highlighted key or function key for options");
    // These are the letters D, C and P and the E of Esc; the key names in front of them stay in
    // the plain colour.
    for (int column : {4, 21, 68, 77}) EXPECT_EQ(cell(24, column).fg, Highlight) << column;
    for (int column : {1, 3, 5, 20, 67}) EXPECT_EQ(cell(24, column).fg, 15) << column;
    EXPECT_EQ(cell(24, 30).bg, BarBackground);
    EXPECT_EQ(cell(25, 1).fg, 12);
    // The function keys type their own keys again once the footer is done.
    EXPECT_EQ(plat::waitKey(), plat::extendedKey(plat::scan::F1));
}

TEST(SolutionFooter, LongFooterTextIsCutTo64Columns) {
    HeadlessSession session("{Esc}");
    prepare();
    // Of the 70 characters six are dropped, so that the print item still starts in column 65.
    show(4, std::string(70, 'a'));
    EXPECT_EQ(session.row(24), std::string(64, 'a') + "F9=Print" + spaces(4) + "Esc");
}

TEST(SolutionFooter, KeepsTheCellOfTheSolutionFrame) {
    HeadlessSession session("{Esc}");
    prepare();
    auto& s = xr::state();
    s.currentRow = 5;
    s.currentColumn = 2;
    show(3);
    // The solution frame has noted the cell 5, 2 by now. The zeros show that the footer puts that
    // cell back and does not just leave the values alone.
    s.currentRow = 0;
    s.currentColumn = 0;
    show(4);
    EXPECT_EQ(s.currentRow, 5);
    EXPECT_EQ(s.currentColumn, 2);
}

// Gives each test a folder named after the process id, so test processes running side by side do
// not share print files. GoogleTest runs TearDown after a failed assertion too, so the folder goes
// either way.
class PrintFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("xr_model_screens_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(PrintFile, PrintKeyPrintsTheScreenAndTheFooterWaitsOn) {
    const std::string file = (folder_ / "out.prn").string();
    // The letter and the function key each start a print, and neither ends the footer; it takes
    // the Esc at the end to do that.
    HeadlessSession session("p{F9}{Snap}{Esc}");
    prepare();
    xr::state().printFileName = file;
    // Text in column 3 comes out behind two blanks: the one put before every printed row and the
    // empty column 2.
    plat::locate(5, 3);
    plat::print("Results here");
    EXPECT_EQ(show(4, GraphKeys), "\x1b");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Two jobs, each with row 5 as " " + columns 2 to 79.
    const std::string printed = text.str();
    const std::string line = "  Results here";
    const auto first = printed.find(line);
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_NE(printed.find(line, first + 1), std::string::npos);
    // The footer is shown again after each print.
    const auto snaps = snapshotRows(session.snapshots());
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_EQ(snaps[0][24],
              "Press <Esc> key to edit data or highlighted key or function key for options");
    EXPECT_EQ(snaps[0][23].substr(0, GraphKeys.size()), GraphKeys);
}

TEST_F(PrintFile, PrintHaltedWithEscGivesX) {
    const std::string file = (folder_ / "halt.prn").string();
    // Esc waiting while the rows are copied halts the job.
    HeadlessSession session("p{Poll}{Esc}");
    prepare();
    xr::state().printFileName = file;
    // The "x" lets the caller tell a halted print from an Esc pressed at the footer itself, which
    // gives "\x1b".
    EXPECT_EQ(show(4, GraphKeys), "x");
}

TEST_F(PrintFile, PrintFileThatCannotBeOpenedGivesXAfterItsMessage) {
    // The folder in this path is never created, so opening the file fails.
    const std::string file = (folder_ / "no such folder" / "x.prn").string();
    // The snapshot catches the message box and Enter dismisses it, after which the footer returns
    // without waiting for another key.
    HeadlessSession session("p{Snap}{Enter}");
    prepare();
    xr::state().printFileName = file;
    EXPECT_EQ(show(4, GraphKeys), "x");
    const auto snaps = snapshotRows(session.snapshots());
    ASSERT_EQ(snaps.size(), 1u);
    std::string shown;
    for (const auto& row : snaps[0]) shown += row + "\n";
    EXPECT_NE(shown.find("ERROR CODE 1."), std::string::npos) << shown;
}

TEST(GraphScreen, HeadingTitleAndComputingLine) {
    HeadlessSession session("");
    prepare();
    xr::state().problemTitle = "Sales";
    plat::enterGraphics();
    show(5);
    // The 73 is 78 less the five letters, and 36.5 rounds to the even 36. The title's own blank
    // stands in that column.
    EXPECT_EQ(session.row(1), spaces(35) + " Sales"); // column CINT(73 / 2) = 36
    EXPECT_EQ(session.row(24), "Computing - Please wait ...");
    // Code 5 leaves the graphics mode on for the drawing that follows; the footer, code 6, is what
    // ends it, and this test does not call it.
    plat::leaveGraphics();
}

TEST(GraphScreen, FooterSnapshotShowsTheGraphAsBrailleAndReturnsToText) {
    HeadlessSession session("{Snap}{F3}");
    prepare();
    xr::state().problemTitle = "Plan";
    plat::enterGraphics();
    show(5);
    plat::drawLine(0, 80, 639, 80); // pixel row 80 = the top dots of text row 11
    plat::drawText(11, 9, "0");
    // F3 gives the letter after "F3=" in the footer text, as in the solution footer.
    EXPECT_EQ(show(6, "F3=AOQ Curve"), "A");
    EXPECT_FALSE(plat::graphicsMode());
    EXPECT_EQ(session.row(11), "");

    const auto snaps = snapshotRows(session.snapshots());
    ASSERT_EQ(snaps.size(), 1u);
    const auto& rows = snaps[0];
    ASSERT_EQ(rows.size(), 25u);
    std::string dots;
    // The line covers all 640 pixels, so each of the 80 columns shows a braille character with its
    // two top dots. The "0" drawn at column 9 replaces one of them: 8 + 1 + 71 = 80.
    for (int i = 0; i < 8; ++i) dots += "\u2809";
    dots += "0";
    for (int i = 0; i < 71; ++i) dots += "\u2809";
    EXPECT_EQ(rows[0], spaces(36) + " Plan");
    EXPECT_EQ(rows[10], dots);
    EXPECT_EQ(rows[23], "F3=AOQ Curve");
    EXPECT_EQ(rows[24],
              "Press any key to continue :Use PrtSCR (and GRAPHICS.COM {DOS}) to print graph");
}

TEST(GraphScreen, AnyKeyEndsTheFooterAndComesBackAsPressed) {
    for (const char* keys : {"q", "{Enter}", "{F1}"}) {
        HeadlessSession session(keys);
        prepare();
        plat::enterGraphics();
        // No footer text is passed, so F1 has no letter to stand for and comes back as its own
        // key.
        EXPECT_EQ(show(6), plat::parseKeyScript(keys)[0].key) << keys;
        EXPECT_FALSE(plat::graphicsMode());
    }
}

TEST(TitleEditor, TypedTitleReplacesTheOldOne) {
    for (int code : {7, 9}) {
        HeadlessSession session("{Snap}New plan{Enter}");
        prepare();
        auto& s = xr::state();
        // homeRow and currentRow start out different, so the check below shows that the editor
        // sets currentRow to homeRow.
        s.homeRow = 1;
        s.currentRow = 7;
        i16 c = static_cast<i16>(code);
        std::string form;
        // The shared title itself is passed by reference, so the editor's result lands directly in
        // the state.
        xr::ShowScreen(c, s.problemTitle, form);
        EXPECT_EQ(c, code);
        EXPECT_EQ(s.problemTitle, "New plan");
        EXPECT_EQ(s.currentRow, 1);
        // The border again with the new title at CINT((76 - 8) / 2) = 34.
        EXPECT_EQ(session.row(4), expected(over(" " + std::string(78, '\xCD'), 34, " New plan ")));
        EXPECT_EQ(session.row(24), expected(FunctionKeyBar));

        const auto snaps = snapshotRows(session.snapshots());
        ASSERT_EQ(snaps.size(), 1u);
        EXPECT_EQ(snaps[0][3], " Title ->");
        EXPECT_EQ(snaps[0][23], "");
        EXPECT_EQ(snaps[0][24], "Enter the title at top row of large box");
    }
}

TEST(TitleEditor, EscOrNothingTypedKeepsTheOldTitle) {
    struct Case {
        const char* keys;
        int codeAfter;
    };
    // Esc drops what was typed and reports -99 through the code. Enter on an empty field, even one
    // emptied with Bksp, keeps the old title too but leaves the code at 7.
    for (const Case& c : {Case{"{Esc}", -99}, Case{"abc{Esc}", -99}, Case{"{Enter}", 7},
                          Case{"ab{Bksp}{Bksp}{Enter}", 7}}) {
        HeadlessSession session(c.keys);
        prepare();
        auto& s = xr::state();
        i16 code = 7;
        std::string form;
        xr::ShowScreen(code, s.problemTitle, form);
        EXPECT_EQ(code, c.codeAfter) << c.keys;
        EXPECT_EQ(s.problemTitle, "Untitled") << c.keys;
        EXPECT_EQ(session.row(4), expected(over(" " + std::string(78, '\xCD'), 34, " Untitled ")));
    }
}

TEST(TitleEditor, TitleHoldsAtMost69Characters) {
    // The 70th x is refused with one beep, and Enter then accepts the 69 that fit.
    HeadlessSession session(std::string(70, 'x') + "{Enter}");
    prepare();
    auto& s = xr::state();
    i16 code = 7;
    std::string form;
    xr::ShowScreen(code, s.problemTitle, form);
    EXPECT_EQ(s.problemTitle, std::string(69, 'x'));
    EXPECT_EQ(session.bells(), 1);
}

TEST(TitleEditor, SetupFormRedrawsTheSetupBar) {
    HeadlessSession session("Plan{Enter}");
    prepare();
    // The title is a local string here, apart from the shared problem title that the setup form
    // empties.
    std::string title = "Old", form = "a";
    i16 code = 9;
    xr::ShowScreen(code, title, form);
    EXPECT_EQ(title, "Plan");
    EXPECT_EQ(session.row(24), "F1=Help F2=New  F3=Load F4=Main F5=Util F6=Quit");
}

} // namespace

namespace {

TEST(TitleEditor, SetupFormKeepsTheTitleTypedIntoTheSharedTitle) {
    HeadlessSession session("Sales test{Enter}");
    prepare();
    auto& s = xr::state();
    s.problemTitle = "Untitled";
    std::string form = "a";
    i16 code = 9;
    // The argument is the shared title itself. Drawing the setup form empties that title, so the
    // typed text has to survive the redraw of the bar.
    xr::ShowScreen(code, s.problemTitle, form);
    EXPECT_EQ(s.problemTitle, "Sales test"); // not emptied by the setup form of the bar
    EXPECT_EQ(session.row(24), "F1=Help F2=New  F3=Load F4=Main F5=Util F6=Quit");
}

} // namespace
