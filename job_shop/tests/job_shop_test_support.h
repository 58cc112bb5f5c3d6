/*
 * Fills a JobTable straight from vectors, without a session or a screen. Jobs start at table row
 * 1, so job j takes its values from index j - 1.
 */
#pragma once
// Builds job tables for the solver tests from columns of values.
#include <vector>

#include "job_table.h"
#include "sequence.h"

namespace job_shop::testing {

struct OneMachineJobs {
    std::vector<float> times;
    std::vector<float> dueDates;
    std::vector<float> operations; // empty: 1 operation each
    float currentDay = 0.0f;
};

// The number of times sets the number of jobs; dueDates, and operations unless empty, must be at
// least as long.
inline JobTable OneMachineTable(const OneMachineJobs& jobs) {
    JobTable table;
    const auto n = static_cast<i16>(jobs.times.size());
    for (i16 j = 1; j <= n; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        table(j, one_machine::kTime) = jobs.times[k];
        table(j, one_machine::kDueDate) = jobs.dueDates[k];
        table(j, one_machine::kOperations) = jobs.operations.empty() ? 1.0f : jobs.operations[k];
    }
    // The day goes in the row after the last job: row 4 for three jobs.
    table(n + 1, kCurrentDayColumn) = jobs.currentDay;
    return table;
}

// times1 sets the number of jobs, so times2 needs at least as many values.
inline JobTable TwoMachineTable(const std::vector<float>& times1,
                                const std::vector<float>& times2) {
    JobTable table;
    for (std::size_t k = 0; k < times1.size(); ++k) {
        table(static_cast<int>(k + 1), two_machines::kTime1) = times1[k];
        table(static_cast<int>(k + 1), two_machines::kTime2) = times2[k];
    }
    return table;
}

} // namespace job_shop::testing
