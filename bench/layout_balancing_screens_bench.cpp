// The line-balancing procedure at its largest, typed in as a user would: 99 tasks, each
// after the six before it (the first six after as many as there are), at a cycle time that
// fits several tasks in a station. Timed from Run to the finished station table, for each
// rule. The figure is CPU time; "limit_ms" is the most it may take.
#include <benchmark/benchmark.h>

#include <string>

#include "balancing/line_balancing_model.h"
#include "timed_screen_session.h"

namespace {

using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr int kTasks = 99;
constexpr int kPredecessors = 6;

const xr::testing::ModuleUnderTest& balancingModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::LineBalancing, 9,
                                                     "Balancing, Assembly line", "BAL"};
    return module;
}

// The title and size, the rule from the menu that opens at once, the cycle time, the task
// times down their column, then each task's predecessors from the last task up.
std::string largestLine(int rule) {
    std::string keys = "T{Enter}" + std::to_string(kTasks) + "{Enter}";
    for (int k = 1; k < rule; ++k) keys += "{Down}";
    keys += "{Enter}{Down}150{Down}{Down}";
    for (int t = 1; t <= kTasks; ++t) {
        keys += std::to_string(10 + (t * 37) % 50);
        if (t < kTasks) keys += "{Down}";
    }
    for (int t = kTasks; t >= 1; --t) {
        int typed = 0;
        for (int p = t - kPredecessors; p < t; ++p) {
            if (p < 1) continue;
            keys += "{Right}" + std::to_string(p);
            ++typed;
        }
        keys += xr::bench::repeated("{Left}", typed);
        if (t > 1) keys += "{Up}";
    }
    return keys;
}

TimedRun runBalancing(const TimedScript& keys) {
    xr::testing::ModelRun run;
    run.edition = 3;
    return xr::bench::runTimed(balancingModule(), keys, layout_balancing::RunLineBalancing, run);
}

// range(0): the rule, 1 longest operation time ... 5 fewest following tasks.
void BM_LineBalancingRunToStationTable(benchmark::State& state) {
    xr::bench::measureKeys(state,
                           {largestLine(static_cast<int>(state.range(0))), "{F10}", "{Snap}"},
                           runBalancing, {"Station     task", {}, {}, 10});
}
BENCHMARK(BM_LineBalancingRunToStationTable)
    ->DenseRange(1, 5)
    ->ArgName("rule")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
