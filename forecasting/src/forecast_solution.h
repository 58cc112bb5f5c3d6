#pragma once
// What the solution screens show of one run, whichever side (time series or regression)
// produced it, and the screens that read it.
#include <string>

#include "forecast_session.h"
#include "regression.h"
#include "time_series_methods.h"

namespace forecasting::screens {

struct Solution {
    ForecastSession* session = nullptr;
    bool regression = false;
    TimeSeriesResult series;
    RegressionResult fit;

    ResultColumns columns;
    ErrorMeasures measures;
    int firstShownColumn = 3; // result columns on the screen
    int lastShownColumn = 6;
    int lastResultRow = 0; // n + 4, or n + 6 for the trend line and the regression
    bool graphOffered = false;
    bool nextPeriodShown = false;

    int periods() const { return session->periods(); }
    int method() const { return session->method; }
    bool trendAdjusted() const { return !regression && series.trendAdjusted; }
    bool exchangeOffered() const { return !regression && method() == 6; }
};

// The function-key line of the solution screen.
std::string solutionKeyLine(const Solution& solution);

// The summary table; returns when the user leaves it.
void showSummaryTable(Solution& solution);

// The graph of the demand and the forecasts (time series).
void showForecastGraph(Solution& solution);

} // namespace forecasting::screens
