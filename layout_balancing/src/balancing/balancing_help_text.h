#pragma once
// The help page of the line-balancing model, one text per help line.
#include <array>
#include <string_view>

namespace layout_balancing::balancing {

inline constexpr int kLineBalancingHelpLines = 20;
extern const std::array<std::string_view, kLineBalancingHelpLines> kLineBalancingHelpText;

} // namespace layout_balancing::balancing
