// Input checks of the forecasting program and their message boxes.
#include "forecast_checks.h"

#include "platform/numbers.h"
#include "time_series_methods.h"

namespace forecasting::screens {

bool loadedProblemFits(const LoadedProblem& loaded) {
    const int periods = loaded.rows - 2;
    const std::string held = plat::numberText(static_cast<float>(periods));
    if (periods > kMaxPeriods) {
        xr::frame::messageBox(-50, "This data file is too large for the forecasting model",
                              "It holds" + held + " rows of data; at most 99 can be used");
        return false;
    }
    if (periods < 2) {
        xr::frame::messageBox(-50, "This data file does not hold a forecasting problem",
                              "It holds" + held + " rows of data; at least 2 are needed");
        return false;
    }
    if (loaded.subModule == kRegression &&
        (loaded.columns < 2 || loaded.columns > kMaxIndependentVariables + 1)) {
        xr::frame::messageBox(-50, "This data file does not hold a forecasting problem",
                              "A regression needs 1 to 6 independent variables");
        return false;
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
