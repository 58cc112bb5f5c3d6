#pragma once
// Rounding rules the plans share.
#include <cmath>

namespace quality {

// Relative slack taken off a quotient before it is rounded up. The inputs are typed
// decimals held in single precision, so a quotient that is whole on paper (.818 / .0004 =
// 2045) comes out a hair above it (2045.0001) and would round up to the next number.
inline constexpr double kRoundUpTolerance = 1e-6;

// The next whole number at or above q, once the rounding noise of the inputs is removed.
inline double roundUpWhole(double q) {
    return std::ceil(q - kRoundUpTolerance * std::fabs(q));
}

// Nearest whole number, halves to the even neighbour.
inline double roundHalfEven(double value) {
    return std::nearbyint(value);
}

} // namespace quality
