// Quality control and reliability arithmetic at its largest: the plan of the widest sample
// (AQL .0001, LTPD .0002, risks .01 and .01: c 45, n 317050) with its risks, both curves and
// the five scales of the character curve; the errors of n 9999 with c 9998 and 4999 (each
// under 5 ms); a p chart of 36 samples of 9999 and a reliability grid of 10 stages of 37
// components (under 1 ms); and the Poisson plan table, built once per run.
#include <benchmark/benchmark.h>

#include <vector>

#include "quality/attributes_plan.h"
#include "quality/chart_layout.h"
#include "quality/oc_curve.h"
#include "quality/p_chart.h"
#include "quality/plan_errors.h"
#include "quality/statistical_tables.h"
#include "reliability/system_reliability.h"

namespace {

void BM_PoissonPlanTable(benchmark::State& state) {
    for (auto _ : state) {
        quality::PoissonPlanTable table;
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_PoissonPlanTable)->Unit(benchmark::kMicrosecond);

void BM_WidestAttributesPlanWithCurves(benchmark::State& state) {
    const quality::PoissonPlanTable table;
    for (auto _ : state) {
        const auto plan = quality::FindAttributesPlan(table, .0001f, .0002f, 2, 3);
        const auto errors = quality::ComputePlanErrors(.0001f, .0002f, plan.n, plan.c);
        const auto curve = quality::BuildOcCurve(.0001f, .0002f, plan.n, plan.c);
        int shown = 0;
        for (int s = quality::kFirstCurveScale, k = 0; k < 5; ++k, s = quality::NextCurveScale(s))
            for (int i = 1; i <= quality::kCurvePoints; ++i)
                shown += quality::CharacterCurvePoint(curve, i, s).shown ? 1 : 0;
        benchmark::DoNotOptimize(errors);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_WidestAttributesPlanWithCurves)->Unit(benchmark::kMicrosecond);

void BM_ErrorsOfLargestPlan(benchmark::State& state) {
    const auto c = static_cast<float>(state.range(0));
    for (auto _ : state) {
        const auto errors = quality::ComputePlanErrors(.3f, .6f, 9999, c);
        const auto curve = quality::BuildOcCurve(.3f, .6f, 9999, c);
        benchmark::DoNotOptimize(errors);
        benchmark::DoNotOptimize(curve);
    }
}
BENCHMARK(BM_ErrorsOfLargestPlan)->Arg(9998)->Arg(4999)->Unit(benchmark::kMicrosecond);

void BM_PChartLargest(benchmark::State& state) {
    std::vector<float> defects;
    for (int i = 0; i < quality::kMaxSamples; ++i)
        defects.push_back(static_cast<float>(i * 97 % 500));
    for (auto _ : state) {
        const auto chart = quality::ComputePChart(defects, quality::kLargestPChartSampleSize);
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_PChartLargest)->Unit(benchmark::kMicrosecond);

void BM_ReliabilityLargest(benchmark::State& state) {
    const int components = reliability::MaxComponents(25);
    std::vector<std::vector<float>> stages(
        reliability::kMaxStages, std::vector<float>(static_cast<std::size_t>(components)));
    for (int k = 0; k < reliability::kMaxStages; ++k)
        for (int i = 0; i < components; ++i)
            stages[k][i] = static_cast<float>((k * 37 + i * 11) % 100) / 100.0f;
    for (auto _ : state) {
        const auto r = reliability::ComputeSystemReliability(stages);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReliabilityLargest)->Unit(benchmark::kMicrosecond);

} // namespace
