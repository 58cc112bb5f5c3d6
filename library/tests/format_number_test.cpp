// FormatNumber: the fitted column output, the fixed output, the caller's value after
// dropped nines, and the print job. Each expected text is the blank the entry writes
// first and the number as the old formatted output would show it in the fitted field.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/printer.h"
#include "xrtesting/headless_session.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;

struct Case {
    const char* picture;
    float value;
    int mode;
    const char* screen; // row 5 from column 1, trailing blanks trimmed
    float valueAfter;   // the caller's variable afterwards
};

std::string show(const char* picture, float& value, int mode, int fixedToggle = 0) {
    xr::state().fixedFormatToggle = static_cast<i16>(fixedToggle);
    std::string p = picture;
    i16 m = static_cast<i16>(mode);
    plat::locate(5, 1);
    double shown = value;
    xr::FormatNumber(shown, p, m);
    value = static_cast<float>(shown);
    EXPECT_EQ(p, picture); // the picture is left as it was
    return HeadlessSession::row(5);
}

// A double that no single holds is fitted by its own digits; a double that a single
// holds shows as the single does.
TEST(FormatNumber, DoublesPastTheSinglesDigitsShowEveryDigit) {
    HeadlessSession session("");
    const struct {
        const char* picture;
        double value;
        const char* screen;
    } cases[] = {
        {"##########", 16777217.0, "   16777217"},
        {"##########", 123456789.0, "  123456789"},
        {"###.##", 123456789.0, " %123456789"},
        {"#######.##", 1234567.25, " 1234567.25"},
        {"##########", 16777216.0, "   16777216"}, // a single holds it
        {"###.##", 0.1, "   0.10"},                // fitted by its fifteen digits: ".1"
        {"###.##", 3.14159f, " 3.1416"},           // a single: as before
    };
    for (const auto& c : cases) {
        std::string p = c.picture;
        i16 m = 2;
        double v = c.value;
        plat::locate(5, 1);
        plat::print(std::string(80, ' '));
        plat::locate(5, 1);
        xr::FormatNumber(v, p, m);
        EXPECT_EQ(HeadlessSession::row(5), c.screen) << c.picture << " " << c.value;
    }
}

TEST(FormatNumber, FittedColumns) {
    const Case cases[] = {
        // spare integer positions become decimals
        {"###.##", 3.14159f, 2, " 3.1416", 3.14159f},
        {"###.##", 1234.5f, 2, " 1234.5", 1234.5f},
        {"###.##", 123456.0f, 2, " 123456", 123456.0f},
        {"###.##", 0.5f, 2, "   0.50", 0.5f},     // no integer digits in ".5"
        {"###.##", 0.005f, 2, "  0.005", 0.005f}, // 5E-03 read as .005: "##.###"
        {"###.##", -2.5f, 2, "  -2.50", -2.5f},   // the minus is an integer position
        {"#.####", 0.12345f, 2, " .12345", 0.12345f},
        {"####", 0.5f, 2, "  0.5", 0.5f}, // a whole-number column shows .5
        {"####.##", 1234567.0f, 2, " 1234567", 1234567.0f},
        {"######", -1234.5f, 2, "  -1235", -1234.5f},
        {"###.##", -1234.5f, 2, "  -1235", -1234.5f}, // decimals given up for the digits
        // mode 3 fits like mode 2
        {"###.##", 3.14159f, 3, " 3.1416", 3.14159f},
        // snapping to a whole number
        {"###.##", 2.999996f, 2, "   3.00", 2.999996f},
        {"####.##", 2.9999998f, 2, "    3.00", 2.9999998f},
        {"###.##", 4.000004f, 2, "   4.00", 4.000004f},
        {"###.##", -2.999996f, 2, "  -3.00", -2.999996f}, // below zero as above it
        {"###.##", -4.000004f, 2, "  -4.00", -4.000004f},
        // dropped nines: only when nothing else stands behind the point does the caller's
        // value become the whole number
        {"####", 12.99f, 2, "   13", 13.0f},
        {"#####", 7.9996f, 2, "     8", 8.0f},
        {"####", 2.9999f, 2, "    3", 3.0f},
        {"###.##", 2.9999f, 2, "   3.00", 2.9999f},
        {"####.#", 1.2999f, 2, "    1.3", 1.2999f},
        // values that do not fit the width
        // Fitted by its seven digits (1.234568E+07), printed as stored.
        {"###.##", 12345678.0f, 2, " %12345678", 12345678.0f},
        {"####.##", 12345678.0f, 2, " %12345678", 12345678.0f},
        // dollars, thousands and signs
        {"$$########,", 1234567.0f, 2, "   $1,234,567", 1234567.0f}, // one position wider
        {"$$#.##", 12.5f, 2, "  $12.5", 12.5f},
        {"+###.##", 5.25f, 2, "   +5.25", 5.25f},
        {"+###.##", -5.25f, 2, "   -5.25", -5.25f},
        {"+$$##.##", 5.25f, 2, "  +5.250", 5.25f}, // "+" replaces "$$"
        // the picture unchanged: mode 1
        {"###.##", 2.999996f, 1, "   3.00", 2.999996f},
        {"###.##", 3.14159f, 1, "   3.14", 3.14159f},
        {"####", 12.99f, 1, "   13", 12.99f},
        {"##.##", 123.456f, 1, " %123.46", 123.456f},
        // other modes print nothing
        {"###.##", 3.14159f, 4, "", 3.14159f},
        {"###.##", 3.14159f, 0, "", 3.14159f},
    };
    for (const auto& c : cases) {
        HeadlessSession session("");
        float value = c.value;
        EXPECT_EQ(show(c.picture, value, c.mode), c.screen) << c.picture << " " << c.value;
        EXPECT_EQ(value, c.valueAfter) << c.picture << " " << c.value;
    }
}

TEST(FormatNumber, FixedFormatToggleUsesThePictureInEveryMode) {
    const Case cases[] = {
        {"###.##", 2.999996f, 2, "   3.00", 2.999996f},
        {"###.##", 3.14159f, 2, "   3.14", 3.14159f},
        {"###.##", 3.14159f, 4, "   3.14", 3.14159f},
        {"####", 12.99f, 3, "   13", 12.99f},
        {"###.##", 1234.5f, 2, " %1234.50", 1234.5f},
    };
    for (const auto& c : cases) {
        HeadlessSession session("");
        float value = c.value;
        EXPECT_EQ(show(c.picture, value, c.mode, 1), c.screen) << c.picture << " " << c.value;
        EXPECT_EQ(value, c.valueAfter);
    }
}

TEST(FormatNumber, WritesAtTheCursorWithoutALineEnd) {
    HeadlessSession session("");
    double a = 1.5, b = 2.25;
    std::string p = "###.##";
    i16 m = 2;
    plat::locate(3, 10);
    xr::FormatNumber(a, p, m);
    xr::FormatNumber(b, p, m);
    EXPECT_EQ(HeadlessSession::row(3), std::string(9, ' ') + "   1.50   2.25");
    EXPECT_EQ(plat::cursorRow(), 3);
    EXPECT_EQ(plat::cursorColumn(), 24);
}

// A picture without a number field is an illegal function call; the library's trap
// shows its box and, answered with "1", the program goes on after the number.
TEST(FormatNumber, PictureWithoutANumberFieldGoesToTheLibrarysTrap) {
    HeadlessSession session("{Snap}1");
    auto& s = xr::state();
    s.screenLines = 25;
    s.colorInstructions = 14;
    s.colorMenuBackground = 1;
    double value = 1.0;
    std::string picture = "abc";
    i16 mode = 1;
    xr::FormatNumber(value, picture, mode);
    EXPECT_NE(session.snapshots().find("There is an error I can not fix"), std::string::npos);
    EXPECT_EQ(value, 1.0f);
}

class PrintJob : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = std::filesystem::temp_directory_path() /
                ("format_number_" + std::to_string(::getpid()) + ".prn");
        std::filesystem::remove(file_);
        plat::openPrintChannel(file_.string());
    }
    void TearDown() override {
        plat::closePrintChannel();
        std::filesystem::remove(file_);
    }
    std::string printed() const {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path file_;
};

TEST_F(PrintJob, FittedNumbersGoToThePrintJobAndNotTheScreen) {
    HeadlessSession session("");
    float value = 3.14159f;
    EXPECT_EQ(show("###.##", value, 2), "");
    EXPECT_EQ(printed(), " 3.1416");
}

TEST_F(PrintJob, FixedFormatNumbersGoToThePrintJobToo) {
    HeadlessSession session("");
    float value = 3.14159f;
    EXPECT_EQ(show("###.##", value, 1), "");
    EXPECT_EQ(show("###.##", value, 2, 1), "");
    EXPECT_EQ(printed(), "   3.14   3.14");
}

TEST_F(PrintJob, OtherModesPrintNothing) {
    HeadlessSession session("");
    float value = 3.14159f;
    show("###.##", value, 4);
    EXPECT_EQ(printed(), "");
}

} // namespace

namespace {

// A field that runs past the screen's edge never wraps onto the next row; an overflowing
// one ("%" and the digits) is cut at column 79, inside the frame.
TEST(FormatNumber, NoFieldRunsPastItsFrame) {
    HeadlessSession session("");
    double big = 12345678, wide = 123456;
    std::string p = "####.##", q = "######";
    i16 m = 2;
    plat::locate(5, 72);
    xr::FormatNumber(big, p, m);
    EXPECT_EQ(HeadlessSession::row(5), std::string(71, ' ') + " %123456");
    plat::locate(7, 75);
    xr::FormatNumber(wide, q, m);
    EXPECT_EQ(HeadlessSession::row(7), std::string(74, ' ') + " 12345");
    EXPECT_EQ(HeadlessSession::row(8), "");
}

} // namespace
