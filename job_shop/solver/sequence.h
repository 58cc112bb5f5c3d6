#pragma once
// A sequence: the job numbers (1..n, the rows of the job table) in the order they are
// processed; element 0 is the job in the first position.
#include <cstdint>
#include <vector>

namespace job_shop {

using i16 = std::int16_t;
using Sequence = std::vector<i16>;

// 1, 2, ..., n: row order, the first-come-first-served sequence.
Sequence RowOrder(i16 jobCount);

} // namespace job_shop
