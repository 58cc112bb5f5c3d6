#include "variables_plan.h"

#include <cmath>

#include "rounding.h"
#include "statistical_tables.h"

namespace quality {

namespace {
// Risks are typed to three decimals; in tenths of a percent they are whole numbers. Taking
// them so, rather than 100 x risk itself, keeps 100 x .05 (5.0000001 in single precision) at
// 5 and 100 x .01 from falling to an INT of 0.
constexpr int kTenthsPerUnit = 1000;
constexpr int kTenthsPerIndex = 10;
// The risk fields take at most 0.1 (100 tenths); the table reaches z(11), so the deviate of
// every risk a field takes is interpolated between held values.
constexpr int kLargestTenths = 100;
} // namespace

bool DeviateOfRisk(float risk, double& z, bool& interpolated) {
    const double tenths = std::nearbyint(static_cast<double>(risk) * kTenthsPerUnit);
    if (!(tenths >= 0.0) || tenths > kLargestTenths) return false;
    const int whole = static_cast<int>(tenths) / kTenthsPerIndex;
    const int rest = static_cast<int>(tenths) % kTenthsPerIndex;
    const double f = static_cast<double>(rest) / kTenthsPerIndex;
    z = (1.0 - f) * NormalDeviateTable::deviate(whole);
    if (rest > 0) {
        z += f * NormalDeviateTable::deviate(whole + 1);
        interpolated = true;
    }
    return true;
}

VariablesPlan FindVariablesPlan(float mu0, float mu1, float alpha, float beta, float sigma) {
    VariablesPlan plan;
    if (!(std::fabs(mu0 - mu1) >= kSmallestDifference)) {
        plan.status = qc_message::MeansTooClose;
        return plan;
    }
    if (!(sigma >= kSmallestDifference)) {
        plan.status = qc_message::SigmaTooSmall;
        return plan;
    }
    bool interpolated = false;
    if (!DeviateOfRisk(alpha, plan.zAlpha, interpolated) ||
        !DeviateOfRisk(beta, plan.zBeta, interpolated)) {
        plan.status = qc_message::OutsideFieldLimits;
        return plan;
    }
    plan.interpolated = interpolated;
    const double difference = static_cast<double>(mu0) - static_cast<double>(mu1);
    const double spread = (plan.zAlpha + plan.zBeta) * static_cast<double>(sigma);
    const double n = roundUpWhole(spread * spread / (difference * difference));
    plan.n = n < 1.0 ? 1.0 : n;
    const double d = plan.zAlpha * static_cast<double>(sigma) / std::sqrt(plan.n);
    plan.criticalValue = static_cast<float>(mu1 >= mu0 ? mu0 + d : mu0 - d);
    return plan;
}

} // namespace quality
