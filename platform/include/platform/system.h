#pragma once
// What the old system offered besides screen and files: free memory, a command shell,
// the command line, and the end of the program.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Bytes of memory the program could still use.
long long freeMemoryBytes();

// Starts the user's shell ($SHELL, else /bin/sh) with the terminal handed over and
// waits for it; the screen is drawn again afterwards. On a terminal the shell's own screen
// begins with `heading` (the text screen is not what the shell shows). Errors raise
// RuntimeError.
void runShell(std::string_view heading = {});

// The start option letters: the program's arguments joined, in capitals (COMMAND$).
void setCommandLine(int argc, char** argv);
std::string commandLine();
const std::vector<std::string>& commandArguments();

// Ends the program: restores the terminal (or writes the headless end) and exits.
[[noreturn]] void endProgram(int status);

} // namespace plat
