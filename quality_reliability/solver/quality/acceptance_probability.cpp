#include "acceptance_probability.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace quality {

namespace {

// Once a term is this small beside the sum, every later one (they only fall) is too.
constexpr double kNegligible = DBL_EPSILON / 16.0;

// log of C(n, k) p^k (1 - p)^(n - k).
double logBinomialTerm(double n, double k, double p) {
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
           k * std::log(p) + (n - k) * std::log1p(-p);
}

} // namespace

double AcceptanceProbability(double p, i32 n, double c) {
    const double accept = std::nearbyint(c);
    if (!(accept >= 0.0)) return 0.0;
    if (accept >= n) return 1.0;
    if (!(p > 0.0)) return 1.0;
    if (p >= 1.0) return 0.0;

    const double size = n;
    const double mode = std::min(std::floor((size + 1.0) * p), size);
    const double top = std::min(accept, mode); // the largest term of 0..c
    const double q = 1.0 - p;

    // Terms relative to the one at `top`: they fall on both sides of the mode.
    double sum = 1.0;
    double term = 1.0;
    for (double k = top; k >= 1.0; k -= 1.0) {
        term *= k / (size - k + 1.0) * (q / p);
        sum += term;
        if (term < kNegligible * sum) break;
    }
    term = 1.0;
    for (double k = top + 1.0; k <= accept; k += 1.0) {
        term *= (size - k + 1.0) / k * (p / q);
        sum += term;
        if (term < kNegligible * sum) break;
    }
    const double pa = std::exp(logBinomialTerm(size, top, p) + std::log(sum));
    return std::min(pa, 1.0);
}

} // namespace quality
