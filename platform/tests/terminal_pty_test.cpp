// The terminal console on a pseudo-terminal of the test's own: what present() sends,
// and the keys it reads from the bytes a terminal sends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <curses.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "terminal_backend.h"
#include "terminal_keys.h"

namespace {

using plat::extendedKey;
using plat::terminal::TerminalKey;

class PseudoTerminal {
  public:
    explicit PseudoTerminal(int rows = 25, int columns = 80) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(columns);
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
        stream_ = ::fdopen(slave_, "r+");
        plat::terminal::TerminalSetup setup;
        setup.output = stream_;
        setup.input = stream_;
        setup.terminalType = "xterm-256color";
        setup.guardTerminal = false;
        setup.ownsStreams = true;
        // A terminal reads all the time: a full pseudo-terminal would block the writer.
        reader_ = std::thread([this] {
            char buffer[4096];
            for (;;) {
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n <= 0) return;
                std::lock_guard lock(mutex_);
                received_.append(buffer, static_cast<std::size_t>(n));
            }
        });
        backend_ = plat::terminal::openTerminalBackend(setup, problem_);
        drain();
    }
    ~PseudoTerminal() {
        backend_.reset(); // closes the terminal's side, which ends the reader
        if (reader_.joinable()) reader_.join();
        if (master_ >= 0) ::close(master_);
    }
    bool ready() const { return backend_ != nullptr; }
    plat::ConsoleBackend& backend() { return *backend_; }
    const std::string& problem() const { return problem_; }

    // Everything the backend has sent since the last call.
    // Everything the backend has sent since the last call (what came until the
    // terminal has been quiet for a moment).
    std::string drain() {
        std::size_t seen = static_cast<std::size_t>(-1);
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            std::lock_guard lock(mutex_);
            if (received_.size() == seen) {
                std::string out;
                out.swap(received_);
                return out;
            }
            seen = received_.size();
        }
    }
    void type(const std::string& bytes) { (void)!::write(master_, bytes.data(), bytes.size()); }

  private:
    int master_ = -1, slave_ = -1;
    FILE* stream_ = nullptr;
    std::string problem_;
    std::unique_ptr<plat::ConsoleBackend> backend_;
    std::thread reader_;
    std::mutex mutex_;
    std::string received_;
};

plat::ScreenState blankScreen(int rows = 25) {
    plat::ScreenState s;
    s.rows = rows;
    s.cells.assign(static_cast<std::size_t>(rows) * plat::ScreenColumns, plat::Cell{});
    return s;
}

void fill(plat::ScreenState& s, char base) {
    for (std::size_t i = 0; i < s.cells.size(); ++i)
        s.cells[i] =
            plat::Cell{static_cast<std::uint16_t>(base + i % 26), static_cast<std::uint8_t>(i % 16),
                       static_cast<std::uint8_t>(i / 80 % 8)};
}

TEST(TerminalPty, PresentSendsOnlyWhatChanged) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ready()) << pty.problem();
    plat::ScreenState s = blankScreen();
    fill(s, 'A');
    pty.backend().present(s);
    const std::size_t full = pty.drain().size();
    EXPECT_GT(full, 2000u); // every cell, in colours

    pty.backend().present(s);
    EXPECT_EQ(pty.drain(), ""); // nothing changed, nothing sent

    s.at(12, 40) = plat::Cell{0xC9, 15, 1}; // ╔ in bright white on blue
    pty.backend().present(s);
    const std::string one = pty.drain();
    EXPECT_NE(one.find("╔"), std::string::npos);
    EXPECT_LT(one.size(), 64u) << one; // place, colours, the character, colours back

    fill(s, 'a');
    pty.backend().present(s);
    EXPECT_GT(pty.drain().size(), full / 2);
}

// Write calls of this thread so far.
long long writesSoFar() {
    std::ifstream in("/proc/thread-self/io");
    std::string name;
    long long value = 0;
    while (in >> name >> value)
        if (name == "syscw:") return value;
    return -1;
}

// An update that moves the cursor on every row (one cell changed in each, as a page of
// a grid changes its numbers) goes to the terminal in a write or two, not in one write
// per cursor movement.
TEST(TerminalPty, AScreenUpdateGoesOutInAFewWrites) {
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        PseudoTerminal pty(rows, 80);
        ASSERT_TRUE(pty.ready()) << pty.problem();
        plat::ScreenState s = blankScreen(rows);
        fill(s, 'A');
        pty.backend().present(s);
        pty.drain();
        for (int r = 1; r <= rows; ++r) s.at(r, 40).ch = '#';
        s.cursorVisible = true;
        s.cursorRow = 7;
        s.cursorColumn = 12;
        const long long before = writesSoFar();
        pty.backend().present(s);
        const long long writes = writesSoFar() - before;
        EXPECT_GE(writes, 1);
#if !defined(__SANITIZE_ADDRESS__)
        // (The sanitizers' run time makes write calls of its own on this thread.)
        EXPECT_LE(writes, 2);
#endif
        const std::string sent = pty.drain();
        EXPECT_LT(sent.size(), 2000u) << sent;
    }
}

TEST(TerminalPty, CursorShownOnlyWhereTheScreenWantsIt) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ready()) << pty.problem();
    plat::ScreenState s = blankScreen();
    s.cursorVisible = false;
    pty.backend().present(s);
    EXPECT_NE(pty.drain().find("\x1b[?25l"), std::string::npos);
    s.cursorVisible = true;
    s.cursorRow = 10;
    s.cursorColumn = 81; // just past a full row: shown on its last column
    pty.backend().present(s);
    const std::string shown = pty.drain();
    EXPECT_NE(shown.find("\x1b[?25h"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\x1b[10;80H"), std::string::npos) << shown;
}

TEST(TerminalPty, MaxRowsIsTheTerminalsRowsButNeverBelow25) {
    PseudoTerminal tall(60, 100);
    ASSERT_TRUE(tall.ready());
    EXPECT_EQ(tall.backend().maxRows(), 60);
    PseudoTerminal small(20, 60);
    ASSERT_TRUE(small.ready());
    EXPECT_EQ(small.backend().maxRows(), 25);
    small.backend().present(blankScreen());
    EXPECT_NE(small.drain().find("Please make the terminal at least 80 columns by 25 rows"),
              std::string::npos);
}

TEST(TerminalPty, KeysFromTheBytesTerminalsSend) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ready()) << pty.problem();
    const plat::ScreenState s = blankScreen();
    const struct {
        const char* bytes;
        std::string key;
    } cases[] = {
        {"\x1bOP", extendedKey(59)},
        {"\x1b[11~", extendedKey(59)}, // F1: VT100, VT220
        {"\x1b[[A", extendedKey(59)},
        {"\x1b[21~", extendedKey(68)}, // Linux F1, F10
        {"\x1b[1;2P", extendedKey(84)},
        {"\x1b[21;2~", extendedKey(93)}, // Shift-F1, -F10
        {"\x1b[A", extendedKey(72)},
        {"\x1bOB", extendedKey(80)}, // Up, Down
        {"\x1b[1;2D", extendedKey(75)},
        {"\x1b[C", extendedKey(77)}, // Shift-Left, Right
        {"\x1b[H", extendedKey(71)},
        {"\x1b[1~", extendedKey(71)}, // Home
        {"\x1b[F", extendedKey(79)},
        {"\x1b[4~", extendedKey(79)}, // End
        {"\x1b[5~", extendedKey(73)},
        {"\x1b[6~", extendedKey(81)}, // PgUp, PgDn
        {"\x1b[2~", extendedKey(82)},
        {"\x1b[3~", extendedKey(83)}, // Ins, Del
        {"\x1b[Z", extendedKey(15)},
        {"\r", "\r"}, // Shift-Tab, Enter
        {"\t", "\t"},
        {"\x7f", "\b"}, // Tab, Backspace
        {"\b", "\b"},
        {"\xc3\xa9", "\x82"}, // é in code page 437
        {"\xce\xb1", "\xe0"},
        {"\x1b", "\x1b"}, // α, Esc alone
        {"\xe2\x82\xac"
         "z",
         "z"}, // €: not on the keyboard
        // The keypad in application mode types what its keys show.
        {"\x1bOp", "0"},
        {"\x1bOy", "9"},
        {"\x1bOw", "7"},
        {"\x1bOn", "."},
        {"\x1bOM", "\r"},
        {"\x1bOk", "+"},
        {"\x1bOm", "-"},
        {"\x1bOj", "*"},
        {"\x1bOo", "/"},
        {"\x1bOl", ","},
        {"\x1bOX", "="},
        // Alt with a letter or digit: the old keyboard's codes (Alt-M 50, Alt-Q 16, Alt-1 120).
        {"\x1bm", extendedKey(50)},
        {"\x1bQ", extendedKey(16)},
        {"\x1b"
         "1",
         extendedKey(120)},
        // F11, F12, Ctrl and Alt with cursor and function keys.
        {"\x1b[23~", extendedKey(133)},
        {"\x1b[24~", extendedKey(134)},
        {"\x1b[24;2~", extendedKey(136)},
        {"\x1b[1;5A", extendedKey(141)},
        {"\x1b[1;3D", extendedKey(155)},
        {"\x1b[3;5~", extendedKey(147)},
        {"\x1b[6;3~", extendedKey(161)},
        {"\x1b[1;5P", extendedKey(94)},
        {"\x1b[21;3~", extendedKey(113)},
        // Sequences that stand for no key: one unknown key each, none of their bytes a key.
        {"\x1b[99;9z"
         "x",
         extendedKey(255)},
        {"", "x"},
        {"\x1bOZ", extendedKey(255)},
        {"\x1b[[Z", extendedKey(255)},
        {"\x1b,", extendedKey(255)},
        {"\x1b\x1b[A", extendedKey(255)},
    };
    for (const auto& c : cases) {
        pty.type(c.bytes);
        EXPECT_EQ(pty.backend().waitKey(s), c.key)
            << "bytes " << testing::PrintToString(std::string(c.bytes));
    }
    EXPECT_EQ(pty.backend().pollKey(), "");
}

TEST(TerminalPty, CtrlCBreaksOffTheKeyRead) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ready()) << pty.problem();
    const plat::ScreenState s = blankScreen();
    pty.type("\x03");
    EXPECT_THROW(pty.backend().waitKey(s), plat::BreakRequested);
    pty.type("\x03");
    EXPECT_THROW(pty.backend().pollKey(), plat::BreakRequested);
    pty.type("a");
    EXPECT_EQ(pty.backend().waitKey(s), "a"); // the terminal goes on as before
}

TEST(TerminalPty, ATerminalTooSmallIsAskedOnceToGrowAndTheMessageTellsItsSize) {
    PseudoTerminal pty(24, 80);
    ASSERT_TRUE(pty.ready()) << pty.problem();
    pty.backend().present(blankScreen());
    const std::string first = pty.drain();
    EXPECT_NE(first.find("\x1b[8;25;80t"), std::string::npos) << testing::PrintToString(first);
    EXPECT_NE(first.find("at least 80 columns by 25 rows: it has 80 columns by"), std::string::npos)
        << first;
    plat::ScreenState tall = blankScreen(43);
    pty.backend().present(tall);
    EXPECT_EQ(pty.drain().find("\x1b[8;"), std::string::npos); // asked once only
}

TEST(TerminalPty, ATerminalThatCannotPlaceTheCursorIsRefused) {
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    plat::terminal::TerminalSetup setup;
    setup.output = ::fdopen(slave, "r+");
    setup.input = setup.output;
    setup.terminalType = "dumb";
    setup.guardTerminal = false;
    setup.ownsStreams = true;
    std::string problem;
    EXPECT_EQ(plat::terminal::openTerminalBackend(setup, problem), nullptr);
    EXPECT_EQ(problem, "The terminal type \"dumb\" cannot place the cursor: set TERM (for "
                       "example TERM=xterm-256color)");
    ::close(master);
}

TEST(TerminalKeys, CharactersThatAreNoKeysAndCtrlC) {
    using plat::terminal::translateKey;
    EXPECT_EQ(translateKey(OK, 0).kind, TerminalKey::Ignored);      // would read as an extended key
    EXPECT_EQ(translateKey(OK, 0x85).kind, TerminalKey::Ignored);   // a C1 control
    EXPECT_EQ(translateKey(OK, 0x20AC).kind, TerminalKey::Ignored); // € is not in code page 437
    EXPECT_EQ(translateKey(OK, 3).kind, TerminalKey::Interrupt);
    EXPECT_EQ(translateKey(KEY_CODE_YES, KEY_RESIZE).kind, TerminalKey::Resize);
    EXPECT_EQ(translateKey(OK, 26).kind, TerminalKey::Suspend);
    EXPECT_EQ(translateKey(KEY_CODE_YES, KEY_F(11)).text, extendedKey(133));
    EXPECT_EQ(translateKey(KEY_CODE_YES, KEY_MAX + 1).text, extendedKey(255));
    EXPECT_EQ(translateKey(OK, '\n').text, "\r");
    EXPECT_EQ(translateKey(OK, 0xA0).text, "\xff");
}

} // namespace
