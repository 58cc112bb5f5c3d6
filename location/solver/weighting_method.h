#pragma once
// The weighting (factor rating) method: each location's score is the sum over the factors of
// the factor's weight times the location's score on it.
#include <vector>

#include "location_table.h"

namespace location {

struct WeightingResult {
    std::vector<double> scores; // location 1..L at index 0..L-1
    int bestColumn = 0;         // table column of the first location with the highest score
    int tieCount = 1;           // locations sharing the highest score
};

// Reads rows 1..factors of columns 1..locations + 1; writes the scores into row factors + 1.
// The sums are taken in double so that equal whole-number scores tie exactly whatever the
// order of the factors; the first location in column order wins among equals.
WeightingResult RunWeightingMethod(LocationTable& table, int factors, int locations);

} // namespace location
