// Transportation and assignment arithmetic at the largest size, 99 x 99: each starting
// method to the optimum on balanced and unbalanced problems (five seeds each), the
// assignment with costs 1-999 and with the distinct costs 1-9801, and the bottleneck passes.
// Counters: iterations, pivots that moved nothing, bottleneck passes.
#include <benchmark/benchmark.h>

#include "../transportation/tests/seeded_problems.h"
#include "assignment.h"

namespace {

using namespace transportation;
using transportation::testing::SeededShape;

constexpr int kSize = 99;

BalancedProblem SeededBalanced(std::uint32_t seed, bool balanced) {
    const SeededShape shape{seed, kSize, kSize, 1, 999, 1, 999, balanced, ObjectiveSense::Minimize};
    return Balance(transportation::testing::SeededProblem(shape));
}

void RunToOptimum(benchmark::State& state, const BalancedProblem& problem, StartingMethod method) {
    long iterations = 0;
    long degenerate = 0;
    for (auto _ : state) {
        TransportationRun run(problem, method);
        const RunStatus status = SolveToOptimum(run);
        benchmark::DoNotOptimize(status);
        iterations = run.iteration();
        degenerate = run.degeneratePivots();
    }
    state.counters["iterations"] = static_cast<double>(iterations);
    state.counters["theta0"] = static_cast<double>(degenerate);
}

// range(0): seed 101..105; range(1): starting method; range(2): 1 balanced, 0 a dummy.
void BM_Transportation99(benchmark::State& state) {
    const auto seed = static_cast<std::uint32_t>(state.range(0));
    const auto method = static_cast<StartingMethod>(state.range(1));
    RunToOptimum(state, SeededBalanced(seed, state.range(2) != 0), method);
}
BENCHMARK(BM_Transportation99)
    ->ArgsProduct({{101, 102, 103, 104, 105}, {2, 3, 4}, {1, 0}})
    ->ArgNames({"seed", "method", "balanced"})
    ->Unit(benchmark::kMillisecond);

BalancedProblem AssignmentProblem(bool distinct) {
    return Balance(
        AsAssignment(distinct ? transportation::testing::DistinctCostAssignment(15, kSize, kSize)
                              : transportation::testing::SeededAssignment(14, kSize, kSize, 999)));
}

// range(0): 0 costs 1-999, 1 distinct costs 1-9801; range(1): starting method.
void BM_Assignment99(benchmark::State& state) {
    RunToOptimum(state, AssignmentProblem(state.range(0) != 0),
                 static_cast<StartingMethod>(state.range(1)));
}
BENCHMARK(BM_Assignment99)
    ->ArgsProduct({{0, 1}, {2, 3, 4}})
    ->ArgNames({"distinct", "method"})
    ->Unit(benchmark::kMillisecond);

void BM_Bottleneck99(benchmark::State& state) {
    const BalancedProblem problem = AssignmentProblem(state.range(0) != 0);
    TransportationRun first(problem, StartingMethod::NoSteps);
    SolveToOptimum(first);
    int passes = 0;
    for (auto _ : state) {
        const BottleneckResult b =
            SolveBottleneck(problem, first.allocation(), StartingMethod::NoSteps);
        benchmark::DoNotOptimize(b.bottleneck);
        passes = b.passes;
    }
    state.counters["passes"] = passes;
}
BENCHMARK(BM_Bottleneck99)->Arg(0)->Arg(1)->ArgName("distinct")->Unit(benchmark::kMillisecond);

} // namespace
