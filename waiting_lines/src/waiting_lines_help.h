#pragma once
// The waiting-line help module: the page of the current model through the library's pager.
#include <cstdint>

namespace waiting_lines {

// Shows the page for `modelNumber` (0 before any problem: the general page; 10..18 with the
// cost block) under `editionIndex`. The caller draws its screen again.
void ShowWaitingLineHelp(std::int16_t& modelNumber, std::int16_t& editionIndex);

} // namespace waiting_lines
