#pragma once
// The help page of the reliability module, as the lines the help pager shows (PC character
// set, box-drawing characters in the diagram).
#include <span>

namespace reliability {

std::span<const char* const> ReliabilityHelpPage();

} // namespace reliability
