#pragma once
// The terminal console backend (ncursesw) on given streams, for the program itself and
// for tests and benchmarks that drive it on a pseudo-terminal.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/console.h"

namespace plat::terminal {

struct TerminalSetup {
    FILE* output = nullptr;
    FILE* input = nullptr;
    // nullptr: the TERM setting.
    const char* terminalType = nullptr;
    // Signal handlers and the exit hook that give the terminal back on every way out.
    // A test that runs the backend on a pseudo-terminal of its own leaves them out.
    bool guardTerminal = true;
    // Close `output` (and `input`, when it is another stream) at shutdown.
    bool ownsStreams = false;
};

// Returns nullptr with the reason in `problem` when the terminal cannot be used.
std::unique_ptr<ConsoleBackend> openTerminalBackend(const TerminalSetup& setup,
                                                    std::string& problem);

// The message shown in place of the screen while the terminal (`height` rows by `width`
// columns) is too small for a screen of `rows` rows.
std::string terminalTooSmallMessage(int rows, int height, int width);

} // namespace plat::terminal
