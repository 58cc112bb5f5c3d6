#pragma once
// The help page of the process-layout model, one text per help line.
#include <array>
#include <string_view>

namespace layout_balancing::layout {

inline constexpr int kLayoutHelpLines = 17;
extern const std::array<std::string_view, kLayoutHelpLines> kLayoutHelpText;

} // namespace layout_balancing::layout
