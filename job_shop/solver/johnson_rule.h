#pragma once
// Johnson's rule for two machines in series: the job with the smallest remaining time on
// either machine goes to the front when that time is on machine 1, to the back when it is
// on machine 2; then the completion times along the sequence.
#include <vector>

#include "sequence.h"

namespace job_shop {

struct JohnsonSchedule {
    Sequence sequence;
    // done1[j - 1], done2[j - 1]: when job j leaves machine 1 and machine 2.
    std::vector<float> done1;
    std::vector<float> done2;
    // Done 2 of the last job in the sequence: the maximum flow time.
    float makespan = 0.0f;
};

// times1[j - 1] and times2[j - 1] are job j's times. Ties: the first smallest found wins,
// scanning the jobs in row order and, within a job, machine 1 before machine 2.
JohnsonSchedule JohnsonRule(const std::vector<float>& times1, const std::vector<float>& times2);

// The completion times of a given sequence (used by the rule and by any check of it).
void CompleteTwoMachineTimes(const std::vector<float>& times1, const std::vector<float>& times2,
                             JohnsonSchedule& schedule);

} // namespace job_shop
