/*
 * Gives each model's data column count; None, or a value outside the enumeration, gives 0.
 */
#include "location_table.h"

namespace location {

int DataColumnsOf(LocationModel model, int locations) {
    switch (model) {
    case LocationModel::Weighting: return locations + 1;
    case LocationModel::OneDimensional: return 2;
    case LocationModel::TwoDimensional: return 3;
    case LocationModel::None: break;
    }
    return 0;
}

} // namespace location
