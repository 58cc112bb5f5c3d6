#pragma once
// The help page of the learning-curve model, one text per help line.
#include <array>
#include <string_view>

namespace layout_balancing::learning {

inline constexpr int kLearningCurveHelpLines = 13;
extern const std::array<std::string_view, kLearningCurveHelpLines> kLearningCurveHelpText;

} // namespace layout_balancing::learning
