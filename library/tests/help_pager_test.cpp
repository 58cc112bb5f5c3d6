// ShowDataEditorHelp: the caller's page, the built-in pages on s, m, d (F1, F2, F3),
// printing the box with p (F9), Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data_help_pages.h"
#include "platform/keyboard.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;

void prepare() {
    auto& s = xr::state();
    s.screenLines = 25;
    s.editionAndSound = 1;
    s.colorBoxes = 15;
    s.colorTitles = 11;
    s.colorMainText = 7;
    s.colorMenuBackground = 1;
    s.colorInstructions = 14;
    s.colorLetterHighlight = 12;
}

std::vector<std::vector<std::string>> snapshots(const std::string& snaps) {
    return xr::testing::splitSnapshots(snaps);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string pad(int column) {
    return std::string(static_cast<std::size_t>(column - 1), ' ');
}
std::string across(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\u2550";
    return s;
}

void fillHelp(std::initializer_list<const char*> lines) {
    int i = 1;
    for (const char* line : lines) xr::state().helpLine[static_cast<std::size_t>(i++)] = line;
}

i16 show(i16 lines) {
    xr::ShowDataEditorHelp(lines);
    return lines;
}

const std::string KeyLine =
    "F1=Submenu Options     F2=Movement Keys    F3=Data editing     F9=Print ESC=Done";
const std::string HintLine =
    "Press s, m or d or 'F1','F2' or 'F3' for more help. Press Esc key to end help";

TEST(HelpPager, CallersPageSitsAtTheRightAboveTheKeyLines) {
    HeadlessSession session("{Snap}{Esc}");
    prepare();
    fillHelp({"alpha", "beta gamma", "", "delta", "eps"});
    show(5);
    const auto rows = snapshots(session.snapshots()).at(0);
    // w = 10: left = 66, rows 17 to 23, "HELP" at (79 + 66) / 2 - 2 = 70.5 -> 70.
    EXPECT_EQ(rows[15], "");
    EXPECT_EQ(rows[16], pad(66) + "\u2554" + across(3) + "HELP" + across(5) + "\u2557");
    EXPECT_EQ(rows[17], pad(66) + "\u2551 alpha      \u2551");
    EXPECT_EQ(rows[18], pad(66) + "\u2551 beta gamma \u2551");
    EXPECT_EQ(rows[19], pad(66) + "\u2551            \u2551");
    EXPECT_EQ(rows[22], pad(66) + "\u255A" + across(12) + "\u255D");
    EXPECT_EQ(rows[23], KeyLine);
    EXPECT_EQ(rows[24], HintLine);
    EXPECT_EQ(xr::state().helpHeader, "HELP");
}

TEST(HelpPager, TwentyLinesStartOnRowTwo) {
    HeadlessSession session("{Snap}{Esc}");
    prepare();
    for (int i = 1; i <= 20; ++i)
        xr::state().helpLine[static_cast<std::size_t>(i)] = "line " + std::to_string(i);
    show(20);
    const auto rows = snapshots(session.snapshots()).at(0);
    // w = 7 ("line 20"): the box starts at column 69, on row 2.
    EXPECT_EQ(rows[0], "");
    EXPECT_TRUE(startsWith(rows[1], pad(69) + "\u2554\u2550")) << rows[1];
    EXPECT_NE(rows[2].find("line 1"), std::string::npos);
    EXPECT_NE(rows[21].find("line 20"), std::string::npos);
}

TEST(HelpPager, BuiltInPagesByKeyAndFunctionKey) {
    HeadlessSession session("{F2}{Snap}{F1}{Snap}d{Snap}S{Snap}{Esc}");
    prepare();
    fillHelp({"mine"});
    show(1);
    const auto snaps = snapshots(session.snapshots());
    ASSERT_EQ(snaps.size(), 4u);

    // Movement keys: 13 lines, w = 66, so the box spans columns 3 to 72, rows 9 to 23.
    const auto& movement = snaps[0];
    EXPECT_EQ(movement[8],
              pad(3) + "\u2554" + across(21) + "Cursor/Cell Movement Keys" + across(22) + "\u2557");
    EXPECT_EQ(movement[9],
              pad(3) + "\u2551 \u2191 - move one cell up" + std::string(47, ' ') + "\u2551");
    EXPECT_TRUE(startsWith(movement[11], pad(3) + "\u2551 \u2192 - move one cell right"));
    EXPECT_TRUE(startsWith(movement[12], pad(3) + "\u2551 \u2190 - move one cell left"));
    // The caller's box at the right is not cleared on a coloured background.
    EXPECT_EQ(movement[20], pad(3) + "\u2551 ENTER - enter data and move to next cell" +
                                std::string(27, ' ') + "\u2551\u2550HELP\u2550\u2557");
    EXPECT_EQ(movement[23], KeyLine);

    // Submenu options: 20 lines, from row 2, the function-key lines as written.
    const auto& submenu = snaps[1];
    EXPECT_NE(submenu[1].find("Submenu Options"), std::string::npos);
    EXPECT_TRUE(startsWith(
        submenu[8], pad(3) + "\u2551  F1 - Help - Displays the module or submodule help screen"));
    EXPECT_TRUE(startsWith(submenu[15], pad(3) + "\u2551 *F8 - Titl - Change the problem title"));
    EXPECT_TRUE(
        startsWith(submenu[17], pad(3) + "\u2551 F10 - Run  - Start the solution procedure"));
    EXPECT_TRUE(startsWith(
        submenu[21], pad(3) + "\u2551 * not listed at bottom of data screen but always available"));

    EXPECT_NE(snaps[2][1].find("Data Entry/editing"), std::string::npos);
    EXPECT_NE(snaps[2][6].find("NUMERICAL DATA"), std::string::npos);
    EXPECT_NE(snaps[2][11].find("CHARACTER DATA"), std::string::npos);
    EXPECT_NE(snaps[2][15].find("TOGGLED DATA"), std::string::npos);
    EXPECT_NE(snaps[3][1].find("Submenu Options"), std::string::npos); // capital S too
    EXPECT_EQ(session.bells(), 0);
    EXPECT_EQ(xr::state().helpHeader, "Submenu Options");
}

// The colour of screen cells while the pager waits for its first key after a page.
struct ColourSpy : plat::HeadlessBackend {
    using HeadlessBackend::HeadlessBackend;
    std::vector<int> fg;
    std::string waitKey(const plat::ScreenState& s) override {
        fg.clear();
        for (int row = 9; row <= 18; ++row) fg.push_back(s.at(row, 11).fg);
        fg.push_back(s.at(9, 12).fg);
        return HeadlessBackend::waitKey(s);
    }
};

TEST(HelpPager, SubmenuPageHighlightsTheCommandLetters) {
    HeadlessSession session("");
    prepare();
    auto backend = std::make_unique<ColourSpy>("s{Esc}", nullptr);
    ColourSpy* spy = backend.get();
    plat::installConsoleBackend(std::move(backend));
    fillHelp({"mine"});
    show(1);
    // Lines 7 to 16 are on rows 9 to 18; their seventh character is at column 5 + 6.
    EXPECT_EQ(spy->fg, (std::vector<int>{12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 7}));
}

TEST(HelpPager, OtherKeysBeepAndChangeNothing) {
    HeadlessSession session("{Snap}x{Enter}{F5}{Up}{Snap}{Esc}");
    prepare();
    fillHelp({"mine"});
    show(1);
    const auto snaps = snapshots(session.snapshots());
    EXPECT_EQ(snaps.at(0), snaps.at(1));
    EXPECT_EQ(session.bells(), 4);
}

TEST(HelpPager, EscGivesTheFunctionKeysBackAndLeavesTheHeader) {
    HeadlessSession session("m{Esc}{F1}");
    prepare();
    fillHelp({"mine"});
    show(1);
    EXPECT_EQ(plat::waitKey(), plat::extendedKey(59)); // F1 means Help again
}

TEST(HelpPager, BlackBackgroundClearsTheScreenForABuiltInPage) {
    HeadlessSession session("d{Snap}{Esc}");
    prepare();
    xr::state().colorMenuBackground = 0;
    plat::locate(1, 1);
    plat::print(std::string(80, '.'));
    fillHelp({"mine"});
    show(1);
    EXPECT_EQ(snapshots(session.snapshots()).at(0)[0], "");
}

TEST(HelpPager, AWidePageIsKeptOnTheScreen) {
    HeadlessSession session("{Snap}{Esc}");
    prepare();
    const std::string wide(90, 'w');
    fillHelp({wide.c_str()});
    show(1);
    const auto rows = snapshots(session.snapshots()).at(0);
    EXPECT_TRUE(startsWith(rows[20], " \u2554\u2550")); // left edge clamped to column 2
    EXPECT_EQ(rows[21], " \u2551 " + std::string(75, 'w') + "\u2551");
}

TEST(HelpPager, BuiltInPagesFitTheirBoxes) {
    struct Case {
        char key;
        const char* header;
        std::size_t lines;
    };
    const Case cases[] = {{'s', "Submenu Options", 20},
                          {'m', "Cursor/Cell Movement Keys", 13},
                          {'d', "Data Entry/editing", 20}};
    for (const Case& c : cases) {
        const xr::HelpPage page = xr::dataHelpPage(c.key);
        EXPECT_EQ(page.header, c.header);
        EXPECT_EQ(page.lines.size(), c.lines) << c.key;
        // The box runs from column 3 to the longest line + 6, at most column 79.
        for (const auto& line : page.lines) EXPECT_LE(line.size(), 73u) << line;
    }
    const auto submenu = xr::dataHelpPage('s');
    EXPECT_EQ(submenu.lines[16],
              "For most modules, ESC followed by the INSert key can be used to insert");
    EXPECT_EQ(submenu.lines[17],
              "a row (or column) or ESC followed by the DELete key to delete a row.");
    EXPECT_EQ(submenu.lines[18], "");
    const auto entry = xr::dataHelpPage('d');
    EXPECT_EQ(entry.lines[4], "NUMERICAL DATA");
    EXPECT_EQ(entry.lines[9], "CHARACTER DATA");
    EXPECT_EQ(entry.lines[13], "TOGGLED DATA");
}

class HelpPagerPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("help_pager_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path folder_;
};

TEST_F(HelpPagerPrint, PPrintsTheInsideOfTheBoxOnTheScreen) {
    const auto file = folder_ / "help.prn";
    HeadlessSession session("p{Snap}{Esc}");
    prepare();
    xr::state().printFileName = file.string();
    fillHelp({"first line", "second"});
    show(2);
    // Box rows 20 to 23, columns 66 to 79: the inside is rows 21 and 22, columns 67 to 78.
    const std::string printed = read(file);
    EXPECT_NE(printed.find("\r\n  first line \r\n  second     \r\n"), std::string::npos) << printed;
    const auto rows = snapshots(session.snapshots()).at(0);
    EXPECT_EQ(rows[23], KeyLine); // the key lines are back after the print
    EXPECT_EQ(rows[24], HintLine);
}

TEST_F(HelpPagerPrint, AHaltedPrintDrawsTheShownPageAgain) {
    // Esc while the box is copied halts the print; the page that was on the screen is
    // drawn again with the key lines: the caller's page before any built-in page, the
    // built-in page after one.
    const struct {
        const char* keys;
        int row; // a row of the page, 1-based
        std::string text;
    } cases[] = {
        {"p{Poll}{Esc}{Snap}{Esc}", 21, "\u2551 first line \u2551"},
        {"mp{Poll}{Esc}{Snap}{Esc}", 10,
         "  \u2551 \u2191 - move one cell up" + std::string(47, ' ') + "\u2551"},
    };
    for (const auto& c : cases) {
        HeadlessSession session(c.keys);
        prepare();
        xr::state().printFileName = (folder_ / "help.prn").string();
        fillHelp({"first line", "second"});
        show(2);
        const auto rows = snapshots(session.snapshots()).at(0);
        EXPECT_NE(rows[static_cast<std::size_t>(c.row - 1)].find(c.text), std::string::npos)
            << c.keys << "\n"
            << rows[static_cast<std::size_t>(c.row - 1)];
        EXPECT_EQ(rows[23], KeyLine) << c.keys;
        EXPECT_EQ(rows[24], HintLine) << c.keys;
        // The print was halted before the box's second line.
        EXPECT_EQ(read(folder_ / "help.prn").find("second"), std::string::npos) << c.keys;
    }
}

} // namespace
