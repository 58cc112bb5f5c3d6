#pragma once
// Where ShowBoxMenu puts its items and which hot letter each one gets.
#include <string>
#include <vector>

#include "xrrunlib/tables.h"

namespace xr {

struct BoxMenuLayout {
    int n = 0, columns = 1, innerWidth = 0, innerHeight = 0, perColumn = 0, spacing = 0,
        vOffset = 0, columnWidth = 0, margin = 0;
    std::string letters;             // item i's hot letter (lower case) at i - 1
    std::vector<int> letterPosition; // 1-based position of the letter in item i's text
    std::vector<int> row, column;    // screen place of item i
};

BoxMenuLayout layoutBoxMenu(const TextArray& items, int top, int left, int bottom, int right,
                            int columns);

} // namespace xr
