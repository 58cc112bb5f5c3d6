#pragma once
// The text of the material requirements planning help page: a worked example, first as a
// tree drawn with the PC character set's line characters, then as it is typed on the data
// screen.
#include <array>

namespace mrp {

inline constexpr int kMaterialsPlanningHelpLineCount = 20;
extern const std::array<const char*, kMaterialsPlanningHelpLineCount> kMaterialsPlanningHelpLines;

} // namespace mrp
