#include "forecast_table.h"

namespace forecasting {

std::string_view ForecastMethodName(ForecastMethod method) {
    switch (method) {
    case ForecastMethod::MovingAverage: return "Moving averages (Unweighted)";
    case ForecastMethod::WeightedMovingAverage: return "Weighted moving averages";
    case ForecastMethod::ExponentialSmoothing: return "Exponential Smoothing";
    case ForecastMethod::ExponentialSmoothingWithTrend: return "Exponential smoothing with trend";
    case ForecastMethod::TrendLine: return "Linear Regression/least squares";
    case ForecastMethod::Decomposition: return "Deseasonalize Data (using MA)";
    }
    return {};
}

i16 StandardErrorOffset(i16 editionIndex) {
    switch (editionIndex) {
    case 2: return 0;
    case 3: return 1;
    default: return 2;
    }
}

std::string_view StandardErrorOffsetText(i16 editionIndex) {
    switch (editionIndex) {
    case 2: return "n";
    case 3: return "n-1";
    default: return "n-2";
    }
}

void ClearResultColumns(ForecastProblemTable& table, int lastRow, int firstColumn) {
    for (int i = 1; i <= lastRow; ++i)
        for (int c = firstColumn; c <= ForecastProblemTable::kColumnBound; ++c) table(i, c) = 0.0f;
}

void ClearOnMethodChange(ForecastProblemTable& table, i16 /*periods*/) {
    for (int k = 1; k <= 7; ++k) table(0, k) = 0.0f;
    table(1, 0) = 0.0f;
    ClearResultColumns(table, ForecastProblemTable::kRowBound, 3);
}

i16 ApplyStartRowRule(ForecastProblemTable& table, i16 periods) {
    int lastRow = periods;
    if (lastRow > ForecastProblemTable::kRowBound) lastRow = ForecastProblemTable::kRowBound;
    i16 startRow = 0;
    for (int i = 1; i <= lastRow; ++i) {
        if (startRow == 0) {
            if (table(i, 3) != 0.0f) startRow = static_cast<i16>(i);
        } else {
            table(i, 3) = 0.0f;
        }
    }
    return startRow == 0 ? i16{1} : startRow;
}

} // namespace forecasting
