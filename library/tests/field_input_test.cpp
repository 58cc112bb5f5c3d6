// ReadFieldInput: legal and refused keys with their messages, the echo in the cell,
// deleting, the number checks, and the hand-over of command keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cell_screen_setup.h"
#include "field_messages.h"
#include "platform/numbers.h"

namespace {

using xr::i16;
using xr::testing::finishes;
using xr::testing::HeadlessSession;
using xr::testing::messageLine;
using xr::testing::prepareDataScreen;

const std::string Digits = "0123456789";
const std::string KeyChoice = "pPsSgGeE\\\\"; // ends in two backslashes

// One call of the field editor with its arguments as a caller holds them.
struct Field {
    bool numeric = true;
    std::string format = "#######";
    float key = 0;
    i16 mode = 0;
    bool ended = false;

    void run() {
        auto& s = xr::state();
        i16 flag = numeric ? s.trueConstant : s.falseConstant;
        ended = finishes(
            [&] { xr::ReadFieldInput(s.inputText, s.legalKeys, flag, key, mode, format); });
    }
    static const std::string& typed() { return xr::state().inputText; }
};

TEST(FieldMessages, TextsWithTheirLimitsInPlainNumberForm) {
    xr::ModuleSessionState s;
    s.fieldLength = 8;
    s.fieldMaximum = 9999999;
    s.fieldDecimals = 2;
    using M = xr::FieldMessage;
    EXPECT_EQ(xr::fieldMessageText(M::None, 'x', s), "");
    EXPECT_EQ(xr::fieldMessageText(M::StrangeCharacter, '\x01', s),
              "You typed a strange character");
    EXPECT_EQ(xr::fieldMessageText(M::FieldFull, 'x', s),
              "The maximum number of characters in this field is  8 ");
    EXPECT_EQ(xr::fieldMessageText(M::IllegalCharacter, 'x', s),
              "\"x\" is not a legal character for this entry");
    EXPECT_EQ(xr::fieldMessageText(M::AboveMaximum, '9', s),
              "The maximum allowable number is  9999999 ");
    EXPECT_EQ(xr::fieldMessageText(M::TooManyDecimals, '5', s),
              "The maximum number of digits after the decimal is 2 ");
    EXPECT_EQ(xr::fieldMessageText(M::ReadOnly, 'a', s),
              "This entry may not be changed - use keypad (arrows, etc.) or Function keys");
    s.fieldMaximum = 2.5f;
    EXPECT_EQ(xr::fieldMessageText(M::AboveMaximum, '9', s),
              "The maximum allowable number is  2.5 ");
}

// Each refusal: the keys typed, the text kept, the message shown until the next key.
struct Refusal {
    const char* what;
    bool numeric;
    std::string legal;
    std::string format;
    float maximum;
    i16 decimals;
    const char* keys;
    const char* kept;
    const char* message;
};

TEST(ReadFieldInput, RefusedKeysBeepAndShowTheirMessage) {
    const Refusal cases[] = {
        {"control character", false, "abc", "\\      \\", 0, 0, "a{#1}", "a",
         "You typed a strange character"},
        {"field full", true, Digits, "####", 9999999, 9, "12345", "1234",
         "The maximum number of characters in this field is  4"},
        {"not in the set", true, Digits + ".", "#######", 9999999, 9, "1x", "1",
         "\"x\" is not a legal character for this entry"},
        {"above the maximum", true, Digits, "####", 100, 9, "1000", "100",
         "The maximum allowable number is  100"},
        {"too many digits", true, Digits, "#########", 9999999, 9, "12345678", "1234567",
         "The maximum allowable number is  9999999"},
        {"decimals", true, Digits + ".", "####.##", 9999999, 2, "1.253", "1.25",
         "The maximum number of digits after the decimal is 2"},
        {"read-only", false, "", "\\      \\", 0, 0, "a", "",
         "This entry may not be changed - use keypad (arrows, etc.) or Function keys"},
        {"second point", true, Digits + ".", "#######", 9999999, 9, "1.2.", "1.2",
         "\".\" is not a legal character for this entry"},
        {"sign after a digit", true, Digits + "+-.", "#######", 9999999, 9, "5-", "5",
         "\"-\" is not a legal character for this entry"},
        {"second sign", true, Digits + "+-.", "#######", 9999999, 9, "-+", "-",
         "\"+\" is not a legal character for this entry"},
        {"choice marker", false, KeyChoice, "\\\\", 0, 0, "\\", "",
         "\"\\\" is not a legal character for this entry"},
    };
    for (const auto& c : cases) {
        HeadlessSession session(c.keys);
        prepareDataScreen();
        auto& s = xr::state();
        s.legalKeys = c.legal;
        s.fieldMaximum = c.maximum;
        s.fieldDecimals = c.decimals;
        Field field{c.numeric, c.format};
        field.run();
        EXPECT_FALSE(field.ended) << c.what;
        EXPECT_EQ(Field::typed(), c.kept) << c.what;
        EXPECT_EQ(messageLine(), c.message) << c.what;
        EXPECT_EQ(session.bells(), 1) << c.what;
        const auto& cell = plat::screenState().at(xr::testing::MessageRow, 2);
        EXPECT_EQ(cell.fg, 14) << c.what;
        EXPECT_EQ(cell.bg, 1) << c.what;
    }
}

TEST(ReadFieldInput, AMessageStaysUntilTheNextKeyOnly) {
    HeadlessSession session("x1");
    prepareDataScreen();
    Field field;
    field.run();
    EXPECT_EQ(messageLine(), "");
    EXPECT_EQ(Field::typed(), "1");
}

TEST(ReadFieldInput, NoBeepWhenTheSoundIsOff) {
    HeadlessSession session("x");
    prepareDataScreen();
    xr::state().editionAndSound = -1;
    Field field;
    field.run();
    EXPECT_EQ(messageLine(), "\"x\" is not a legal character for this entry");
    EXPECT_EQ(session.bells(), 0);
}

TEST(ReadFieldInput, DecimalsCountAgainAfterDeleting) {
    HeadlessSession session("1.25{Bksp}{Bksp}{Bksp}234");
    prepareDataScreen();
    xr::state().legalKeys = Digits + ".";
    xr::state().fieldDecimals = 2;
    Field field;
    field.run();
    EXPECT_EQ(Field::typed(), "1234");
    EXPECT_EQ(messageLine(), "");
    EXPECT_EQ(session.bells(), 0);
}

TEST(ReadFieldInput, NumberEchoIsRightAlignedOneColumnWiderThanTheField) {
    HeadlessSession session("12");
    prepareDataScreen();
    Field field; // width 7
    field.run();
    EXPECT_EQ(HeadlessSession::text(8, 10, 18), "      12 ");
    const auto& digit = plat::screenState().at(8, 16);
    EXPECT_EQ(digit.fg, 0);
    EXPECT_EQ(digit.bg, 3);
}

TEST(ReadFieldInput, TextEchoEndsInABlinkingCursor) {
    HeadlessSession session("ab");
    prepareDataScreen();
    xr::state().legalKeys = xr::state().allLegalCharacters;
    Field field{false, "\\      \\"}; // width 8
    field.run();
    EXPECT_EQ(HeadlessSession::text(8, 10, 18), "ab_      ");
    EXPECT_EQ(plat::screenState().at(8, 10).fg, 0);
    EXPECT_EQ(plat::screenState().at(8, 12).fg, 7 + 16);
    EXPECT_EQ(plat::screenState().at(8, 13).fg, 7);
    EXPECT_EQ(plat::screenState().at(8, 12).bg, 3);
}

TEST(ReadFieldInput, TrailingBlankEchoEndsTheLine) {
    HeadlessSession session("7");
    prepareDataScreen();
    Field field{false, "\\ \\"};
    field.mode = -123;
    field.run();
    EXPECT_EQ(HeadlessSession::text(8, 10, 13), "7_  ");
    // The field is three columns; the fourth is the blank written after it.
    EXPECT_EQ(plat::screenState().at(8, 13).bg, 3);
    EXPECT_EQ(plat::screenState().at(8, 14).bg, 0);
}

TEST(ReadFieldInput, DelBackspaceAndCode127EachDeleteTheLastCharacter) {
    for (const char* del : {"{Del}", "{Bksp}", "{#127}"}) {
        HeadlessSession session(std::string("123") + del);
        prepareDataScreen();
        Field field;
        field.run();
        EXPECT_EQ(Field::typed(), "12") << del;
        EXPECT_EQ(field.mode, 0) << del;
        EXPECT_EQ(HeadlessSession::text(8, 10, 17), "      12") << del;
    }
}

TEST(ReadFieldInput, DeletingOnAnEmptyFieldBeepsAndKeepsTheOldValue) {
    HeadlessSession session("{Bksp}");
    prepareDataScreen();
    Field field;
    field.mode = 5;
    field.run();
    EXPECT_EQ(field.mode, -1);
    EXPECT_EQ(session.bells(), 1);
    EXPECT_EQ(Field::typed(), "");
}

TEST(ReadFieldInput, KeyChoiceSetReturnsTheCharacterInTheSet) {
    HeadlessSession session("xs");
    prepareDataScreen();
    xr::state().legalKeys = KeyChoice;
    Field field{false, "\\\\"};
    field.key = 7; // any entry value but -99 is cleared
    field.run();
    EXPECT_TRUE(field.ended);
    EXPECT_EQ(xr::state().legalKeys, "s");
    EXPECT_EQ(field.key, 0);
    EXPECT_EQ(field.mode, -1);
    EXPECT_EQ(session.bells(), 1); // for the x
}

TEST(ReadFieldInput, SingleKeyEntryReturnsTheFirstAcceptedKeyWithoutEcho) {
    HeadlessSession session("xn");
    prepareDataScreen();
    auto& s = xr::state();
    s.specialCellCode = -456;
    s.legalKeys = "HNLMUQhnlmuq";
    Field field{false, "\\\\"};
    field.run();
    EXPECT_TRUE(field.ended);
    EXPECT_EQ(Field::typed(), "n");
    EXPECT_EQ(field.mode, 0);
    EXPECT_EQ(HeadlessSession::row(8), "");
}

TEST(ReadFieldInput, FieldLengthComesFromTheFormat) {
    HeadlessSession session("1");
    prepareDataScreen();
    xr::state().fieldLength = 3;
    Field field{true, "#####"};
    field.run();
    EXPECT_EQ(xr::state().fieldLength, 5);
}

// Command keys go to the data-screen command line and end the call; the text typed
// before them goes to the caller.

TEST(ReadFieldInput, FunctionKeyEndsTheCallWithItsCommandAndTheTextTyped) {
    HeadlessSession session("12{F10}");
    prepareDataScreen();
    Field field;
    field.run();
    ASSERT_TRUE(field.ended);
    EXPECT_EQ(field.key, 10);
    EXPECT_EQ(field.mode, 0);
    EXPECT_EQ(Field::typed(), "12");
}

TEST(ReadFieldInput, NothingTypedOrAllDeletedKeepsTheOldValue) {
    for (const char* keys : {"{F10}", "5{Bksp}{F10}"}) {
        HeadlessSession session(keys);
        prepareDataScreen();
        Field field;
        field.run();
        ASSERT_TRUE(field.ended) << keys;
        EXPECT_EQ(field.mode, -1) << keys;
        EXPECT_EQ(Field::typed(), "") << keys;
    }
}

TEST(ReadFieldInput, EscLeavingAtOnceSurvivesEveryRestartAndKeepsTheText) {
    HeadlessSession session("5{Bksp}{Bksp}12{Esc}");
    prepareDataScreen();
    Field field;
    field.key = -99;
    field.run();
    ASSERT_TRUE(field.ended);
    EXPECT_EQ(field.key, -1);
    EXPECT_EQ(field.mode, 0);
    EXPECT_EQ(Field::typed(), "12");
}

TEST(ReadFieldInput, TextTypedBeforeEscGoesToTheCallerAfterTheSubmenu) {
    HeadlessSession session("12{Esc}m");
    prepareDataScreen();
    Field field;
    field.run();
    ASSERT_TRUE(field.ended);
    EXPECT_EQ(field.key, 4); // Main, chosen on the submenu
    EXPECT_EQ(field.mode, 0);
    EXPECT_EQ(Field::typed(), "12");
}

TEST(ReadFieldInput, ReadOnlyFieldStillObeysTheCommandKeys) {
    HeadlessSession session("a5{F4}");
    prepareDataScreen();
    xr::state().legalKeys.clear();
    Field field{false, "\\  \\"};
    field.run();
    ASSERT_TRUE(field.ended);
    EXPECT_EQ(field.key, 4);
    EXPECT_EQ(session.bells(), 2);
}

TEST(ReadFieldInput, CursorKeysMoveTheCellAndInsGoesToTheCommandLine) {
    {
        HeadlessSession session("3{Right}");
        prepareDataScreen();
        Field field;
        field.run();
        ASSERT_TRUE(field.ended);
        EXPECT_EQ(field.key, 0);
        EXPECT_EQ(Field::typed(), "3");
        EXPECT_EQ(xr::state().currentColumn, 2);
    }
    {
        HeadlessSession session("3{Ins}");
        prepareDataScreen();
        Field field;
        field.run();
        ASSERT_TRUE(field.ended);
        EXPECT_EQ(field.key, 0);
        EXPECT_EQ(Field::typed(), "3"); // not a delete
        EXPECT_EQ(session.bells(), 2);  // a key the command line does not know
    }
}

// Thousands of random keys, legal or not, through one number field after another:
// whatever comes, the text handed back is a number the field allows.
TEST(ReadFieldInput, RandomKeysNeverGiveTextTheFieldRefuses) {
    std::mt19937 random(20240601);
    const std::string printable = "0123456789.+-.0123456789 aZ~\\";
    const char* extended[] = {"{Up}",   "{Down}", "{Left}", "{Right}", "{Home}", "{End}", "{PgUp}",
                              "{PgDn}", "{Tab}",  "{STab}", "{Del}",   "{Ins}",  "{F1}",  "{F8}"};
    std::string script;
    for (int i = 0; i < 3000; ++i) {
        const int pick = static_cast<int>(random() % 100);
        if (pick < 70) {
            const char c = printable[random() % printable.size()];
            script += c == '{' ? std::string("{{") : std::string(1, c);
        } else if (pick < 80) {
            script += "{Bksp}";
        } else if (pick < 83) {
            script += "{#" + std::to_string(random() % 32) + "}";
        } else if (pick < 85) {
            script += "{Enter}";
        } else {
            script += extended[random() % std::size(extended)];
        }
    }
    HeadlessSession session(script);
    prepareDataScreen();
    auto& s = xr::state();
    int calls = 0;
    for (;; ++calls) {
        s.legalKeys = "0123456789.+-";
        s.fieldMaximum = 9999;
        s.fieldDecimals = 2;
        Field field{true, "####.##"};
        field.run();
        if (!field.ended) break;
        const std::string& t = Field::typed();
        ASSERT_LE(t.size(), 7u) << t;
        ASSERT_EQ(t.find_first_not_of("0123456789.+-"), std::string::npos) << t;
        ASSERT_LE(std::count(t.begin(), t.end(), '.'), 1) << t;
        ASSERT_EQ(t.find_first_of("+-", 1), std::string::npos) << t;
        ASSERT_LE(plat::val(t), 9999.0) << t;
        const auto point = t.find('.');
        if (point != std::string::npos) {
            ASSERT_LE(t.size() - point - 1, 2u) << t;
        }
        ASSERT_EQ(field.mode, t.empty() ? -1 : 0) << t;
    }
    EXPECT_GT(calls, 100);
}

} // namespace
