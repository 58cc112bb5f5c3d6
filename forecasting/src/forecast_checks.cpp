// Input checks of the forecasting program and their message boxes.
#include "forecast_checks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/numbers.h"
#include "time_series_methods.h"

namespace forecasting::screens {

// The box of a data file that holds no forecasting problem the model can take.
constexpr i16 kFileRefusedBox = -50;

namespace {

// The first cell of a loaded problem that holds what its cell's editor would refuse, as
// (row, column); (-1, -1) when every one fits. A weighted average of eight periods from a
// sibling file would otherwise show "n pds 8" and run with seven weights.
std::pair<int, int> cellOutsideItsLimits(const xr::RealTable& t, int n, bool regression,
                                         int columns) {
    auto fits = [](float v, float low, float high) {
        return std::isfinite(v) && v >= low && v <= high;
    };
    auto whole = [](float v) { return std::nearbyint(v) == v; };
    constexpr float kMost = 9999999.0f;
    const int lastColumn = regression ? std::min(columns, kMaxIndependentVariables + 1) : 4;
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= lastColumn && c <= t.columnBound(); ++c)
            if (!fits(t(i, c), -kMost, kMost)) return {i, c};
    if (regression) return {-1, -1};
    const long method = plat::roundHalfEven(t(0, 0));
    const float parameter = t(1, 0);
    bool parameterFits = true;
    switch (method) {
    case 1: parameterFits = fits(parameter, 0, static_cast<float>(n)) && whole(parameter); break;
    case 2:
        parameterFits =
            fits(parameter, 0, static_cast<float>(std::min(n, kMaxWeights))) && whole(parameter);
        for (int k = 1; k <= kMaxWeights && k <= t.columnBound(); ++k)
            if (!fits(t(0, k), 0, 999)) return {0, k};
        break;
    case 3:
    case 4:
        parameterFits = fits(parameter, 0, 1);
        if (method == 4 && !fits(t(0, 1), 0, kMost)) return {0, 1};
        break;
    case 6:
        parameterFits = fits(parameter, 0, static_cast<float>(n / 2)) && whole(parameter);
        break;
    default: break;
    }
    if (!parameterFits) return {1, 0};
    return {-1, -1};
}

} // namespace

bool loadedProblemFits(const LoadedProblem& loaded) {
    const int periods = loaded.rows - 2;
    const std::string held = plat::numberText(static_cast<float>(periods));
    if (periods > kMaxPeriods) {
        xr::frame::messageBox(kFileRefusedBox,
                              "This data file is too large for the forecasting model",
                              "It holds" + held + " rows of data; at most 99 can be used");
        return false;
    }
    if (periods < 2) {
        xr::frame::messageBox(kFileRefusedBox, "This data file does not hold a forecasting problem",
                              "It holds" + held + " rows of data; at least 2 are needed");
        return false;
    }
    if (loaded.subModule == kRegression &&
        (loaded.columns < 2 || loaded.columns > kMaxIndependentVariables + 1)) {
        xr::frame::messageBox(kFileRefusedBox, "This data file does not hold a forecasting problem",
                              "A regression needs 1 to 6 independent variables");
        return false;
    }
    if (loaded.table) {
        const auto [row, column] = cellOutsideItsLimits(
            *loaded.table, periods, loaded.subModule == kRegression, loaded.columns);
        if (row >= 0) {
            xr::frame::messageBox(kFileRefusedBox,
                                  "This data file does not hold a forecasting problem",
                                  "Row" + plat::numberText(static_cast<float>(row)) + ", column" +
                                      plat::numberText(static_cast<float>(column)) +
                                      " holds more than its cell takes");
            return false;
        }
    }
    return true;
}

void showTimeSeriesMessage(i16 code, i16 examinePeriod) {
    switch (code) {
    case forecast_message::PeriodsBelowOne:
        xr::frame::messageBox(code, std::string("Number of periods in moving average ") +
                                        "must be at least 1");
        break;
    case forecast_message::WeightsSumZero:
        xr::frame::messageBox(code, "The sum of the weights is 0");
        break;
    case forecast_message::CannotDecompose:
        xr::frame::messageBox(code, "Can not decompose when demand surrounding a period is 0",
                              "Examine period " +
                                  plat::numberText(static_cast<float>(examinePeriod)));
        break;
    default: break;
    }
}

} // namespace forecasting::screens
