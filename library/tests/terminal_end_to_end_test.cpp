// The real program files in a real terminal: a tmux pane of 80x25 on a server of the
// test's own. The session goes from the title page through the edition choice and the
// screen type page to the main menu, chooses a module of another program file (which
// takes the first one's place), goes back to the main menu and quits. Every page must
// look in the terminal exactly as the headless console draws it for the same keys. A
// second session meets a program file that cannot be started.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../../platform/tests/shell_commands.h"
#include "start_up_test_support.h"
#include "xrtesting/program_run.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::commandWorks;
using xr::testing::runCommand;
using xr::testing::shellQuote;
using xr::testing::trimRight;

constexpr int Rows = 25;
constexpr const char* Clock = "2024-03-05T14:07:00";
constexpr const char* ReadyLine = "xr-terminal-test ready";

fs::path binFolder() {
    if (const char* dir = std::getenv("XR_BIN_DIR")) return dir;
    return XR_BIN_DIR;
}

// Polls until `condition` holds, for at most ten seconds.
bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

using Screen = std::vector<std::string>;

// The free memory differs from run to run; everything else on a page is fixed.
Screen comparable(Screen rows) {
    static const std::regex freeMemory("[0-9]+ bytes free *");
    rows.resize(Rows);
    for (auto& row : rows) row = trimRight(std::regex_replace(row, freeMemory, "# bytes free"));
    return rows;
}

std::string dump(const Screen& rows) {
    std::string all;
    for (const auto& row : rows) all += "|" + row + "\n";
    return all;
}

bool shows(const Screen& rows, const std::string& text) {
    for (const auto& row : rows)
        if (row.find(text) != std::string::npos) return true;
    return false;
}

// The child processes of `parent`: pid and command name.
std::vector<std::pair<long, std::string>> childrenOf(long parent) {
    std::vector<std::pair<long, std::string>> children;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        if (!std::getline(in, stat)) continue;
        const auto open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 1));
        std::string state;
        long ppid = 0;
        if (rest >> state >> ppid && ppid == parent)
            children.emplace_back(std::stol(stat.substr(0, open)),
                                  stat.substr(open + 1, close - open - 1));
    }
    return children;
}

// A tmux server on a socket of its own, with a temporary folder holding the home folder,
// the working folder and the record of what the program sent to the terminal. The
// destructor ends the server and removes the folder, whatever the test's outcome.
class TmuxSession {
  public:
    TmuxSession() {
        static int sessions = 0;
        socket_ = "xre2e" + std::to_string(::getpid()) + "_" + std::to_string(sessions++);
        std::string pattern = (fs::temp_directory_path() / "xr-tmux-e2e-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        fs::create_directories(home());
        fs::create_directories(work());
    }
    ~TmuxSession() {
        // The server leaves its socket behind when it is killed.
        const std::string socketFile = trimRight(tmux("display-message -p '#{socket_path}'"));
        tmux("kill-server");
        std::error_code ignored;
        if (socketFile.starts_with("/") && socketFile.ends_with("/" + socket_))
            fs::remove(socketFile, ignored);
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    fs::path home() const { return folder_ / "home"; }
    fs::path work() const { return folder_ / "work"; }
    fs::path record() const { return folder_ / "terminal.out"; }
    fs::path folder() const { return folder_; }

    std::string tmux(const std::string& arguments) const {
        return runCommand("env -u TMUX LC_ALL=C.UTF-8 tmux -u -f /dev/null -L " + socket_ + " " +
                          arguments + " 2>&1");
    }

    // Starts `program` in session "run" once everything it sends to the terminal is
    // recorded. When it ends, the pane tells whether the terminal's line settings are
    // those from before it ran, and its exit status.
    bool start(const fs::path& program, const std::string& term,
               const std::string& path = "/usr/bin:/bin") {
        const fs::path script = folder_ / "run.sh";
        std::ofstream(script) << "cd " << shellQuote(work().string()) << "\n"
                              << "echo " << shellQuote(ReadyLine) << "\n"
                              << "IFS= read -r go\n"
                              << "before=$(stty -g)\n"
                              << "env -i HOME=" << shellQuote(home().string())
                              << " PATH=" << shellQuote(path) << " TERM=" << term
                              << " XRVUD_CLOCK=" << Clock << " " << shellQuote(program.string())
                              << "\n"
                              << "status=$?\n"
                              << "after=$(stty -g)\n"
                              << "if [ \"$before\" = \"$after\" ]; then echo 'line settings kept';"
                              << " else echo 'line settings changed'; fi\n"
                              << "echo \"EXIT=$status\"\n"
                              << "exec sleep 600\n";
        tmux("new-session -d -s run -x 80 -y " + std::to_string(Rows) + " " +
             shellQuote("sh " + script.string()));
        if (!waitFor([&] { return shows(screen("run"), ReadyLine); })) return false;
        tmux("pipe-pane -o -t run " + shellQuote("cat >> " + shellQuote(record().string())));
        // The record exists once tmux has started the pipe.
        if (!waitFor([&] { return fs::exists(record()); })) return false;
        keys("Enter");
        return true;
    }

    void keys(const std::string& names) const { tmux("send-keys -t run " + names); }

    Screen screen(const std::string& session = "run") const {
        std::istringstream in(tmux("capture-pane -p -t " + session));
        Screen rows;
        for (std::string line; std::getline(in, line);) rows.push_back(trimRight(line));
        return rows;
    }

    std::string display(const std::string& format) const {
        return trimRight(tmux("display-message -p -t run " + shellQuote(format)));
    }

    // Waits until the pane shows `expected` (rows compared as the headless console
    // writes them).
    ::testing::AssertionResult showsPage(const Screen& expected) const {
        const Screen wanted = comparable(expected);
        Screen shown;
        if (waitFor([&] { return (shown = comparable(screen())) == wanted; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "wanted:\n"
                                             << dump(wanted) << "shown:\n"
                                             << dump(shown);
    }

    // The program running in the pane (the shell's only child): pid and name.
    std::pair<long, std::string> program() const {
        const long shell = std::atol(display("#{pane_pid}").c_str());
        const auto children = childrenOf(shell);
        return children.size() == 1 ? children.front() : std::pair<long, std::string>{0, ""};
    }

    std::string recorded() const { return xr::testing::fileText(record()); }

    // What a terminal shows after `bytes`: they are played into a fresh pane of the
    // same size (raw, so nothing is translated on the way). A pane title set after
    // them tells when the terminal has taken them all in.
    Screen replay(const std::string& bytes) const {
        const fs::path file = folder_ / "replay.out";
        const std::string done = "xr-replay-done";
        std::ofstream(file, std::ios::binary) << bytes << "\x1b]2;" << done << "\x07";
        tmux("new-session -d -s replay -x 80 -y " + std::to_string(Rows) + " " +
             shellQuote("stty raw -echo; cat " + shellQuote(file.string()) + "; exec sleep 600"));
        const auto title = [&] {
            return trimRight(tmux("display-message -p -t replay '#{pane_title}'"));
        };
        EXPECT_TRUE(waitFor([&] { return title() == done; })) << "the replay did not end";
        return screen("replay");
    }

  private:
    std::string socket_;
    fs::path folder_;
};

std::string terminalType() {
    for (const char* term : {"tmux-256color", "screen"})
        if (commandWorks(std::string("infocmp ") + term)) return term;
    return "";
}

// Row `row` of a title-page background with only `text` in its key box, at `column`.
std::string keyBoxRow(const Screen& page, int row, int column, const std::string& text) {
    // The key box's inside is columns 7 to 47; the row is UTF-8, so the inside is
    // found between the frame characters.
    const std::string frame = "║";
    const std::string& background = page.at(row - 1);
    const std::size_t left = background.find(frame, background.find(frame) + 1) + frame.size();
    const std::size_t right = background.find(frame, left);
    std::string inside(41, ' ');
    inside.replace(column - 7, text.size(), text);
    return background.substr(0, left) + inside + background.substr(right);
}

// Each page of a session as the headless console draws it: the snapshots of `script`.
std::vector<Screen> headlessPages(const fs::path& program, const std::string& script,
                                  const std::string& path = "/usr/bin:/bin") {
    xr::testing::TempFolder folder("tmux-e2e-headless");
    const auto run = xr::testing::runProgramHeadless(
        program, script, folder.path(),
        {{"HOME", folder.path().string()}, {"PATH", path}, {"XRVUD_CLOCK", Clock}});
    EXPECT_EQ(run.status, 0) << run.errors;
    return xr::testing::splitSnapshots(run.snapshots);
}

// From the title page of a started program through the screen type page and the main menu
// to the setup screen of Forecasting (in xrvud2). False where a page did not come.
bool toForecastingSetupScreen(const TmuxSession& tmux) {
    if (!waitFor([&] { return shows(tmux.screen(), "To accompany"); })) return false;
    const std::pair<const char*, const char*> steps[] = {
        {"z", "Screen type/color selection"}, {"1", " Main menu "}, {"f", " Setup Screen "}};
    for (const auto& [key, page] : steps) {
        tmux.keys(key);
        if (!waitFor([&] { return shows(tmux.screen(), page); })) return false;
    }
    return true;
}

// The session starts in xrvud8 (Job Shop Sequencing) and switches to xrvud2.
class TerminalEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!commandWorks("command -v tmux")) GTEST_SKIP() << "tmux is not installed";
        for (const char* file : {"xrvud8", "xrvud2", "xrrunlib.so"})
            if (!fs::exists(binFolder() / file)) FAIL() << "the program files are not built";
        term = terminalType();
        if (term.empty()) GTEST_SKIP() << "no terminfo entry for tmux-256color or screen";
    }
    const fs::path first = binFolder() / "xrvud8";
    std::string term;
};

TEST_F(TerminalEndToEnd, TitlePageToAModuleOfASecondProgramAndBackToTheQuitQuestion) {
    // The same session headless gives each page as it must look: title page, screen
    // type page, main menu, the second program's setup screen, its main menu, the quit
    // question.
    const auto pages = headlessPages(first, "{Snap}z{Snap}1{Snap}f{Snap}m{Snap}{Esc}{Snap}Y");
    ASSERT_EQ(pages.size(), 6u);
    const Screen &titlePage = pages[0], &screenTypePage = pages[1], &mainMenu = pages[2],
                 &setupScreen = pages[3], &secondMainMenu = pages[4], &quitPage = pages[5];
    EXPECT_TRUE(shows(titlePage, "To accompany any VUD textbook"));
    EXPECT_TRUE(shows(titlePage, "Version 3.31"));
    EXPECT_TRUE(shows(titlePage, "March  5, 2024"));
    EXPECT_EQ(screenTypePage.at(0), std::string(25, ' ') + "Screen type/color selection");
    EXPECT_TRUE(shows(mainMenu, " Main menu "));
    EXPECT_NE(setupScreen.at(0).find(" Forecasting "), std::string::npos);
    EXPECT_NE(setupScreen.at(0).find(" Setup Screen "), std::string::npos);
    EXPECT_TRUE(shows(quitPage, "Quit? (Y,N)"));
    EXPECT_TRUE(shows(quitPage, "To accompany Zandrov or Miltass"));
    EXPECT_TRUE(shows(quitPage, " 2:07 p.m."));

    TmuxSession tmux;
    ASSERT_TRUE(tmux.start(first, term)) << dump(tmux.screen());
    ASSERT_TRUE(tmux.showsPage(titlePage)) << "title page";
    EXPECT_EQ(tmux.display("#{alternate_on}"), "1");
    const auto [pid, name] = tmux.program();
    EXPECT_EQ(name, "xrvud8");

    tmux.keys("z");
    ASSERT_TRUE(tmux.showsPage(screenTypePage)) << "screen type page";
    tmux.keys("1");
    ASSERT_TRUE(tmux.showsPage(mainMenu)) << "main menu";

    // Forecasting lives in xrvud2: the loading page, then xrvud2 in the same process.
    tmux.keys("f");
    ASSERT_TRUE(tmux.showsPage(setupScreen)) << "setup screen";
    EXPECT_EQ(tmux.program(), std::make_pair(pid, std::string("xrvud2")));

    // The loading page stays on the terminal while the second program starts: what the
    // terminal shows just before the second program's first output (its curses enters
    // the alternate screen first, as the first program's did).
    const std::string sent = tmux.recorded();
    const std::string enterScreen = "\x1b[?1049h";
    const std::size_t firstStart = sent.find(enterScreen);
    const std::size_t secondStart =
        firstStart == std::string::npos ? firstStart : sent.find(enterScreen, firstStart + 1);
    ASSERT_NE(secondStart, std::string::npos) << "the second program never took the terminal";
    const Screen loading = comparable(tmux.replay(sent.substr(0, secondStart)));
    Screen loadingPage = comparable(quitPage);
    loadingPage[17] = keyBoxRow(quitPage, 18, 9, "Loading");
    loadingPage[18] = keyBoxRow(quitPage, 19, 7, "");
    loadingPage[19] = keyBoxRow(quitPage, 20, 13, "Forecasting ...");
    EXPECT_EQ(dump(loading), dump(loadingPage))
        << "what the terminal showed while the second program started";

    tmux.keys("m");
    ASSERT_TRUE(tmux.showsPage(secondMainMenu)) << "main menu";
    EXPECT_EQ(dump(secondMainMenu), dump(mainMenu));
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.showsPage(quitPage)) << "quit question";
    tmux.keys("Y");

    // The program has ended with status 0 and given the terminal back as it was: the
    // shell's own screen with the line from before the program, same line settings.
    ASSERT_TRUE(waitFor([&] { return shows(tmux.screen(), "EXIT="); })) << dump(tmux.screen());
    const Screen shown = tmux.screen();
    EXPECT_TRUE(shows(shown, "EXIT=0")) << dump(shown);
    EXPECT_TRUE(shows(shown, "line settings kept")) << dump(shown);
    EXPECT_TRUE(shows(shown, ReadyLine)) << dump(shown);
    EXPECT_FALSE(shows(shown, "Quit? (Y,N)")) << dump(shown);
    EXPECT_EQ(tmux.display("#{alternate_on}"), "0");
    EXPECT_EQ(tmux.display("#{cursor_flag}"), "1");
    EXPECT_EQ(tmux.display("#{keypad_cursor_flag}"), "0");
}

// A program file that is found but cannot be started: the switch comes back, tries the
// next folder and asks for the diskette; the terminal is taken back whole, so Esc, the
// next switch and the end of the run behave as ever.
TEST_F(TerminalEndToEnd, AProgramThatCannotStartGivesTheTerminalBackForTheDisketteMessage) {
    TmuxSession tmux;
    // Decision Tables live in "vud"; here a file of that name that is no program.
    const fs::path folder = tmux.folder() / "programs";
    fs::create_directories(folder);
    std::ofstream(folder / "vud") << "not a program\n";
    fs::permissions(folder / "vud", fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    const std::string path = folder.string() + ":/usr/bin:/bin";

    // Title page, screen type page, main menu, the diskette message, the main menu
    // after Esc, its help page (reached with the arrow keys), the main menu again,
    // Forecasting's setup screen, the quit question.
    const auto pages = headlessPages(
        first, "{Snap}z{Snap}1{Snap}d{Snap}{Esc}{Snap}{Up}{Enter}{Snap}{Esc}{Snap}f{Snap}q{Snap}Y",
        path);
    ASSERT_EQ(pages.size(), 9u);
    const Screen &diskette = pages[3], &mainMenu = pages[4], &helpPage = pages[5],
                 &setupScreen = pages[7], &quitPage = pages[8];
    EXPECT_TRUE(shows(diskette, "Decision Tables can not be found in path or disk drives"));
    EXPECT_TRUE(shows(diskette, "Load XR:VUD diskette #  1 into default drive OR press <Esc>"));
    EXPECT_EQ(dump(mainMenu), dump(pages[2]));
    EXPECT_TRUE(shows(helpPage, "The main menu identifies the modules that are available."));
    EXPECT_EQ(dump(pages[6]), dump(mainMenu));

    ASSERT_TRUE(tmux.start(first, term, path)) << dump(tmux.screen());
    ASSERT_TRUE(tmux.showsPage(pages[0])) << "title page";
    tmux.keys("z");
    ASSERT_TRUE(tmux.showsPage(pages[1])) << "screen type page";
    tmux.keys("1");
    ASSERT_TRUE(tmux.showsPage(mainMenu)) << "main menu";
    const auto [pid, name] = tmux.program();
    tmux.keys("d");
    ASSERT_TRUE(tmux.showsPage(diskette)) << "diskette message";
    EXPECT_EQ(tmux.program(), std::make_pair(pid, name));
    EXPECT_EQ(tmux.display("#{alternate_on}"), "1");
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.showsPage(mainMenu)) << "main menu after Esc";
    tmux.keys("Up");
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.showsPage(helpPage)) << "main menu help";
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.showsPage(mainMenu)) << "main menu after the help page";
    tmux.keys("f");
    ASSERT_TRUE(tmux.showsPage(setupScreen)) << "setup screen";
    EXPECT_EQ(tmux.program(), std::make_pair(pid, std::string("xrvud2")));
    tmux.keys("q");
    ASSERT_TRUE(tmux.showsPage(quitPage)) << "quit question";
    tmux.keys("Y");

    ASSERT_TRUE(waitFor([&] { return shows(tmux.screen(), "EXIT="); })) << dump(tmux.screen());
    const Screen shown = tmux.screen();
    EXPECT_TRUE(shows(shown, "EXIT=0")) << dump(shown);
    EXPECT_TRUE(shows(shown, "line settings kept")) << dump(shown);
    EXPECT_EQ(tmux.display("#{alternate_on}"), "0");
    EXPECT_EQ(tmux.display("#{cursor_flag}"), "1");
    EXPECT_EQ(tmux.display("#{keypad_cursor_flag}"), "0");
}

} // namespace

namespace {

// The shell of the utilities menu has the terminal's own screen: the text the menu
// writes for it stands there above the shell's prompt, and the menu comes back whole
// when the shell ends.
TEST_F(TerminalEndToEnd, TheShellShowsItsTextOnItsOwnScreenAndTheMenuComesBack) {
    TmuxSession tmux;
    ASSERT_TRUE(tmux.start(first, term)) << dump(tmux.screen());
    ASSERT_TRUE(toForecastingSetupScreen(tmux)) << dump(tmux.screen());
    tmux.keys("u");
    ASSERT_TRUE(waitFor([&] { return shows(tmux.screen(), "Shell to DOS"); }))
        << dump(tmux.screen());
    tmux.keys("s");
    ASSERT_TRUE(waitFor([&] {
        return shows(tmux.screen(), "Type 'EXIT' when done & be sure that XRRUNLIB.EXE");
    })) << dump(tmux.screen());
    EXPECT_EQ(tmux.display("#{alternate_on}"), "0");
    tmux.keys("exit Enter");
    ASSERT_TRUE(waitFor([&] { return shows(tmux.screen(), "Shell to DOS"); }))
        << dump(tmux.screen());
    EXPECT_EQ(tmux.display("#{alternate_on}"), "1");
}

} // namespace

namespace {

// Ctrl-C in the real program is the quit question, never the end of the program; Alt
// with a letter is no Esc followed by the letter (Alt-m does not open the main menu).
// The program ends through the quit question with the terminal's settings as before.
TEST_F(TerminalEndToEnd, CtrlCAsksTheQuitQuestionAndAltMIsNoMainMenu) {
    TmuxSession tmux;
    ASSERT_TRUE(tmux.start(first, term)) << dump(tmux.screen());
    ASSERT_TRUE(toForecastingSetupScreen(tmux)) << dump(tmux.screen());
    tmux.keys("M-m");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(shows(tmux.screen(), " Setup Screen ")) << dump(tmux.screen());
    EXPECT_FALSE(shows(tmux.screen(), " Main menu ")) << dump(tmux.screen());

    tmux.keys("C-c");
    ASSERT_TRUE(waitFor([&] { return shows(tmux.screen(), "Quit? (Y,N)"); }))
        << dump(tmux.screen());
    EXPECT_EQ(tmux.program().second, "xrvud2");
    tmux.keys("N");
    ASSERT_TRUE(waitFor([&] { return shows(tmux.screen(), " Main menu "); }))
        << dump(tmux.screen());
    tmux.keys("C-c");
    ASSERT_TRUE(waitFor([&] { return shows(tmux.screen(), "Quit? (Y,N)"); }))
        << dump(tmux.screen());
    tmux.keys("Y");
    ASSERT_TRUE(waitFor([&] { return shows(tmux.screen(), "EXIT="); })) << dump(tmux.screen());
    const Screen shown = tmux.screen();
    EXPECT_TRUE(shows(shown, "EXIT=0")) << dump(shown);
    EXPECT_TRUE(shows(shown, "line settings kept")) << dump(shown);
    EXPECT_EQ(tmux.display("#{alternate_on}"), "0");
}

} // namespace
