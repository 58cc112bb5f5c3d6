// The terminal console on ncursesw. The program's 80-column screen is drawn from the
// top left corner of the terminal; only the cells that changed since the last picture
// are handed to curses, and curses sends only what differs on the terminal.
#include "terminal_backend.h"

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <optional>
#include <string_view>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <wchar.h>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "terminal_cells.h"
#include "terminal_keys.h"
#include "terminal_signals.h"
#include "write_all.h"

namespace plat {

namespace terminal {

namespace {

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    const std::string_view name = codeset ? codeset : "";
    return name == "UTF-8" || name == "utf8";
}

// The character set of the terminal follows the user's locale. A locale that was never
// set (plain "C") is taken as UTF-8, which is what terminals speak today; any other
// 8-bit locale keeps its character set and gets line drawing from the terminal's own
// alternate character set instead.
bool chooseCharacterSet() {
    static const bool utf8 = [] {
        const char* chosen = std::setlocale(LC_CTYPE, "");
        if (localeIsUtf8()) return true;
        const std::string name = chosen ? chosen : "C";
        if (name == "C" || name == "POSIX") {
            if (std::setlocale(LC_CTYPE, "C.UTF-8") && localeIsUtf8()) return true;
            std::setlocale(LC_CTYPE, name.c_str());
        }
        return false;
    }();
    return utf8;
}

// Line drawing in the alternate character set of curses, for terminals without Unicode:
// code page 437's 179..218, each as the curses line character of the same shape.
constexpr std::string_view lineShapes = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(lineShapes.size() == 218 - 179 + 1);

chtype fallbackGlyph(int ch) {
    if (ch >= 0x100) return (ch & 0xFF) ? NCURSES_ACS('a') : ' ';
    if (ch >= 32 && ch < 127) return static_cast<chtype>(ch);
    if (ch >= 179 && ch <= 218) return NCURSES_ACS(lineShapes[ch - 179]);
    switch (ch) {
    case 0:
    case 255: return ' ';
    case 176:
    case 177:
    case 178: return NCURSES_ACS('a');
    case 219:
    case 220:
    case 221:
    case 222:
    case 223: return NCURSES_ACS('0');
    case 24:
    case 30: return NCURSES_ACS('-');
    case 25:
    case 31: return NCURSES_ACS('.');
    case 26:
    case 16: return NCURSES_ACS('+');
    case 27:
    case 17: return NCURSES_ACS(',');
    case 248: return NCURSES_ACS('f');
    case 241: return NCURSES_ACS('g');
    case 7:
    case 249:
    case 250:
    case 254: return NCURSES_ACS('~');
    default: return '?';
    }
}

std::string capability(const char* name) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
    return value;
}

// Normal attributes, the cursor shown and the keypad out of its application mode.
std::string modeResetSequence() {
    return capability("sgr0") + capability("cnorm") + capability("rmkx");
}

// What a terminal without an alternate screen (the Linux console) is left with at the
// end: a clear screen, as the shell had none of the program's pictures.
std::string clearWithoutAlternateScreen() {
    return capability("rmcup").empty() ? capability("clear") : std::string();
}

// What endwin would send, prepared for a signal handler that cannot call it.
std::string restoreSequence() {
    std::string bytes = modeResetSequence();
    const std::string leaveAlternate = capability("rmcup");
    if (!leaveAlternate.empty()) {
        bytes += leaveAlternate;
    } else {
        bytes += clearWithoutAlternateScreen();
    }
    return bytes;
}

// Asks an xterm-like terminal to make its window `rows` by `columns` characters.
std::string windowSizeRequest(int rows, int columns) {
    return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) + "t";
}

// A capability string of the terminal's entry emptied for a while: curses sends the
// string it finds there, so an empty one is not sent.
class HeldCapability {
  public:
    explicit HeldCapability(const char* name) : text_(tigetstr(name)) {
        if (text_ == reinterpret_cast<char*>(-1) || (text_ && *text_ == 0)) text_ = nullptr;
        if (text_) {
            first_ = *text_;
            *text_ = 0;
        }
    }
    ~HeldCapability() { release(); }
    HeldCapability(const HeldCapability&) = delete;
    HeldCapability& operator=(const HeldCapability&) = delete;
    void release() {
        if (text_) *text_ = first_;
        text_ = nullptr;
    }
    bool held() const { return text_ != nullptr; }

  private:
    char* text_;
    char first_ = 0;
};

// Until the first endwin, ncurses flushes its output after every cursor movement, so a
// screen update goes out in as many writes as it has moves. One endwin at start-up
// leaves that state, and the next update takes the terminal back. The terminal's
// alternate screen is neither left nor entered again on the way (curses entered it when
// it started): a program started by the program switch finds the previous program's
// last picture there, and it stays until the new one draws. The returned string to
// enter the alternate screen is held until that next update.
std::unique_ptr<HeldCapability> leaveStartUpOutputState() {
    auto enterAlternate = std::make_unique<HeldCapability>("smcup");
    {
        HeldCapability leaveAlternate("rmcup");
        def_prog_mode();
        endwin();
    }
    // The program's line settings at once: keys typed before the first update are keys.
    reset_prog_mode();
    return enterAlternate;
}

// The streams a backend was given to own: `input` may be `output` itself.
void closeStreams(FILE* output, FILE* input) {
    if (input && input != output) std::fclose(input);
    std::fclose(output);
}

std::vector<std::string> wrapWords(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

class TerminalBackend;
TerminalBackend* guardedBackend = nullptr;
void restoreAtExit();

class TerminalBackend final : public ConsoleBackend {
  public:
    TerminalBackend(SCREEN* screen, const TerminalSetup& setup, bool unicode, ColourMode colours)
        : screen_(screen), output_(setup.output), input_(setup.input),
          ownsStreams_(setup.ownsStreams), guarded_(setup.guardTerminal), colours_(colours) {
        for (int ch = 0; ch < 256; ++ch) {
            const wchar_t glyph =
                static_cast<wchar_t>(cp437ToUnicode(static_cast<std::uint8_t>(ch)));
            wide_[ch] = unicode && wcwidth(glyph) == 1 ? glyph : 0;
        }
        brailleWide_ = unicode && wcwidth(0x2800) == 1;
    }
    ~TerminalBackend() override { shutdown(); }

    int maxRows() const override {
        // A 25-row screen is always possible: a smaller terminal shows the size message
        // until it is made larger.
        return std::max(25, terminalSize().first);
    }

    void present(const ScreenState& state) override {
        picture_ = state;
        havePicture_ = true;
        render();
    }

    std::string pollKey() override { return readKey(false); }

    std::string waitKey(const ScreenState& state) override {
        present(state);
        return readKey(true);
    }

    void bell() override {
        if (active_ && !lent_) beep();
    }

    // `held` comes back once curses has taken the terminal back from the start-up endwin.
    void holdUntilFirstUpdate(std::unique_ptr<HeldCapability> held) { held_ = std::move(held); }

    void suspend() override {
        if (!active_ || lent_) return;
        held_.reset();
        def_prog_mode();
        endwin();
        lent_ = true;
        setTerminalLent(true);
    }

    void resume() override {
        if (!active_ || !lent_) return;
        lent_ = false;
        setTerminalLent(false);
        reset_prog_mode();
        // The terminal may have changed its size while it was lent.
        const auto [rows, columns] = terminalSize();
        if (rows > 0 && columns > 0 && (rows != LINES || columns != COLS))
            resizeterm(rows, columns);
        redrawAll();
    }

    // The next program takes this process over with exec: the line settings and the
    // modes curses set go back to the shell's, so the next program's curses starts from
    // them, but the picture and the terminal's alternate screen stay. The loading page
    // is thus what the user sees until the next program draws, never the shell's screen.
    void handOverToNextProgram() override {
        if (!active_ || lent_) return;
        held_.reset();
        const std::string modes = modeResetSequence();
        std::fflush(output_);
        writeAll(fileno(output_), modes.data(), modes.size());
        def_prog_mode();
        reset_shell_mode();
        cursorShown_ = true;
        lent_ = true;
        setTerminalLent(true);
    }

    void shutdown() override {
        if (!active_) return;
        active_ = false;
        held_.reset(); // the string lives in the terminal's entry, freed below
        if (guarded_) disarmSignalRestore();
        set_term(screen_);
        if (!lent_) {
            endwin();
            sendNow(clearWithoutAlternateScreen());
        }
        delscreen(screen_);
        screen_ = nullptr;
        if (ownsStreams_) closeStreams(output_, input_);
        if (guardedBackend == this) guardedBackend = nullptr;
    }

    bool headless() const override { return false; }
    bool showsGraphics() const override { return brailleWide_; }

  private:
    void updateTerminal() {
        doupdate();
        releaseHeld();
    }
    void releaseHeld() {
        if (held_ && !isendwin()) held_.reset();
    }

    // Bytes of our own, after everything curses has sent.
    void sendNow(const std::string& bytes) {
        if (bytes.empty()) return;
        std::fflush(output_);
        writeAll(fileno(output_), bytes.data(), bytes.size());
    }

    // Ctrl-Z: the terminal goes back to the shell while the program is stopped, as the
    // terminal's own suspend key would do, and the screen is drawn again when the
    // program is continued. The whole process group stops, as the terminal would stop
    // it. A program that was started with the stop ignored, or that no shell could
    // continue (an orphaned process group), is not stopped at all.
    void stopUntilContinued() {
        struct sigaction byDefault {
        }, previous{};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        ::sigaction(SIGTSTP, &byDefault, &previous);
        if (previous.sa_handler != SIG_IGN) {
            suspend();
            ::kill(0, SIGTSTP);
            resume();
        }
        ::sigaction(SIGTSTP, &previous, nullptr);
    }

    std::pair<int, int> terminalSize() const {
        winsize size{};
        if (active_ && ::ioctl(fileno(output_), TIOCGWINSZ, &size) == 0 && size.ws_row > 0)
            return {size.ws_row, size.ws_col};
        return {LINES, COLS};
    }

    void redrawAll() {
        drawnValid_ = false;
        messageShown_ = false;
        clearok(curscr, TRUE);
        if (havePicture_)
            render();
        else
            updateTerminal();
    }

    void render() {
        if (!active_ || lent_) return;
        int height = 0, width = 0;
        getmaxyx(stdscr, height, width);
        const int rows = std::clamp(picture_.rows, 1, 50);
        if (height < rows || width < ScreenColumns ||
            picture_.cells.size() < static_cast<std::size_t>(rows) * ScreenColumns) {
            showSizeMessage(rows, height, width);
            return;
        }
        if (messageShown_) {
            messageShown_ = false;
            drawnValid_ = false;
        }
        const bool whole = !drawnValid_ || drawnRows_ != rows;
        if (whole) {
            werase(stdscr);
            drawn_.assign(static_cast<std::size_t>(rows) * ScreenColumns, Cell{});
            drawnRows_ = rows;
            drawnValid_ = true;
        }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < ScreenColumns; ++c) {
                const std::size_t i = static_cast<std::size_t>(r) * ScreenColumns + c;
                if (whole || picture_.cells[i] != drawn_[i]) drawCell(r, c);
            }
        placeCursor(rows);
        wnoutrefresh(stdscr);
        updateTerminal();
    }

    void drawCell(int row, int column) {
        const std::size_t i = static_cast<std::size_t>(row) * ScreenColumns + column;
        const Cell& cell = picture_.cells[i];
        drawn_[i] = cell;
        const CellLook look = lookOf(cell, colours_);
        const wchar_t glyph =
            cell.ch >= 0x100 ? (brailleWide_ ? 0x2800 + (cell.ch & 0xFF) : 0) : wide_[cell.ch];
        if (glyph != 0) {
            const wchar_t text[2] = {glyph, 0};
            cchar_t wide{};
            setcchar(&wide, text, look.attributes, look.pair, nullptr);
            mvwadd_wch(stdscr, row, column, &wide);
        } else {
            mvwaddch(stdscr, row, column,
                     fallbackGlyph(cell.ch) | look.attributes | COLOR_PAIR(look.pair));
        }
    }

    void placeCursor(int rows) {
        const bool visible = picture_.cursorVisible;
        if (visible != cursorShown_) {
            curs_set(visible ? 1 : 0);
            cursorShown_ = visible;
        }
        // A hidden cursor may stay wherever the last write left it: no bytes to move it.
        leaveok(stdscr, visible ? FALSE : TRUE);
        if (visible)
            wmove(stdscr, std::clamp(picture_.cursorRow, 1, rows) - 1,
                  std::clamp(picture_.cursorColumn, 1, ScreenColumns) - 1);
    }

    void showSizeMessage(int rows, int height, int width) {
        if (messageShown_ && messageRows_ == rows && messageHeight_ == height &&
            messageWidth_ == width)
            return;
        messageShown_ = true;
        messageRows_ = rows;
        messageHeight_ = height;
        messageWidth_ = width;
        drawnValid_ = false;
        wattrset(stdscr, A_NORMAL);
        werase(stdscr);
        // An xterm-like terminal can make itself large enough: it is asked once.
        if (!sizeRequested_) {
            sizeRequested_ = true;
            sendNow(windowSizeRequest(rows, std::max(width, ScreenColumns)));
        }
        const auto lines =
            wrapWords(terminalTooSmallMessage(rows, height, width), std::max(width, 1));
        const int top = std::max(0, (height - static_cast<int>(lines.size())) / 2);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int length = static_cast<int>(lines[i].size());
            mvwaddnstr(stdscr, top + static_cast<int>(i), std::max(0, (width - length) / 2),
                       lines[i].c_str(), width);
        }
        if (cursorShown_) {
            curs_set(0);
            cursorShown_ = false;
        }
        leaveok(stdscr, TRUE);
        wnoutrefresh(stdscr);
        updateTerminal();
    }

    // What the terminal sent along with the input just read, if anything.
    // A change of size ends the sequence; the screen is drawn again once it is read.
    std::optional<RawInput> nextWaitingInput() {
        wtimeout(stdscr, 0);
        wint_t code = 0;
        const int status = wget_wch(stdscr, &code);
        if (status == ERR) return std::nullopt;
        if (status == KEY_CODE_YES && code == KEY_RESIZE) {
            resizedMeanwhile_ = true;
            return std::nullopt;
        }
        return RawInput{status, code};
    }
    const NextInput inputWaiting = [this] { return nextWaitingInput(); };
    bool resizedMeanwhile_ = false;

    std::string readKey(bool wait) {
        if (!active_) return "";
        int failures = 0;
        for (;;) {
            wtimeout(stdscr, wait ? -1 : 0);
            wint_t code = 0;
            const int status = wget_wch(stdscr, &code);
            releaseHeld(); // a read draws what changed in the window first
            if (status == ERR) {
                if (!wait) return "";
                // A blocking read that keeps failing has lost its terminal for good.
                if (++failures >= 100) endProgram(1);
                continue;
            }
            failures = 0;
            const TerminalKey key = translateKey(status, code);
            switch (key.kind) {
            case TerminalKey::Resize: redrawAll(); break;
            case TerminalKey::Interrupt: throw BreakRequested{};
            case TerminalKey::Suspend: stopUntilContinued(); break;
            case TerminalKey::Ignored: break;
            case TerminalKey::Escape:
            case TerminalKey::Key: {
                const std::string text =
                    key.kind == TerminalKey::Key ? key.text : readAfterEscape(inputWaiting).text;
                if (resizedMeanwhile_) {
                    resizedMeanwhile_ = false;
                    redrawAll();
                }
                // While the screen cannot be seen, keys would act on it blindly.
                if (messageShown_) break;
                return text;
            }
            }
        }
    }

    SCREEN* screen_;
    FILE* output_;
    FILE* input_;
    bool ownsStreams_;
    bool guarded_;
    ColourMode colours_;
    std::unique_ptr<HeldCapability> held_;
    bool active_ = true;
    bool lent_ = false;
    wchar_t wide_[256]{};
    bool brailleWide_ = false;

    ScreenState picture_;
    bool havePicture_ = false;
    std::vector<Cell> drawn_;
    int drawnRows_ = 0;
    bool drawnValid_ = false;
    bool cursorShown_ = true; // curses starts with the cursor shown

    bool messageShown_ = false;
    bool sizeRequested_ = false;
    int messageRows_ = 0, messageHeight_ = 0, messageWidth_ = 0;
};

void restoreAtExit() {
    if (guardedBackend) guardedBackend->shutdown();
}

const char* terminalName(const char* terminalType) {
    const char* name = terminalType ? terminalType : std::getenv("TERM");
    return name ? name : "";
}

std::string unusableTerminal(const char* terminalType) {
    const std::string name = terminalName(terminalType);
    if (name.empty())
        return "The terminal type is not set: set TERM (for example TERM=xterm-256color)";
    return "The terminal type \"" + name + "\" is unknown on this system";
}

// A terminal that cannot place its cursor (TERM=dumb, a printing terminal) would show
// the screens as garbage: it is refused as a terminal type that is not set is.
std::string terminalWithoutCursorAddressing(const char* terminalType) {
    return "The terminal type \"" + std::string(terminalName(terminalType)) +
           "\" cannot place the cursor: set TERM (for example TERM=xterm-256color)";
}

} // namespace

std::string terminalTooSmallMessage(int rows, int height, int width) {
    return "Please make the terminal at least 80 columns by " + std::to_string(rows) +
           " rows: it has " + std::to_string(width) + " columns by " + std::to_string(height) +
           ". Make its window larger or its font smaller; the program goes on as soon as the "
           "terminal is large enough.";
}

std::unique_ptr<ConsoleBackend> openTerminalBackend(const TerminalSetup& setup,
                                                    std::string& problem) {
    const bool unicode = chooseCharacterSet();
    const int fd = fileno(setup.output);
    termios shellModes{};
    const bool haveModes = ::tcgetattr(fd, &shellModes) == 0;
    // Before newterm: ncurses then leaves these signals to us and handles the rest.
    if (setup.guardTerminal) installSignalRestore();
    SCREEN* screen = newterm(setup.terminalType, setup.output, setup.input);
    // A terminal refused leaves the line settings as they were before curses saw it.
    const auto refuse = [&](std::string reason) -> std::unique_ptr<ConsoleBackend> {
        if (screen) delscreen(screen);
        if (haveModes) ::tcsetattr(fd, TCSANOW, &shellModes);
        problem = std::move(reason);
        if (setup.ownsStreams) closeStreams(setup.output, setup.input);
        return nullptr;
    };
    if (screen == nullptr) return refuse(unusableTerminal(setup.terminalType));
    set_term(screen);
    if (capability("cup").empty())
        return refuse(terminalWithoutCursorAddressing(setup.terminalType));
    // Raw: Ctrl-S, Ctrl-Q and Ctrl-\ are keys like any other; Ctrl-C and Ctrl-Z are read
    // as keys, so that Ctrl-C reaches the program's quit question and Ctrl-Z gives the
    // terminal back before the program stops.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    requestNumericKeypad();
    keypad(stdscr, TRUE);
    // A lone Esc is a key of its own here; waiting long for more bytes would make it slow.
    set_escdelay(25);
    ColourMode colours = ColourMode::Monochrome;
    if (has_colors() && start_color() == OK) colours = colourModeFor(true, COLORS, COLOR_PAIRS);
    definePairs(colours);
    defineExtraKeySequences();

    auto heldEnter = leaveStartUpOutputState();
    auto backend = std::make_unique<TerminalBackend>(screen, setup, unicode, colours);
    backend->holdUntilFirstUpdate(std::move(heldEnter));
    if (setup.guardTerminal) {
        if (haveModes) armSignalRestore(fd, restoreSequence(), shellModes);
        static const bool hooked = std::atexit(restoreAtExit) == 0;
        (void)hooked;
        guardedBackend = backend.get();
    }
    return backend;
}

} // namespace terminal

std::unique_ptr<ConsoleBackend> makeTerminalBackend(std::string& problem) {
    terminal::TerminalSetup setup;
    if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
        setup.output = stdout;
        setup.input = stdin;
    } else {
        // Redirected standard streams: the screen and the keys are the controlling terminal's.
        const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        FILE* tty = fd >= 0 ? ::fdopen(fd, "r+") : nullptr;
        if (!tty) {
            if (fd >= 0) ::close(fd);
            problem = "This program needs a terminal (or a key script named by XRVUD_KEYS)";
            return nullptr;
        }
        setup.output = tty;
        setup.input = tty;
        setup.ownsStreams = true;
    }
    return terminal::openTerminalBackend(setup, problem);
}

} // namespace plat
