// The graph of a time series: the demand as a solid line, the forecasts dashed, on the
// two-colour graphics screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "forecast_solution.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "xrframe/graph_session.h"
#include "xrframe/runtime_binding.h"

namespace forecasting::screens {

namespace fr = xr::frame;

namespace {

constexpr const char* kNoGraphics = "You do not have a graphics card - you can not draw the graph";
constexpr std::uint16_t kDashed = 0xFF00;

void drawGraph(Solution& sol) {
    ForecastSession& s = *sol.session;
    const int n = sol.periods();
    const int forecastColumn = sol.columns.forecast;
    ForecastProblemTable t;
    t.assignFrom(s.table);
    const GraphScale scale =
        ComputeGraphScale(t, static_cast<i16>(n), static_cast<i16>(forecastColumn));

    plat::setViewport(80, 24, 559, 167);
    plat::setWindow(0.0, scale.yMin, scale.xMax, scale.yMax);
    plat::drawLine(0.0, scale.yMin, scale.xMax, scale.yMin);
    plat::drawLine(0.0, scale.yMin, 0.0, scale.yMax);
    plat::drawText(22, 9, "0");
    // The value at the foot of the y axis ends before the axis (text column 11), so a
    // long one does not cover the corner and the start of the x axis.
    const std::string yMinText = plat::numberText(scale.yMin);
    plat::drawText(21, std::max(1, std::min(8, 11 - static_cast<int>(yMinText.size()))), yMinText);
    plat::drawText(22, 70, plat::numberText(scale.xMax));
    plat::drawText(3, 9, plat::numberText(scale.yMax));
    plat::drawText(2, 2, "Data is given by solid line; forecasts by dashed line");
    for (int i = 1; i <= n - 1; ++i) {
        plat::drawLine(t(i, 2), t(i, 1), t(i + 1, 2), t(i + 1, 1));
        if (t(i, forecastColumn) > 0.0f)
            plat::drawLine(t(i, 2), t(i, forecastColumn), t(i + 1, 2), t(i + 1, forecastColumn), 1,
                           kDashed);
    }
}

} // namespace

void showForecastGraph(Solution& sol) {
    fr::GraphSession graph;
    graph.noGraphicsText = kNoGraphics;
    graph.draw = [&] { drawGraph(sol); };
    fr::showGraph(graph);
}

} // namespace forecasting::screens
