#pragma once
// One-dimensional siting: the weighted median and the weighted mean of points on a line.
#include "siting_status.h"
#include "weighted_median.h"

namespace location {

struct OneDimensionalResult {
    SitingStatus status = SitingStatus::Solved;
    WeightTotal total;
    MedianSite median; // row and coordinate of the median site
    double mean = 0.0; // sum of weight x coordinate / sum of weights
};

// Reads rows 1..sites of columns 1 and 2; writes nothing. A zero weight sum ends the run
// before any median or mean is formed (status ZeroWeightSum).
OneDimensionalResult RunOneDimensionalSiting(const LocationTable& table, int sites);

} // namespace location
