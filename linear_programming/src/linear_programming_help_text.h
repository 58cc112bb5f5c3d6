#pragma once
// The program's help page: help lines 1 to 20 as the pager shows them (lines 6 and 18 are
// empty), in the PC character set.
#include <array>

namespace linear_programming {

inline constexpr int kHelpPageLines = 20;

// Line k of the page at [k - 1].
const std::array<const char*, kHelpPageLines>& LinearProgrammingHelpLines();

} // namespace linear_programming
