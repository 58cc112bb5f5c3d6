// The simplex solver at its largest size: dense 99 x 99 minimisations, family A with a third
// of the rows of each sign (K = 232) and family B with every row "≥" (K = 298), ten seeds
// each; Beale's cycling example and a 9 x 9 assignment as a linear program, whose degenerate
// pivots are counted. Counters: pivots of each phase, degenerate pivots, pivots taken by the
// anti-cycling rule and the time per pivot.
#include <benchmark/benchmark.h>

#include "../linear_programming/tests/lp_test_support.h"
#include "simplex_solver.h"

namespace {

using linear_programming::LpProblemTable;
using linear_programming::SimplexOutcome;
using linear_programming::SimplexStatus;
namespace lpt = linear_programming::testing;

void Solve(benchmark::State& state, const LpProblemTable& problem) {
    SimplexOutcome outcome;
    for (auto _ : state) {
        outcome = linear_programming::SolveSimplex(problem, {});
        benchmark::DoNotOptimize(outcome);
    }
    if (outcome.status != SimplexStatus::Optimal) state.SkipWithError("not optimal");
    const int pivots = outcome.phaseOne.pivots + outcome.phaseTwo.pivots;
    state.counters["K"] = outcome.tableau.rhsColumn();
    state.counters["pivots1"] = outcome.phaseOne.pivots;
    state.counters["pivots2"] = outcome.phaseTwo.pivots;
    state.counters["degenerate"] =
        outcome.phaseOne.degeneratePivots + outcome.phaseTwo.degeneratePivots;
    state.counters["lowestIndex"] =
        outcome.phaseOne.lowestIndexPivots + outcome.phaseTwo.lowestIndexPivots;
    state.counters["perPivot"] = benchmark::Counter(static_cast<double>(pivots),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_DenseMixedSigns(benchmark::State& state) {
    Solve(state, lpt::DenseProblem(lpt::DenseFamily::MixedSigns, 99, 99,
                                   static_cast<std::uint64_t>(state.range(0))));
}
BENCHMARK(BM_DenseMixedSigns)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

void BM_DenseAllAtLeast(benchmark::State& state) {
    Solve(state, lpt::DenseProblem(lpt::DenseFamily::AllAtLeast, 99, 99,
                                   static_cast<std::uint64_t>(state.range(0))));
}
BENCHMARK(BM_DenseAllAtLeast)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

void BM_Beale(benchmark::State& state) {
    using linear_programming::ConstraintSign;
    const auto LE = ConstraintSign::LessOrEqual;
    Solve(state,
          lpt::MakeProblem(linear_programming::ObjectiveSense::Maximize, {0.75f, -150, 0.02f, -6},
                           {{{0.25f, -60, -0.04f, 9}, LE, 0},
                            {{0.5f, -90, -0.02f, 3}, LE, 0},
                            {{0, 0, 1, 0}, LE, 1}}));
}
BENCHMARK(BM_Beale)->Unit(benchmark::kMicrosecond);

void BM_NineByNineAssignment(benchmark::State& state) {
    Solve(state, lpt::AssignmentProblem(9, static_cast<std::uint64_t>(state.range(0))));
}
BENCHMARK(BM_NineByNineAssignment)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace
