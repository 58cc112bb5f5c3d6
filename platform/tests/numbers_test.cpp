// The old run time's number facilities. Every expected text is worked out by hand from
// the old BASIC's rules: seven significant digits, halves away from zero on the decimal
// value, leading blank for non-negative numbers, "%" on overflow.
#include <gtest/gtest.h>

#include <string>

#include "platform/numbers.h"
#include "platform/runtime_error.h"

namespace {

struct TextCase {
    float value;
    const char* text;
};

// Plain form for 0.01 <= |x| < 10^7, exponent form outside; this agrees with every
// number the screens and reports quote.
TEST(NumberText, SevenSignificantDigitsPlainOrExponentForm) {
    const TextCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {-1.0f, "-1"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {0.01f, " .01"}, // the float lies just below 0.01; seven digits give .01
        {0.0123f, " .0123"},
        {0.009999f, " 9.999E-03"},
        {0.005f, " 5E-03"},
        {-0.005f, "-5E-03"},
        {1e-10f, " 1E-10"},
        {100.0f, " 100"},
        {123.456f, " 123.456"},
        {3.14159f, " 3.14159"},
        {-1234.5f, "-1234.5"},
        {1000000.0f, " 1000000"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {15000000.0f, " 1.5E+07"},
        {1e38f, " 1E+38"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {2.9999998f, " 3"}, // single-precision noise below 3 disappears
        {-2.9999998f, "-3"},
        {12345.125f, " 12345.13"}, // exactly halfway: away from zero
        {-12345.125f, "-12345.13"},
        {1234566.5f, " 1234567"},       // exactly halfway, not to even
        {12345665.0f, " 1.234567E+07"}, // halfway above 10^7 too
        {-12345665.0f, "-1.234567E+07"},
        {12345675.0f, " 1.234568E+07"},
        {0.12345675f, " .1234567"}, // not a tie as stored (0.1234567463...)
    };
    for (const auto& c : cases) EXPECT_EQ(plat::numberText(c.value), c.text) << c.value;
}

// A double's text keeps fifteen digits: every whole number below 10^15 exactly.
TEST(NumberText, DoublesShowFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {16777217.0, " 16777217"},         // 2^24 + 1, which no single holds
        {123456789012.0, " 123456789012"}, // a total in the billions
        {-98765432.25, "-98765432.25"},
        {0.1 + 0.2, " .3"}, // no binary noise in the fifteen digits
        {999999999999999.0, " 999999999999999"},
        {1e15, " 1D+15"},
        {1.5e-5, " 1.5D-05"},
        {0.0, " 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::doubleNumberText(c.value), c.text) << c.value;
}

TEST(NumberText, TrimmedFormDropsOnlyTheLeadingBlank) {
    EXPECT_EQ(plat::numberTextTrimmed(0.5f), ".5");
    EXPECT_EQ(plat::numberTextTrimmed(-0.5f), "-.5");
    EXPECT_EQ(plat::numberTextTrimmed(12345678.0f), "1.234568E+07");
    EXPECT_EQ(plat::numberTextTrimmed(0.0f), "0");
}

struct UsingCase {
    const char* picture;
    float value;
    const char* text;
};

TEST(FormatUsing, NumericPictures) {
    const UsingCase cases[] = {
        // digits, point, leading zero where there is room
        {"###.##", 3.14159f, "  3.14"},
        {"###.##", 0.5f, "  0.50"},
        {"###.##", -2.5f, " -2.50"},
        {"###.##", 2.999996f, "  3.00"},
        {"###.##", 0.0049f, "  0.00"},
        {"#.####", 3.14159f, "3.1416"},
        {"#.####", 0.5f, "0.5000"},
        {"#.####", -0.5f, "-.5000"}, // the minus takes the zero's place
        {".##", 0.5f, ".50"},
        {".###", 0.1234f, ".123"},
        {"####", 0.0f, "   0"},
        {"####", 0.4f, "   0"},
        {"####", 12.99f, "  13"},
        {"####", 1234.0f, "1234"},
        {"####.##", 1234.5f, "1234.50"},
        {"####.####", 12.3456f, "  12.3456"},
        {"########", 1234567.0f, " 1234567"},
        // The stored value is rounded, not its seven-digit text: 1234567.5 is exact.
        {"#########.##", 1234567.5f, "  1234567.50"},
        // rounding halves away from zero on the decimal value
        {"###.##", 0.125f, "  0.13"},
        {"###.##", -0.125f, " -0.13"},
        {"###.##", 2.675f, "  2.67"}, // stored as 2.67499995...
        {"###.##", 0.005f, "  0.00"}, // stored as 0.00499999988...
        // Just above or below the half, as stored.
        {" ###.##", 0.245f, "   0.25"},
        {" ###.##", 0.255f, "   0.25"},
        {" ###.##", 0.265f, "   0.26"},
        {" ###.##", 0.275f, "   0.28"},
        {" ###.##", 0.285f, "   0.28"},
        {"#######", 147395.47f, " 147395"}, // stored as 147395.46875
        {"####", 2.4999998f, "   2"},
        {"######.##", 140286.13f, "140286.13"}, // stored as 140286.125: a tie, away from zero
        {"####", 2.5f, "   3"},
        {"####", -2.5f, "  -3"},
        {"####", 2.5f, "   3"},
        {"####", -2.5f, "  -3"},
        {"####", 3.5f, "   4"},
        // overflow: "%" and the whole number
        {"###.##", 1234.5f, "%1234.50"},
        {"##.##", 123.456f, "%123.46"},
        {"####", 12345.0f, "%12345"},
        {"####", -1234.0f, "%-1234"},
        {"####", 9999.5f, "%10000"},
        {"##", 99.5f, "%100"},
        {".##", 0.999f, "%1.00"},
        {"#.####", 10.0f, "%10.0000"},
        {"####.##", 1e10f, "%10000000000.00"},
        // dollar sign and thousands
        {"$$####,", 1234.0f, " $1,234"},
        {"$$####,", 12345.0f, "$12,345"},
        {"$$####,", 123456.0f, "%$123,456"},
        {"$$####,", 0.0f, "     $0"},
        {"$$####,", -12.0f, "   -$12"},
        {"$$########,", 1234567.0f, " $1,234,567"},
        {"$$#.##", 5.5f, " $5.50"},
        {"$$#.##", 12.5f, "$12.50"},
        {"$$#####,.##", 1234.5f, "  $1,234.50"},
        {"$$########.##", 99.99f, "       $99.99"},
        {"$$########,.##", 1234567.89f, " $1,234,567.88"}, // stored as 1234567.875
        {"$$######.##", 1500.0f, "   $1500.00"},
        // more of the pictures in use
        {"#.##", 3.31f, "3.31"},
        {"##.###", 3.14159f, " 3.142"},
        {"###.####", -1.5f, " -1.5000"},
        {"#", 7.0f, "7"},
        {"#", 10.0f, "%10"},
        {"##########", 1e9f, "1000000000"},
        {"#####.###", 0.0625f, "    0.063"},
        // signs
        {"+###.##", 5.5f, "  +5.50"},
        {"+###.##", -5.5f, "  -5.50"},
        {"+###.##", 0.0f, "  +0.00"},
        {"+######", -12.0f, "    -12"},
        {"+######", 12.0f, "    +12"},
        {"+ +###.##", 2.5f, "+   +2.50"}, // a '+' not before a field is text
        {"+ +###.##", -2.5f, "+   -2.50"},
        {"###.##-", -5.0f, "  5.00-"},
        {"###.##-", 5.0f, "  5.00 "},
        {"###.##+", 5.0f, "  5.00+"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::formatUsing(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

TEST(FormatUsing, PictureWithoutNumberFieldIsAnIllegalFunctionCall) {
    try {
        plat::formatUsing("abc", 1.0f);
        FAIL() << "no error";
    } catch (const plat::RuntimeError& e) {
        EXPECT_EQ(e.number(), plat::err::IllegalFunctionCall);
    }
}

TEST(FormatUsingText, TextPictures) {
    EXPECT_EQ(plat::formatUsingText("\\  \\", "abcdef"), "abcd");
    EXPECT_EQ(plat::formatUsingText("\\  \\", "ab"), "ab  ");
    EXPECT_EQ(plat::formatUsingText("\\\\", "x"), "x ");
    EXPECT_EQ(plat::formatUsingText("\\ \\", ""), "   ");
    EXPECT_EQ(plat::formatUsingText("!", "hello"), "h");
    EXPECT_EQ(plat::formatUsingText("&", "hello"), "hello");
    EXPECT_EQ(plat::formatUsingText("[\\ \\]", "abcd"), "[abc]");
}

TEST(Cint, HalvesGoToEven) {
    const struct {
        double value;
        int result;
    } cases[] = {{0.5, 0},   {1.5, 2},         {2.5, 2},           {-0.5, 0},
                 {-1.5, -2}, {-2.5, -2},       {2.4, 2},           {2.6, 3},
                 {-2.6, -3}, {32767.4, 32767}, {-32768.4, -32768}, {-32768.5, -32768}};
    for (const auto& c : cases) EXPECT_EQ(plat::cint(c.value), c.result) << c.value;
}

TEST(Cint, OutsideSixteenBitsIsOverflow) {
    for (double v : {32767.5, 32768.0, -32769.0, -32768.6, 1e10, -1e30}) {
        try {
            plat::cint(v);
            ADD_FAILURE() << v << " gave no error";
        } catch (const plat::RuntimeError& e) {
            EXPECT_EQ(e.number(), plat::err::Overflow) << v;
        }
    }
}

TEST(RoundingAndInt, HalfEvenAndFloor) {
    EXPECT_EQ(plat::roundHalfEven(3.5), 4);
    EXPECT_EQ(plat::roundHalfEven(4.5), 4);
    EXPECT_EQ(plat::roundHalfEven(-3.5), -4);
    EXPECT_EQ(plat::roundHalfEven(100000.5), 100000);
    EXPECT_EQ(plat::roundHalfEven(7.49), 7);
    EXPECT_EQ(plat::basicInt(2.7), 2.0);
    EXPECT_EQ(plat::basicInt(-2.7), -3.0);
    EXPECT_EQ(plat::basicInt(-2.0), -2.0);
}

TEST(Val, LeadingNumberOfAText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"123", 123},    {"  12.5", 12.5}, {"-3", -3},     {"+4", 4},      {"1 2 3", 123},
        {" - 7", -7},    {"1E3", 1000},    {"1.5D2", 150}, {"2e-2", 0.02}, {"1e+2", 100},
        {"1E", 1},       {"abc", 0},       {"", 0},        {"12abc", 12},  {".5", 0.5},
        {"-.25", -0.25}, {"3-4", 3},       {"--5", 0},     {"1.2.3", 1.2}, {"1E-999", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(plat::val(c.text), c.value) << c.text;
}

TEST(Val, TooLargeIsOverflow) {
    try {
        plat::val("1E999");
        FAIL() << "no error";
    } catch (const plat::RuntimeError& e) {
        EXPECT_EQ(e.number(), plat::err::Overflow);
    }
}

} // namespace
