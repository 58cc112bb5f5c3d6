// The headless console's contract: key scripts, snapshots, polls and the end of keys.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

using plat::ScriptItem;

std::string keyOf(int scanCode) {
    return plat::extendedKey(scanCode);
}

TEST(KeyScript, ItemsAndTheirKeys) {
    struct Case {
        const char* script;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"ab", {"a", "b"}},
        {"a\r\nb\n", {"a", "b"}}, // line ends are not keys
        {"{Enter}{Esc}{Tab}{Bksp}{Space}", {"\r", "\x1b", "\t", "\b", " "}},
        {"{F1}{F10}{SF1}{SF10}", {keyOf(59), keyOf(68), keyOf(84), keyOf(93)}},
        {"{Up}{Down}{Left}{Right}", {keyOf(72), keyOf(80), keyOf(75), keyOf(77)}},
        {"{Home}{End}{PgUp}{PgDn}{Ins}{Del}{STab}",
         {keyOf(71), keyOf(79), keyOf(73), keyOf(81), keyOf(82), keyOf(83), keyOf(15)}},
        {"{0:59}{0:83}", {keyOf(59), keyOf(83)}},
        {"{#65}{#27}{#0}", {"A", "\x1b", std::string(1, '\0')}},
        {"{{x", {"{", "x"}},
        // A character written as UTF-8 is one key of code page 437, as a terminal types
        // it; a stray byte stays a key of its own.
        {"\xC3\xBC\xC2\xBDx", {"\x81", "\xAB", "x"}},
        {"\xE2\x95\x9D", {"\xBC"}},
        {"\xBC", {"\xBC"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> keys;
        for (const ScriptItem& item : plat::parseKeyScript(c.script)) keys.push_back(item.key);
        EXPECT_EQ(keys, c.keys) << c.script;
    }
}

TEST(KeyScript, BadItemsAreRefusedByName) {
    for (const char* bad : {"{Nope}", "{0:}", "{0:999}", "{#300}", "{#x}", "abc{Enter",
                            "\xE2\x82\xAC" /* no such character in code page 437 */}) {
        EXPECT_THROW(plat::parseKeyScript(bad), std::invalid_argument) << bad;
    }
}

class HeadlessScreen : public ::testing::Test {
  protected:
    std::string snaps;
    plat::HeadlessBackend* backend = nullptr;

    void start(const std::string& script, std::size_t offset = 0) {
        auto b = std::make_unique<plat::HeadlessBackend>(
            script, [this](const std::string& s) { snaps += s; }, 50, offset);
        b->onKeysExhausted = [this](const plat::ScreenState& s) { backend->snapshot(s); };
        backend = b.get();
        plat::installConsoleBackend(std::move(b));
        plat::setTextRows(25);
        plat::color(7, 0);
        plat::cls();
    }
    void TearDown() override { plat::installConsoleBackend(nullptr); }
};

TEST_F(HeadlessScreen, SnapshotIsTheRowsTrimmedThenAFormFeedLine) {
    start("{Snap}x");
    plat::locate(1, 1);
    plat::print("Hello   ");
    plat::locate(3, 78);
    plat::print("\xC9\xCD\xCD\xBB"); // corner, two lines, corner: wraps onto row 4
    EXPECT_EQ(plat::waitKey(), "x");
    std::string expected = "Hello\n\n" + std::string(77, ' ') + "\u2554\u2550\u2550\n\u2557\n";
    for (int r = 5; r <= 25; ++r) expected += "\n";
    expected += "\f\n";
    EXPECT_EQ(snaps, expected);
}

TEST_F(HeadlessScreen, SnapIsTakenAtTheNextWaitNotWhenRead) {
    start("a{Snap}b");
    plat::print("one");
    EXPECT_EQ(plat::waitKey(), "a");
    plat::locate(1, 1);
    plat::print("two");
    EXPECT_EQ(plat::waitKey(), "b");
    EXPECT_EQ(snaps.substr(0, 4), "two\n");
}

TEST_F(HeadlessScreen, PollFindsAKeyOnlyAfterAPollMark) {
    start("a{Poll}b{Poll}");
    EXPECT_EQ(plat::pollKey(), ""); // the next item is a plain key: nothing waits
    EXPECT_EQ(plat::waitKey(), "a");
    EXPECT_EQ(plat::pollKey(), "b");
    EXPECT_EQ(plat::pollKey(), ""); // a mark with no key after it
}

TEST_F(HeadlessScreen, RunningOutOfKeysTakesALastSnapshot) {
    start("a");
    EXPECT_EQ(plat::waitKey(), "a");
    plat::print("end");
    EXPECT_THROW(plat::waitKey(), plat::KeysExhausted);
    EXPECT_EQ(snaps.substr(0, 4), "end\n");
}

TEST_F(HeadlessScreen, AScriptGoesOnAtAnOffsetAfterASwitch) {
    start("ab{Enter}cd");
    EXPECT_EQ(plat::waitKey(), "a");
    EXPECT_EQ(plat::waitKey(), "b");
    const std::size_t offset = plat::currentScriptOffset();
    start("ab{Enter}cd", offset);
    EXPECT_EQ(plat::waitKey(), "\r");
    EXPECT_EQ(plat::waitKey(), "c");
}

TEST_F(HeadlessScreen, FunctionKeyTypesItsText) {
    start("{F6}{F5}z");
    plat::setFunctionKeyText(6, "Q\r");
    EXPECT_EQ(plat::waitKey(), "Q");
    EXPECT_EQ(plat::waitKey(), "\r");
    EXPECT_EQ(plat::waitKey(), keyOf(63)); // F5 has no text: its own key
    plat::clearFunctionKeyTexts();
    EXPECT_EQ(plat::waitKey(), "z");
}

TEST_F(HeadlessScreen, BellIsCounted) {
    start("");
    plat::console().bell();
    EXPECT_EQ(backend->bells(), 1);
}

} // namespace
