#pragma once
// The quality-control models, the statuses of their computations (the message boxes that
// abandon a run) and the integer widths the arithmetic counts in.
#include <cstdint>

namespace quality {

using i16 = std::int16_t;
using i32 = std::int32_t;

// ModelVariant: the chosen model, as the menu maps it and cell (0, 0) of a file holds it.
enum class ModelVariant : i16 {
    None = 0, // no model chosen yet (help shows the overview page)
    AttributesPlan = 1,
    VariablesPlan = 2,
    PlanErrors = 3,
    PChart = 4,
    MeanRangeCharts = 5,
    Return = 6,
};

// Message boxes with which a run is abandoned (0: the run succeeded).
namespace qc_message {
inline constexpr i16 None = 0;
inline constexpr i16 AqlNotPositive = -10;          // " The AQL must be positive"
inline constexpr i16 PlanBeyondTable = -20;         // "c should be > 49 and this program ..."
inline constexpr i16 MeansTooClose = -30;           // "Not enough difference between means,..."
inline constexpr i16 SigmaTooSmall = -40;           // "Standard deviation, σ, is too small"
inline constexpr i16 SampleSizeNotPositive = -50;   // " The sample size, n, must be positive"
inline constexpr i16 CriticalAboveSampleSize = -60; // " The critical value, c can not be ..."
inline constexpr i16 DefectsAboveSampleSize = -80;  // "The number of defects in sample" ...
inline constexpr i16 SampleSizeBelowTwo = -91;      // "The sample size must be least 2"
inline constexpr i16 SampleSizeAbove25 = -92;       // "The sample size must be less than 26"
// Values that no field of the form accepts (a risk choice outside the toggle's list, a
// variables-plan risk beyond the deviate table, a sample size past 32 bits). Such a problem
// can only come from a file, and loading refuses it (see load_checks.h); the arithmetic
// still refuses it rather than read past a table. No box belongs to it.
inline constexpr i16 OutsideFieldLimits = -1;
} // namespace qc_message

} // namespace quality
