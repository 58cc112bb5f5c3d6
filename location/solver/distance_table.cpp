/*
 * Adds up, in double, one site's distances to the whole set and stores the rounded sums in the two
 * columns that otherwise hold weight times coordinate. Weights and coordinates are only read, so
 * sites can be done in any order.
 */
#include "distance_table.h"

#include <cmath>

namespace location {

DisplayMode NextDistanceMode(DisplayMode current) {
    return current == DisplayMode::AirDistance ? DisplayMode::CityBlockDistance
                                               : DisplayMode::AirDistance;
}

void ComputeDistancesOfSite(LocationTable& table, int sites, int site, DisplayMode mode) {
    // Without this return the choice below would take the mode for city-block and overwrite the
    // weighted coordinates.
    if (mode == DisplayMode::WeightedCoordinates) return;
    const double xi = table(site, col::X);
    const double yi = table(site, col::Y);
    double distanceSum = 0.0;
    double weightedSum = 0.0;
    for (int j = 1; j <= sites; ++j) {
        const double dx = xi - table(j, col::X);
        const double dy = yi - table(j, col::Y);
        // For dx = 3 and dy = 4 this is 5 straight-line or 7 city-block.
        const double d =
            mode == DisplayMode::AirDistance ? std::hypot(dx, dy) : std::fabs(dx) + std::fabs(dy);
        distanceSum += d;
        weightedSum += table(j, col::Weight) * d;
    }
    table(site, col::WeightedX) = static_cast<float>(distanceSum);
    table(site, col::WeightedY) = static_cast<float>(weightedSum);
}

void ComputeDistanceTable(LocationTable& table, int sites, DisplayMode mode) {
    for (int i = 1; i <= sites; ++i) ComputeDistancesOfSite(table, sites, i, mode);
}

} // namespace location
