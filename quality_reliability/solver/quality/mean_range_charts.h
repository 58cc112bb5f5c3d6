#pragma once
// The mean (x-bar) and range (R) charts from the means and ranges of up to 36 samples.
#include <vector>

#include "quality_codes.h"

namespace quality {

struct ChartLimits {
    float upper = 0.0f;
    float centre = 0.0f;
    float lower = 0.0f;
};

struct MeanRangeResult {
    // 0, SampleSizeBelowTwo (-91) or SampleSizeAbove25 (-92); the charts only for 0.
    i16 status = qc_message::None;
    ChartLimits mean;  // x-double-bar +- A2 R-bar; a negative lower limit is shown as 0
    ChartLimits range; // D4 R-bar, R-bar, D3 R-bar
};

// means[i], ranges[i]: sample i + 1 (packed). With one sample they are the centre line and
// the average range typed in place of data.
MeanRangeResult ComputeMeanRangeCharts(const std::vector<float>& means,
                                       const std::vector<float>& ranges, i32 sampleSize);

} // namespace quality
