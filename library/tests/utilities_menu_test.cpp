// The utilities menu (ShowScreen code 1): its items worded from the settings, the
// toggles, the print target, the command shell and the lines per screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "xrtesting/started_state.h"

namespace {

namespace fs = std::filesystem;
using xr::i16;
using xr::testing::contains;
using xr::testing::HeadlessSession;
using xr::testing::ScopedSetting;
using xr::testing::screens;
using xr::testing::startedState;

// Runs the menu until the session's scripted keys leave it, so each script has to end with a key
// that does: r, Esc, or Enter on the return item. The two strings only fill the reference
// parameters and are not looked at afterwards.
void showUtilities() {
    i16 code = 1;
    std::string first, second;
    xr::ShowScreen(code, first, second);
}

// Each {Snap} among the keys stores the screen at that point: here the opening menu, the one after
// e and the one after t.
TEST(UtilitiesMenu, ItemsNameWhatChoosingThemWillDo) {
    HeadlessSession session("{Snap}e{Snap}t{Snap}r");
    startedState(1);
    showUtilities();
    const auto shots = screens(session.snapshots());
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_TRUE(contains(shots[0], " Utilities "));
    for (const char* item : {"Customize colors", "Shell to DOS", "Delete a file",
                             "Print to disk file instead of printer", "Toggle fix format on  ",
                             "Error beeps/turn sound off", "Function key/turn display on ",
                             "Lines per screen(25,43,50)", "Return to module"})
        EXPECT_TRUE(contains(shots[0], item)) << item;
    // Sound off now: the item offers to turn it on again.
    EXPECT_TRUE(contains(shots[1], "Error beeps/turn sound on  "));
    EXPECT_TRUE(contains(shots[2], "Toggle fix format off"));
    // The sound is the sign of the word, so turning it off makes 1 into -1 and keeps the edition.
    EXPECT_EQ(xr::state().editionAndSound, -1);
    EXPECT_EQ(xr::state().fixedFormatToggle, 1);
}

TEST(UtilitiesMenu, TogglesTwiceAreBackWhereTheyWere) {
    HeadlessSession session("eett{Esc}");
    startedState(2);
    showUtilities();
    EXPECT_EQ(xr::state().editionAndSound, 2);
    EXPECT_EQ(xr::state().fixedFormatToggle, 0);
}

// Enter alone leaves because the menu opens on the return item; Up then Down comes back to that
// same item.
TEST(UtilitiesMenu, EscAndReturnLeaveTheMenu) {
    for (const char* keys : {"{Esc}", "r", "{Enter}", "{Up}{Down}{Enter}"}) {
        SCOPED_TRACE(keys);
        HeadlessSession session(keys);
        startedState(1);
        EXPECT_NO_THROW(showUtilities());
    }
}

TEST(UtilitiesMenu, PrintTargetGoesToTheFileTypedThenBackToThePrinter) {
    HeadlessSession session("p{Snap}out.prn{Enter}{Snap}p{Snap}r");
    startedState(1);
    showUtilities();
    const auto shots = screens(session.snapshots());
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NE(shots[0][0].find("Option to print to disk file"), std::string::npos);
    // A frame character takes several bytes in UTF-8, so the row is turned into CP437, one byte a
    // cell, before the offset is compared: 25 means the 26th column.
    EXPECT_EQ(plat::utf8ToCp437(shots[0][0]).find("Option to print to disk file"), 25u);
    EXPECT_NE(shots[0][3].find("Enter file name ->"), std::string::npos);
    EXPECT_TRUE(contains(shots[1], "Print to printer instead of file"));
    EXPECT_TRUE(contains(shots[2], "Print to disk file instead of printer"));
    EXPECT_EQ(xr::state().printFileName, "");
}

// A name that is empty, all blanks or given up with Esc leaves the printer as the target. Blanks
// around a typed name are cut, and a colon in it is kept.
TEST(UtilitiesMenu, APrintFileNameThatIsNotTypedLeavesThePrinter) {
    struct Case {
        const char* keys;
        const char* name;
    };
    const Case cases[] = {{"p{Enter}r", ""},
                          {"pabc{Esc}r", ""},
                          {"p   {Enter}r", ""},
                          {"p report.txt {Enter}r", "report.txt"},
                          {"pa:x{Enter}r", "a:x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessSession session(c.keys);
        startedState(1);
        showUtilities();
        EXPECT_EQ(xr::state().printFileName, c.name);
    }
}

TEST(UtilitiesMenu, ShellRunsTheUsersShellAndComesBackToTheMenu) {
    char pattern[] = "/tmp/xr-shell-XXXXXX";
    const fs::path temp = ::mkdtemp(pattern);
    const fs::path shell = temp / "shell", marker = temp / "ran";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before it is run. The marker it creates is the proof that it ran.
    std::ofstream(shell) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    // A newly written file is not executable, so without this the shell could not be started.
    fs::permissions(shell, fs::perms::owner_all);
    ScopedSetting setting("SHELL", shell.string());
    HeadlessSession session("s{Snap}r");
    startedState(1);
    showUtilities();
    EXPECT_TRUE(fs::exists(marker));
    const auto shots = screens(session.snapshots());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], " Utilities "));
    fs::remove_all(temp);
}

// Choices 4 and 5 give 43 lines in mode 2 and 50 lines in mode 3. Esc or Enter at the question
// gives 25 lines in mode 1, even after 43 was set. A display of at most 25 rows stays at 25 when 4
// is chosen.
TEST(UtilitiesMenu, LinesPerScreenSetsTheModeAndGoesBackToTheTopRow) {
    struct Case {
        const char* keys;
        int maxRows;
        int lines;
        int mode;
    };
    const Case cases[] = {{"l4r", 50, 43, 2},
                          {"l5r", 50, 50, 3},
                          {"l4l{Esc}r", 50, 25, 1},
                          {"l{Enter}r", 50, 25, 1},
                          {"l4x{Esc}", 25, 25, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessSession session(c.keys, c.maxRows);
        startedState(1);
        // Both start away from the top, so that the reset to 0 and 1 can be seen.
        xr::state().topRowIndex = 7;
        xr::state().currentRow = 9;
        showUtilities();
        EXPECT_EQ(xr::state().screenLines, c.lines);
        EXPECT_EQ(xr::state().screenLinesMode, c.mode);
        EXPECT_EQ(xr::state().topRowIndex, 0);
        EXPECT_EQ(xr::state().currentRow, 1.0f);
    }
}

TEST(UtilitiesMenu, FunctionKeyDisplayTogglesTheBarText) {
    HeadlessSession session("f{Snap}r");
    startedState(1);
    // Starts from off, so one press has to set the flag, fill the bar text and reword the item.
    xr::state().functionKeyDisplay = 0;
    showUtilities();
    EXPECT_EQ(xr::state().functionKeyDisplay, 1);
    EXPECT_EQ(xr::state().functionKeyBarText.substr(0, 7), "F1=Help");
    const auto shots = screens(session.snapshots());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "Function key/turn display off"));
}

} // namespace
