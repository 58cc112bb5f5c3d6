#pragma once
// The inventory help pages as text: one page per model, 0 before a model is chosen; the
// overview names four models in edition 1 and five from edition 2 on. The page's size is the
// line count passed to the library's pager.
#include <cstdint>
#include <string>
#include <vector>

namespace inventory {

// Line counts: 16, 8, 19, 11, 13, 20 for models 0..5. A model outside 0..5 gives the overview.
std::vector<std::string> InventoryHelpPage(std::int16_t model, std::int16_t editionIndex);

} // namespace inventory
