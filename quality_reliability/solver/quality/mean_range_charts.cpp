/*
 * Averages the sample means and ranges, then scales the average range by the factors for the
 * sample size to place the limits of both charts. Sizes outside 2..25 return with a status before
 * the factor table is read.
 */
#include "mean_range_charts.h"

#include "chart_layout.h"
#include "statistical_tables.h"

namespace quality {

namespace {
double mean(const std::vector<float>& values) {
    // Without this an empty list would divide zero by zero and give limits that are not numbers.
    if (values.empty()) return 0.0;
    double sum = 0.0;
    for (float v : values) sum += v;
    return sum / static_cast<double>(values.size());
}
} // namespace

MeanRangeResult ComputeMeanRangeCharts(const std::vector<float>& means,
                                       const std::vector<float>& ranges, i32 sampleSize) {
    MeanRangeResult result;
    if (sampleSize < kSmallestChartSampleSize) {
        result.status = qc_message::SampleSizeBelowTwo;
        return result;
    }
    if (sampleSize > kLargestMeanRangeSampleSize) {
        result.status = qc_message::SampleSizeAbove25;
        return result;
    }
    const ControlChartFactors f = ControlChartFactorTable::factors(sampleSize);
    const double grandMean = mean(means);
    const double meanRange = mean(ranges);
    const double lower = grandMean - f.a2 * meanRange;
    result.mean.upper = static_cast<float>(grandMean + f.a2 * meanRange);
    result.mean.centre = static_cast<float>(grandMean);
    // With a grand mean of 1, an average range of 4 and a2 of 0.5, lower is -1 and becomes 0,
    // while upper stays 3.
    result.mean.lower = lower < 0.0 ? 0.0f : static_cast<float>(lower);
    result.range.upper = static_cast<float>(f.d4 * meanRange);
    result.range.centre = static_cast<float>(meanRange);
    result.range.lower = static_cast<float>(f.d3 * meanRange);
    return result;
}

} // namespace quality
