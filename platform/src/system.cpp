#include "platform/system.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"

namespace plat {

namespace {
std::vector<std::string> arguments;
}

long long freeMemoryBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    long long kb = 0;
    std::string unit;
    while (meminfo >> name >> kb >> unit)
        if (name == "MemAvailable:") return kb * 1024;
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? static_cast<long long>(pages) * size : 0;
}

void runShell(std::string_view heading) {
    const char* shell = std::getenv("SHELL");
    if (!shell || !*shell) shell = "/bin/sh";
    console().suspend();
    if (!heading.empty() && !console().headless()) {
        const std::string text = "\r\n" + cp437ToUtf8(std::string(heading)) + "\r\n\r\n";
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        execl(shell, shell, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child > 0)
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    console().resume();
    present();
    if (child < 0) raise(err::OutOfMemory, "cannot start the shell");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) raise(err::FileNotFound, shell);
}

void setCommandLine(int argc, char** argv) {
    arguments.assign(argv + 1, argv + argc);
}

const std::vector<std::string>& commandArguments() {
    return arguments;
}

std::string commandLine() {
    std::string line;
    for (const auto& a : arguments) {
        if (!line.empty()) line += ' ';
        line += a;
    }
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return line;
}

void endProgram(int status) {
    stopConsole();
    std::fflush(stdout);
    std::exit(status);
}

} // namespace plat
