// Signal handlers that restore the terminal. SIGINT sent to the program (Ctrl-C at the
// keyboard is a key, see the backend) ends it with the status a shell gives an
// interrupted command (130); SIGTERM, SIGHUP, SIGQUIT, the other signals whose default
// ends a program and the fatal signals end it as the signal would have, after the
// terminal is restored.
#include "terminal_signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <unistd.h>

#include "write_all.h"

namespace plat::terminal {

namespace {

constexpr int handledSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGUSR1,
                                  SIGUSR2, SIGALRM, SIGSEGV, SIGABRT,   SIGBUS,  SIGFPE,
                                  SIGILL,  SIGTRAP, SIGSYS,  SIGVTALRM, SIGPROF, SIGXCPU};

char restoreBuffer[512];
std::size_t restoreLength = 0;
int restoreFd = -1;
termios savedModes{};
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t lent = 0;
bool installed = false;

void restoreTerminalNow() {
    if (!armed) return;
    armed = 0;
    writeAll(restoreFd, restoreBuffer, restoreLength);
    ::tcsetattr(restoreFd, TCSANOW, &savedModes);
}

void onSignal(int sig) {
    const int savedErrno = errno;
    if (lent && (sig == SIGINT || sig == SIGQUIT)) {
        errno = savedErrno;
        return;
    }
    if (!lent) restoreTerminalNow();
    if (sig == SIGINT) ::_exit(130);
    // The default action ends the program as the signal would have (with a core dump for
    // the fatal ones). The signal is blocked while this handler runs, so it is delivered
    // when the handler returns; a fault that repeats does the same.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    errno = savedErrno;
}

} // namespace

void installSignalRestore() {
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigfillset(&action.sa_mask);
    for (int sig : handledSignals) {
        struct sigaction old {};
        ::sigaction(sig, nullptr, &old);
        // A signal the parent had ignored (nohup, say) stays ignored.
        if (old.sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &action, nullptr);
    }
}

void armSignalRestore(int fd, const std::string& restoreBytes, const termios& shellModes) {
    armed = 0;
    restoreLength = std::min(restoreBytes.size(), sizeof restoreBuffer);
    std::copy_n(restoreBytes.data(), restoreLength, restoreBuffer);
    restoreFd = fd;
    savedModes = shellModes;
    armed = 1;
}

void disarmSignalRestore() {
    armed = 0;
}

void setTerminalLent(bool isLent) {
    lent = isLent ? 1 : 0;
}

} // namespace plat::terminal
