#pragma once
// The PERT figures of a triple time estimate: optimistic a, most likely m, pessimistic b give
// the mean time (a + 4m + b) / 6 and the standard deviation (b - a) / 6.
#include "activity_table.h"

namespace project_scheduling {

struct TripleEstimate {
    double optimistic = 0.0;
    double mostLikely = 0.0;
    double pessimistic = 0.0;
};

double PertMean(const TripleEstimate& times);
double PertStandardDeviation(const TripleEstimate& times);
double PertVariance(const TripleEstimate& times);

// Whether a <= m <= b.
bool InOrder(const TripleEstimate& times);

// The three times of activity `row` (first time column of the variant and the two after it).
TripleEstimate ReadTripleEstimate(const ActivityTable& table, ModelVariant variant, i16 row);

} // namespace project_scheduling
