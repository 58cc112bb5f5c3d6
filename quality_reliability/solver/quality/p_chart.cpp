/*
 * Works out the average fraction defective, its standard deviation and a pair of limits for each
 * confidence level, then offers the scaling that places them on the graph. A bad sample size or
 * count returns before any of these are set.
 */
#include "p_chart.h"

#include <algorithm>
#include <cmath>

#include "chart_layout.h"

namespace quality {

PChartResult ComputePChart(const std::vector<float>& values, i32 sampleSize) {
    PChartResult result;
    if (sampleSize < kSmallestChartSampleSize) {
        result.status = qc_message::SampleSizeBelowTwo;
        return result;
    }
    const int samples = static_cast<int>(values.size());
    for (int i = 0; i < samples; ++i) {
        if (values[i] > static_cast<float>(sampleSize)) {
            result.status = qc_message::DefectsAboveSampleSize;
            result.offendingSample = i + 1;
            return result;
        }
    }
    const double n = sampleSize;
    double pBar = 0.0;
    // A lone value is already the centre line, so it is not divided by n and no fractions are
    // listed.
    if (samples == 1) {
        pBar = values[0];
    } else if (samples > 1) {
        double defects = 0.0;
        for (float d : values) defects += d;
        // Three samples of 50 with 2, 3 and 4 defects give 9 / 150 = .06.
        pBar = defects / (samples * n);
        result.fractionDefective.reserve(values.size());
        for (float d : values) result.fractionDefective.push_back(static_cast<float>(d / n));
    }
    const double sigma = std::sqrt(pBar * (1.0 - pBar) / n);
    result.pBar = static_cast<float>(pBar);
    result.sigmaP = static_cast<float>(sigma);
    for (int k = 1; k <= kConfidenceLevels; ++k) {
        const double z = ConfidenceDeviate(k);
        result.limits[k - 1].upper = static_cast<float>(std::min(pBar + z * sigma, 1.0));
        // For that .06, sigma is about .034, so a deviate of 3 would put the lower limit below
        // zero; it stops at 0.
        result.limits[k - 1].lower = static_cast<float>(std::max(pBar - z * sigma, 0.0));
    }
    return result;
}

float PChartGraphYmax(float upperLimit) {
    // The .1 for a zero limit keeps PChartGraphRow from dividing by zero.
    return upperLimit == 0.0f ? 0.1f : 1.5f * upperLimit;
}

i16 PChartGraphRow(float value, float ymax) {
    return static_cast<i16>(std::nearbyint(20.0 - static_cast<double>(value) / ymax * 20.0));
}

i16 PChartSampleColumn(int sample, int samples) {
    return static_cast<i16>(std::nearbyint(60.0 * sample / samples + 10.0));
}

int NextConfidenceIndex(int k) {
    return k >= kConfidenceLevels ? 1 : k + 1;
}

} // namespace quality
