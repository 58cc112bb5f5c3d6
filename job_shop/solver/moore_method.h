#pragma once
// Moore's method for the fewest late jobs on one machine: the jobs in due-date order; at the
// first late job of a pass the longest job so far leaves the on-time set and goes last;
// passes repeat until none is late.
#include <vector>

#include "sequence.h"

namespace job_shop {

struct MooreSequence {
    // The on-time jobs in due-date order, then the removed jobs in the order of removal.
    Sequence sequence;
    // How many of the first positions form the on-time set.
    i16 onTimeCount = 0;
};

// times[j - 1] and dueDates[j - 1] belong to job j. Lateness is judged against the due date
// alone (the time counts from 0, whatever the current day).
MooreSequence MooreMethod(const std::vector<float>& times, const std::vector<float>& dueDates);

} // namespace job_shop
