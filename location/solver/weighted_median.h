#pragma once
// The weighted median of one coordinate column: the sites are taken in the order of their
// coordinates, the smallest first, until their weights reach half of the total.
#include <vector>

#include "location_table.h"

namespace location {

// WeightTotal: the sum of the weights and the half the median search must reach.
struct WeightTotal {
    double sum = 0.0;         // sum of the weights, in double
    bool wholeWeights = true; // every weight equals its integer part
    double half = 0.0;        // sum / 2, or (sum div 2) + 1 when the weights are whole and sum odd
    bool even = true;         // every weight whole and the sum even: other medians may exist
};

// Reads the weights (column 1) of rows 1..sites. The integer division is taken on 64 bits,
// so sums beyond 16 bits and beyond single precision keep their parity.
WeightTotal TotalWeight(const LocationTable& table, int sites);

// The weight sum is zero for the siting models: compared with the size of the weights, so a
// file's weights that cancel count as zero too.
bool IsZeroWeight(const LocationTable& table, int sites, double sum);

// MedianSite: the row of the site at which the cumulated weight first reaches half, and its
// coordinate. Among equal coordinates the site in the earlier row is taken first. `taken`
// gets the marks of the sites taken (index = row, 0..sites).
struct MedianSite {
    int row = 0;
    float coordinate = 0.0f;
};
MedianSite FindWeightedMedian(const LocationTable& table, int sites, int column, double half,
                              std::vector<bool>& taken);
MedianSite FindWeightedMedian(const LocationTable& table, int sites, int column, double half);

} // namespace location
