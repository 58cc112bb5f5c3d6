// Chooses the console backend and keeps it for the life of the program.
#include "platform/console.h"

#include <cstdlib>

#include "platform/headless.h"

namespace plat {

namespace {
std::unique_ptr<ConsoleBackend>& backend() {
    static std::unique_ptr<ConsoleBackend> b;
    return b;
}
} // namespace

bool startConsole(std::string& problem) {
    if (backend()) return true;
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
