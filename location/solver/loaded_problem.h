#pragma once
// Whether a problem read from a file may replace the one on the data screen. The file names
// its own model and size, so both are held to what this program offers before any cell is used.
#include "location_table.h"

namespace location {

// The models an edition offers: edition 1 the weighting and the center of gravity method
// (variants 1 and 3), the others all three.
bool EditionOffersModel(i16 variant, i16 editionIndex);

enum class LoadVerdict : i16 {
    Accepted,
    TooManyRows, // more rows than the data screen holds
    Refused,     // a model not offered, or columns that are not the model's
};

struct LoadedProblemCheck {
    LoadVerdict verdict = LoadVerdict::Refused;
    LocationModel model = LocationModel::None;
    int rows = 0;      // n: factors or sites
    int locations = 0; // weighting only
};

// `lastRow` and `lastColumn` are the file's last row and column index: n + 1 and the data
// columns + 1. Refused: a variant the edition does not offer; data columns other
// than 2..7 (weighting), 2 (one-dimensional) or 3 (two-dimensional); no data row.
LoadedProblemCheck CheckLoadedProblem(i16 variant, i16 editionIndex, int lastRow, int lastColumn);

} // namespace location
