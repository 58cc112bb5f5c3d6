// Starting another program of the suite in place of this one (exec). The state block
// travels in an anonymous memory file whose descriptor the new program inherits.
#include "platform/program_switch.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "write_all.h"

namespace plat {

namespace {
constexpr const char* StateFdSetting = "XRVUD_STATE_FD";
constexpr const char* KeysOffsetSetting = "XRVUD_KEYS_OFFSET";

} // namespace

std::filesystem::path runningProgramFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Never the working folder in its place: a data folder must not supply programs.
    if (ec) return {};
    return exe.parent_path();
}

std::vector<std::filesystem::path> pathFolders() {
    std::vector<std::filesystem::path> folders;
    const char* path = std::getenv("PATH");
    if (!path) return folders;
    std::string all = path;
    std::size_t start = 0;
    while (start <= all.size()) {
        const std::size_t end = all.find(':', start);
        const std::string part =
            all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) folders.emplace_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return folders;
}

bool isExecutableFile(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(file.c_str(), X_OK) == 0;
}

void switchToProgram(const std::filesystem::path& program, const std::vector<std::uint8_t>& state) {
    // What the caller drew for the switch (the loading page, the folder being tried) is
    // on the terminal while the next program starts.
    present();
    if (!isExecutableFile(program)) raise(err::FileNotFound, program.string());
    const int fd = ::memfd_create("xrvud-state", 0); // no close-on-exec: the new program reads it
    if (fd < 0) raise(errorNumberFromErrno(errno), "state hand-over");
    if (const int failure = writeAll(fd, state.data(), state.size()); failure != 0) {
        ::close(fd);
        raise(errorNumberFromErrno(failure), "state hand-over");
    }
    ::lseek(fd, 0, SEEK_SET);
    ::setenv(StateFdSetting, std::to_string(fd).c_str(), 1);
    ::setenv(KeysOffsetSetting, std::to_string(currentScriptOffset()).c_str(), 1);

    // The arguments are handed on as they are, never through a shell, so the start
    // option letters of the first program stay in force.
    std::vector<std::string> args{program.string()};
    for (const auto& a : commandArguments()) args.push_back(a);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    console().handOverToNextProgram();
    ::execv(program.c_str(), argv.data());
    const int e = errno;
    console().resume();
    ::close(fd);
    ::unsetenv(StateFdSetting);
    raise(e == ENOENT ? err::FileNotFound : errorNumberFromErrno(e), program.string());
}

std::optional<std::vector<std::uint8_t>> takeHandedOverState() {
    const char* text = std::getenv(StateFdSetting);
    if (!text) return std::nullopt;
    char* end = nullptr;
    const long fd = std::strtol(text, &end, 10);
    ::unsetenv(StateFdSetting);
    if (!end || *end != '\0' || fd < 3 || fd > 1 << 20) return std::nullopt;
    // Only a memory or regular file holds a state block: a pipe or a device would be
    // waited on before any screen.
    struct stat st {};
    if (::fstat(static_cast<int>(fd), &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(static_cast<int>(fd));
        return std::vector<std::uint8_t>{}; // refused as damaged
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    ::lseek(static_cast<int>(fd), 0, SEEK_SET);
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(fd), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > (1u << 20)) break; // far beyond any state block: refused later
    }
    ::close(static_cast<int>(fd));
    return bytes;
}

} // namespace plat
