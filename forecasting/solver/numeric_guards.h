#pragma once
// Small numeric helpers shared by the forecasting arithmetic.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace forecasting::detail {

// A computed single-precision value counts as zero when it is no larger than the rounding
// that `terms` additions of values of size `magnitude` can leave behind. A sum of values that
// cancel in exact arithmetic rarely comes out as exactly 0 in single precision; dividing by
// the remainder would give a meaningless, huge result.
inline bool nearZero(float value, float magnitude, int terms) {
    const float slack = static_cast<float>(terms + 2) * FLT_EPSILON * std::fabs(magnitude);
    return std::fabs(value) <= slack;
}

// Two single-precision values equal but for the last bits of rounding.
inline bool nearlyEqual(float a, float b) {
    const float size = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= 4.0f * FLT_EPSILON * size;
}

// Nearest whole number, halves to the even neighbour, kept inside the 16-bit range so a wild
// parameter cannot overflow the count it becomes. Not-a-number counts as the lowest count.
inline std::int16_t roundToCount(float value) {
    if (!(value > -32768.0f)) return INT16_MIN;
    if (!(value < 32767.0f)) return INT16_MAX;
    return static_cast<std::int16_t>(std::nearbyint(value));
}

} // namespace forecasting::detail
