#pragma once
// The six time-series methods: moving averages (plain and weighted), exponential smoothing
// (simple and with trend), the least-squares trend line and the decomposition by a centred
// moving average. A run writes its forecasts and errors into the problem table and returns
// every figure the solution screens show. All arithmetic is in single precision.
#include <array>
#include <vector>

#include "error_measures.h"
#include "forecast_table.h"

namespace forecasting {

// Message boxes with which a time-series run is abandoned (0: the run succeeded).
namespace forecast_message {
inline constexpr i16 None = 0;
inline constexpr i16 PeriodsBelowOne =
    -10; // "Number of periods in moving average must be at least 1"
inline constexpr i16 WeightsSumZero = -20;  // "The sum of the weights is 0"
inline constexpr i16 CannotDecompose = -30; // "Can not decompose when demand ..." + the period
} // namespace forecast_message

// The most weights a weighted moving average has (cells (0, 1) to (0, 7)).
inline constexpr int kMaxWeights = 7;

struct TimeSeriesResult {
    ForecastMethod method = ForecastMethod::MovingAverage;
    // 0, or the message box that abandons the run; with -30, examinePeriod is the period
    // the box names ("Examine period " and the number). An abandoned run has written nothing
    // but the cleared totals rows and the demand's total and mean (row n + 1, n + 2 of
    // column 1); the fields below are then not meaningful.
    i16 messageCode = forecast_message::None;
    i16 examinePeriod = 0;

    // Forecast, error, |error| and error^2 columns of the table:
    //   methods 1, 2, 3 and 4 with beta <= 0: 3, 4, 5, 6;  4 with beta > 0: 5, 6, 7, 8;
    //   trend line: 5, 7, 8, 6;  decomposition: 6, 7, 8, 9.
    ResultColumns columns;
    // The error terms of periods f..n (f = measures.firstPeriod) and their measures.
    ErrorMeasures measures;

    // Notes shown while the run goes on.
    bool weightsScaledNote = false; // "NOTE:Weights have been scaled" (|W - 1| > 0.01)
    bool alphaWarning = false;      // alpha <= 0 or >= 1: warning line and alert sound

    // P of the moving averages (parameter rounded, halves to even; a weighted average uses
    // at most 7), the number of seasons s of the decomposition.
    i16 periodsUsed = 0;
    float alpha = 0.0f;         // smoothing constant as entered (cell (1, 0), not rounded)
    float beta = 0.0f;          // cell (0, 1) for method 4; 0 for method 3
    i16 startRow = 0;           // exponential smoothing: the row of the starting forecast
    bool trendAdjusted = false; // method 4 with beta > 0: columns 3..6 = S, T, S + T, error

    // The forecast of period n + 1 (cell (n + 1, forecast column)); decomposition has none,
    // nor has a moving average whose P exceeds n.
    bool hasNextPeriodForecast = false;
    float nextPeriodForecast = 0.0f;

    // Trend line: Y = intercept + slope * X, the correlation coefficient and the forecasts
    // 2, 3 and 4 periods ahead (next-period forecast + slope, + 2 slope, + 3 slope).
    float intercept = 0.0f;
    float slope = 0.0f;
    float correlation = 0.0f;
    std::array<float, 3> laterForecasts{};

    // Decomposition: the seasonal index of season j at [j - 1] (plain averages of the
    // season's ratios, not rescaled); empty for the other methods.
    std::vector<float> seasonalIndex;
};

// Runs `method` on periods 1..n (n = `periods`) of the table.
// Reads: demand y(i) = (i, 1), period x(i) = (i, 2), parameter (1, 0) (P, alpha or the
//   number of seasons), beta (0, 1), weights (0, 1..7), starting forecasts (i, 3) and the
//   initial trend (start row, 4) of exponential smoothing.
// Writes: rows n + 1 and n + 2 of columns 1..6 cleared, then the demand's total (n + 1, 1)
//   and mean (n + 2, 1); the results of earlier runs left in rows 1..n + 2 of columns 3..12
//   are cleared (for exponential smoothing all but the starting forecast and the initial
//   trend of the start row); then the method's columns (see TimeSeriesResult::columns) for
//   rows 1..n + 1, the error columns for periods f..n, their totals in row n + 1 and means in
//   row n + 2. Smoothing without a positive starting forecast writes F(1) = y(1) into (1, 3).
// The edition index (1..3) chooses the standard error's denominator n - 2, n or n - 1.
// `startRow` (1..n) is the row of exponential smoothing's starting forecast as the data
//   screen knows it: only that row's cell (i, 3) is taken as a starting forecast, since
//   after a run the other rows of column 3 hold that run's forecasts; when it is not
//   positive, F(1) = y(1) starts at row 1. 0 takes the first row with a positive cell.
// Requires 1 <= n <= 99 (std::invalid_argument otherwise); never shows anything.
TimeSeriesResult RunTimeSeriesMethod(ForecastProblemTable& table, i16 periods,
                                     ForecastMethod method, i16 editionIndex, i16 startRow = 0);

// The sum of weights 1..P (cells (0, 1..P), P at most 7) that the data screen shows beside
// the weights. Reads only.
float SumOfWeights(const ForecastProblemTable& table, i16 weightCount);

// Whether the solution screen shows "Next period forecast=": the periods run on by one at the
// end, x(n) = x(n - 1) + 1 (within rounding). Reads column 2; false when n < 2.
bool NextPeriodForecastShown(const ForecastProblemTable& table, i16 periods);

// Whether the graph is offered: always for the time series, for the trend line only when
// the periods are 1..n (x(1) = 1 and x(n) = n). Reads column 2.
bool GraphOffered(const ForecastProblemTable& table, i16 periods, ForecastMethod method);

// The graph's world coordinates: x from 0 to xMax = n + 2; y from the smallest to the largest
// of the demand and the forecasts of periods 1..n (periods without a forecast count as 0, so
// they pull yMin to 0; yMax starts at 0), the forecast of period n + 1 included in the
// largest. A zero yMax becomes 1. A window without height (every value the same, above 0)
// is opened to yMin = value - 1, yMax = value + 1 so the series still draws.
// Reads columns 1 and `forecastColumn` of rows 1..n + 1.
struct GraphScale {
    float xMax = 1.0f;
    float yMin = 0.0f;
    float yMax = 1.0f;
};
GraphScale ComputeGraphScale(const ForecastProblemTable& table, i16 periods, i16 forecastColumn);

// The exchange after a decomposition: the deseasonalised demand (column 6) replaces the
// demand (column 1) of periods 1..n. Nothing else changes.
void ExchangeDeseasonalisedDemand(ForecastProblemTable& table, i16 periods);

} // namespace forecasting
