#pragma once
// The library's own declarations: its entries as it defines them, and its instance of
// the state block. Programs see the entries only through the table (entry_table.h).
#include <type_traits>

#include "xrrunlib/entry_table.h"

namespace xr {

#define XR_DECLARE_ENTRY(name, type) std::type_identity_t<type> name;
XR_LIBRARY_ENTRIES(XR_DECLARE_ENTRY)
#undef XR_DECLARE_ENTRY

// The library's own instance of the state block.
ModuleSessionState& state();

} // namespace xr
