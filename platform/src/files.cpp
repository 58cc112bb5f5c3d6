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

std::vector<std::string> readTextLines(std::string_view userName) {
    const fs::path file = resolveUserPath(userName);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseForFile(errno, file);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        raise(err::PathFileAccessError, file.string());
    }
    std::string text;
    char buffer[8192];
    for (;;) {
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

void writeTextFileSafely(std::string_view userName, const std::vector<std::string>& lines) {
    const fs::path file = resolveUserPath(userName);
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::string tmpl = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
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
    if (::close(fd) != 0 && !failure) failure = errno;
    if (!failure && ::rename(tmpl.c_str(), file.c_str()) != 0) failure = errno;
    if (failure) {
        ::unlink(tmpl.c_str());
        raiseForFile(failure, file);
    }
}

void appendText(std::string_view userName, std::string_view text) {
    const fs::path file = resolveUserPath(userName);
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) raiseForFile(errno, file);
    if (const int failure = writeAll(fd, text.data(), text.size()); failure != 0) {
        ::close(fd);
        raiseForFile(failure, file);
    }
    if (::close(fd) != 0) raiseForFile(errno, file);
}

} // namespace plat
