#pragma once
// What the data-file menu and its file list share.
#include <string>

namespace xr::datafiles {

// The name of the current file as typed, without drive and extension; the file list
// finds the next file by it. It outlives the call of the menu.
std::string& lastFileName();

} // namespace xr::datafiles
