#pragma once
// The checks of the forecasting program's input and the message boxes they show.
#include <string>

#include "forecast_session.h"

namespace forecasting::screens {

// What a problem file brought, checked before it replaces the problem on screen.
struct LoadedProblem {
    i16 rows = 0;    // the file's row count (n + 2)
    i16 columns = 0; // the file's column count
    i16 subModule = kTimeSeries;
    const xr::RealTable* table = nullptr; // its cells, checked against what the cells take
};
// True when the file's problem fits the model; otherwise shows why (a message about the
// file) and returns false.
bool loadedProblemFits(const LoadedProblem& loaded);

// The message of an abandoned time-series run (-10, -20 or -30).
void showTimeSeriesMessage(i16 code, i16 examinePeriod);

} // namespace forecasting::screens
