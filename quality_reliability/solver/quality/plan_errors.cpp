/*
 * Turns a form cell into a whole sample size and evaluates one acceptance probability at two
 * quality levels to get both risks.
 */
#include "plan_errors.h"

#include <cmath>
#include <cstdint>

#include "acceptance_probability.h"

namespace quality {

i32 SampleSizeFromCell(float cell) {
    const double n = std::nearbyint(static_cast<double>(cell));
    // The negated test also sends a NaN to the lower end, which ComputePlanErrors then refuses as
    // not positive.
    if (!(n > INT32_MIN)) return INT32_MIN;
    if (!(n < INT32_MAX)) return INT32_MAX;
    return static_cast<i32>(n);
}

PlanErrors ComputePlanErrors(float aql, float ltpd, i32 n, float c) {
    PlanErrors errors;
    errors.n = n;
    errors.c = c;
    if (n <= 0) {
        errors.status = qc_message::SampleSizeNotPositive;
        return errors;
    }
    // Compared in double, since a large 32-bit n is not exact in float; c equal to n passes.
    if (static_cast<double>(n) < static_cast<double>(c)) {
        errors.status = qc_message::CriticalAboveSampleSize;
        return errors;
    }
    errors.acceptAtAql = AcceptanceProbability(aql, n, c);
    errors.acceptAtLtpd = AcceptanceProbability(ltpd, n, c);
    errors.producerRisk = static_cast<float>(1.0 - errors.acceptAtAql);
    errors.consumerRisk = static_cast<float>(errors.acceptAtLtpd);
    return errors;
}

} // namespace quality
