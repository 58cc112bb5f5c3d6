// SetScreenMode: 25, 43 and 50 text lines, and the refusal of a size the terminal can
// not show.
#include <gtest/gtest.h>

#include "start_up_test_support.h"
#include "xrtesting/headless_session.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;
using xr::testing::StartOptions;

TEST(SetScreenMode, ModesAndStartOptions) {
    struct Case {
        i16 mode;
        std::vector<std::string> arguments;
        int lines, offset, linesMode;
    };
    const Case cases[] = {
        {1, {}, 25, 0, 1},     {2, {}, 43, 18, 2},    {3, {}, 50, 25, 3},     {0, {}, 25, 0, 1},
        {0, {"h"}, 43, 18, 2}, {0, {"V"}, 50, 25, 3}, {0, {"vh"}, 43, 18, 2}, {1, {"h"}, 25, 0, 1},
        {3, {"h"}, 50, 25, 3}, {7, {}, 25, 0, 1}, // an unknown mode is 25 lines
    };
    for (const Case& c : cases) {
        StartOptions options(c.arguments);
        HeadlessSession session("", /*maxRows=*/50);
        auto& s = xr::state();
        s.errorFlag = 3;
        i16 mode = c.mode;
        xr::SetScreenMode(mode);
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(s.screenLines, c.lines);
        EXPECT_EQ(plat::textRows(), c.lines);
        EXPECT_EQ(s.boxRowOffset, c.offset);
        EXPECT_EQ(s.screenLinesMode, c.linesMode);
        EXPECT_EQ(s.errorFlag, 0.0f);
    }
}

TEST(SetScreenMode, BackToTwentyFiveLines) {
    HeadlessSession session("", 50);
    i16 fifty = 3, twentyFive = 1;
    xr::SetScreenMode(fifty);
    xr::SetScreenMode(twentyFive);
    EXPECT_EQ(plat::textRows(), 25);
    EXPECT_EQ(xr::state().screenLines, 25);
    EXPECT_EQ(xr::state().boxRowOffset, 0);
}

// After a graph the programs give back the mode in force, passing the shared field
// itself; the entry resets that field first, which must not change the mode asked for.
TEST(SetScreenMode, TheSharedModeFieldItselfPutsThatModeBack) {
    struct Case {
        i16 mode;
        std::vector<std::string> arguments;
        int lines;
    };
    const Case cases[] = {{1, {}, 25}, {2, {}, 43}, {3, {}, 50}, {0, {"h"}, 43}, {0, {}, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        StartOptions options(c.arguments);
        HeadlessSession session("", 50);
        auto& s = xr::state();
        s.chosenModuleId = 4;
        s.screenLinesMode = c.mode;
        xr::SetScreenMode(s.screenLinesMode);
        EXPECT_EQ(s.screenLines, c.lines);
        EXPECT_EQ(plat::textRows(), c.lines);
        s.chosenModuleId = 0;
    }
}

TEST(SetScreenMode, RefusedSizesFallBackWithTheMonitorMessage) {
    struct Case {
        i16 mode;
        std::vector<std::string> arguments;
        const char* secondLine;
    };
    const Case cases[] = {
        {2, {}, ""},
        {3, {}, ""},
        {0, {"h"}, "Do not start the program with the 'h' option"},
        {0, {"v"}, "do not start the program with the 'v' option"},
    };
    for (const Case& c : cases) {
        StartOptions options(c.arguments);
        HeadlessSession session("{Snap}{Enter}", /*maxRows=*/25);
        auto& s = xr::state();
        s.moduleMenuPosition = 3;
        s.colorInstructions = 12;
        s.colorMenuBackground = 1;
        s.editionAndSound = 1;
        i16 mode = c.mode;
        xr::SetScreenMode(mode);
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        EXPECT_EQ(s.screenLines, 25);
        EXPECT_EQ(plat::textRows(), 25);
        EXPECT_EQ(s.boxRowOffset, 0);
        EXPECT_EQ(s.screenLinesMode, 1);
        EXPECT_EQ(s.errorFlag, 0.0f);
        EXPECT_EQ(session.bells(), 1);
        const auto screens = xr::testing::splitSnapshots(session.snapshots());
        ASSERT_EQ(screens.size(), 1u);
        const auto& rows = screens[0];
        EXPECT_NE(rows[12].find("ERROR CODE 3.12"), std::string::npos);
        EXPECT_NE(rows[17].find("You do not have the correct monitor"), std::string::npos);
        if (*c.secondLine) {
            EXPECT_NE(rows[19].find(c.secondLine), std::string::npos);
        } else {
            // The box is as wide as its first line (35): columns 41 to 79, nothing inside.
            EXPECT_EQ(rows[19], std::string(40, ' ') + "\u2551" + std::string(37, ' ') + "\u2551");
        }
    }
}

TEST(SetScreenMode, StartOptionRefusedQuietlyAfterASwitch) {
    StartOptions options({"h"});
    HeadlessSession session("", /*maxRows=*/25); // a message box would wait for a key
    xr::state().chosenModuleId = 4;
    i16 mode = 0;
    ASSERT_NO_THROW(xr::SetScreenMode(mode));
    EXPECT_EQ(xr::state().screenLines, 25);
    EXPECT_EQ(session.bells(), 0);
}

TEST(SetScreenMode, UtilitiesChoiceRefusedAfterASwitchStillSaysWhy) {
    HeadlessSession session("{Enter}", 25);
    xr::state().chosenModuleId = 4;
    xr::state().editionAndSound = 1;
    i16 mode = 2;
    xr::SetScreenMode(mode);
    EXPECT_EQ(session.bells(), 1);
    EXPECT_EQ(xr::state().screenLinesMode, 1);
}

} // namespace
