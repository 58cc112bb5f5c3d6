// The terminal console as a user sees it: the probe program runs in a detached tmux
// session, keys go in with send-keys and the screen comes back with capture-pane.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <signal.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "shell_commands.h"
#include "terminal_backend.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::commandWorks;
using xr::testing::runCommand;
using xr::testing::shellQuote;
using xr::testing::trimRight;

// One tmux server of its own (its own socket), with the probe in a session "probe".
class TmuxProbe {
  public:
    TmuxProbe() {
        static int counter = 0;
        socket_ = "xrterm" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        std::string pattern = (fs::temp_directory_path() / "xrterm-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TmuxProbe() {
        const std::string socketPath = trimRight(tmux("display-message -p '#{socket_path}'"));
        tmux("kill-server");
        std::error_code ignored;
        if (socketPath.find(socket_) != std::string::npos) fs::remove(socketPath, ignored);
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }

    // Starts the probe under `term`; when it ends, the pane tells its exit status and
    // whether the line settings are those from before it ran.
    void start(const std::string& term, int columns, int rows) {
        const fs::path script = fs::path(dir_) / "run.sh";
        std::ofstream(script)
            << "ulimit -c 0\n"
            << "unset XRVUD_KEYS XRVUD_SCREEN ENV\n"
            << "export SHELL=/bin/sh PS1='probe-shell> '\n"
            << "cd " << shellQuote(dir_) << "\n"
            << "before=$(stty -g)\n"
            << "TERM=" << term << " " << shellQuote(XR_TERMINAL_PROBE) << " "
            << shellQuote(pidFile()) << "\n"
            << "status=$?\n"
            << "after=$(stty -g)\n"
            << "if [ \"$before\" = \"$after\" ]; then echo \"restored status=$status\";"
            << " else echo \"changed status=$status\"; fi\n"
            << "exec sleep 600\n";
        tmux("new-session -d -s probe -x " + std::to_string(columns) + " -y " +
             std::to_string(rows) + " " + shellQuote("sh " + script.string()));
    }

    // Starts an interactive shell with job control, which runs the probe under `term`
    // and keeps the line settings from before it ran in $before.
    void startInShell(const std::string& term, int columns, int rows) {
        const fs::path script = fs::path(dir_) / "shell.sh";
        std::ofstream(script) << "ulimit -c 0\n"
                              << "unset XRVUD_KEYS XRVUD_SCREEN ENV\n"
                              << "export PS1='probe-shell> '\n"
                              << "cd " << shellQuote(dir_) << "\n"
                              << "exec sh -i\n";
        tmux("new-session -d -s probe -x " + std::to_string(columns) + " -y " +
             std::to_string(rows) + " " + shellQuote("sh " + script.string()));
        EXPECT_TRUE(waitForText("probe-shell>")) << dump();
        type("before=$(stty -g); TERM=" + term + " " + shellQuote(XR_TERMINAL_PROBE) + " " +
             shellQuote(pidFile()));
    }
    // A command line typed into the shell, and Enter.
    void type(const std::string& line) const {
        keys("-l " + shellQuote(line));
        keys("Enter");
    }

    std::string tmux(const std::string& arguments) const {
        return runCommand("tmux -u -f /dev/null -L " + socket_ + " " + arguments + " 2>&1");
    }
    void keys(const std::string& names) const { tmux("send-keys -t probe " + names); }
    // Returns once the pane's terminal has the new size, as the program reads it.
    void resize(int columns, int rows) const {
        tmux("resize-window -t probe -x " + std::to_string(columns) + " -y " +
             std::to_string(rows));
        const std::string tty = display("#{pane_tty}");
        const std::string size = std::to_string(rows) + " " + std::to_string(columns);
        EXPECT_TRUE(waitFor([&] {
            return trimRight(runCommand("stty -F " + shellQuote(tty) + " size 2>&1")) == size;
        })) << "the pane did not take the size "
            << size;
    }
    std::string display(const std::string& format) const {
        return trimRight(tmux("display-message -p -t probe " + shellQuote(format)));
    }

    std::vector<std::string> screen(bool withEscapes = false) const {
        std::istringstream in(
            tmux(std::string("capture-pane -p ") + (withEscapes ? "-e " : "") + "-t probe"));
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);) rows.push_back(trimRight(line));
        return rows;
    }
    std::string row(int r) const {
        const auto rows = screen();
        return r >= 1 && r <= static_cast<int>(rows.size()) ? rows[r - 1] : "<no row>";
    }
    bool shows(const std::string& text) const {
        for (const auto& line : screen())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Polls until `condition` holds, for at most ten seconds.
    static bool waitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return condition();
    }
    bool waitForText(const std::string& text) const {
        return waitFor([&] { return shows(text); });
    }
    bool waitForRow(int r, const std::string& text) const {
        return waitFor([&] { return row(r) == text; });
    }

    // The probe's state as the kernel tells it: R or S running, T stopped.
    char probeState() const {
        std::ifstream in("/proc/" + std::to_string(probePid()) + "/stat");
        std::string stat;
        std::getline(in, stat);
        const auto close = stat.rfind(')');
        return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
    }

    pid_t probePid() const {
        pid_t pid = 0;
        waitFor([&] {
            std::ifstream in(pidFile());
            return static_cast<bool>(in >> pid);
        });
        return pid;
    }

    // The probe has ended and left the terminal as the shell had it.
    void expectRestored(int status) const {
        const std::string line = "restored status=" + std::to_string(status);
        EXPECT_TRUE(waitForText(line)) << "no \"" << line << "\" on:\n" << dump();
        EXPECT_EQ(display("#{alternate_on}"), "0");
        EXPECT_EQ(display("#{cursor_flag}"), "1");
        EXPECT_EQ(display("#{keypad_cursor_flag}"), "0");
    }

    std::string dump() const {
        std::string all;
        for (const auto& line : screen()) all += line + "\n";
        return all;
    }

  private:
    std::string pidFile() const { return dir_ + "/probe.pid"; }
    std::string socket_;
    std::string dir_;
};

class TerminalBackend : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!commandWorks("command -v tmux")) GTEST_SKIP() << "tmux is not installed";
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::unsetenv("TMUX");
    }
    static void requireTerminfo(const std::string& term) {
        if (!commandWorks("infocmp " + term)) GTEST_SKIP() << "no terminfo entry for " << term;
    }
    // The probe counts keys; a key has come through when its line shows.
    static void expectKey(const TmuxProbe& probe, const std::string& names, int count,
                          const std::string& shown) {
        probe.keys(names);
        const std::string line = "last #" + std::to_string(count) + " " + shown;
        EXPECT_TRUE(probe.waitForRow(24, line))
            << names << ": wanted \"" << line << "\", got \"" << probe.row(24) << "\"";
    }
};

TEST_F(TerminalBackend, DrawsCodePage437AsUnicodeAndReadsEveryKeyOfTheOldKeyboard) {
    requireTerminfo("screen");
    TmuxProbe probe;
    probe.start("screen", 80, 25);
    ASSERT_TRUE(probe.waitForText("Terminal probe")) << probe.dump();
    EXPECT_EQ(probe.row(1), "┌──────────────────────────────┐       ╔══╗ blink");
    EXPECT_EQ(probe.row(2), "│ Terminal probe               │       ╚══╝ ▒▓█ αβμ");
    EXPECT_EQ(probe.row(3), "└──────────────────────────────┘");
    EXPECT_EQ(probe.row(4), "max rows 25, rows 25");
    EXPECT_EQ(probe.row(25), std::string(72, ' ') + "last row");
    // The cursor where the screen puts it (row 5, column 7), shown.
    EXPECT_EQ(probe.display("#{cursor_x},#{cursor_y} #{cursor_flag}"), "6,4 1");

    const struct {
        const char* names;
        const char* shown;
    } cases[] = {
        {"F1", "key 0;59"},    {"F10", "key 0;68"},   {"S-F1", "key 0;84"},  {"S-F10", "key 0;93"},
        {"Up", "key 0;72"},    {"Down", "key 0;80"},  {"Left", "key 0;75"},  {"Right", "key 0;77"},
        {"Home", "key 0;71"},  {"End", "key 0;79"},   {"PPage", "key 0;73"}, {"NPage", "key 0;81"},
        {"IC", "key 0;82"},    {"DC", "key 0;83"},    {"BTab", "key 0;15"},  {"Escape", "key 27"},
        {"Enter", "key 13"},   {"Tab", "key 9"},      {"BSpace", "key 8"},   {"a", "key 97"},
        {"-l 'é'", "key 130"}, {"-l 'µ'", "key 230"}, {"S-Up", "key 0;72"},  {"C-Up", "key 0;141"},
        {"x", "key 120"},
    };
    int count = 0;
    for (const auto& c : cases) {
        if (*c.shown == 0) { // a key with no code: it must not arrive as Esc and letters
            probe.keys(c.names);
            continue;
        }
        expectKey(probe, c.names, ++count, c.shown);
    }

    // Esc alone comes through without a long wait.
    probe.keys("Escape");
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(probe.waitForRow(24, "last #" + std::to_string(++count) + " key 27"));
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(700));

    probe.keys("q");
    probe.expectRestored(0);
}

TEST_F(TerminalBackend, ColoursAreSixteenOrBrightAsBoldAndBlinkingIsBlink) {
    const struct {
        const char* term;
        const char* brightWhiteOnBlue;
        const char* blinkingYellowOnRed;
    } cases[] = {
        {"tmux-256color", "\x1b[97m\x1b[44m┌", "\x1b[5m\x1b[93m\x1b[41m╔"},
        {"screen", "\x1b[1m\x1b[37m\x1b[44m┌", "\x1b[1;5m\x1b[33m\x1b[41m╔"},
    };
    for (const auto& c : cases) {
        requireTerminfo(c.term);
        TmuxProbe probe;
        probe.start(c.term, 80, 25);
        ASSERT_TRUE(probe.waitForText("Terminal probe")) << c.term;
        const std::string first = probe.screen(true).at(0);
        EXPECT_NE(first.find(c.brightWhiteOnBlue), std::string::npos) << c.term << ": " << first;
        EXPECT_NE(first.find(c.blinkingYellowOnRed), std::string::npos) << c.term << ": " << first;
        probe.keys("q");
        probe.expectRestored(0);
    }
}

TEST_F(TerminalBackend, RedrawsOnResizeAndAsksForRoomWhenTooSmall) {
    requireTerminfo("screen");
    TmuxProbe probe;
    probe.start("screen", 80, 25);
    ASSERT_TRUE(probe.waitForText("Terminal probe"));

    probe.resize(100, 30);
    EXPECT_TRUE(probe.waitForRow(2, "│ Terminal probe               │       ╚══╝ ▒▓█ αβμ"));
    expectKey(probe, "x", 1, "key 120");
    EXPECT_EQ(probe.row(4), "max rows 30, rows 25");

    probe.resize(60, 20);
    ASSERT_TRUE(probe.waitForText("Please make the terminal at least 80 columns by 25"))
        << probe.dump();
    EXPECT_TRUE(probe.shows("has 60 columns by 20.")) << probe.dump();
    EXPECT_FALSE(probe.shows("Terminal probe"));
    probe.keys("y"); // unseen screens take no keys

    probe.resize(80, 25);
    EXPECT_TRUE(probe.waitForRow(1, "┌──────────────────────────────┐       ╔══╗ blink"))
        << probe.dump();
    expectKey(probe, "z", 2, "key 122");

    // 43 rows only when the terminal has them; one that shrinks below asks for 43.
    expectKey(probe, "h", 3, "key 104");
    EXPECT_EQ(probe.row(4), "max rows 25, rows 25");
    probe.resize(80, 50);
    probe.keys("h");
    EXPECT_TRUE(probe.waitForRow(4, "max rows 50, rows 43")) << probe.dump();
    probe.resize(80, 30);
    EXPECT_TRUE(probe.waitForText("Please make the terminal at least 80 columns by 43 rows"))
        << probe.dump();
    probe.resize(80, 43);
    EXPECT_TRUE(probe.waitForText("Terminal probe"));

    probe.keys("q");
    probe.expectRestored(0);
}

TEST_F(TerminalBackend, EverySignalThatEndsTheProgramRestoresTheTerminal) {
    requireTerminfo("screen");
    const struct {
        const char* what;
        std::function<void(const TmuxProbe&)> end;
        int status;
    } cases[] = {
        {"SIGINT", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGINT); }, 130},
        {"SIGTERM", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGTERM); }, 128 + SIGTERM},
        {"SIGHUP", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGHUP); }, 128 + SIGHUP},
        {"SIGPIPE", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGPIPE); }, 128 + SIGPIPE},
        {"SIGUSR1", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGUSR1); }, 128 + SIGUSR1},
        {"SIGALRM", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGALRM); }, 128 + SIGALRM},
        {"SIGTRAP", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGTRAP); }, 128 + SIGTRAP},
        {"SIGSYS", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGSYS); }, 128 + SIGSYS},
        {"SIGSEGV", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGSEGV); }, 128 + SIGSEGV},
        {"abort", [](const TmuxProbe& p) { p.keys("!"); }, 128 + SIGABRT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TmuxProbe probe;
        probe.start("screen", 80, 25);
        ASSERT_TRUE(probe.waitForText("Terminal probe"));
        ASSERT_EQ(probe.display("#{alternate_on}"), "1");
        c.end(probe);
        probe.expectRestored(c.status);
    }
}

// The keypad types what its keys show, whatever the terminal kind: the terminal is in
// numeric keypad mode, and the application mode's sequences are decoded too (see the
// pseudo-terminal tests). Alt with a letter, F11, F12 and Ctrl or Alt with a cursor key
// are keys of their own, never Esc followed by letters.
TEST_F(TerminalBackend, KeypadAltAndModifiedKeysInEveryTerminalKind) {
    const struct {
        const char* names;
        const char* shown;
    } cases[] = {
        {"KP0", "key 48"},     {"KP1", "key 49"},       {"KP2", "key 50"},
        {"KP3", "key 51"},     {"KP4", "key 52"},       {"KP5", "key 53"},
        {"KP6", "key 54"},     {"KP7", "key 55"},       {"KP8", "key 56"},
        {"KP9", "key 57"},     {"KP.", "key 46"},       {"KP+", "key 43"},
        {"KP-", "key 45"},     {"KP*", "key 42"},       {"KP/", "key 47"},
        {"KPEnter", "key 13"}, {"M-m", "key 0;50"},     {"x", "key 120"},
        {"M-1", "key 0;120"},  {"F11", "key 0;133"},    {"F12", "key 0;134"},
        {"C-Up", "key 0;141"}, {"M-Left", "key 0;155"}, {"C-NPage", "key 0;118"},
        {"M-,", "key 0;255"},  {"y", "key 121"},        {"Escape", "key 27"},
    };
    for (const char* term : {"xterm-256color", "screen-256color", "tmux-256color", "linux"}) {
        SCOPED_TRACE(term);
        if (!commandWorks(std::string("infocmp ") + term)) continue;
        TmuxProbe probe;
        probe.start(term, 80, 25);
        ASSERT_TRUE(probe.waitForText("Terminal probe")) << probe.dump();
        EXPECT_EQ(probe.display("#{keypad_flag}"), "0");
        int count = 0;
        for (const auto& c : cases) expectKey(probe, c.names, ++count, c.shown);
        probe.keys("q");
        probe.expectRestored(0);
    }
}

// Ctrl-C is the break key the program asks about (the probe shows it); the program goes
// on and leaves the terminal as it found it.
TEST_F(TerminalBackend, CtrlCIsAKeyThatEndsNothing) {
    requireTerminfo("screen");
    TmuxProbe probe;
    probe.start("screen", 80, 25);
    ASSERT_TRUE(probe.waitForText("Terminal probe"));
    expectKey(probe, "C-c", 1, "break");
    expectKey(probe, "x", 2, "key 120");
    probe.keys("q");
    probe.expectRestored(0);
}

// Ctrl-Z stops the program as the shell's other full-screen programs stop: the shell's
// screen and line settings while it is stopped, its own screen again after fg.
TEST_F(TerminalBackend, CtrlZStopsWithTheTerminalGivenBackAndFgDrawsAgain) {
    requireTerminfo("screen");
    TmuxProbe probe;
    probe.startInShell("screen", 80, 25);
    ASSERT_TRUE(probe.waitForText("Terminal probe")) << probe.dump();
    expectKey(probe, "x", 1, "key 120");
    probe.keys("C-z");
    ASSERT_TRUE(TmuxProbe::waitFor([&] { return probe.probeState() == 'T'; }))
        << "state " << probe.probeState() << "\n"
        << probe.dump();
    EXPECT_TRUE(TmuxProbe::waitFor([&] { return probe.display("#{alternate_on}") == "0"; }));
    EXPECT_EQ(probe.display("#{cursor_flag}"), "1");
    probe.type("[ \"$before\" = \"$(stty -g)\" ] && echo stopped-settings-kept");
    EXPECT_TRUE(probe.waitForText("stopped-settings-kept")) << probe.dump();

    probe.type("fg");
    ASSERT_TRUE(probe.waitForRow(2, "│ Terminal probe               │       ╚══╝ ▒▓█ αβμ"))
        << probe.dump();
    EXPECT_EQ(probe.display("#{alternate_on}"), "1");
    expectKey(probe, "y", 2, "key 121");
    probe.keys("q");
    ASSERT_TRUE(probe.waitForText("probe-shell>")) << probe.dump();
    probe.type("[ \"$before\" = \"$(stty -g)\" ] && echo final-settings-kept");
    EXPECT_TRUE(probe.waitForText("final-settings-kept")) << probe.dump();
}

// A terminal that cannot place the cursor is refused with a message; under the Linux
// console's terminal type, which has no screen of the program's own, the screen is left
// clear at the end.
TEST_F(TerminalBackend, ADumbTerminalIsRefusedAndTheLinuxConsoleLeftClear) {
    requireTerminfo("dumb");
    {
        TmuxProbe probe;
        probe.start("dumb", 80, 25);
        probe.expectRestored(1);
        EXPECT_TRUE(probe.shows("The terminal type \"dumb\" cannot place the cursor: set TERM"))
            << probe.dump();
    }
    requireTerminfo("linux");
    TmuxProbe probe;
    probe.start("linux", 80, 25);
    ASSERT_TRUE(probe.waitForText("Terminal probe")) << probe.dump();
    probe.keys("q");
    probe.expectRestored(0);
    EXPECT_FALSE(probe.shows("Terminal probe")) << probe.dump();
    EXPECT_FALSE(probe.shows("last row")) << probe.dump();
}

// An 80x24 terminal: the message says what the terminal has, and the program goes on
// when the terminal has grown to 25 rows.
TEST_F(TerminalBackend, An80By24TerminalIsToldItsSizeAndTheProgramGoesOnWhenItGrows) {
    requireTerminfo("xterm-256color");
    TmuxProbe probe;
    probe.start("xterm-256color", 80, 24);
    ASSERT_TRUE(probe.waitForText("Please make the terminal at least 80 columns by 25 rows: it "
                                  "has 80 columns by"))
        << probe.dump();
    probe.resize(80, 25);
    ASSERT_TRUE(probe.waitForRow(2, "│ Terminal probe               │       ╚══╝ ▒▓█ αβμ"))
        << probe.dump();
    expectKey(probe, "x", 1, "key 120");
    probe.keys("q");
    probe.expectRestored(0);
}

TEST_F(TerminalBackend, AShellGetsTheTerminalAndGivesItBack) {
    requireTerminfo("screen");
    TmuxProbe probe;
    probe.start("screen", 80, 25);
    ASSERT_TRUE(probe.waitForText("Terminal probe"));
    probe.keys("s");
    ASSERT_TRUE(probe.waitForText("probe-shell>")) << probe.dump();
    EXPECT_EQ(probe.display("#{alternate_on}"), "0");
    probe.keys("-l 'echo from-the-shell'");
    probe.keys("Enter");
    ASSERT_TRUE(probe.waitForText("from-the-shell"));
    probe.keys("-l exit");
    probe.keys("Enter");
    ASSERT_TRUE(probe.waitForRow(2, "│ Terminal probe               │       ╚══╝ ▒▓█ αβμ"))
        << probe.dump();
    EXPECT_EQ(probe.display("#{alternate_on}"), "1");
    expectKey(probe, "F2", 2, "key 0;60"); // after the "s" that started the shell
    probe.keys("q");
    probe.expectRestored(0);
}

} // namespace
