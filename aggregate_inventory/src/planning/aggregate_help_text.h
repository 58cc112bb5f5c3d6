#pragma once
// The aggregate planning help pages as text: one page per method, 0 before a method is
// chosen. The help procedure puts a page's lines into the shared help lines and shows them
// with the library's pager; the page's size is the line count passed to the pager.
#include <cstdint>
#include <string>
#include <vector>

namespace aggregate {

// Line counts as passed to the pager: 20, 20, 16, 14, 7 for methods 0..4.
// A method outside 0..4 gives the overview (method 0).
std::vector<std::string> AggregateHelpPage(std::int16_t method);

} // namespace aggregate
