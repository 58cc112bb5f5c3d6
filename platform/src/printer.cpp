// The printer lpt1 and output channel 1.
#include "platform/printer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/program_switch.h"
#include "platform/runtime_error.h"
#include "write_all.h"

namespace plat {

namespace {

std::string printerFile() {
    const char* f = std::getenv("XRVUD_PRINTER");
    return f ? f : "";
}

std::string spoolerProgram() {
    for (const auto& folder : pathFolders()) {
        const auto lp = folder / "lp";
        if (isExecutableFile(lp)) return lp.string();
    }
    return "";
}

// What a print job sends to the spooler, collected until the job ends.
std::string spoolBuffer;

struct Channel {
    bool open = false;
    std::string file; // the print file, or "" for the printer
} channel;

void sendToSpooler() {
    if (spoolBuffer.empty()) return;
    const std::string lp = spoolerProgram();
    if (lp.empty()) raise(err::DeviceUnavailable, "lpt1");
    int fds[2];
    if (::pipe(fds) != 0) raise(err::DeviceIoError, "lpt1");
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[0], 0);
        ::close(fds[0]);
        ::close(fds[1]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
        }
        ::execl(lp.c_str(), lp.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[0]);
    const std::string text = std::move(spoolBuffer);
    spoolBuffer.clear();
    // A spooler that ends before it has read the job must not end this program with
    // SIGPIPE (the terminal would not be given back): the write fails instead.
    int writeFailure = 0;
    if (child > 0) {
        writeFailure = writeAllToPipe(fds[1], text.data(), text.size());
    }
    ::close(fds[1]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    if (child < 0 || writeFailure != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        raise(err::DeviceFault, "lpt1");
}

} // namespace

bool printerReady() {
    return !printerFile().empty() || !spoolerProgram().empty();
}

void printerWrite(std::string_view text) {
    const std::string file = printerFile();
    if (!file.empty()) {
        appendText(file, text);
        return;
    }
    if (spoolerProgram().empty()) raise(err::DeviceTimeout, "lpt1");
    spoolBuffer.append(text);
}

void printerEndJob() {
    if (printerFile().empty()) sendToSpooler();
}

void openPrintChannel(std::string_view printFileName) {
    if (channel.open) raise(err::FileAlreadyOpen, "channel 1");
    if (printFileName.empty()) {
        if (!printerReady()) raise(err::DeviceTimeout, "lpt1");
    } else {
        appendText(printFileName, ""); // opening for appending creates the file or fails now
    }
    channel.open = true;
    channel.file = std::string(printFileName);
}

bool printChannelIsOpen() {
    return channel.open;
}

void printChannelWrite(std::string_view text) {
    if (!channel.open) raise(err::BadFileMode, "channel 1 is not open");
    if (channel.file.empty())
        printerWrite(text);
    else
        appendText(channel.file, text);
}

void closePrintChannel() {
    if (!channel.open) return;
    channel.open = false;
    if (channel.file.empty()) printerEndJob();
}

} // namespace plat
