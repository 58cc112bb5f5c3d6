// The job shop procedure's answers for 99 jobs on one machine (times 99, 98, ..., 1 typed
// in, the shortest processing time rule): Run to the answers, a scroll through every row
// of them, and their printout to a print file. The figure is the CPU time from the key to
// the finished screen; "limit_ms" is the most the Run may take (the issue names none for
// the scroll and the printout).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "job_shop.h"
#include "timed_screen_session.h"
#include "xrtesting/program_run.h"
#include "xrtesting/scoped_setting.h"

namespace {

// The untimed keys (the problem typed in, the session started) take far longer than the
// timed ones: the iterations are fixed so that the run ends in seconds.

namespace fs = std::filesystem;
using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr int kJobs = 99;
// Down from the top of the answers until their last line is in view: one more would
// only beep.
constexpr int kScrollKeys = 102;

const xr::testing::ModuleUnderTest& jobShopModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::JobShop, 15, "Job Shop Sequencing",
                                                     "JOB"};
    return module;
}

// The size, then each job's time typed with Down to the next job.
std::string ninetyNineJobs() {
    std::string keys = "{Enter}" + std::to_string(kJobs) + "{Enter}1{Enter}";
    for (int t = kJobs; t >= 1; --t) keys += std::to_string(t) + "{Down}";
    return keys;
}

const xr::bench::PrinterFile& printFile() {
    static const xr::bench::PrinterFile file("job-shop-screens-bench");
    return file;
}

TimedRun runJobShop(const TimedScript& keys) {
    xr::testing::ModelRun run;
    run.edition = 2;
    return xr::bench::runTimed(jobShopModule(), keys, job_shop::RunJobShopSequencing, run);
}

void BM_JobShopRunToAnswers(benchmark::State& state) {
    xr::bench::measureKeys(state, {ninetyNineJobs(), "{F10}", "{Snap}"}, runJobShop,
                           {"  job 1       99", {}, {}, 1});
}
BENCHMARK(BM_JobShopRunToAnswers)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_JobShopScrollEveryRow(benchmark::State& state) {
    xr::bench::Expected expected{"Average # jobs in system", {}, {}, 0};
    expected.perKey = true;
    xr::bench::measureKeys(
        state, {ninetyNineJobs() + "{F10}", xr::bench::repeated("{Down}", kScrollKeys), "{Snap}"},
        runJobShop, expected);
}
BENCHMARK(BM_JobShopScrollEveryRow)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_JobShopPrintout(benchmark::State& state) {
    xr::bench::measureKeys(state, {ninetyNineJobs() + "{F10}", "P", "{Snap}"}, runJobShop,
                           {"", printFile().path(), "Average # jobs in system =", 0});
}
BENCHMARK(BM_JobShopPrintout)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
