// The operations layout, line balancing and learning curve procedures at their largest,
// typed in as a user would. Timed from Run to the finished answer screen: 99 tasks, each
// after the six before it (the first six after as many as there are), for each rule; a
// layout of 8 departments with dense flows and distances and no fixed rooms; a learning
// curve to unit 999999 with its progress line. The figure is CPU time; "limit_ms" is the
// most it may take.
#include <benchmark/benchmark.h>

#include <string>

#include "balancing/line_balancing_model.h"
#include "layout/process_layout_model.h"
#include "learning/learning_curve_model.h"
#include "timed_screen_session.h"

namespace {

// Typing the problems takes far longer than the timed keys: the iterations are fixed so
// that the run ends in seconds.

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
    ->Iterations(300)
    ->DenseRange(1, 5)
    ->ArgName("rule")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

constexpr int kDepartments = 8;

const xr::testing::ModuleUnderTest& layoutModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::ProcessLayout, 8,
                                                     "Operations Layout", "OPE"};
    return module;
}

// The title, 8 departments with symmetric distances, the flows between every two
// departments row by row, then the distances above the diagonal (their mirror cells fill
// themselves). Each row is typed left to right and the cursor brought back to its first
// column before Down; Down from the last flow row lands on the first distance row.
std::string denseLayout() {
    std::string keys = "T{Enter}" + std::to_string(kDepartments) + "{Enter}{Enter}";
    auto typeRow = [&keys](int row, bool aboveDiagonalOnly, int scale) {
        for (int c = 1; c <= kDepartments; ++c) {
            if (c > 1) keys += "{Right}";
            if (c == row || (aboveDiagonalOnly && c < row)) continue;
            keys += std::to_string(1 + (row * 7919 + c * 104729 * scale) % 97);
        }
        keys += xr::bench::repeated("{Left}", kDepartments - 1) + "{Down}";
    };
    for (int r = 1; r <= kDepartments; ++r) typeRow(r, false, 1);
    for (int r = 1; r <= kDepartments; ++r) typeRow(r, true, 3);
    return keys;
}

void BM_ProcessLayoutRunToAnswer(benchmark::State& state) {
    xr::bench::measureKeys(state, {denseLayout(), "{F10}", "{Snap}"},
                           [](const TimedScript& keys) {
                               return xr::bench::runTimed(layoutModule(), keys,
                                                          [](xr::i16& a, xr::i16&) {
                                                              layout_balancing::RunProcessLayout(a);
                                                          });
                           },
                           {"Department in Room", {}, {}, 1});
}
BENCHMARK(BM_ProcessLayoutRunToAnswer)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

const xr::testing::ModuleUnderTest& learningModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::LearningCurve, 10,
                                                     "Experience (learning) Curves", "EXP"};
    return module;
}

// Y1 100, N 999999, coefficient .8: the sums run with their progress line to the table.
void BM_LearningCurveRunToTable(benchmark::State& state) {
    xr::bench::measureKeys(state, {"T{Enter}{Down}100{Down}999999{Down}.8", "{F10}", "{Snap}"},
                           [](const TimedScript& keys) {
                               return xr::bench::runTimed(learningModule(), keys,
                                                          [](xr::i16& a, xr::i16&) {
                                                              layout_balancing::RunLearningCurve(a);
                                                          });
                           },
                           {"999999*", {}, {}, 100});
}
BENCHMARK(BM_LearningCurveRunToTable)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
