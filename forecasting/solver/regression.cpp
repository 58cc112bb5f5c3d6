#include "regression.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace forecasting {

namespace {

float correlationOf(const ForecastProblemTable& table, int n, int seriesColumn) {
    double meanC = 0.0, meanY = 0.0;
    for (int i = 1; i <= n; ++i) {
        meanC += table(i, seriesColumn);
        meanY += table(i, 1);
    }
    meanC /= n;
    meanY /= n;
    // The sums about the means: no cancellation of n*S(cc) - S(c)^2, so r is 0 only when
    // every value of a column is equal, whatever their size.
    double scy = 0.0, scc = 0.0, syy = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double c = table(i, seriesColumn) - meanC;
        const double y = table(i, 1) - meanY;
        scy += c * y;
        scc += c * c;
        syy += y * y;
    }
    if (!(scc > 0.0) || !(syy > 0.0)) return 0.0f;
    return static_cast<float>(std::clamp(scy / std::sqrt(scc * syy), -1.0, 1.0));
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

    // The columns are centred and scaled before the normal equations are formed: years,
    // squares of years and large offsets then keep their digits, and only a column that
    // is constant or a sum of multiples of the others is refused. The coefficients are
    // given back for the columns as typed.
    std::array<double, kMaxIndependentVariables + 1> mean{}, scale{};
    double meanY = 0.0;
    for (int i = 1; i <= n; ++i) meanY += table(i, 1);
    meanY /= n;
    for (int k = 1; k <= variableCount; ++k) {
        double sum = 0.0;
        for (int i = 1; i <= n; ++i) sum += table(i, k + 1);
        mean[static_cast<std::size_t>(k)] = sum / n;
        double squares = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double d = table(i, k + 1) - mean[static_cast<std::size_t>(k)];
            squares += d * d;
        }
        scale[static_cast<std::size_t>(k)] = std::sqrt(squares);
        if (!(scale[static_cast<std::size_t>(k)] > 0.0)) return fail(regression_failure::Inverse);
    }
    Matrix design(1, n, 1, variableCount);
    Matrix observed(1, n, 0, 0);
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= variableCount; ++k) {
            const auto at = static_cast<std::size_t>(k);
            design(i, k) = (table(i, k + 1) - mean[at]) / scale[at];
        }
        observed(i, 0) = table(i, 1) - meanY;
    }
    Matrix scaled(1, variableCount, 0, 0);
    const i16 step = SolveNormalEquations(design, observed, scaled);
    if (step != regression_failure::None) return fail(step);

    double intercept = meanY;
    for (int k = 1; k <= variableCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const double b = scaled(k, 0) / scale[at];
        result.coefficients[at] = static_cast<float>(b);
        intercept -= b * mean[at];
    }
    result.coefficients[0] = static_cast<float>(intercept);

    const i16 fitted = static_cast<i16>(variableCount + 2);
    result.columns = ResultColumns::startingAt(fitted);
    // Columns beyond the variables hold only results; what an earlier run with more
    // variables left there must not stay beside this run's figures.
    ClearResultColumns(table, n + 2, fitted);
    // The fitted values about the means, in double: an intercept far from the data (years
    // as x) would otherwise cancel against the products in single precision.
    for (int i = 1; i <= n; ++i) {
        double value = meanY;
        for (int k = 1; k <= variableCount; ++k) {
            const auto at = static_cast<std::size_t>(k);
            value += (table(i, k + 1) - mean[at]) * (scaled(k, 0) / scale[at]);
        }
        table(i, fitted) = static_cast<float>(value);
    }
    result.correlation = correlationOf(table, n, variableCount == 1 ? 2 : fitted);
    result.measures = ComputeErrorMeasures(table, observations, result.columns, 1, editionIndex);
    return result;
}

} // namespace forecasting
