#pragma once
// The probability that a sampling plan accepts a lot.
#include "quality_codes.h"

namespace quality {

// AcceptanceProbability: the binomial probability of c or fewer defectives in a sample of n
// when the fraction defective is p, in double precision. c is a real holding a whole number
// (rounded, halves to even). Exact ends: p <= 0 gives 1; c >= n gives 1; c < 0 gives 0;
// p >= 1 gives 0 for c < n.
// The terms are summed outward from the largest one in 0..c, scaled by it, and the sum is put
// back together in logarithms: (1 - p)^n alone underflows for large samples (n 9999, p .09),
// which would make a plan that accepts nearly every lot look like one that accepts none.
double AcceptanceProbability(double p, i32 n, double c);

} // namespace quality
