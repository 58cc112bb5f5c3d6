/*
 * Turns the weight column into a target and walks a coordinate column upward until the cumulated
 * weight reaches it. TotalWeight supplies the half that FindWeightedMedian is to be given. The
 * search rescans the untaken rows for the smallest coordinate at each step, so no row is moved and
 * the table stays unchanged.
 */
#include "weighted_median.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace location {

WeightTotal TotalWeight(const LocationTable& table, int sites) {
    WeightTotal total;
    for (int i = 1; i <= sites; ++i) {
        const float w = table(i, col::Weight);
        total.sum += w;
        if (w != std::trunc(w)) total.wholeWeights = false;
    }
    total.even = total.wholeWeights;
    total.half = total.sum / 2.0;
    if (total.wholeWeights) {
        const std::int64_t whole = std::llround(total.sum);
        const std::int64_t halfDown = whole / 2;
        // Weights 2, 2 and 3 sum to 7: halfDown is 3 and half becomes 4. With a sum of 8, half
        // stays 4.0 and even stays true.
        if (whole != 2 * halfDown) { // odd
            total.half = static_cast<double>(halfDown + 1);
            total.even = false;
        }
    }
    return total;
}

bool IsZeroWeight(const LocationTable& table, int sites, double sum) {
    double size = 0.0;
    // Absolute values, so 5 and -5 give a size of 10 although they sum to 0. All-zero weights give
    // a tolerance of 0, which the <= below still accepts.
    for (int i = 1; i <= sites; ++i) size += std::fabs(table(i, col::Weight));
    // Each single weight carries a relative error of half a unit in the last place; a sum
    // within that of the weights' size has cancelled to nothing.
    const double tolerance =
        size * static_cast<double>(std::numeric_limits<float>::epsilon()) * 0.5;
    return std::fabs(sum) <= tolerance;
}

MedianSite FindWeightedMedian(const LocationTable& table, int sites, int column, double half,
                              std::vector<bool>& taken) {
    // One slot more than the sites: rows count from 1 and slot 0 stays unmarked.
    taken.assign(static_cast<std::size_t>(sites) + 1, false);
    MedianSite median;
    double cumulated = 0.0;
    for (int step = 0; step < sites; ++step) {
        int smallest = 0;
        for (int i = 1; i <= sites; ++i) {
            if (taken[static_cast<std::size_t>(i)]) continue;
            // Strictly smaller only: the earlier row wins among equal coordinates.
            if (smallest == 0 || table(i, column) < table(smallest, column)) smallest = i;
        }
        taken[static_cast<std::size_t>(smallest)] = true;
        cumulated += table(smallest, col::Weight);
        median.row = smallest;
        median.coordinate = table(smallest, column);
        // Coordinates 5, 1, 3 with weights 1, 1, 2 and half 2: row 2 brings 1, row 3 brings 3, so
        // row 3 is the median. Without sites, row stays 0.
        if (cumulated >= half) break;
    }
    return median;
}

MedianSite FindWeightedMedian(const LocationTable& table, int sites, int column, double half) {
    std::vector<bool> taken;
    return FindWeightedMedian(table, sites, column, half, taken);
}

} // namespace location
