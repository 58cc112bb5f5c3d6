#include "library_interface.h"

#include "xrrunlib/layout_identity.h"

namespace xr {

ModuleSessionState& state() {
    static ModuleSessionState block;
    return block;
}

const LibraryInterface& libraryInterface() {
    static const EntryTable table = {
#define XR_ENTRY_ADDRESS(name, type) &xr::name,
        XR_LIBRARY_ENTRIES(XR_ENTRY_ADDRESS)
#undef XR_ENTRY_ADDRESS
    };
    static const LibraryInterface interface { layoutIdentity(), &table, &state() };
    return interface;
}

} // namespace xr
