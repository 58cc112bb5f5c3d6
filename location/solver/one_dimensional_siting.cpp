/*
 * Totals the weights first, since the median search takes half the total and the mean divides by
 * the sum.
 */
#include "one_dimensional_siting.h"

namespace location {

OneDimensionalResult RunOneDimensionalSiting(const LocationTable& table, int sites) {
    OneDimensionalResult result;
    result.total = TotalWeight(table, sites);
    if (IsZeroWeight(table, sites, result.total.sum)) {
        result.status = SitingStatus::ZeroWeightSum;
        return result;
    }
    result.median = FindWeightedMedian(table, sites, col::Coordinate, result.total.half);
    double moment = 0.0;
    for (int i = 1; i <= sites; ++i)
        moment += static_cast<double>(table(i, col::Weight)) * table(i, col::Coordinate);
    // Weights 1 and 3 at 0 and 4 give 12 / 4 = 3.
    result.mean = moment / result.total.sum;
    return result;
}

} // namespace location
