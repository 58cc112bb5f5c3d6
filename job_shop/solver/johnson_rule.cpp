/*
 * Fills a two-machine sequence from both ends inward, then walks it once from the front to time
 * it. The timing step needs the finished sequence and fills the remaining fields of the same
 * schedule.
 */
#include "johnson_rule.h"

#include <algorithm>

namespace job_shop {

JohnsonSchedule JohnsonRule(const std::vector<float>& times1, const std::vector<float>& times2) {
    const std::size_t n = times1.size();
    JohnsonSchedule schedule;
    schedule.sequence.assign(n, 0);
    std::vector<bool> placed(n, false);
    std::size_t front = 0;
    std::size_t back = n; // one past the last free position
    for (std::size_t round = 0; round < n; ++round) {
        std::size_t best = n;
        bool onMachine1 = true;
        float smallest = 0.0f;
        for (std::size_t j = 0; j < n; ++j) {
            if (placed[j]) continue;
            // While best is still n, the first unplaced job is taken whatever its time, so the
            // starting 0 in smallest never competes. The strict comparisons keep the earlier find
            // on ties.
            if (best == n || times1[j] < smallest) {
                best = j;
                onMachine1 = true;
                smallest = times1[j];
            }
            if (times2[j] < smallest) {
                best = j;
                onMachine1 = false;
                smallest = times2[j];
            }
        }
        placed[best] = true;
        const auto job = static_cast<i16>(best + 1);
        // Times 3, 5 on machine 1 and 6, 2 on machine 2: job 2 goes to the back first, then job 1
        // to the front.
        if (onMachine1)
            schedule.sequence[front++] = job;
        else
            schedule.sequence[--back] = job;
    }
    CompleteTwoMachineTimes(times1, times2, schedule);
    return schedule;
}

void CompleteTwoMachineTimes(const std::vector<float>& times1, const std::vector<float>& times2,
                             JohnsonSchedule& schedule) {
    const std::size_t n = times1.size();
    schedule.done1.assign(n, 0.0f);
    schedule.done2.assign(n, 0.0f);
    // Running sums in double: 99 times of up to 9999999 pass the digits of a float.
    double done1 = 0.0;
    double done2 = 0.0;
    for (const i16 job : schedule.sequence) {
        const auto j = static_cast<std::size_t>(job - 1);
        done1 += times1[j];
        // Machine 2 starts a job once it is free and machine 1 has finished that job. In the
        // example above, job 1 leaves at 3 and 9, job 2 at 8 and 9 + 2 = 11.
        done2 = std::max(done2, done1) + times2[j];
        schedule.done1[j] = static_cast<float>(done1);
        schedule.done2[j] = static_cast<float>(done2);
    }
    schedule.makespan = static_cast<float>(done2);
}

} // namespace job_shop
