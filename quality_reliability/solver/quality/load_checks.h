#pragma once
// What a loaded quality-control file must hold before the model takes it: a model variant
// the menu offers, sizes the screens can lay out, and values the form's fields could have
// taken (the arithmetic reads tables by them). The file menu has already refused another
// module's file.
#include <cmath>

#include "chart_layout.h"
#include "quality_codes.h"

namespace quality {

// The plan-form rows and their limits.
inline constexpr int kPlanRiskRow1 = 3;
inline constexpr int kPlanRiskRow2 = 4;
inline constexpr float kLargestVariablesRisk = 0.1f;
inline constexpr float kLargestPlanCount = 9999.0f; // "####": n and c of the errors model
inline constexpr float kLargestCentreLine = 0.99f;  // one p-chart sample

// The variant of a loaded file's cell (0, 0); None when it is not a whole 1..5.
ModelVariant LoadedVariant(float cell);

// A value the fields of `variant` could hold in (row, 1) of a plan form, rows 3 and 4.
bool PlanRiskCellFits(ModelVariant variant, int row, float value);

// A loaded chart: samples (the file's rows - 1) 1..36, sample size 2..9999 (p) or 2..25.
bool ChartSizesFit(ChartKind kind, int samples, float sampleSize);
// A chart value cell: not negative; a single p-chart sample's centre line at most .99.
bool ChartCellFits(ChartKind kind, int samples, float value);

// Whether a loaded problem may be taken. `table` is any table with operator()(row, column),
// rowBound() and columnBound(), as loaded; `samples` the file's rows - 1.
template <typename Table> bool LoadedQualityProblemFits(const Table& table, int samples) {
    if (table.rowBound() < 0 || table.columnBound() < 1) return false;
    const ModelVariant variant = LoadedVariant(table(0, 0));
    switch (variant) {
    case ModelVariant::AttributesPlan:
    case ModelVariant::VariablesPlan:
    case ModelVariant::PlanErrors:
        for (int row = kPlanRiskRow1; row <= kPlanRiskRow2 && row <= table.rowBound(); ++row)
            if (!PlanRiskCellFits(variant, row, table(row, 1))) return false;
        return true;
    case ModelVariant::PChart:
    case ModelVariant::MeanRangeCharts: {
        const ChartKind kind =
            variant == ModelVariant::PChart ? ChartKind::PChart : ChartKind::MeanRange;
        if (!ChartSizesFit(kind, samples, table(0, 1))) return false;
        for (int r = 1; r <= table.rowBound(); ++r)
            for (int c = 1; c <= table.columnBound(); ++c)
                if (!ChartCellFits(kind, samples, table(r, c))) return false;
        return true;
    }
    default: return false;
    }
}

} // namespace quality
