#pragma once
// The variables sampling plan: sample size n and the critical sample mean for a one-tailed
// test of mean mu0 against mu1 with a known standard deviation.
#include "quality_codes.h"

namespace quality {

struct VariablesPlan {
    // 0, MeansTooClose (-30), SigmaTooSmall (-40), or OutsideFieldLimits (a risk outside
    // 0..0.1, beyond the deviate table). The fields below are set only for 0.
    i16 status = qc_message::None;
    bool interpolated = false; // "Some interpolation has taken place"
    double zAlpha = 0.0;
    double zBeta = 0.0;
    // A real: it can pass any integer type (sigma 9999999 with means .00001 apart gives
    // about 3.6e25); never below 1.
    double n = 0.0;
    float criticalValue =
        0.0f; // mu0 + d when mu1 >= mu0, else mu0 - d; d = z_alpha sigma / sqrt(n)
};

// The smallest difference of means, and the smallest standard deviation, that a plan takes.
inline constexpr float kSmallestDifference = 0.00001f;

// The deviate of a risk: A = 100 x risk rounded to one decimal, then
// (1 - f) z(INT A) + f z(INT A + 1) with f = A - INT A. Sets `interpolated` when f > 0.
// Returns false for a risk outside 0..0.1.
bool DeviateOfRisk(float risk, double& z, bool& interpolated);

VariablesPlan FindVariablesPlan(float mu0, float mu1, float alpha, float beta, float sigma);

} // namespace quality
