// Job shop sequencing at its largest size: 99 jobs by every one-machine rule (times in
// reverse order, the adjacent-pass sort's longest case), Moore's method with due dates that
// make it remove about half the jobs, and Johnson's rule. Each run must stay under 1 ms.
#include <benchmark/benchmark.h>

#include "job_shop_run.h"

namespace {

using namespace job_shop;

constexpr i16 kJobs = kMaxJobs;

JobTable oneMachineProblem(Method method) {
    JobTable table;
    for (i16 j = 1; j <= kJobs; ++j) {
        if (method == Method::Moore) {
            // About 2 days a job against due dates near 90: half of them fit.
            table(j, one_machine::kTime) = 1.5f + static_cast<float>(j % 3) * 0.5f;
            table(j, one_machine::kDueDate) = 90.0f - static_cast<float>(j % 7);
        } else {
            table(j, one_machine::kTime) = static_cast<float>(kJobs + 1 - j);
            table(j, one_machine::kDueDate) = static_cast<float>(2 * (kJobs + 1 - j));
        }
        table(j, one_machine::kOperations) = static_cast<float>(1 + j % 4);
    }
    table(kJobs + 1, kCurrentDayColumn) = 10.0f;
    return table;
}

void BM_OneMachineRule(benchmark::State& state) {
    const auto method = static_cast<Method>(state.range(0));
    const JobTable problem = oneMachineProblem(method);
    i16 onTime = 0;
    for (auto _ : state) {
        JobTable table = problem;
        const JobShopRun run = RunJobShop(table, kJobs, 1, method);
        onTime = run.onTimeCount;
        benchmark::DoNotOptimize(table);
    }
    if (method == Method::Moore) state.counters["removed"] = kJobs - onTime;
}
BENCHMARK(BM_OneMachineRule)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

void BM_JohnsonRule(benchmark::State& state) {
    JobTable problem;
    for (i16 j = 1; j <= kJobs; ++j) {
        // Alternating sides so that both ends of the sequence fill.
        problem(j, two_machines::kTime1) = static_cast<float>((j * 37) % 101);
        problem(j, two_machines::kTime2) = static_cast<float>((j * 53) % 97);
    }
    for (auto _ : state) {
        JobTable table = problem;
        benchmark::DoNotOptimize(RunJobShop(table, kJobs, 2, Method::Johnson));
    }
}
BENCHMARK(BM_JohnsonRule)->Unit(benchmark::kMicrosecond);

} // namespace
