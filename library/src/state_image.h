#pragma once
// The byte image of ModuleSessionState that goes from one program to the next.
#include <cstdint>
#include <string>
#include <vector>

#include "xrrunlib/session_state.h"

namespace xr {

std::vector<std::uint8_t> encodeStateImage(const ModuleSessionState& state);

// Decodes and checks an image. A damaged image, one of another layout, or one whose
// values are out of range (module id, action code, colours, edition, modes, lengths)
// is refused: false with the reason in `problem`, and `state` untouched.
bool decodeStateImage(const std::vector<std::uint8_t>& bytes, ModuleSessionState& state,
                      std::string& problem);

} // namespace xr
