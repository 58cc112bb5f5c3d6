// Layout, balancing and learning-curve arithmetic at the largest sizes: 99 tasks with six
// predecessors each under every rule (Run to the station table well under 10 ms), eight
// departments with dense flows and distances and no fixed rooms (under 1 ms), and a learning
// curve to unit 999999 with the progress reports (under 100 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "balancing/line_balancing.h"
#include "layout/process_layout.h"
#include "learning/learning_curve.h"

namespace {

namespace bal = layout_balancing::balancing;
namespace lay = layout_balancing::layout;
namespace lrn = layout_balancing::learning;

struct Lcg {
    std::uint32_t state;
    std::uint32_t next() { return state = state * 1664525u + 1013904223u; }
    int below(int n) { return static_cast<int>((next() >> 8) % static_cast<std::uint32_t>(n)); }
};

// Task i takes six distinct predecessors among the tasks before it (fewer for the first
// six), named in upper case so the lookup folds case every time.
bal::LineBalancingProblem largestLine(bal::BalancingRule rule) {
    Lcg rng{2026u};
    bal::LineBalancingProblem problem;
    problem.tasks.resize(bal::kMaxTasks);
    for (int i = 1; i <= bal::kMaxTasks; ++i) {
        auto& task = problem.tasks[static_cast<std::size_t>(i - 1)];
        task.name = "task" + std::to_string(i);
        task.time = static_cast<float>(10 + rng.below(590)) / 10.0f;
        task.predecessors.fill("--");
        const int count = i - 1 < bal::kPredecessorCells ? i - 1 : bal::kPredecessorCells;
        int chosen[bal::kPredecessorCells] = {};
        for (int k = 0; k < count; ++k) {
            int p = 0;
            bool repeat = true;
            while (repeat) {
                p = 1 + rng.below(i - 1);
                repeat = false;
                for (int m = 0; m < k; ++m) repeat = repeat || chosen[m] == p;
            }
            chosen[k] = p;
            task.predecessors[static_cast<std::size_t>(k)] = "TASK" + std::to_string(p);
        }
    }
    problem.cycleTime = 75.0f;
    problem.rule = rule;
    return problem;
}

void BM_BalanceNinetyNineTasks(benchmark::State& state) {
    const auto problem = largestLine(static_cast<bal::BalancingRule>(state.range(0)));
    for (auto _ : state) {
        auto result = bal::BalanceLine(problem, 9, [] { return false; });
        if (result.end != bal::RunEnd::Balanced) state.SkipWithError("not balanced");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_BalanceNinetyNineTasks)->DenseRange(1, bal::kRuleCount)->Unit(benchmark::kMicrosecond);

void BM_LayoutEightDepartments(benchmark::State& state) {
    Lcg rng{static_cast<std::uint32_t>(state.range(0))};
    auto problem = lay::LayoutProblem::WithDefaults(lay::kMaxDepartments);
    for (int a = 1; a <= lay::kMaxDepartments; ++a)
        for (int b = 1; b <= lay::kMaxDepartments; ++b) {
            if (a == b) continue;
            problem.flow[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                static_cast<float>(1 + rng.below(999));
            problem.distance[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                static_cast<float>(1 + rng.below(999));
        }
    for (auto _ : state) {
        auto result = lay::SolveProcessLayout(problem, 8);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LayoutEightDepartments)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_LearningCurveMillionUnits(benchmark::State& state) {
    const lrn::LearningProblem problem{lrn::LearningModel::TimesFromCoefficient, 999.0f, 999999.0f,
                                       0.95f};
    const auto curve = lrn::MakeLearningCurve(problem);
    for (auto _ : state) {
        lrn::i32 shown = 0;
        auto table = lrn::BuildLearningTable(curve, lrn::TableRowsAvailable(0), [&](lrn::i32 unit) {
            shown = unit;
            return false;
        });
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_LearningCurveMillionUnits)->Unit(benchmark::kMillisecond);

} // namespace
