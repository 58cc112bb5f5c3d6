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
        {"-l 'é'", "key 130"}, {"-l 'µ'", "key 230"}, {"S-Up", "key 0;72"},  {"C-Up", ""},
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
    const std::string message = "Please make the terminal at least 80 columns by 25 rows";
    ASSERT_TRUE(probe.waitForRow(10, std::string(2, ' ') + message)) << probe.dump();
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
        {"Ctrl-C", [](const TmuxProbe& p) { p.keys("C-c"); }, 130},
        {"SIGINT", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGINT); }, 130},
        {"SIGTERM", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGTERM); }, 128 + SIGTERM},
        {"SIGHUP", [](const TmuxProbe& p) { ::kill(p.probePid(), SIGHUP); }, 128 + SIGHUP},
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
