#pragma once
// The attributes sampling plan (sample size n, acceptance number c) from AQL, LTPD and the
// two risk choices, by the Poisson table of single-sampling plans.
#include "quality_codes.h"
#include "statistical_tables.h"

namespace quality {

struct AttributesPlan {
    // 0, AqlNotPositive (-10), PlanBeyondTable (-20), or OutsideFieldLimits (a risk choice off
    // its list, or an n past 32 bits from an AQL no field takes). n and c are set only for 0.
    i16 status = qc_message::None;
    int ratioColumn = 0; // k = 3(a - 1) + b
    double ratio = 0.0;  // LTPD / AQL
    i16 c = 0;           // the smallest c from 1 with R(c, k) <= ratio
    i32 n = 0;           // NP(c, a) / AQL, rounded up
};

// producerRiskChoice a: 1 (.05) or 2 (.01); consumerRiskChoice b: 1 (.10), 2 (.05), 3 (.01),
// as the toggles store them.
// A ratio that equals a table value up to the rounding of the typed fractions counts as
// reaching it (the same relative slack as the rounding up of n).
AttributesPlan FindAttributesPlan(const PoissonPlanTable& table, float aql, float ltpd,
                                  int producerRiskChoice, int consumerRiskChoice);

} // namespace quality
