#pragma once
// Run: the arithmetic of the method or the regression, then the solution screen with its
// summary table, graph, exchange of columns and printing. Returns when the user goes back
// to the data screen (which the caller draws again).
#include "forecast_session.h"

namespace forecasting::screens {

void runForecastProblem(ForecastSession& session);

} // namespace forecasting::screens
