#include "time_series_methods.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numeric_guards.h"

namespace forecasting {

namespace {

using detail::nearZero;

float demand(const ForecastProblemTable& table, int period) {
    return table(period, 1);
}
float periodValue(const ForecastProblemTable& table, int period) {
    return table(period, 2);
}

// Clears columns first..12 of rows 1..n + 2: what earlier runs left there would otherwise
// show through in the rows this run does not write (the graph draws every positive forecast).
void clearColumns(ForecastProblemTable& table, int n, int first) {
    ClearResultColumns(table, n + 2, first);
}

void takeNextPeriodForecast(const ForecastProblemTable& table, int n, TimeSeriesResult& result) {
    result.hasNextPeriodForecast = true;
    result.nextPeriodForecast = table(n + 1, result.columns.forecast);
}

bool runMovingAverage(ForecastProblemTable& table, int n, float parameter,
                      TimeSeriesResult& result) {
    int periods = detail::roundToCount(parameter);
    if (periods < 1) {
        result.messageCode = forecast_message::PeriodsBelowOne;
        return false;
    }
    const bool weighted = result.method == ForecastMethod::WeightedMovingAverage;
    // Only seven weights exist (cells (0, 1) to (0, 7)); the data screen holds P to 7, a
    // loaded problem may not.
    if (weighted) periods = std::min(periods, kMaxWeights);

    float weights[kMaxWeights + 1] = {};
    if (weighted) {
        float sum = 0.0f;
        float size = 0.0f;
        for (int k = 1; k <= periods; ++k) {
            sum += table(0, k);
            size += std::fabs(table(0, k));
        }
        if (nearZero(sum, size, periods)) {
            result.messageCode = forecast_message::WeightsSumZero;
            return false;
        }
        result.weightsScaledNote = std::fabs(sum - 1.0f) > 0.01f;
        for (int k = 1; k <= periods; ++k) weights[k] = table(0, k) / sum;
    }

    clearColumns(table, n, 3);
    result.periodsUsed = static_cast<i16>(periods);
    result.columns = ResultColumns::startingAt(3);
    const float divisor = static_cast<float>(periods);
    for (int t = periods + 1; t <= n + 1; ++t) {
        float forecast = 0.0f;
        for (int k = 1; k <= periods; ++k) {
            if (weighted)
                forecast += demand(table, t - k) * weights[k];
            else
                forecast += demand(table, t - k) / divisor;
        }
        table(t, 3) = forecast;
    }
    result.measures.firstPeriod = static_cast<i16>(periods + 1);
    if (periods <= n) takeNextPeriodForecast(table, n, result);
    return true;
}

bool runExponentialSmoothing(ForecastProblemTable& table, int n, float parameter, float beta,
                             int startRow, TimeSeriesResult& result) {
    const float alpha = parameter;
    result.alpha = alpha;
    result.beta = beta;
    result.alphaWarning = alpha <= 0.0f || alpha >= 1.0f;

    // A known start row is the only row whose cell counts: the others may hold the
    // forecasts of an earlier run.
    int start = 0;
    if (startRow >= 1 && startRow <= n) {
        if (table(startRow, 3) > 0.0f) start = startRow;
    } else {
        for (int i = 1; i <= n && start == 0; ++i)
            if (table(i, 3) > 0.0f) start = i;
    }
    if (start == 0) {
        start = 1;
        table(1, 3) = demand(table, 1);
    }
    const bool withTrend = result.method == ForecastMethod::ExponentialSmoothingWithTrend;
    const float startForecast = table(start, 3);
    const float initialTrend = withTrend ? table(start, 4) : 0.0f;
    clearColumns(table, n, 3);
    table(start, 3) = startForecast;
    if (withTrend) table(start, 4) = initialTrend;

    result.startRow = static_cast<i16>(start);
    const int first = start + 1;
    result.measures.firstPeriod = static_cast<i16>(first);

    if (beta <= 0.0f) {
        result.columns = ResultColumns::startingAt(3);
        for (int t = first; t <= n + 1; ++t) {
            const float previous = table(t - 1, 3);
            table(t, 3) = (demand(table, t - 1) - previous) * alpha + previous;
        }
    } else {
        result.trendAdjusted = true;
        result.columns = ResultColumns::startingAt(5);
        for (int t = first; t <= n + 1; ++t) {
            const float previousSmoothed = table(t - 1, 3);
            const float smoothed =
                (demand(table, t - 1) - previousSmoothed) * alpha + previousSmoothed;
            const float trend =
                (1.0f - beta) * table(t - 1, 4) + beta * (smoothed - previousSmoothed);
            table(t, 3) = smoothed;
            table(t, 4) = trend;
            table(t, 5) = smoothed + trend;
            if (t <= n) table(t, 6) = demand(table, t) - table(t, 5);
        }
    }
    takeNextPeriodForecast(table, n, result);
    return true;
}

void runTrendLine(ForecastProblemTable& table, int n, TimeSeriesResult& result) {
    clearColumns(table, n, 3);
    // The columns of the screen: x^2 and x * y with their totals and averages.
    for (int i = 1; i <= n; ++i) {
        const float x = periodValue(table, i);
        const float y = demand(table, i);
        table(i, 3) = x * x;
        table(i, 4) = x * y;
    }
    const float count = static_cast<float>(n);
    for (int k = 1; k <= 4; ++k) {
        float sum = 0.0f;
        for (int i = 1; i <= n; ++i) sum += table(i, k);
        table(n + 1, k) = sum;
        table(n + 2, k) = sum / count;
    }
    // The line and r from the sums about the means, in double: x holding calendar years
    // or y near a million keep their digits (n*S(xx) - S(x)^2 cancels them away). The
    // slope is 0 only when every x is equal, r only when every x or every y is.
    double mx = 0.0, my = 0.0;
    for (int i = 1; i <= n; ++i) {
        mx += periodValue(table, i);
        my += demand(table, i);
    }
    mx /= n;
    my /= n;
    double sxx = 0.0, sxy = 0.0, syy = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double dx = periodValue(table, i) - mx;
        const double dy = demand(table, i) - my;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    const double b = sxx > 0.0 ? sxy / sxx : 0.0;
    const auto slope = static_cast<float>(b);
    const auto intercept = static_cast<float>(my - b * mx);
    for (int i = 1; i <= n; ++i)
        table(i, 5) = static_cast<float>(my + b * (periodValue(table, i) - mx));
    table(n + 1, 5) = static_cast<float>(my + b * (periodValue(table, n) + 1.0 - mx));
    const float r = sxx > 0.0 && syy > 0.0
                        ? static_cast<float>(std::clamp(sxy / std::sqrt(sxx * syy), -1.0, 1.0))
                        : 0.0f;

    result.slope = slope;
    result.intercept = intercept;
    result.correlation = r;
    result.columns = ResultColumns{5, 7, 8, 6};
    result.measures.firstPeriod = 1;
    takeNextPeriodForecast(table, n, result);
    float later = result.nextPeriodForecast;
    for (float& ahead : result.laterForecasts) {
        later += slope;
        ahead = later;
    }
}

int seasonOf(int period, int seasons) {
    const int season = period % seasons;
    return season == 0 ? seasons : season;
}

bool runDecomposition(ForecastProblemTable& table, int n, float parameter,
                      TimeSeriesResult& result) {
    const int seasons = detail::roundToCount(parameter);
    if (seasons < 1) {
        result.messageCode = forecast_message::PeriodsBelowOne;
        return false;
    }
    const int half = seasons / 2;
    const bool even = seasons % 2 == 0;
    const float divisor = static_cast<float>(seasons);

    // Computed apart from the table, so a window or season that cannot be divided by leaves
    // the table as it was.
    std::vector<float> average(static_cast<std::size_t>(n + 1), 0.0f);
    std::vector<float> ratio(static_cast<std::size_t>(n + 1), 0.0f);
    std::vector<float> ratioSum(static_cast<std::size_t>(seasons + 1), 0.0f);
    std::vector<float> ratioSize(static_cast<std::size_t>(seasons + 1), 0.0f);
    std::vector<int> ratioCount(static_cast<std::size_t>(seasons + 1), 0);
    auto fail = [&](int period) {
        result.messageCode = forecast_message::CannotDecompose;
        result.examinePeriod = static_cast<i16>(period);
        return false;
    };

    for (int i = half + 1; i <= n - half; ++i) {
        float sum = 0.0f;
        float size = 0.0f;
        if (even) {
            sum = (demand(table, i - half) + demand(table, i + half)) * 0.5f;
            size = (std::fabs(demand(table, i - half)) + std::fabs(demand(table, i + half))) * 0.5f;
            for (int k = i - half + 1; k <= i + half - 1; ++k) {
                sum += demand(table, k);
                size += std::fabs(demand(table, k));
            }
        } else {
            for (int k = i - half; k <= i + half; ++k) {
                sum += demand(table, k);
                size += std::fabs(demand(table, k));
            }
        }
        if (nearZero(sum, size, seasons + 1)) return fail(i);
        average[static_cast<std::size_t>(i)] = sum / divisor;
    }
    for (int i = half + 1; i <= n - half; ++i) {
        const float r = demand(table, i) / average[static_cast<std::size_t>(i)];
        ratio[static_cast<std::size_t>(i)] = r;
        const auto season = static_cast<std::size_t>(i % seasons);
        ratioSum[season] += r;
        ratioSize[season] += std::fabs(r);
        ratioCount[season] += 1;
    }
    ratioSum[static_cast<std::size_t>(seasons)] = ratioSum[0];
    ratioSize[static_cast<std::size_t>(seasons)] = ratioSize[0];
    ratioCount[static_cast<std::size_t>(seasons)] = ratioCount[0];

    result.seasonalIndex.assign(static_cast<std::size_t>(seasons), 0.0f);
    for (int j = 1; j <= seasons; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        if (ratioCount[slot] > 0)
            result.seasonalIndex[slot - 1] = ratioSum[slot] / static_cast<float>(ratioCount[slot]);
    }
    // A season that got no ratio (more seasons than the middle periods cover) or whose index
    // vanished cannot deseasonalise its periods: the first such period is named.
    for (int i = 1; i <= n; ++i) {
        const auto slot = static_cast<std::size_t>(seasonOf(i, seasons));
        if (ratioCount[slot] == 0) return fail(i);
        const float mean = ratioSize[slot] / static_cast<float>(ratioCount[slot]);
        if (nearZero(result.seasonalIndex[slot - 1], mean, ratioCount[slot])) return fail(i);
    }

    clearColumns(table, n, 3);
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const float index =
            result.seasonalIndex[static_cast<std::size_t>(seasonOf(i, seasons) - 1)];
        table(i, 3) = average[at];
        table(i, 4) = ratio[at];
        table(i, 5) = index;
        table(i, 6) = demand(table, i) / index;
    }
    result.periodsUsed = static_cast<i16>(seasons);
    result.columns = ResultColumns::startingAt(6);
    result.measures.firstPeriod = 1;
    return true;
}

} // namespace

TimeSeriesResult RunTimeSeriesMethod(ForecastProblemTable& table, i16 periods,
                                     ForecastMethod method, i16 editionIndex, i16 startRow) {
    if (periods < 1 || periods > kMaxPeriods)
        throw std::invalid_argument("number of periods outside 1..99");
    const int n = periods;
    TimeSeriesResult result;
    result.method = method;

    for (int k = 1; k <= 6; ++k) {
        table(n + 1, k) = 0.0f;
        table(n + 2, k) = 0.0f;
    }
    float total = 0.0f;
    for (int i = 1; i <= n; ++i) total += demand(table, i);
    table(n + 1, 1) = total;
    table(n + 2, 1) = total / static_cast<float>(n);

    const float parameter = table(1, 0);
    bool ran = false;
    switch (method) {
    case ForecastMethod::MovingAverage:
    case ForecastMethod::WeightedMovingAverage:
        ran = runMovingAverage(table, n, parameter, result);
        break;
    case ForecastMethod::ExponentialSmoothing:
        // Simple smoothing has no trend, whatever a loaded beta cell holds.
        ran = runExponentialSmoothing(table, n, parameter, 0.0f, startRow, result);
        break;
    case ForecastMethod::ExponentialSmoothingWithTrend:
        ran = runExponentialSmoothing(table, n, parameter, table(0, 1), startRow, result);
        break;
    case ForecastMethod::TrendLine:
        runTrendLine(table, n, result);
        ran = true;
        break;
    case ForecastMethod::Decomposition: ran = runDecomposition(table, n, parameter, result); break;
    default: throw std::invalid_argument("forecast method outside 1..6");
    }
    if (!ran) return result;

    const i16 first = result.measures.firstPeriod;
    result.measures = ComputeErrorMeasures(table, periods, result.columns, first, editionIndex);
    return result;
}

float SumOfWeights(const ForecastProblemTable& table, i16 weightCount) {
    const int count = std::clamp<int>(weightCount, 0, kMaxWeights);
    float sum = 0.0f;
    for (int k = 1; k <= count; ++k) sum += table(0, k);
    return sum;
}

bool NextPeriodForecastShown(const ForecastProblemTable& table, i16 periods) {
    if (periods < 2) return false;
    return detail::nearlyEqual(periodValue(table, periods), periodValue(table, periods - 1) + 1.0f);
}

bool GraphOffered(const ForecastProblemTable& table, i16 periods, ForecastMethod method) {
    if (method != ForecastMethod::TrendLine) return true;
    return detail::nearlyEqual(periodValue(table, 1), 1.0f) &&
           detail::nearlyEqual(periodValue(table, periods), static_cast<float>(periods));
}

GraphScale ComputeGraphScale(const ForecastProblemTable& table, i16 periods, i16 forecastColumn) {
    GraphScale scale;
    scale.xMax = static_cast<float>(periods + 2);
    float yMin = 1073741824.0f; // 2^30
    float yMax = 0.0f;
    for (int i = 1; i <= periods; ++i) {
        const float y = demand(table, i);
        const float f = table(i, forecastColumn);
        yMin = std::min({yMin, y, f});
        yMax = std::max({yMax, y, f});
    }
    yMax = std::max(yMax, table(periods + 1, forecastColumn));
    if (yMax == 0.0f) yMax = 1.0f;
    if (detail::nearlyEqual(yMin, yMax)) {
        yMin -= 1.0f;
        yMax += 1.0f;
    }
    scale.yMin = yMin;
    scale.yMax = yMax;
    return scale;
}

void ExchangeDeseasonalisedDemand(ForecastProblemTable& table, i16 periods) {
    for (int i = 1; i <= periods; ++i) table(i, 1) = table(i, 6);
}

} // namespace forecasting
