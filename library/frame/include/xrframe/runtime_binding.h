#pragma once
// The program side of the library: finding and opening the run-time module, and the
// table of its entries and its state block once it is open.
#include <filesystem>
#include <string>
#include <vector>

#include "xrrunlib/entry_table.h"

namespace xr::frame {

// The folders searched for the run-time module, in order: the running program's
// folder, then each PATH folder.
std::vector<std::filesystem::path> runtimeSearchFolders();

// Finds and opens the run-time module; when it is in none of the folders, asks for
// its folder ("Input path for run-time module "). A module of another layout is
// refused with "Incompatible run-time module". Returns false with the message.
bool openRuntimeLibrary(std::string& problem);

// Opens the module in exactly this file (no search, no prompt).
bool openRuntimeLibraryFile(const std::filesystem::path& file, std::string& problem);

// Uses an interface directly (tests link the library into the test program).
void bindLibrary(const LibraryInterface& library);

// The library's entries and the shared state block. Valid once bound.
const EntryTable& lib();
ModuleSessionState& S();
bool libraryBound();

} // namespace xr::frame
