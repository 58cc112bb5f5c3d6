#pragma once
// Where the main menu looks for the program file of a module: the folder of the running
// program file first (never the user's working folder, so that a data folder cannot
// supply a program), then each PATH folder in order.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace xr {

std::vector<std::filesystem::path> programSearchFolders();

// A folder as the loading page names it: ending in one "/".
std::string folderText(const std::filesystem::path& folder);
// The loading page's line for a folder being tried: "from ", the folder and eight
// blanks (over what a longer name left), cut to `width` characters however long the
// folder's name is.
std::string fromLine(const std::filesystem::path& folder, std::size_t width);

// Tries to start `file` from each of `folders` in order. `announce` is called before
// every folder but the first (the first is the program's own folder, tried without a
// word); `start` either never returns (the program has been replaced) or raises the
// run-time error that says why it could not start. Returns when every folder failed.
void tryEachFolder(const std::string& file, const std::vector<std::filesystem::path>& folders,
                   const std::function<void(const std::filesystem::path&)>& announce,
                   const std::function<void(const std::filesystem::path&)>& start);

} // namespace xr
