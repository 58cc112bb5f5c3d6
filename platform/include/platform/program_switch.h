#pragma once
// Starting another program of the suite in place of this one. The state block goes
// over through an inherited descriptor, so nothing is left on disk; the start option
// letters and the headless key script position go along.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The folder of the running program file; empty when it cannot be told.
std::filesystem::path runningProgramFolder();
// The PATH folders in order (empty elements left out).
std::vector<std::filesystem::path> pathFolders();
// True when `file` is an executable regular file.
bool isExecutableFile(const std::filesystem::path& file);

// Replaces this program with `program`. Returns only on failure, raising RuntimeError
// (53 not found, 70 not allowed, 75 other); the running program is then unchanged.
void switchToProgram(const std::filesystem::path& program, const std::vector<std::uint8_t>& state);

// The state handed over by the program that started this one, if any; read once.
std::optional<std::vector<std::uint8_t>> takeHandedOverState();

} // namespace plat
