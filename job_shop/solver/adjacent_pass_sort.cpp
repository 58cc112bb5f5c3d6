/*
 * Sorts 1-based job numbers by keys read through the sequence, so the key vector never moves.
 */
#include "adjacent_pass_sort.h"

#include <utility>

namespace job_shop {

Sequence RowOrder(i16 jobCount) {
    Sequence sequence;
    for (i16 j = 1; j <= jobCount; ++j) sequence.push_back(j);
    return sequence;
}

Sequence AdjacentPassSequence(const std::vector<float>& keys, SortOrder order) {
    Sequence sequence = RowOrder(static_cast<i16>(keys.size()));
    const auto key = [&](std::size_t position) {
        return keys[static_cast<std::size_t>(sequence[position] - 1)];
    };
    const auto outOfOrder = [&](std::size_t left) {
        return order == SortOrder::Ascending ? key(left) > key(left + 1)
                                             : key(left) < key(left + 1);
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // Writing the bound as p + 1 < size keeps an empty sequence from wrapping the unsigned
        // subtraction. Ascending keys 5, 3, 4 turn 1, 2, 3 into 2, 3, 1 in one pass; a second pass
        // confirms it.
        for (std::size_t p = 0; p + 1 < sequence.size(); ++p) {
            if (outOfOrder(p)) {
                std::swap(sequence[p], sequence[p + 1]);
                swapped = true;
            }
        }
    }
    return sequence;
}

} // namespace job_shop
