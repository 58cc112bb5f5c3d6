// The transportation procedure headless from a 99 x 99 data file (costs 1-999, supplies and
// demands 1-999; balanced, and unbalanced so that a dummy is added): Run to the first page
// of the result list, and the load of the file with the Run. The figure is the CPU time from
// the key to the finished screen; "limit_ms" is the most it may take.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../transportation/tests/seeded_problems.h"
#include "timed_screen_session.h"
#include "transportation.h"
#include "xrtesting/program_run.h"
#include "xrtesting/scoped_setting.h"

namespace {

namespace fs = std::filesystem;
using transportation::ObjectiveSense;
using transportation::TransportProblem;
using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr int kSize = 99;
constexpr double kLimitMs = 250;

const xr::testing::ModuleUnderTest& transportationModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Transportation, 7,
                                                     "Transportation", "TRA"};
    return module;
}

// A problem data file as the file menu writes it: rows m + 1 and columns n + 1 of the
// table, the labels, then the cells row by row (row 0 and the first row's column 0 hold
// the options, all 1).
void writeProblem(const fs::path& file, const TransportProblem& p) {
    const int m = kSize, n = kSize;
    std::ofstream out(file, std::ios::binary);
    out << "3.31," << xr::module::Transportation << ",0,0,\"Largest\"\r\n"
        << m + 1 << "," << n + 1 << "\r\n";
    out << "\"minimize\"\r\n";
    for (int j = 1; j <= n; ++j) out << "\"d" << j << "\"\r\n";
    out << "\"Supply\"\r\n\"\"\r\n";
    for (int i = 1; i <= m; ++i) out << "\"s" << i << "\"\r\n";
    out << "\"Demand\"\r\n" << n + 1 << "\r\n";
    for (int i = 0; i <= m + 1; ++i)
        for (int j = 0; j <= n + 1; ++j) {
            float cell = 0;
            if (i >= 1 && i <= m && j >= 1 && j <= n)
                cell = p.c(i - 1, j - 1);
            else if (i >= 1 && i <= m && j == n + 1)
                cell = p.supply[static_cast<std::size_t>(i - 1)];
            else if (i == m + 1 && j >= 1 && j <= n)
                cell = p.demand[static_cast<std::size_t>(j - 1)];
            else if (i == 0 || (i == 1 && j == 0))
                cell = 1;
            out << cell << "\r\n";
        }
    out << "-1,-1\r\n\"done\"\r\n";
}

class TransportationFiles {
  public:
    TransportationFiles()
        : folder_("transportation-screens-bench"),
          drive_("XRVUD_DRIVE_A", folder_.path().string()) {
        using transportation::testing::SeededProblem;
        writeProblem(
            folder_.path() / "balanced.TRA",
            SeededProblem({5, kSize, kSize, 1, 999, 1, 999, true, ObjectiveSense::Minimize}));
        writeProblem(
            folder_.path() / "dummy.TRA",
            SeededProblem({5, kSize, kSize, 1, 999, 1, 999, false, ObjectiveSense::Minimize}));
    }

  private:
    xr::testing::TempFolder folder_;
    xr::testing::ScopedSetting drive_;
};

TimedRun runTransportation(const TimedScript& keys) {
    static const TransportationFiles files;
    xr::testing::ModelRun run;
    run.action = xr::action::Load;
    // The program's data screens start one row lower while a model runs.
    run.prepare = [] { xr::state().dataBoxTopRow = 5; };
    return xr::bench::runTimed(transportationModule(), keys,
                               transportation::RunTransportationAssignment, run);
}

// range(0): 1 balanced, 0 a dummy added; range(1): 1 the load of the file timed too.
void BM_TransportationRunToResultList(benchmark::State& state) {
    const std::string file = state.range(0) != 0 ? "a:balanced{Enter}" : "a:dummy{Enter}";
    const TimedScript keys = state.range(1) != 0 ? TimedScript{"", file + "{F10}", "{Snap}"}
                                                 : TimedScript{file, "{F10}", "{Snap}"};
    xr::bench::measureKeys(state, keys, runTransportation,
                           {"From       To        Units", {}, {}, kLimitMs});
}
BENCHMARK(BM_TransportationRunToResultList)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->ArgNames({"balanced", "withLoad"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
