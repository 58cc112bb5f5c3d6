#pragma once
// The location program's help pages as text: the general page (no model chosen yet) and one
// page per model. The help command puts a page into the shared help lines and shows it with
// the library's pager.
#include <cstdint>
#include <string>
#include <vector>

namespace location {

// The lines of the page for `variant` (0 general, 1 weighting, 2 one-dimensional, 3
// two-dimensional or center of gravity) under `editionIndex` (edition 1 speaks of two models
// and of the center of gravity method, and has no distance tables). Any other variant has no
// page: the list is empty and nothing is shown.
std::vector<std::string> LocationHelpPage(std::int16_t variant, std::int16_t editionIndex);

} // namespace location
