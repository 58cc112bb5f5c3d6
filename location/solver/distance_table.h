#pragma once
// The table of distances of the two-dimensional model: for each site the sum of its distances
// to all sites, unweighted and weighted by the other site's trips.
#include "location_table.h"

namespace location {

// What columns 4 and 5 of the two-dimensional results show.
enum class DisplayMode : i16 {
    WeightedCoordinates = 0, // weight x x, weight x y
    AirDistance = 1,         // straight-line distance sums
    CityBlockDistance = 2,   // |dx| + |dy| distance sums
};

// The table F1 asks for next: the first is the straight-line one, then they alternate.
DisplayMode NextDistanceMode(DisplayMode current);

// Reads rows 1..sites of columns 1..3; writes, for each site i, the sum over all sites j of
// d(i, j) into column 4 and of weight(j) x d(i, j) into column 5 (sums in double). Row
// sites + 1 is left alone: its sums stay those of the weighted coordinates. `mode` must be one
// of the distance modes; the weighted-coordinate mode writes nothing.
void ComputeDistanceTable(LocationTable& table, int sites, DisplayMode mode);

// The same for one site, for a caller that shows progress site by site.
void ComputeDistancesOfSite(LocationTable& table, int sites, int site, DisplayMode mode);

} // namespace location
