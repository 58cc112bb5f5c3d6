#pragma once
// The location problem table and the facts about it that the arithmetic and the screens share:
// the three models, the limits, and which columns hold what.
#include "platform/dim_table.h"
#include <cstdint>

namespace location {

using i16 = std::int16_t;

// LocationModel: the models, numbered as the session's model variant holds them.
enum class LocationModel : i16 {
    None = 0,
    Weighting = 1,
    OneDimensional = 2,
    TwoDimensional = 3,
};

inline constexpr int kMaxRows = 99; // factors or sites
inline constexpr int kMinRows = 1;
inline constexpr int kMaxLocations = 6; // weighting model
inline constexpr float kLargestNumber = 9999999.0f;

// Columns of the table.
namespace col {
inline constexpr int Label = 0;
inline constexpr int Weight = 1;     // every model
inline constexpr int FirstScore = 2; // weighting: location k in column k + 1
inline constexpr int Coordinate = 2; // one-dimensional
inline constexpr int X = 2;          // two-dimensional
inline constexpr int Y = 3;
inline constexpr int WeightedX = 4; // two-dimensional working columns; or the distance sum
inline constexpr int WeightedY = 5; // or the weighted distance sum
} // namespace col

// The number of data columns (the grid's last column) of a model: locations + 1 for the
// weighting model, 2 and 3 for the siting models.
int DataColumnsOf(LocationModel model, int locations);

// LocationTable: single-precision cells, rows 0..104 and columns 0..7, indexed (row, column)
// from 0. Rows 1..n hold the factors or sites, row n + 1 the weighted scores (weighting) or
// the sums of columns 1..5 (two-dimensional). A cell outside the bounds throws
// std::out_of_range. assignFrom and copyTo move the cells both tables have (any table with
// operator()(row, column), rowBound(), columnBound()).
using LocationTable = plat::DimTable<104, 7>;

} // namespace location
