/*
 * Holds the per-cell and size rules that the table check in the header applies to a loaded file.
 * The variant is settled first, because it decides which rule the other cells must meet.
 */
#include "load_checks.h"

namespace quality {

namespace {
// False for a value that is not a number; infinities pass, so each caller also sets bounds.
bool whole(float value) {
    return std::nearbyint(value) == value;
}
constexpr int kProducerRiskChoices = 2;
constexpr int kConsumerRiskChoices = 3;
} // namespace

ModelVariant LoadedVariant(float cell) {
    // The range is tested before the cast, which is undefined for values i16 cannot hold.
    if (!whole(cell) || cell < 1.0f || cell > 5.0f) return ModelVariant::None;
    return static_cast<ModelVariant>(static_cast<i16>(cell));
}

bool PlanRiskCellFits(ModelVariant variant, int row, float value) {
    switch (variant) {
    case ModelVariant::AttributesPlan: {
        const float last = row == kPlanRiskRow1 ? kProducerRiskChoices : kConsumerRiskChoices;
        return whole(value) && value >= 1.0f && value <= last;
    }
    case ModelVariant::VariablesPlan: return value >= 0.0f && value <= kLargestVariablesRisk;
    case ModelVariant::PlanErrors:
        return whole(value) && value >= 0.0f && value <= kLargestPlanCount;
    default: return false;
    }
}

bool ChartSizesFit(ChartKind kind, int samples, float sampleSize) {
    if (samples < 1 || samples > kMaxSamples) return false;
    return whole(sampleSize) && sampleSize >= kSmallestChartSampleSize &&
           sampleSize <= static_cast<float>(LargestSampleSize(kind));
}

bool ChartCellFits(ChartKind kind, int samples, float value) {
    if (!(value >= 0.0f)) return false;
    // A single p-chart value is a fraction, the centre line itself; with more samples the cells
    // are defect counts.
    return !(kind == ChartKind::PChart && samples == 1 && value > kLargestCentreLine);
}

} // namespace quality
