#pragma once
// The library's box for a data file that cannot be a problem of the module, by name, for a
// model whose own check of a loaded file refuses it after the file menu has read it (the
// file menu shows the same box for a file it cannot read).
#include "xrrunlib/codes.h"

namespace xr::box {
inline constexpr i16 DamagedFile = -120;
inline constexpr const char* DamagedFileText =
    "The data file is damaged or of another kind - nothing was loaded";
} // namespace xr::box
