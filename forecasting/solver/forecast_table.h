#pragma once
// The forecasting problem table and the small facts about it that both the arithmetic and
// the screens need: the methods, the standard-error offset of each edition, the clearing of
// old results when the method changes, and the start row of exponential smoothing.
#include "platform/dim_table.h"
#include <cstdint>
#include <string_view>

namespace forecasting {

using i16 = std::int16_t;

// Largest number of periods (time series) or observations (regression).
inline constexpr int kMaxPeriods = 99;
// Largest number of independent variables of a regression.
inline constexpr int kMaxIndependentVariables = 6;

// ForecastProblemTable: single-precision cells, rows 0..105 and columns 0..12, indexed
// (row, column) from 0. With n periods:
//   (0, 0) method number, (1, 0) method parameter (periods, seasons or alpha),
//   (0, 1) beta or weight 1, (0, k) weight k (k = 2..7),
//   (i, 1) demand / dependent variable, (i, 2) period x / first independent variable,
//   (i, 3) starting forecast (smoothing) / further independent variables,
//   (i, 4) initial trend (smoothing with trend, start row only),
//   results beyond the data and in rows n + 1 (totals) and n + 2 (averages).
// The screens keep the problem in the library's table type; assignFrom and copyTo move the
// cells across for a run (any table with operator()(row, column), rowBound(), columnBound()).
// The target of copyTo must reach row n + 2 and the last result column of the run (a table
// re-dimensioned by a load to the file's size may be smaller: re-dimension it to 105 x 12).
// A cell outside 0..105 x 0..12 throws std::out_of_range.
using ForecastProblemTable = plat::DimTable<105, 12>;

// ForecastMethod: the time-series methods, numbered as they are stored in cell (0, 0).
enum class ForecastMethod : i16 {
    MovingAverage = 1,
    WeightedMovingAverage = 2,
    ExponentialSmoothing = 3,
    ExponentialSmoothingWithTrend = 4,
    TrendLine = 5,
    Decomposition = 6,
};

// The name of a method as the method toggle lists it; empty for a number outside 1..6.
std::string_view ForecastMethodName(ForecastMethod method);

// Standard-error denominator offset k of an edition index: 1 -> 2 ("n-2"), 2 -> 0 ("n"),
// 3 -> 1 ("n-1"). Any other index is taken as edition 1.
i16 StandardErrorOffset(i16 editionIndex);
std::string_view StandardErrorOffsetText(i16 editionIndex);

// Sets columns firstColumn..kColumnBound of rows 1..lastRow to 0: the cells where runs keep
// their results.
void ClearResultColumns(ForecastProblemTable& table, int lastRow, int firstColumn);

// What a change of method leaves behind. Reads nothing; writes: the weights and beta (cells
// (0, 1) to (0, 7)), the parameter (cell (1, 0)) and every result of earlier runs, columns
// 3..12 of rows 1..105, are set to 0. The results must go because columns 3 and 4 are inputs of
// exponential smoothing: a trend line's x*y in column 4 would otherwise become the initial
// trend, and a moving average's forecasts starting forecasts. Columns 1 and 2 (demand and
// period) are kept. After this the start row is row 1. `periods` is n (kept for the callers;
// the clearing covers every row, so rows left over from a deleted row are cleared too).
void ClearOnMethodChange(ForecastProblemTable& table, i16 periods);

// The start row rule (after a load, and after a change to exponential smoothing). Reads column 3
// of rows 1..n; returns the first row whose starting forecast is non-zero, row 1 when there is
// none; writes 0 into column 3 of every later row 1..n.
i16 ApplyStartRowRule(ForecastProblemTable& table, i16 periods);

} // namespace forecasting
