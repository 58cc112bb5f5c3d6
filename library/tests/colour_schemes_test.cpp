// The colour schemes, the colour file color.vud and the colour customisation dialogue.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "colour_file.h"
#include "start_up_test_support.h"
#include "xrtesting/headless_session.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;
using xr::testing::StartOptions;
using xr::testing::TempWorkingFolder;

// The thirteen roles in the order of the colour file.
std::vector<int> roles() {
    const auto r = xr::colourRolesInFileOrder(xr::state());
    return {r.begin(), r.end()};
}

std::string fileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

const std::vector<int> scheme1 = {11, 10, 12, 0, 14, 13, 13, 11, 11, 13, 1, 0, 0};
const std::vector<int> singleColour = {7, 7, 15, 0, 7, 15, 15, 7, 7, 0, 0, 0, 0};
const std::vector<int> secondStyle = {15, 10, 12, 0, 11, 13, 13, 7, 11, 13, 1, 1, 3};

TEST(SetColorScheme, BuiltInSchemes) {
    struct Case {
        i16 scheme;
        std::vector<int> roles;
        int style;
    };
    const Case cases[] = {{1, scheme1, 0}, {2, singleColour, 1}, {3, secondStyle, 0}};
    for (const Case& c : cases) {
        HeadlessSession session("");
        xr::state().colorStyle = 5;
        i16 scheme = c.scheme;
        xr::SetColorScheme(scheme);
        EXPECT_EQ(roles(), c.roles) << c.scheme;
        EXPECT_EQ(xr::state().colorStyle, c.style) << c.scheme;
        EXPECT_EQ(scheme, c.scheme);
    }
}

TEST(SetColorScheme, StartOptionsNameTheScheme) {
    TempWorkingFolder folder;
    writeFile("color.vud", "1,2,3,4,5,6,7,8,9,10,11,12,13\r\n");
    struct Case {
        std::vector<std::string> arguments;
        i16 scheme;
        std::vector<int> roles;
    };
    const Case cases[] = {
        {{}, 1, scheme1},
        {{"m"}, 2, singleColour},
        {{"1"}, 1, scheme1},
        {{"2"}, 3, secondStyle},
        {{"u"}, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {{"M1"}, 1, scheme1},
        {{"2m"}, 3, secondStyle}, // the order M, 1, 2, U decides, not the order typed
        {{"u", "m"}, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        StartOptions options(c.arguments);
        HeadlessSession session("");
        i16 scheme = 0;
        xr::SetColorScheme(scheme);
        EXPECT_EQ(scheme, c.scheme) << (c.arguments.empty() ? "" : c.arguments[0]);
        EXPECT_EQ(roles(), c.roles);
    }
}

TEST(ColourFile, SavedSchemesGiveTheExactLine) {
    TempWorkingFolder folder;
    for (const auto& [scheme, line] :
         {std::pair<i16, const char*>{1, "11,10,12,0,14,13,13,11,11,13,1,0,0"},
          {2, "7,7,15,0,7,15,15,7,7,0,0,0,0"},
          {3, "15,10,12,0,11,13,13,7,11,13,1,1,3"}}) {
        HeadlessSession session("");
        i16 number = scheme;
        xr::SetColorScheme(number);
        xr::saveColourFile(xr::state());
        EXPECT_EQ(fileBytes("color.vud"), std::string(line) + "\r\n");
    }
}

TEST(ColourFile, RoundTripAndSingleColourLoadsAsColourStyle) {
    TempWorkingFolder folder;
    HeadlessSession session("");
    i16 single = 2;
    xr::SetColorScheme(single);
    xr::saveColourFile(xr::state());
    i16 other = 3;
    xr::SetColorScheme(other);
    i16 fromFile = 4;
    xr::SetColorScheme(fromFile);
    EXPECT_EQ(roles(), singleColour);
    EXPECT_EQ(xr::state().colorStyle, 0); // the file holds no style
    EXPECT_EQ(xr::state().errorFlag, 0.0f);
    EXPECT_EQ(session.bells(), 0);
}

TEST(ColourFile, ReadsEitherLineEndAndNumbersOnSeveralLines) {
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (const char* bytes :
         {"1,2,3,4,5,6,7,8,9,10,11,12,13\n", "1,2,3,4,5,6,7,8,9,10,11,12,13",
          "1,2,3,4,5,6\r\n7,8,9,10,11,12,13\r\n", " 1, 2,3,4,5,6,7,8,9,10,11,12,13,0\r\n",
          "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n\x1a"}) {
        TempWorkingFolder folder;
        writeFile("color.vud", bytes);
        HeadlessSession session("");
        i16 fromFile = 4;
        xr::SetColorScheme(fromFile);
        EXPECT_EQ(roles(), expected) << bytes;
    }
}

TEST(ColourFile, DamagedOrMissingFileGivesTheMessageAndSchemeOne) {
    const char* damaged[] = {
        nullptr,                                   // no file at all
        "11,10,12,0,14,13,13,11,11,13,1,0\r\n",    // twelve numbers
        "",                                        // empty
        "11,10,12,0,14,13,13,11,11,13,1,0,x\r\n",  // text
        "11,10,12,0,14,13,13,11,11,13,1,0,16\r\n", // a colour outside 0 to 15
        "11,10,12,0,-1,13,13,11,11,13,1,0,0\r\n",  // a negative colour
        "11,10,12,0,14,13,13,,11,13,1,0,0\r\n",    // an empty field
        "1.5,10,12,0,14,13,13,11,11,13,1,0,0\r\n", // not a whole number
    };
    for (const char* bytes : damaged) {
        TempWorkingFolder folder;
        if (bytes) writeFile("color.vud", bytes);
        SCOPED_TRACE(bytes ? bytes : "(missing)");
        HeadlessSession session("{Snap}{Enter}");
        auto& s = xr::state();
        s.editionAndSound = 1;
        s.screenLines = 25;
        // Colours that would hide the message: the file's failure must not leave them.
        for (i16* role : {&s.colorMainText, &s.colorInstructions, &s.colorMenuBackground})
            *role = 4;
        i16 fromFile = 4;
        ASSERT_NO_THROW(xr::SetColorScheme(fromFile));
        EXPECT_EQ(roles(), scheme1);
        EXPECT_EQ(s.colorStyle, 0);
        EXPECT_EQ(s.errorFlag, 1.0f);
        EXPECT_EQ(session.bells(), 1);
        const auto screens = xr::testing::splitSnapshots(session.snapshots());
        ASSERT_EQ(screens.size(), 1u);
        EXPECT_NE(screens[0][12].find("ERROR CODE 1.1 "), std::string::npos);
        EXPECT_NE(screens[0][17].find(
                      "Something is wrong with your color file - color.vud or it is missing"),
                  std::string::npos);
        EXPECT_NE(screens[0][19].find(
                      "Fix it (utility option - [F5]) or do not use the u option at start"),
                  std::string::npos);
        // The box was drawn in scheme 1's message colours: 12 on black.
        EXPECT_EQ(plat::screenState().at(24, 1).fg, 12);
    }
}

// The customisation dialogue. The menu's hot letters: m l t i a f d n p r b c e s v q.
class CustomizeColors : public ::testing::Test {
  protected:
    static void prepare() {
        auto& s = xr::state();
        s.screenLines = 25;
        s.editionAndSound = 1;
        i16 one = 1;
        xr::SetColorScheme(one);
    }
    TempWorkingFolder folder_;
};

TEST_F(CustomizeColors, SampleScreenAndMenu) {
    HeadlessSession session("{Snap}q");
    prepare();
    xr::CustomizeColors();
    const auto screens = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(screens.size(), 1u);
    const auto& rows = screens[0];
    EXPECT_NE(rows[2].find(" Customize colors "), std::string::npos);
    // Two columns of eight items, rows 5 to 12; the instructions inside the box.
    EXPECT_NE(rows[4].find("Main text/data"), std::string::npos);
    EXPECT_NE(rows[4].find("Input data foreground"), std::string::npos);
    EXPECT_NE(rows[11].find("Input data background"), std::string::npos);
    EXPECT_NE(rows[11].find("Quit color customization"), std::string::npos);
    EXPECT_NE(rows[12].find("Select menu option by highlighted letter or point"),
              std::string::npos);
    EXPECT_EQ(rows[15], "Function key bar");
    EXPECT_EQ(rows[16], "Instructions/messages");
    EXPECT_EQ(xr::testing::screenTextAt(20, 26, 27), "Sample data solution screen");
    EXPECT_EQ(xr::testing::screenTextAt(20, 60, 19), "Data/solution label");
    EXPECT_EQ(plat::screenCharacter(20, 79), 205);
    EXPECT_EQ(plat::screenCharacter(20, 80), 187);
    for (int row = 21; row <= 23; ++row) {
        EXPECT_EQ(xr::testing::screenTextAt(row, 3, 14), "Main text/data");
        EXPECT_EQ(xr::testing::screenTextAt(row, 43, 7), "Answers");
    }
    EXPECT_EQ(plat::screenCharacter(25, 1), 200);
    EXPECT_EQ(plat::screenCharacter(25, 80), 188);
    using xr::testing::bg;
    using xr::testing::fg;
    EXPECT_EQ(fg(16, 1), 13); // the "F" in the letter highlight
    EXPECT_EQ(fg(16, 2), 15);
    EXPECT_EQ(fg(17, 1), 12);
    EXPECT_EQ(fg(17, 80), 12);
    EXPECT_EQ(fg(20, 60), 0);
    EXPECT_EQ(bg(20, 60), 10 % 8);
    EXPECT_EQ(fg(21, 43), 13);
    EXPECT_EQ(fg(21, 3), 11);
    EXPECT_EQ(fg(20, 1), 11); // the frame in colorBoxes
}

TEST_F(CustomizeColors, EachItemStepsItsRole) {
    struct Case {
        const char* key;
        i16 xr::ModuleSessionState::*role;
    };
    using S = xr::ModuleSessionState;
    const Case cases[] = {
        {"m", &S::colorMainText},        {"l", &S::colorLetterHighlight},
        {"t", &S::colorTitles},          {"i", &S::colorInstructions},
        {"a", &S::colorAnswers},         {"f", &S::colorFunctionKeyBar},
        {"d", &S::colorDataLabel},       {"n", &S::colorInputBackground},
        {"p", &S::colorInputForeground}, {"r", &S::colorReverseLetter},
        {"b", &S::colorBoxes},           {"c", &S::colorBackground},
        {"e", &S::colorMenuBackground},
    };
    for (const Case& c : cases) {
        HeadlessSession session(std::string(c.key) + "{Esc}");
        prepare();
        const i16 before = xr::state().*c.role;
        xr::CustomizeColors();
        EXPECT_EQ(xr::state().*c.role, (before + 1) % 16) << c.key;
    }
}

TEST_F(CustomizeColors, SixteenStepsOfTheBackgroundBringItBack) {
    HeadlessSession session(std::string(16, 'c') + "q");
    prepare();
    xr::CustomizeColors();
    EXPECT_EQ(xr::state().colorBackground, 0);
    EXPECT_EQ(xr::testing::bg(1, 1), 0);
}

TEST_F(CustomizeColors, BackgroundStepRedrawsTheWholeScreen) {
    HeadlessSession session("cq");
    prepare();
    xr::CustomizeColors();
    EXPECT_EQ(xr::state().colorBackground, 1);
    EXPECT_EQ(xr::testing::bg(1, 1), 1);
    EXPECT_EQ(xr::testing::bg(18, 40), 1);
}

TEST_F(CustomizeColors, AnswersStepRedrawsOnlyItsSample) {
    HeadlessSession session("aq");
    prepare();
    xr::CustomizeColors();
    EXPECT_EQ(xr::testing::fg(22, 43), 14);
    EXPECT_EQ(xr::testing::fg(22, 3), 11);
}

TEST_F(CustomizeColors, SaveWritesTheFileAndRestoreGivesBackTheOpeningColours) {
    HeadlessSession session("mmbvsq");
    prepare();
    xr::CustomizeColors();
    // Saved after the changes: main text 13, boxes 12.
    EXPECT_EQ(fileBytes("color.vud"), "13,10,12,0,14,13,13,12,11,13,1,0,0\r\n");
    // Restored afterwards: the colours of the moment the dialogue opened, not the file's.
    EXPECT_EQ(roles(), scheme1);
}

TEST_F(CustomizeColors, SavedFileIsReadBackByTheUserScheme) {
    {
        HeadlessSession session("ccevq");
        prepare();
        xr::CustomizeColors();
    }
    StartOptions options({"u"});
    HeadlessSession session("");
    i16 scheme = 0;
    xr::SetColorScheme(scheme);
    EXPECT_EQ(scheme, 4);
    EXPECT_EQ(xr::state().colorBackground, 2);
    EXPECT_EQ(xr::state().colorMenuBackground, 1);
}

TEST_F(CustomizeColors, AFailedSaveShowsTheDiskMessageAndTheDialogueGoesOn) {
    // A folder in the file's place: the file can not be written.
    std::filesystem::create_directory("color.vud");
    HeadlessSession session("v{Snap}{Enter}mq");
    prepare();
    ASSERT_NO_THROW(xr::CustomizeColors());
    const auto screens = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(screens.size(), 1u);
    bool errorBox = false;
    for (const auto& row : screens[0]) errorBox |= row.find("ERROR CODE 1.") != std::string::npos;
    EXPECT_TRUE(errorBox);
    EXPECT_EQ(xr::state().colorMainText, 12); // the dialogue went on after the message
}

TEST_F(CustomizeColors, EscapeLeaves) {
    HeadlessSession session("{Esc}");
    prepare();
    ASSERT_NO_THROW(xr::CustomizeColors());
    EXPECT_EQ(roles(), scheme1);
}

} // namespace
