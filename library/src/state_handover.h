#pragma once
// The state block across a program switch.
#include <filesystem>

namespace xr {

// At program start: takes over the state block the previous program handed on.
// True when one was taken over. A damaged one, or one of another layout, is refused
// with a message on screen, and the program starts as a first start.
bool adoptHandedOverState();

// Starts `program` in place of this one with the whole state block. Returns only when
// that failed, by raising the run-time error.
void startProgramInPlace(const std::filesystem::path& program);

} // namespace xr
