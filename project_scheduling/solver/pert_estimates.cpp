/*
 * Computes mean, deviation and variance in double precision from the three single-precision cells
 * of a row; times 2, 5 and 14 give 36 / 6 = 6, 12 / 6 = 2 and 4.
 */
#include "pert_estimates.h"

namespace project_scheduling {

double PertMean(const TripleEstimate& times) {
    return (times.optimistic + 4.0 * times.mostLikely + times.pessimistic) / 6.0;
}

double PertStandardDeviation(const TripleEstimate& times) {
    return (times.pessimistic - times.optimistic) / 6.0;
}

double PertVariance(const TripleEstimate& times) {
    const double s = PertStandardDeviation(times);
    return s * s;
}

bool InOrder(const TripleEstimate& times) {
    // Equal times pass, and a NaN among them fails.
    return times.optimistic <= times.mostLikely && times.mostLikely <= times.pessimistic;
}

TripleEstimate ReadTripleEstimate(const ActivityTable& table, ModelVariant variant, i16 row) {
    const i16 first = FirstTimeColumn(variant);
    return {table(row, first), table(row, first + 1), table(row, first + 2)};
}

} // namespace project_scheduling
