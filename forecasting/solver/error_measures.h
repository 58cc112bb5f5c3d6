#pragma once
// The error terms of a run and the measures drawn from them: bias, mean absolute deviation,
// mean squared error and the standard error with the edition's denominator.
#include "forecast_table.h"

namespace forecasting {

// Where a run keeps its forecasts and errors in the problem table.
struct ResultColumns {
    i16 forecast = 0;
    i16 error = 0;
    i16 absoluteError = 0;
    i16 squaredError = 0;

    // The forecast in `forecast`, the error, its absolute value and its square right of it.
    static ResultColumns startingAt(i16 forecast) {
        return ResultColumns{forecast, static_cast<i16>(forecast + 1),
                             static_cast<i16>(forecast + 2), static_cast<i16>(forecast + 3)};
    }
};

struct ErrorMeasures {
    i16 firstPeriod = 1; // f: the first period with a forecast to compare
    i16 errorTerms = 0;  // m = n - f + 1; not positive when no period has a forecast
    i16 offset = 2;      // k, the standard error's denominator offset of the edition
    float totalError = 0.0f;
    float totalAbsoluteError = 0.0f;
    float totalSquaredError = 0.0f;
    float bias = 0.0f; // mean error
    float mad = 0.0f;  // mean absolute deviation
    float mse = 0.0f;  // mean squared error
    // sqrt(total squared error / (m - k)); only defined when m - k > 0, else 0.
    bool standardErrorDefined = false;
    float standardError = 0.0f;
};

// Reads y(t) = (t, 1) and F(t) = (t, columns.forecast) for t = f..n.
// Writes E(t) = y(t) - F(t), A(t) = |E(t)|, S(t) = E(t)^2 into their columns for t = f..n,
// the totals into row n + 1 and the means (0 when m <= 0) into row n + 2 of E, A and S.
// Other cells are left alone. Sums are in single precision, as the table holds them.
ErrorMeasures ComputeErrorMeasures(ForecastProblemTable& table, i16 periods,
                                   const ResultColumns& columns, i16 firstPeriod, i16 editionIndex);

} // namespace forecasting
