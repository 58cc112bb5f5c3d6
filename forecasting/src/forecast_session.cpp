// Row labels and method names of the forecasting problem.
#include "forecast_session.h"

#include "platform/numbers.h"

namespace forecasting::screens {

std::string periodLabel(const ForecastSession& session, int row) {
    const int n = session.periods();
    if (n == 12 && row >= 1 && row <= 12) return xr::frame::S().monthName[row].substr(0, 3);
    const std::string number = plat::numberText(static_cast<float>(row));
    return (session.regression() ? "obs " : "year") + number;
}

xr::TextArray methodNames() {
    xr::TextArray names(7);
    for (int m = 1; m <= 6; ++m)
        names[m] = std::string(ForecastMethodName(static_cast<ForecastMethod>(m)));
    return names;
}

} // namespace forecasting::screens
