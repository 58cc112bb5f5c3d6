// Files under the names users type, with drive letters mapped to folders.
#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime_error.h"
#include "write_all.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

bool hasDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

std::string withSlashes(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool folderMissing(const fs::path& file) {
    const fs::path parent = file.parent_path();
    if (parent.empty()) return false;
    std::error_code ec;
    return !fs::is_directory(parent, ec);
}

[[noreturn]] void raiseForFile(int e, const fs::path& file) {
    if (e == ENOENT && folderMissing(file)) raise(err::PathNotFound, file.string());
    raise(errorNumberFromErrno(e), file.string());
}

bool wildcardMatch(std::string_view pattern, std::string_view name) {
    // Iterative '*' / '?' match, case-insensitive.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

} // namespace

std::string driveFolder(char driveLetter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(driveLetter)));
    if (upper < 'A' || upper > 'Z') return "";
    const std::string setting = std::string("XRVUD_DRIVE_") + upper;
    const char* folder = std::getenv(setting.c_str());
    return folder ? folder : "";
}

fs::path resolveUserPath(std::string_view userName) {
    if (userName.empty()) raise(err::BadFileName, "empty file name");
    for (char c : userName)
        if (static_cast<unsigned char>(c) < 32)
            raise(err::BadFileName, "control character in file name");
    // A colon only ends a drive letter; anywhere else the name is not one users can type.
    if (userName.find(':', hasDrive(userName) ? 2 : 0) != std::string_view::npos)
        raise(err::BadFileName, "colon in file name");
    if (hasDrive(userName)) {
        const std::string folder = driveFolder(userName[0]);
        if (folder.empty()) raise(err::DeviceUnavailable, std::string(userName.substr(0, 2)));
        std::string rest = withSlashes(userName.substr(2));
        while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
        return rest.empty() ? fs::path(folder) : fs::path(folder) / rest;
    }
    return fs::path(withSlashes(userName));
}

std::string currentDriveAndDirectory() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string(".") : here.string();
}

std::vector<std::string> findFiles(std::string_view userPattern) {
    const std::string slashed = withSlashes(userPattern);
    std::string folderPart, filePattern;
    std::size_t cut = slashed.find_last_of('/');
    if (hasDrive(slashed) && (cut == std::string::npos || cut < 2)) cut = 1; // "A:*.LIN"
    if (cut == std::string::npos) {
        filePattern = slashed;
    } else {
        folderPart = slashed.substr(0, cut + 1);
        filePattern = slashed.substr(cut + 1);
    }
    fs::path folder = folderPart.empty() ? fs::path(".") : resolveUserPath(folderPart);
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) raise(err::PathNotFound, folder.string());
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        const std::string name = it->path().filename().string();
        if (wildcardMatch(filePattern, name)) names.push_back(name);
    }
    if (ec) raise(errorNumberFromErrno(ec.value(), true), folder.string());
    std::sort(names.begin(), names.end());
    return names;
}

bool fileExists(std::string_view userName) {
    std::error_code ec;
    return fs::is_regular_file(resolveUserPath(userName), ec);
}

void deleteFile(std::string_view userName) {
    const fs::path file = resolveUserPath(userName);
    if (::unlink(file.c_str()) != 0) raiseForFile(errno, file);
}

std::vector<std::string> readTextLines(std::string_view userName, std::size_t maxBytes,
                                       bool* tooLarge) {
    const fs::path file = resolveUserPath(userName);
    // Opened without waiting, so that a pipe with no writer cannot hold the program.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) raiseForFile(errno, file);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        raise(err::PathFileAccessError, file.string());
    }
    if (tooLarge) *tooLarge = false;
    std::string text;
    char buffer[8192];
    for (;;) {
        // The limit counts what is read, whatever size the file claims.
        if (text.size() > maxBytes) {
            ::close(fd);
            if (tooLarge) *tooLarge = true;
            return {};
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            raiseForFile(e, file);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // A DOS end-of-file mark ends the text.
    if (const auto eof = text.find('\x1a'); eof != std::string::npos) text.erase(eof);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

namespace {

// The name a save writes under before it takes the file's place.
std::string temporaryNameTemplate(const fs::path& folder, const fs::path& file) {
    return (folder / ("." + file.filename().string() + ".XXXXXX")).string();
}

// What an earlier save of the same file left behind when it was killed between naming
// its new text and putting it in place.
void removeStaleTemporaries(const fs::path& folder, const fs::path& file) {
    const std::string prefix = "." + file.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(ec))
            fs::remove(it->path(), ec);
    }
}

// A file without a name in `folder` (gone by itself if the program dies while writing
// it), or -1 where the file system has none.
int openUnnamedFile(const fs::path& folder) {
#ifdef O_TMPFILE
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
#else
    (void)folder;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file `fd` the name `tmpl` (a mkstemp template, filled in).
bool nameUnnamedFile(int fd, std::string& tmpl) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = tmpl;
        static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (std::size_t i = name.size() - 6; i < name.size(); ++i)
            name[i] = letters[static_cast<unsigned>(std::rand()) % 36];
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            tmpl = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

} // namespace

void writeTextFileSafely(std::string_view userName, const std::vector<std::string>& lines) {
    const fs::path file = resolveUserPath(userName);
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    // Only a regular file is replaced: a save never takes the place of a device, a pipe
    // or a folder that has the name.
    struct stat existing {};
    if (::stat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        raise(err::PathFileAccessError, file.string());
    removeStaleTemporaries(folder, file);
    std::string tmpl = temporaryNameTemplate(folder, file);
    int fd = openUnnamedFile(folder);
    const bool unnamed = fd >= 0;
    if (!unnamed) fd = ::mkstemp(tmpl.data());
    if (fd < 0) raiseForFile(errno, file);
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    int failure = writeAll(fd, text.data(), text.size());
    if (!failure && ::fsync(fd) != 0) failure = errno;
    // Keep the old file's permission bits where there was one.
    struct stat st {};
    if (!failure && ::stat(file.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    else if (!failure)
        ::fchmod(fd, 0644);
    bool named = !unnamed;
    if (!failure && unnamed) {
        named = nameUnnamedFile(fd, tmpl);
        if (!named) failure = errno ? errno : EIO;
    }
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(tmpl.c_str(), file.c_str()) != 0) failure = errno;
    if (failure) {
        if (named) ::unlink(tmpl.c_str());
        raiseForFile(failure, file);
    }
}

void appendText(std::string_view userName, std::string_view text) {
    const fs::path file = resolveUserPath(userName);
    // Opened without waiting: a pipe that nobody reads is a device error (ENXIO), not a
    // program that hangs. Once open, writes wait as usual.
    const int fd = ::open(file.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) raiseForFile(errno, file);
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // A print file may be a pipe whose reader has gone: a device error, not the end.
    if (const int failure = writeAllToPipe(fd, text.data(), text.size()); failure != 0) {
        ::close(fd);
        raiseForFile(failure, file);
    }
    if (::close(fd) != 0) raiseForFile(errno, file);
}

} // namespace plat
