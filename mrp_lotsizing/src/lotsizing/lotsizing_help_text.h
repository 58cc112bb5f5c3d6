#pragma once
// The text of the lot-sizing help page.
#include <array>

namespace lot_sizing {

inline constexpr int kLotSizingHelpLineCount = 20;
extern const std::array<const char*, kLotSizingHelpLineCount> kLotSizingHelpLines;

} // namespace lot_sizing
