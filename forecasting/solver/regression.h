#pragma once
// Least-squares regression y = b0 + b1 x1 + ... + bK xK over n observations with K = 1..6
// independent variables: the normal equations solved in double precision through the matrix
// routines, then the fitted values, the errors and the correlation coefficient in the table.
#include <array>
#include <string_view>

#include "error_measures.h"
#include "forecast_table.h"
#include "matrix.h"

namespace forecasting {

// The step of the solution that failed (0: none). The message box shows -40 when K < n and
// minus this code when K >= n.
namespace regression_failure {
inline constexpr i16 None = 0;
inline constexpr i16 Product = 40;       // Xt * X could not be formed
inline constexpr i16 Inverse = 30;       // Xt * X could not be inverted
inline constexpr i16 InverseCheck = 99;  // (Xt X)(Xt X)^-1 has a diagonal entry off 1 by > 0.01
inline constexpr i16 PseudoInverse = 93; // (Xt X)^-1 * Xt could not be formed
inline constexpr i16 Coefficients = 94;  // the coefficients could not be formed
inline constexpr i16 TooFewObservations = 40; // K + 1 > n: refused before solving
} // namespace regression_failure

// Which second line the failure's message box shows.
enum class RegressionFailureLine : i16 {
    None = 0,
    // "One column is the sum of multiples of other columns or constant"
    SumOfMultiples = 1,
    // "The number of observations must be greater than # of independent variables"
    TooFewObservations = 2,
};

// The first line of every failure box and the two second lines, as the message box shows them.
inline constexpr std::string_view kRegressionFailureFirstLine =
    "There is some problem with the regression. Check your data.";
std::string_view RegressionFailureSecondLine(RegressionFailureLine line);

struct RegressionResult {
    // 0, or the message box code (-40, -30, -99, -93, -94) with which the run is abandoned;
    // failureStep is the step's code, failureLine the box's second line. An abandoned run has
    // written nothing into the table.
    i16 messageCode = 0;
    i16 failureStep = regression_failure::None;
    RegressionFailureLine failureLine = RegressionFailureLine::None;

    i16 variables = 0; // K
    // b0..bK at [0..K] (the rest 0).
    std::array<float, kMaxIndependentVariables + 1> coefficients{};
    float correlation = 0.0f; // r of x1 and y (K = 1) or of the fitted values and y (K > 1)

    // Fitted K + 2, error K + 3, |error| K + 4, error^2 K + 5.
    ResultColumns columns;
    // Error terms of observations 1..n (f = 1, m = n); the standard error divides by n - k.
    ErrorMeasures measures;
};

// Fits the regression to observations 1..n (n = `observations`) with K = `variables`.
// Reads: y(i) = (i, 1), x(i, k) = (i, k + 1) for i = 1..n, k = 1..K.
// Writes (only when the fit succeeds): fitted value, error, |error| and error^2 of every
//   observation into columns K + 2..K + 5, their totals into row n + 1 and their means into
//   row n + 2 of those columns.
// K + 1 > n is refused before solving (code -40 with the "number of observations" line): with
// fewer observations than coefficients the fit has no unique answer.
// The edition index (1..3) chooses the standard error's denominator n - 2, n or n - 1.
// Requires 1 <= n <= 99 and 1 <= K <= 6 (std::invalid_argument otherwise).
RegressionResult RunRegression(ForecastProblemTable& table, i16 observations, i16 variables,
                               i16 editionIndex);

// The solution itself, on double-precision work arrays: the design X (1..n, 0..K, column 0
// all ones) and the observations Y (1..n, 0..0) give the coefficients B (0..K, 0..0), which
// must have those bounds. Returns 0 or the failing step's code (40, 30, 99, 93, 94).
i16 SolveNormalEquations(const Matrix& x, const Matrix& y, Matrix& b);

} // namespace forecasting
