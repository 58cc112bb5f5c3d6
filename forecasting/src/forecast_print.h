#pragma once
// Printing of the forecasting data screen.
#include "forecast_session.h"

namespace forecasting::screens {

// The data screen to the printer or the print file (the whole screen when all rows are
// on it, otherwise the screen's head and then every data row).
void printDataScreen(ForecastSession& session);

} // namespace forecasting::screens
