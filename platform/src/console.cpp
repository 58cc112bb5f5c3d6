// Chooses the console backend and keeps it for the life of the program.
#include "platform/console.h"

#include <csignal>
#include <cstdlib>

#include "platform/headless.h"

namespace plat {

namespace {
std::unique_ptr<ConsoleBackend>& backend() {
    static std::unique_ptr<ConsoleBackend> b;
    return b;
}

// With SIGXFSZ ignored, a write beyond the file-size limit (ulimit -f) fails with EFBIG, which the
// file layer reports as a full disk, in place of the signal ending the program at once with the
// terminal left raw and a temporary file behind.
void writesBeyondTheFileSizeLimitFail() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}
} // namespace

bool startConsole(std::string& problem) {
    if (backend()) return true;
    writesBeyondTheFileSizeLimitFail();
    const char* keys = std::getenv("XRVUD_KEYS");
    backend() =
        (keys && *keys) ? makeHeadlessBackendFromSettings(problem) : makeTerminalBackend(problem);
    return backend() != nullptr;
}

bool consoleStarted() {
    return backend() != nullptr;
}

ConsoleBackend& console() {
    if (!backend()) {
        // Drawing before the console was started (in tests, say) goes to a headless
        // console without keys.
        backend() = std::make_unique<HeadlessBackend>("", [](const std::string&) {});
    }
    return *backend();
}

void stopConsole() {
    if (backend()) backend()->shutdown();
}

void installConsoleBackend(std::unique_ptr<ConsoleBackend> b) {
    backend() = std::move(b);
}

} // namespace plat
