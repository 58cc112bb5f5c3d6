#include "error_measures.h"

#include <cmath>

namespace forecasting {

ErrorMeasures ComputeErrorMeasures(ForecastProblemTable& table, i16 periods,
                                   const ResultColumns& columns, i16 firstPeriod,
                                   i16 editionIndex) {
    const int n = periods;
    const int totals = n + 1;
    const int averages = n + 2;
    // No period comes before the first: a first period below 1 counts from period 1.
    const int first = firstPeriod < 1 ? 1 : firstPeriod;
    ErrorMeasures measures;
    measures.firstPeriod = static_cast<i16>(first);
    measures.offset = StandardErrorOffset(editionIndex);

    table(totals, columns.error) = 0.0f;
    table(totals, columns.absoluteError) = 0.0f;
    table(totals, columns.squaredError) = 0.0f;
    for (int t = first; t <= n; ++t) {
        const float e = table(t, 1) - table(t, columns.forecast);
        const float a = std::fabs(e);
        const float s = e * e;
        table(t, columns.error) = e;
        table(t, columns.absoluteError) = a;
        table(t, columns.squaredError) = s;
        table(totals, columns.error) += e;
        table(totals, columns.absoluteError) += a;
        table(totals, columns.squaredError) += s;
    }
    measures.totalError = table(totals, columns.error);
    measures.totalAbsoluteError = table(totals, columns.absoluteError);
    measures.totalSquaredError = table(totals, columns.squaredError);

    const int m = n - first + 1;
    measures.errorTerms = static_cast<i16>(m);
    if (m > 0) {
        measures.bias = measures.totalError / static_cast<float>(m);
        measures.mad = measures.totalAbsoluteError / static_cast<float>(m);
        measures.mse = measures.totalSquaredError / static_cast<float>(m);
    }
    table(averages, columns.error) = measures.bias;
    table(averages, columns.absoluteError) = measures.mad;
    table(averages, columns.squaredError) = measures.mse;

    const int denominator = m - measures.offset;
    if (denominator > 0) {
        measures.standardErrorDefined = true;
        measures.standardError =
            std::sqrt(measures.totalSquaredError / static_cast<float>(denominator));
    }
    return measures;
}

} // namespace forecasting
