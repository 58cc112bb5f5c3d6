#pragma once
// The waiting-line program's help pages as text: the general page (no model chosen yet) and
// one page per model, with the cost block for the model numbers with costs. The help command
// puts a page into the shared help lines and shows it with the library's pager.
#include <cstdint>
#include <string>
#include <vector>

namespace waiting_lines {

// The lines of the page for `modelNumber` (0 before any problem: the general page; 1..18 the
// model's page, 10..18 with the cost block) under `editionIndex` (1 speaks of four models,
// the others of nine). The page has as many lines as the pager is to show; lines the page
// does not fill are empty.
std::vector<std::string> WaitingLineHelpPage(std::int16_t modelNumber, std::int16_t editionIndex);

} // namespace waiting_lines
