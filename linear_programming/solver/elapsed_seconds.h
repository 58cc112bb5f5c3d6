#pragma once
// Seconds of a run for the progress line, from two readings of the seconds since midnight.

namespace linear_programming {

inline constexpr double kSecondsPerDay = 86400.0;

// A run that goes past midnight reads a smaller second time than it started with: the day
// that went by is added, so the elapsed time is never negative.
inline double ElapsedSeconds(double startSecondsSinceMidnight, double nowSecondsSinceMidnight) {
    double elapsed = nowSecondsSinceMidnight - startSecondsSinceMidnight;
    if (elapsed < 0.0) elapsed += kSecondsPerDay;
    return elapsed;
}

} // namespace linear_programming
