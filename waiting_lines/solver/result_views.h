#pragma once
// Figures the results screen derives from a run: the table of the probabilities of n in the
// system (F2) and the factor of the time conversion (F1).
#include <vector>

#include "queueing_run.h"

namespace waiting_lines {

// The table lists k = 0 up to the model's k max (15, M or Nn), at most 15.
inline constexpr i16 kProbabilityTableLastRow = 15;

struct ProbabilityRow {
    i16 k = 0;
    float probability = 0.0f;  // P(n = k)
    float cumulative = 0.0f;   // P(n <= k)
    float decumulative = 0.0f; // P(n > k) = 1 - P(n <= k), never below 0
};

// Rows for k = 0..min(k max, 15); empty when the model computes no probabilities. The
// cumulative is summed in double; rounding may carry it a little past 1, and the
// decumulative is then shown as 0 rather than a small negative number.
std::vector<ProbabilityRow> ProbabilityTable(const QueueingResults& results);

// The waiting times' factor after one more F1: starts at 1 for each run and is multiplied by
// 60; past 3600 it becomes 60 again, so presses give 60, 3600, 60, 3600, ...
inline constexpr float kFirstTimeFactor = 1.0f;
float NextTimeFactor(float factor);

} // namespace waiting_lines
