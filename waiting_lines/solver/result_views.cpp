/*
 * Derives display figures from a finished run: running sums over its probabilities, and the next
 * factor for its times. Neither function keeps state, so the caller must hold the current factor
 * between calls.
 */
#include "result_views.h"

#include <algorithm>

namespace waiting_lines {

std::vector<ProbabilityRow> ProbabilityTable(const QueueingResults& results) {
    std::vector<ProbabilityRow> rows;
    if (!results.hasProbabilities()) return rows;
    const int last = std::min<int>(results.lastListedState(), kProbabilityTableLastRow);
    double cumulative = 0.0;
    for (int k = 0; k <= last; ++k) {
        ProbabilityRow row;
        row.k = static_cast<i16>(k);
        row.probability = results.probability[static_cast<std::size_t>(k)];
        cumulative += row.probability;
        row.cumulative = static_cast<float>(cumulative);
        row.decumulative = static_cast<float>(std::max(0.0, 1.0 - cumulative));
        rows.push_back(row);
    }
    return rows;
}

float NextTimeFactor(float factor) {
    constexpr float kStep = 60.0f;
    constexpr float kLargest = 3600.0f;
    const float next = factor * kStep;
    // 3600 x 60 = 216000 is past the limit, so the factor restarts at 60; 1 does not come back.
    return next > kLargest ? kStep : next;
}

} // namespace waiting_lines
