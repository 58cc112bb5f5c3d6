#pragma once
// What the forecasting procedure keeps while one call of it runs: the problem table with
// its labels, the sub-module, the method, the number of independent variables, the start
// row of exponential smoothing and where the commands return to. The screens of the
// procedure share it; the arithmetic gets the table's cells for a run.
#include <string>

#include "forecast_table.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"

namespace forecasting::screens {

using xr::i16;
// The kit's screen text steps, as every forecasting screen uses them.
using xr::padded;
using xr::plainNumber;
using xr::printAt;
using xr::rightAligned;
using xr::textPicture;
using xr::frame::numberAt;
using xr::frame::showScreen;

inline constexpr i16 kTimeSeries = 1;
inline constexpr i16 kRegression = 2;
// The method number the help module takes for the regression sub-module.
inline constexpr i16 kRegressionHelpPage = 99;
// Columns a time-series problem keeps in its data file: the parameters of row 0 reach
// column 7 (the seventh weight).
inline constexpr i16 kTimeSeriesFileColumns = 7;

struct ForecastSession {
    i16 edition = 1;
    i16 subModule = kTimeSeries;
    i16 method = 1;    // ForecastMethod 1..6
    i16 variables = 3; // K: independent variables (regression); 3 sizes the time-series grid
    i16 startRow = 1;
    // One screen row per grid row whatever the size: the solution needs it when its rows
    // would run past the screen's last row with a blank line between them.
    bool compactRows = false;

    xr::RealTable table;
    xr::TextArray rowLabels;
    xr::TextArray columnLabels;
    xr::TextTable cellTexts;

    bool regression() const { return subModule == kRegression; }
    i16 periods() const { return xr::frame::S().rowCount; }
    ForecastMethod forecastMethod() const { return static_cast<ForecastMethod>(method); }
    // The table's size in a data file: the periods and the totals rows; the regression's
    // variables, or the columns that keep the time series' parameters.
    i16 fileRows() const { return static_cast<i16>(periods() + 2); }
    i16 fileColumns() const {
        return regression() ? static_cast<i16>(variables + 1) : kTimeSeriesFileColumns;
    }
};

// The problem table's bounds, whatever the problem's size (room for the totals rows and
// every result column).
inline constexpr int kTableRowBound = ForecastProblemTable::kRowBound;
inline constexpr int kTableColumnBound = ForecastProblemTable::kColumnBound;

// Label texts.
std::string periodLabel(const ForecastSession& session, int row);
// The method names of the toggle, items 1..6 (item 0 unused).
xr::TextArray methodNames();

} // namespace forecasting::screens
