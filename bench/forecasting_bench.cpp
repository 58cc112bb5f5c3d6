// Forecasting arithmetic at the largest problem: 99 periods for every time-series method and
// a regression with six variables over 99 observations. A run, from Run to the figures of the
// solution screen, must take well under a millisecond.
#include <benchmark/benchmark.h>

#include "regression.h"
#include "time_series_methods.h"

namespace {

using forecasting::ForecastMethod;
using forecasting::ForecastProblemTable;

constexpr forecasting::i16 kPeriods = 99;

// A seasonal series with trend and some irregularity, and the parameters of every method.
ForecastProblemTable largestTimeSeries() {
    ForecastProblemTable table;
    const float season[] = {0.8f, 1.1f, 1.3f, 0.8f};
    for (int i = 1; i <= kPeriods; ++i) {
        table(i, 1) = (200.0f + 3.0f * static_cast<float>(i)) * season[i % 4] +
                      static_cast<float>((i * 37) % 11);
        table(i, 2) = static_cast<float>(i);
    }
    return table;
}

void setParameters(ForecastProblemTable& table, ForecastMethod method) {
    switch (method) {
    case ForecastMethod::MovingAverage: table(1, 0) = 5.0f; break;
    case ForecastMethod::WeightedMovingAverage:
        table(1, 0) = 7.0f;
        for (int k = 1; k <= 7; ++k) table(0, k) = static_cast<float>(8 - k);
        break;
    case ForecastMethod::ExponentialSmoothing: table(1, 0) = 0.3f; break;
    case ForecastMethod::ExponentialSmoothingWithTrend:
        table(1, 0) = 0.3f;
        table(0, 1) = 0.2f;
        table(1, 3) = 180.0f;
        table(1, 4) = 3.0f;
        break;
    case ForecastMethod::TrendLine: break;
    case ForecastMethod::Decomposition: table(1, 0) = 4.0f; break;
    }
}

void BM_TimeSeriesMethod(benchmark::State& state) {
    const auto method = static_cast<ForecastMethod>(state.range(0));
    ForecastProblemTable problem = largestTimeSeries();
    setParameters(problem, method);
    for (auto _ : state) {
        ForecastProblemTable table = problem;
        auto result = forecasting::RunTimeSeriesMethod(table, kPeriods, method, 1);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_TimeSeriesMethod)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

void BM_RegressionSixVariables(benchmark::State& state) {
    ForecastProblemTable problem;
    for (int i = 1; i <= kPeriods; ++i) {
        float y = 10.0f;
        for (int k = 1; k <= 6; ++k) {
            const auto x = static_cast<float>((i * (k + 2) * 37 + k * k) % 101);
            problem(i, k + 1) = x;
            y += static_cast<float>(k) * x;
        }
        problem(i, 1) = y + static_cast<float>((i * 13) % 7);
    }
    for (auto _ : state) {
        ForecastProblemTable table = problem;
        auto result = forecasting::RunRegression(table, kPeriods, 6, 1);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_RegressionSixVariables)->Unit(benchmark::kMicrosecond);

} // namespace
