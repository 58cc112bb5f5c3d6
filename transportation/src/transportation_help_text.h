#pragma once
// The texts of the program's two help pages, one line of the page each.
#include <array>

namespace transportation {

inline constexpr int kTransportationHelpLines = 20;
inline constexpr int kAssignmentHelpLines = 19;

extern const std::array<const char*, kTransportationHelpLines> kTransportationHelpText;
extern const std::array<const char*, kAssignmentHelpLines> kAssignmentHelpText;

} // namespace transportation
