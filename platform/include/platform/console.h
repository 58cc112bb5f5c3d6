#pragma once
// Starts and stops the console: headless when XRVUD_KEYS names a key script,
// otherwise the terminal. The terminal is restored on every exit, SIGTERM, SIGHUP and
// the other signals that end a program included; Ctrl-C at the terminal is the break
// key of the key reads (keyboard.h), and Ctrl-Z stops the program with the terminal
// given back until it is continued.
#include <memory>
#include <optional>
#include <string>

namespace plat {

struct ScreenState;

class ConsoleBackend {
  public:
    virtual ~ConsoleBackend() = default;
    virtual int maxRows() const = 0;
    // Shows the picture (a terminal sends only what changed).
    virtual void present(const ScreenState& state) = 0;
    // A waiting key, without blocking; "" when none.
    virtual std::string pollKey() = 0;
    // Blocks until a key comes. `state` is the picture on screen at that moment.
    virtual std::string waitKey(const ScreenState& state) = 0;
    virtual void bell() = 0;
    // Hands the terminal over (to a shell) and takes it back.
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // Hands the terminal to the next program of the suite, which takes over this one's
    // process: the picture stays on the screen until that program draws its own.
    // resume() takes the terminal back when the next program could not be started.
    virtual void handOverToNextProgram() { suspend(); }
    // Restores the terminal for good; safe to call twice.
    virtual void shutdown() = 0;
    virtual bool headless() const = 0;
    // Whether the graphics screen's Braille cells can be shown.
    virtual bool showsGraphics() const { return true; }
};

// Chooses and starts the backend. Returns false with a message in `problem` when the
// console cannot be used (no terminal, an unreadable key script). A terminal smaller
// than 80x25 is not a failure: it shows a message until it is made larger.
bool startConsole(std::string& problem);
bool consoleStarted();
ConsoleBackend& console();
void stopConsole();
// For tests: use this backend from now on.
void installConsoleBackend(std::unique_ptr<ConsoleBackend> backend);

// The terminal backend, made by the terminal module.
std::unique_ptr<ConsoleBackend> makeTerminalBackend(std::string& problem);

} // namespace plat
