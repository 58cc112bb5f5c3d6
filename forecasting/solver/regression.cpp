#include "regression.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace forecasting {

namespace {

// A spread n*S(cc) - S(c)^2 that is a few roundings of the sums it came from is 0: the
// values were all equal, and the remainder must not reach the square root or a division.
double spreadOrZero(double spread, double scale) {
    return spread <= 64.0 * DBL_EPSILON * std::fabs(scale) ? 0.0 : spread;
}

float correlationOf(const ForecastProblemTable& table, int n, int seriesColumn) {
    double sumC = 0.0, sumY = 0.0, sumCY = 0.0, sumCC = 0.0, sumYY = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double c = table(i, seriesColumn);
        const double y = table(i, 1);
        sumC += c;
        sumY += y;
        sumCY += c * y;
        sumCC += c * c;
        sumYY += y * y;
    }
    const double count = n;
    const double rcy = count * sumCY - sumC * sumY;
    const double spreadC = spreadOrZero(count * sumCC - sumC * sumC, count * sumCC);
    const double spreadY = spreadOrZero(count * sumYY - sumY * sumY, count * sumYY);
    const double d = spreadC > 0.0 && spreadY > 0.0 ? std::sqrt(spreadC * spreadY) : 0.0;
    if (!(d > 0.0)) return 0.0f;
    return static_cast<float>(std::clamp(rcy / d, -1.0, 1.0));
}

} // namespace

std::string_view RegressionFailureSecondLine(RegressionFailureLine line) {
    switch (line) {
    case RegressionFailureLine::SumOfMultiples:
        return "One column is the sum of multiples of other columns or constant";
    case RegressionFailureLine::TooFewObservations:
        return "The number of observations must be greater than # of independent variables";
    case RegressionFailureLine::None: break;
    }
    return {};
}

i16 SolveNormalEquations(const Matrix& x, const Matrix& y, Matrix& b) {
    const int lo = x.columnLow();
    const int hi = x.columnHigh();
    Matrix transposed(lo, hi, x.rowLow(), x.rowHigh());
    for (int i = x.rowLow(); i <= x.rowHigh(); ++i)
        for (int k = lo; k <= hi; ++k) transposed(k, i) = x(i, k);

    Matrix product(lo, hi, lo, hi);
    if (MatrixMultiply(transposed, x, product) != 0) return regression_failure::Product;
    Matrix inverse = product;
    if (MatrixInvert(inverse) != 0) return regression_failure::Inverse;

    // An inversion can succeed on a nearly singular matrix and give figures that are mostly
    // rounding; the product with the original shows it on the diagonal.
    Matrix check(lo, hi, lo, hi);
    MatrixMultiply(product, inverse, check);
    for (int k = lo; k <= hi; ++k)
        if (!(std::fabs(check(k, k) - 1.0) <= 0.01)) return regression_failure::InverseCheck;

    Matrix pseudoInverse(lo, hi, x.rowLow(), x.rowHigh());
    if (MatrixMultiply(inverse, transposed, pseudoInverse) != 0)
        return regression_failure::PseudoInverse;
    if (MatrixMultiply(pseudoInverse, y, b) != 0) return regression_failure::Coefficients;
    return regression_failure::None;
}

RegressionResult RunRegression(ForecastProblemTable& table, i16 observations, i16 variables,
                               i16 editionIndex) {
    if (observations < 1 || observations > kMaxPeriods)
        throw std::invalid_argument("number of observations outside 1..99");
    if (variables < 1 || variables > kMaxIndependentVariables)
        throw std::invalid_argument("number of independent variables outside 1..6");
    const int n = observations;
    const int variableCount = variables;
    RegressionResult result;
    result.variables = variables;

    auto fail = [&](i16 step) {
        result.failureStep = step;
        const bool tooFew = variableCount >= n;
        result.messageCode = static_cast<i16>(tooFew ? -step : -regression_failure::Product);
        result.failureLine = tooFew ? RegressionFailureLine::TooFewObservations
                                    : RegressionFailureLine::SumOfMultiples;
        return result;
    };
    // Fewer observations than coefficients leave Xt*X singular in exact arithmetic; in
    // rounding it may still invert into nonsense, so this is refused before solving.
    if (variableCount + 1 > n) return fail(regression_failure::TooFewObservations);

    Matrix design(1, n, 0, variableCount);
    Matrix observed(1, n, 0, 0);
    for (int i = 1; i <= n; ++i) {
        design(i, 0) = 1.0;
        for (int k = 1; k <= variableCount; ++k) design(i, k) = table(i, k + 1);
        observed(i, 0) = table(i, 1);
    }
    Matrix coefficients(0, variableCount, 0, 0);
    const i16 step = SolveNormalEquations(design, observed, coefficients);
    if (step != regression_failure::None) return fail(step);

    for (int k = 0; k <= variableCount; ++k)
        result.coefficients[static_cast<std::size_t>(k)] = static_cast<float>(coefficients(k, 0));

    const i16 fitted = static_cast<i16>(variableCount + 2);
    result.columns = ResultColumns::startingAt(fitted);
    // Columns beyond the variables hold only results; what an earlier run with more
    // variables left there must not stay beside this run's figures.
    ClearResultColumns(table, n + 2, fitted);
    for (int i = 1; i <= n; ++i) {
        float value = result.coefficients[0];
        for (int k = 1; k <= variableCount; ++k)
            value += table(i, k + 1) * result.coefficients[static_cast<std::size_t>(k)];
        table(i, fitted) = value;
    }
    result.correlation = correlationOf(table, n, variableCount == 1 ? 2 : fitted);
    result.measures = ComputeErrorMeasures(table, observations, result.columns, 1, editionIndex);
    return result;
}

} // namespace forecasting
