#pragma once
// Builds location tables from columns of figures.
#include <vector>

#include "location_table.h"

namespace location::testing {

// Rows 1..n of columns 1, 2, 3... from the given columns (each of the same length).
inline LocationTable TableOf(const std::vector<std::vector<float>>& columns) {
    LocationTable table;
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t i = 0; i < columns[c].size(); ++i)
            table(static_cast<int>(i) + 1, static_cast<int>(c) + 1) = columns[c][i];
    return table;
}

// The 99 sites of the largest problem: weights 0..10 (zeros among them), coordinates -50..50.
inline LocationTable NinetyNineSites() {
    LocationTable table;
    for (int i = 1; i <= 99; ++i) {
        table(i, col::Weight) = static_cast<float>((i * 7) % 11);
        table(i, col::X) = static_cast<float>((i * 37) % 101 - 50);
        table(i, col::Y) = static_cast<float>((i * 53) % 97 - 48);
    }
    return table;
}

} // namespace location::testing
