#pragma once
// Two-dimensional siting (the center of gravity method): the unweighted and weighted centres
// and the median point of sites in the plane.
#include "siting_status.h"
#include "weighted_median.h"

namespace location {

// The sums of columns 1..5 over the sites, as row n + 1 holds them (kept in double here).
struct SiteSums {
    double weight = 0.0, x = 0.0, y = 0.0, weightedX = 0.0, weightedY = 0.0;
};

struct TwoDimensionalResult {
    SitingStatus status = SitingStatus::Solved;
    SiteSums sums;
    WeightTotal total;
    double meanX = 0.0, meanY = 0.0;         // unweighted centre: sums / n
    double weightedX = 0.0, weightedY = 0.0; // weighted centre: weighted sums / sum of weights
    MedianSite medianX, medianY;             // weighted medians of x and of y
};

// Reads rows 1..sites of columns 1..3; writes weight x x and weight x y into columns 4 and 5
// and the sums of columns 1..5 into row sites + 1. A zero weight sum ends the run there
// (status ZeroWeightSum): no centre or median is formed.
TwoDimensionalResult RunTwoDimensionalSiting(LocationTable& table, int sites);

// The "AVERAGE" row: columns 2 and 3 over the number of sites, 4 and 5 over the weight sum.
struct AverageRow {
    double x = 0.0, y = 0.0, weightedX = 0.0, weightedY = 0.0;
};
AverageRow AveragesOf(const TwoDimensionalResult& result, int sites);

} // namespace location
