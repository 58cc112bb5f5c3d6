#pragma once
// The p chart: the centre line p-bar, its standard deviation and the control limits at the
// four confidence levels, from the defects of up to 36 samples of one size.
#include <array>
#include <vector>

#include "quality_codes.h"
#include "statistical_tables.h"

namespace quality {

struct PChartLimits {
    float upper = 0.0f; // p-bar + z sigma_p, at most 1
    float lower = 0.0f; // p-bar - z sigma_p, at least 0
};

struct PChartResult {
    // 0, SampleSizeBelowTwo (-91: the chart divides by n), or DefectsAboveSampleSize (-80:
    // offendingSample names the first sample, 1-based). The figures are set only for 0.
    i16 status = qc_message::None;
    int offendingSample = 0;
    float pBar = 0.0f;
    float sigmaP = 0.0f;
    // Index k - 1 for the confidence index k = 1..4 (.95, .98, .99, .997).
    std::array<PChartLimits, kConfidenceLevels> limits{};
    // d(i) / n of each sample (empty with one sample: its cell holds the centre line).
    std::vector<float> fractionDefective;
};

// `values` holds the packed samples 1..N in order: the defects of each, or, with N = 1, the
// centre line typed in place of data. n is the sample size.
PChartResult ComputePChart(const std::vector<float>& values, i32 sampleSize);

// The graph's height: 1.5 x UCL, or 0.1 when the UCL is 0.
float PChartGraphYmax(float upperLimit);
// The text row of a value on the graph's scale: 20 - value / ymax x 20, rounded.
i16 PChartGraphRow(float value, float ymax);
// The column of the number of sample i of N under the graph: 60 i / N + 10, rounded.
i16 PChartSampleColumn(int sample, int samples);
// The confidence index after k: 1, 2, 3, 4 and back to 1.
int NextConfidenceIndex(int k);
inline constexpr int kGraphConfidenceIndex = 4; // 99.7 % when the graph opens

} // namespace quality
