/*
 * Tests the model first, then the columns and rows. A failure there returns the default result:
 * Refused, no model, zero sizes.
 */
#include "loaded_problem.h"

namespace location {

bool EditionOffersModel(i16 variant, i16 editionIndex) {
    switch (static_cast<LocationModel>(variant)) {
    case LocationModel::Weighting:
    case LocationModel::TwoDimensional: return true;
    case LocationModel::OneDimensional: return editionIndex != 1;
    case LocationModel::None: break;
    }
    return false;
}

LoadedProblemCheck CheckLoadedProblem(i16 variant, i16 editionIndex, int lastRow, int lastColumn) {
    LoadedProblemCheck check;
    if (!EditionOffersModel(variant, editionIndex)) return check;
    const auto model = static_cast<LocationModel>(variant);
    // A save stores one row and one column beyond the data: the results' row and column.
    const int rows = lastRow - 1;
    const int dataColumns = lastColumn - 1;
    // Weighting has a weight column plus 1 to 6 locations: lastColumn 5 gives 4 data columns, so 3
    // locations. The siting models' count is fixed, so the 0 passed is not used.
    const bool columnsFit = model == LocationModel::Weighting
                                ? dataColumns >= 2 && dataColumns <= kMaxLocations + 1
                                : dataColumns == DataColumnsOf(model, 0);
    if (!columnsFit || rows < kMinRows) return check;
    check.model = model;
    check.rows = rows;
    check.locations = model == LocationModel::Weighting ? dataColumns - 1 : 0;
    // Unlike a refusal, TooManyRows keeps the model and sizes filled in: lastRow 101 gives 100
    // rows.
    check.verdict = rows > kMaxRows ? LoadVerdict::TooManyRows : LoadVerdict::Accepted;
    return check;
}

} // namespace location
