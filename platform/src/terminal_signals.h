#pragma once
// Puts the terminal back the way the shell had it when the program is ended by a signal.
// A signal handler may only use async-signal-safe calls, so the bytes that undo the
// program's terminal modes are prepared beforehand and written with write(2), and the
// saved line settings come back with tcsetattr(3).
#include <string>
#include <termios.h>

namespace plat::terminal {

// Installs the handlers for SIGINT, SIGTERM, SIGHUP, SIGQUIT, the other signals whose
// default action ends the program (SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
// SIGXCPU) and the fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS). Once per process; before newterm, so that ncurses keeps its own handlers for
// the other signals (SIGWINCH, SIGTSTP).
void installSignalRestore();

// From now on a signal writes `restoreBytes` to `fd` and sets `shellModes` on it.
void armSignalRestore(int fd, const std::string& restoreBytes, const termios& shellModes);
// The terminal is the shell's again (the program restored it or ended its screen).
void disarmSignalRestore();

// While a shell or another program has the terminal, Ctrl-C and Ctrl-\ typed there are
// theirs: the program does not end, and it does not write over their screen.
void setTerminalLent(bool lent);

} // namespace plat::terminal
