#pragma once
// What a siting run can end in.
#include "location_table.h"

namespace location {

enum class SitingStatus : i16 {
    Solved = 0,
    ZeroWeightSum = -50, // the message box: "Sum of weights is 0"
};

} // namespace location
