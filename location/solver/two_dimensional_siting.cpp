/*
 * Fills the weighted columns and the sum row in one pass over the sites, then derives plain means,
 * weighted means and a median per axis. The double sums stay in the result, where AveragesOf reads
 * them again.
 */
#include "two_dimensional_siting.h"

namespace location {

TwoDimensionalResult RunTwoDimensionalSiting(LocationTable& table, int sites) {
    TwoDimensionalResult result;
    SiteSums& s = result.sums;
    for (int i = 1; i <= sites; ++i) {
        const double w = table(i, col::Weight);
        const double wx = w * table(i, col::X);
        const double wy = w * table(i, col::Y);
        // Only the stored cell is rounded; the sums below add the unrounded products.
        table(i, col::WeightedX) = static_cast<float>(wx);
        table(i, col::WeightedY) = static_cast<float>(wy);
        s.weight += w;
        s.x += table(i, col::X);
        s.y += table(i, col::Y);
        s.weightedX += wx;
        s.weightedY += wy;
    }
    // The sum row is written before the zero-weight test, so it is filled even when the run ends
    // there.
    const int sumRow = sites + 1;
    table(sumRow, col::Weight) = static_cast<float>(s.weight);
    table(sumRow, col::X) = static_cast<float>(s.x);
    table(sumRow, col::Y) = static_cast<float>(s.y);
    table(sumRow, col::WeightedX) = static_cast<float>(s.weightedX);
    table(sumRow, col::WeightedY) = static_cast<float>(s.weightedY);

    result.total = TotalWeight(table, sites);
    if (IsZeroWeight(table, sites, s.weight)) {
        result.status = SitingStatus::ZeroWeightSum;
        return result;
    }
    result.meanX = s.x / sites;
    result.meanY = s.y / sites;
    result.weightedX = s.weightedX / s.weight;
    result.weightedY = s.weightedY / s.weight;
    result.medianX = FindWeightedMedian(table, sites, col::X, result.total.half);
    result.medianY = FindWeightedMedian(table, sites, col::Y, result.total.half);
    return result;
}

// Needs a Solved result and at least one site, as it divides by the weight sum and by the site
// count.
AverageRow AveragesOf(const TwoDimensionalResult& result, int sites) {
    AverageRow row;
    row.x = result.sums.x / sites;
    row.y = result.sums.y / sites;
    row.weightedX = result.sums.weightedX / result.sums.weight;
    row.weightedY = result.sums.weightedY / result.sums.weight;
    return row;
}

} // namespace location
