#pragma once
// The actual producer's and consumer's risks of an attributes plan (n, c) at AQL and LTPD.
#include "quality_codes.h"

namespace quality {

struct PlanErrors {
    // 0, SampleSizeNotPositive (-50), CriticalAboveSampleSize (-60). The risks are set only
    // for 0.
    i16 status = qc_message::None;
    i32 n = 0;
    float c = 0.0f;
    double acceptAtAql = 0.0;  // Pa(AQL)
    double acceptAtLtpd = 0.0; // Pa(LTPD)
    float producerRisk = 0.0f; // alpha = 1 - Pa(AQL)
    float consumerRisk = 0.0f; // beta = Pa(LTPD)
};

// The sample size of the form's n cell: the value rounded, halves to even, held in 32 bits
// (a value past that range is held at its end).
i32 SampleSizeFromCell(float cell);

// n from SampleSizeFromCell (or a plan), c as the form holds it.
PlanErrors ComputePlanErrors(float aql, float ltpd, i32 n, float c);

} // namespace quality
