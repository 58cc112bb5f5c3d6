#pragma once
// Rounding rules the plans share.
#include <cmath>

namespace quality {

// Relative slack taken off a quotient before it is rounded up. The inputs are typed
// decimals held in single precision, so a quotient that is whole on paper (.818 / .0004 =
// 2045) comes out a hair above it (2045.0001) and would round up to the next number.
inline constexpr double kRoundUpTolerance = 1e-6;

// The next whole number at or above q, once the rounding noise of the inputs is removed: a
// q within the slack of a whole number is that number. (Only the nearest whole number is
// snapped to, so a huge q keeps its size.)
inline double roundUpWhole(double q) {
    const double nearest = std::nearbyint(q);
    if (std::fabs(q - nearest) <= kRoundUpTolerance * std::fabs(q)) return nearest;
    return std::ceil(q);
}

// Nearest whole number, halves to the even neighbour.
inline double roundHalfEven(double value) {
    return std::nearbyint(value);
}

} // namespace quality
