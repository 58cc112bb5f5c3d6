// Location arithmetic at the data screen's largest sizes: 99 sites with values up to 9999999
// (the two-dimensional run, each distance table) and the weighting method with 99 factors and
// 6 locations. Each run must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "distance_table.h"
#include "one_dimensional_siting.h"
#include "two_dimensional_siting.h"
#include "weighting_method.h"

namespace {

using namespace location;

// Rows count from 1 up to and including kMaxRows. Every value is a whole number below 2^24, so the
// casts to float are exact.
LocationTable largestSites() {
    LocationTable table;
    for (int i = 1; i <= kMaxRows; ++i) {
        table(i, col::Weight) = static_cast<float>(9999999 - i * 1013);
        // X climbs from -9992080 in row 1 to -9216018 in row 99; the product peaks at 783981, so
        // the remainder never wraps.
        table(i, col::X) = static_cast<float>((i * 7919) % 19999999 - 9999999);
        // Y falls from 9895270 in row 1 to -368172 in row 99, so it changes sign within the table.
        table(i, col::Y) = static_cast<float>(9999999 - (i * 104729) % 19999999);
    }
    return table;
}

void BM_TwoDimensionalRun(benchmark::State& state) {
    const LocationTable problem = largestSites();
    for (auto _ : state) {
        // A fresh copy gives each pass the same input; its cost is part of the measured time.
        LocationTable table = problem;
        TwoDimensionalResult r = RunTwoDimensionalSiting(table, kMaxRows);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TwoDimensionalRun)->Unit(benchmark::kMicrosecond);

void BM_DistanceTable(benchmark::State& state) {
    const auto mode = static_cast<DisplayMode>(state.range(0));
    // One table serves all passes, so each pass after the first starts from what the previous one
    // left in it.
    LocationTable table = largestSites();
    for (auto _ : state) {
        ComputeDistanceTable(table, kMaxRows, mode);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_DistanceTable)
    ->Arg(static_cast<int>(DisplayMode::AirDistance))
    ->Arg(static_cast<int>(DisplayMode::CityBlockDistance))
    ->Unit(benchmark::kMicrosecond);

void BM_OneDimensionalRun(benchmark::State& state) {
    const LocationTable table = largestSites();
    for (auto _ : state) {
        OneDimensionalResult r = RunOneDimensionalSiting(table, kMaxRows);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_OneDimensionalRun)->Unit(benchmark::kMicrosecond);

void BM_WeightingRun(benchmark::State& state) {
    LocationTable problem;
    for (int i = 1; i <= kMaxRows; ++i) {
        problem(i, col::Weight) = static_cast<float>(9999999 - i);
        // Location k goes in column k + 1, so the six locations fill columns 2 to 7. Row 99 with k
        // = 6 gives 4703886.
        for (int k = 1; k <= kMaxLocations; ++k)
            problem(i, k + 1) = static_cast<float>((i * k * 7919) % 9999999);
    }
    for (auto _ : state) {
        LocationTable table = problem;
        WeightingResult r = RunWeightingMethod(table, kMaxRows, kMaxLocations);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_WeightingRun)->Unit(benchmark::kMicrosecond);

} // namespace
