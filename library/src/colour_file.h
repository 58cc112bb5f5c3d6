#pragma once
// The colour settings file color.vud: one line of the thirteen colour roles.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "xrrunlib/session_state.h"

namespace xr {

inline constexpr const char* ColourFileName = "color.vud";

// The thirteen roles in the order the file holds them.
using ColourRoles = std::array<std::int16_t, 13>;
ColourRoles colourRolesInFileOrder(const ModuleSessionState& s);
void setColourRolesFromFileOrder(ModuleSessionState& s, const ColourRoles& roles);

// The file's text: "11,10,12,0,14,13,13,11,11,13,1,0,0".
std::string colourFileLine(const ColourRoles& roles);
// The roles in the file's lines, or nothing when the file is damaged: fewer than
// thirteen numbers, a field that is not a whole number, or a colour outside 0 to 15.
std::optional<ColourRoles> parseColourFile(const std::vector<std::string>& lines);

// Reads color.vud into the roles (colorStyle 0). Raises the run-time error of a missing
// or unreadable file, and 62 (input past end) for a damaged one.
void loadColourFile(ModuleSessionState& s);
// Writes the roles to color.vud, replacing the old file only once the new one is whole.
void saveColourFile(const ModuleSessionState& s);

} // namespace xr
