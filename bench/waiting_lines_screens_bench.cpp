// The waiting-line procedure at the form's largest sizes, typed into the form: M/M/s with
// 15 servers, M/M/s with a finite queue of 15 and M/M/s with a finite population of 15.
// Timed from the key to the finished screen: Run to the results beside the form, and F2
// from the results to the probability table. "limit_ms" is the most each may take.
#include <benchmark/benchmark.h>

#include <string>

#include "timed_screen_session.h"
#include "waiting_lines.h"

namespace {

// The untimed keys (the problem typed in, the session started) take far longer than the
// timed ones: the iterations are fixed so that the run ends in seconds.

using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr double kLimitMs = 1;

const xr::testing::ModuleUnderTest& waitingLinesModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::WaitingLines, 5,
                                                     "Waiting Line Models", "WAI"};
    return module;
}

// Item `item` of the "Model" menu, no costs, the title left empty, then the form's values
// from its first row down.
std::string problem(int item, const std::string& values) {
    std::string keys;
    for (int i = 1; i < item; ++i) keys += "{Down}";
    return keys + "{Enter}{Enter}{Enter}" + values;
}

// The menu items and values: arrival rate, service rate, servers and the limit.
struct Largest {
    int item;
    const char* values;
};
const Largest kProblems[] = {
    {5, "14{Down}1{Down}15"},          // M/M/s, s = 15
    {7, "14{Down}1{Down}15{Down}15"},  // M/M/s, at most 15 in the system
    {9, "0.9{Down}1{Down}15{Down}15"}, // M/M/s, a population of 15
};

TimedRun runWaitingLines(const TimedScript& keys) {
    xr::testing::ModelRun run;
    run.edition = 2;
    return xr::bench::runTimed(waitingLinesModule(), keys, waiting_lines::RunWaitingLines, run);
}

// range(0): the index into kProblems.
void BM_WaitingLinesRunToResults(benchmark::State& state) {
    const Largest& p = kProblems[state.range(0)];
    xr::bench::measureKeys(state, {problem(p.item, p.values), "{F10}", "{Snap}"}, runWaitingLines,
                           {"F1=Multiply wait and sys times by 60", {}, {}, kLimitMs});
}
BENCHMARK(BM_WaitingLinesRunToResults)
    ->Iterations(2000)
    ->DenseRange(0, 2)
    ->ArgName("problem")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_WaitingLinesProbabilityTable(benchmark::State& state) {
    const Largest& p = kProblems[state.range(0)];
    xr::bench::measureKeys(state, {problem(p.item, p.values) + "{F10}", "{F2}", "{Snap}"},
                           runWaitingLines, {"P(n=k)", {}, {}, kLimitMs});
}
BENCHMARK(BM_WaitingLinesProbabilityTable)
    ->Iterations(2000)
    ->DenseRange(0, 2)
    ->ArgName("problem")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
