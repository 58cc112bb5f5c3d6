// The one symbol the run-time module exports: its interface for the program that opens it.
#include "library_interface.h"

extern "C" __attribute__((visibility("default"))) const xr::LibraryInterface* xrrunlib_interface() {
    return &xr::libraryInterface();
}
