#pragma once
#include "xrrunlib/entries.h"

namespace xr {
// The library's interface: its layout identity, entry table and state block.
const LibraryInterface& libraryInterface();
} // namespace xr
