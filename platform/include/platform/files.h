#pragma once
// Files under the names users type: a drive letter and colon (A: to E: name the folders
// of the settings XRVUD_DRIVE_A .. XRVUD_DRIVE_E; an unset drive is unavailable, error
// 68), either slash. Every failure raises RuntimeError with the run-time error number.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The folder a drive letter names, or "" when the drive is not set.
std::string driveFolder(char driveLetter);

// The host path of a user's file name. Names without a drive are relative to the
// working folder (the current drive and directory). Raises 68 for an unset drive and
// 64 for a name that cannot be a file name (empty, NUL, control characters).
std::filesystem::path resolveUserPath(std::string_view userName);

// The current drive and directory as users see it (the working folder).
std::string currentDriveAndDirectory();

// File names (without folder) matching a pattern such as "A:*.FOR" or "*.lin",
// compared without regard to case; '*' and '?' as wildcards. Sorted by name.
std::vector<std::string> findFiles(std::string_view userPattern);

bool fileExists(std::string_view userName);
void deleteFile(std::string_view userName);

// Whole text files. Lines are written with CR LF; reading takes CR LF or LF.
// Only a regular file is read: a folder, a pipe or a device raises 75 (path/file access)
// at once, without waiting on it. More than `maxBytes` bytes are not read: `tooLarge` (when
// given) then tells it and the lines are empty.
std::vector<std::string> readTextLines(std::string_view userName,
                                       std::size_t maxBytes = static_cast<std::size_t>(-1),
                                       bool* tooLarge = nullptr);
// Writes a new file beside the old one and moves it into place only when complete, so a
// failure leaves the old file whole; the new text has no name until it is complete, so a
// killed save leaves nothing behind (what a save killed in the last instant left is removed
// by the next). A name that is not a regular file (a device, a pipe, a folder) raises 75.
void writeTextFileSafely(std::string_view userName, const std::vector<std::string>& lines);
void appendText(std::string_view userName, std::string_view text);

} // namespace plat
