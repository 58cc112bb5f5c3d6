#pragma once
// Comparisons of costs and part periods computed from single-precision inputs. A setup cost
// and a holding cost such as 0.1 are not exact in single precision, so costs that are equal in
// the decimal figures the user typed differ in their last bits; they count as equal when they
// agree to a few single-precision units of their size.
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace lot_sizing::detail {

// a and b agree to a few single-precision units of `scale`, the size of the figures they were
// computed from (two distances from EPP carry EPP's rounding, however small they are).
inline bool sameFigureAt(double a, double b, double scale) {
    return std::fabs(a - b) <= 4.0 * FLT_EPSILON * std::fabs(scale);
}
inline bool sameFigure(double a, double b) {
    return sameFigureAt(a, b, std::max(std::fabs(a), std::fabs(b)));
}
inline bool clearlyBelow(double a, double b) {
    return a < b && !sameFigure(a, b);
}
inline bool clearlyBelowAt(double a, double b, double scale) {
    return a < b && !sameFigureAt(a, b, scale);
}

} // namespace lot_sizing::detail
