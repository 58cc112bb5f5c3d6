#pragma once
// The priority rules' sort: repeated passes over adjacent positions, swapping a pair whose
// left key is greater (descending: smaller), until a pass swaps nothing. Equal keys never
// swap, so jobs of equal key keep their row order.
#include <vector>

#include "sequence.h"

namespace job_shop {

enum class SortOrder { Ascending, Descending };

// keys[j - 1] is the key of job j; the result starts from row order.
Sequence AdjacentPassSequence(const std::vector<float>& keys, SortOrder order);

} // namespace job_shop
