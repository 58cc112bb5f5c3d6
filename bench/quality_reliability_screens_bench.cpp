// The quality-control procedure at the widest sample, typed into its forms: the attributes
// plan of AQL .0001, LTPD .0002 and risks .01 and .01 (c 45, n 317050), then its graphic
// OC curve, the AOQ curve, and the character curve with its five rescales; the errors of
// n 9999 with c 9998 and with c 4999; a p chart of 36 samples of 9999; and the system
// reliability of 10 stages of 37 components. The figure is CPU time from the key to the
// finished screen; "limit_ms" is the most each may take.
#include <benchmark/benchmark.h>

#include <string>

#include "quality/quality_control.h"
#include "reliability/reliability.h"
#include "timed_screen_session.h"

namespace {

// The untimed keys (the problem typed in, the session started) take far longer than the
// timed ones: the iterations are fixed so that the run ends in seconds.

using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr double kLimitMs = 5;

const xr::testing::ModuleUnderTest& qualityModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::QualityControl, 18,
                                                     "Quality Control", "QC"};
    return module;
}

TimedRun runQuality(const TimedScript& keys) {
    xr::testing::ModelRun run;
    run.edition = 2;
    return xr::bench::runTimed(qualityModule(), keys, quality::RunQualityControl, run);
}

// The attributes form (menu letter A, a title): AQL and LTPD, then Space on the risk rows
// toggles alpha and beta to .01.
const std::string kWidestPlan = "APlan{Enter}.0001{Enter}.0002{Enter}{Space}{Down}{Space}{Space}";

void BM_QualityAttributesPlan(benchmark::State& state) {
    xr::bench::measureKeys(state, {kWidestPlan, "{F10}", "{Snap}"}, runQuality,
                           {"The sample size    (n) =  317050", {}, {}, kLimitMs});
}
BENCHMARK(BM_QualityAttributesPlan)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// range(0): 1 the graphic OC curve (F1), 2 the AOQ curve after it (F3), 3 the character
// curve (F2), 4 its five rescales (F1 five times, timed together).
void BM_QualityPlanCurves(benchmark::State& state) {
    const std::string solved = kWidestPlan + "{F10}";
    TimedScript keys;
    std::string shown;
    switch (state.range(0)) {
    case 1: keys = {solved, "{F1}", "{Snap}"}, shown = "Operating Characteristic Curve"; break;
    case 2: keys = {solved + "{F1}", "{F3}", "{Snap}"}, shown = "Average Outgoing Quality"; break;
    case 3: keys = {solved, "{F2}", "{Snap}"}, shown = "F1=Rescale OC Curve"; break;
    default:
        keys = {solved + "{F2}", xr::bench::repeated("{F1}", 5), "{Snap}"};
        shown = "F1=Rescale OC Curve";
        break;
    }
    xr::bench::measureKeys(state, keys, runQuality, {shown, {}, {}, kLimitMs});
}
BENCHMARK(BM_QualityPlanCurves)
    ->Iterations(2000)
    ->DenseRange(1, 4)
    ->ArgName("curve")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// range(0): the critical value c for n 9999.
void BM_QualityErrors(benchmark::State& state) {
    const std::string form = "EPlan{Enter}.0001{Enter}.0002{Enter}9999{Enter}" +
                             std::to_string(state.range(0)) + "{Enter}";
    xr::bench::measureKeys(state, {form, "{F10}", "{Snap}"}, runQuality,
                           {"Actual Consumer's risk", {}, {}, kLimitMs});
}
BENCHMARK(BM_QualityErrors)
    ->Iterations(2000)
    ->Arg(9998)
    ->Arg(4999)
    ->ArgName("c")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The p chart form (menu letter p, a title, samples and their size), then each sample's
// defects down the column.
void BM_QualityPChart(benchmark::State& state) {
    std::string form = "pChart{Enter}36{Enter}9999{Enter}";
    for (int k = 1; k <= 36; ++k) form += std::to_string(100 + (k * 37) % 60) + "{Enter}";
    xr::bench::measureKeys(state, {form, "{F10}", "{Snap}"}, runQuality,
                           {"Upper Control Limit", {}, {}, 1});
}
BENCHMARK(BM_QualityPChart)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

const xr::testing::ModuleUnderTest& reliabilityModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Reliability, 19, "Reliability",
                                                     "REL"};
    return module;
}

// A title, 10 stages of 37 components (the most a 50-line screen takes), each component's
// reliability typed down its stage.
void BM_SystemReliability(benchmark::State& state) {
    std::string grid = "T{Enter}10{Enter}37{Enter}";
    for (int k = 1; k <= 10 * 37; ++k) grid += "." + std::to_string(50 + (k * 37) % 49) + "{Enter}";
    xr::bench::measureKeys(state, {grid, "{F10}", "{Snap}"},
                           [](const TimedScript& keys) {
                               xr::testing::ModelRun run;
                               run.lines = 50;
                               return xr::bench::runTimed(reliabilityModule(), keys,
                                                          reliability::RunSystemReliability, run);
                           },
                           {"System reliability =", {}, {}, 1});
}
BENCHMARK(BM_SystemReliability)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
