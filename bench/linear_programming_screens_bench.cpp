// The linear programming procedure headless from a data file of the largest problem, dense
// 99 x 99 minimisations of family A (a third of the rows of each sign) and family B (every
// row "≥"): Run to the solution, and the load of the file with the Run. The figure is the
// CPU time from the key to the finished screen; "limit_ms" is the most it may take.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../linear_programming/tests/lp_test_support.h"
#include "linear_programming.h"
#include "timed_screen_session.h"
#include "xrtesting/program_run.h"
#include "xrtesting/scoped_setting.h"

namespace {

namespace fs = std::filesystem;
namespace lpt = linear_programming::testing;
using linear_programming::LpProblemTable;
using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr int kSize = 99;
constexpr double kLimitMs = 250;

const xr::testing::ModuleUnderTest& lpModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::LinearProgramming, 2,
                                                     "Linear Programming", "LIN"};
    return module;
}

// A problem file as the file menu writes it: the title line, the sizes, the column and row
// labels, the column count again and the cells row by row.
void writeProblem(const fs::path& file, const LpProblemTable& t) {
    std::ofstream out(file, std::ios::binary);
    const int m = t.constraints();
    const int columns = t.variables() + 2;
    out << "3.31," << xr::module::LinearProgramming << ",0,0,\"Dense\"\r\n"
        << m << "," << columns << "\r\n";
    out << "\"\"\r\n";
    for (int j = 1; j <= t.variables(); ++j) out << "\"x" << j << "\"\r\n";
    out << "\"\"\r\n\"RHS\"\r\n\"\"\r\n";
    for (int i = 1; i <= m; ++i) out << "\"const " << i << "\"\r\n";
    out << columns << "\r\n";
    for (int i = 0; i <= m; ++i)
        for (int j = 0; j <= columns; ++j) out << t(i, j) << "\r\n";
    out << "-1,-1\r\n\"done\"\r\n";
}

class LpFiles {
  public:
    LpFiles() : folder_("lp-screens-bench"), drive_("XRVUD_DRIVE_A", folder_.path().string()) {
        writeProblem(folder_.path() / "mixed.LIN",
                     lpt::DenseProblem(lpt::DenseFamily::MixedSigns, kSize, kSize, 1));
        writeProblem(folder_.path() / "atleast.LIN",
                     lpt::DenseProblem(lpt::DenseFamily::AllAtLeast, kSize, kSize, 1));
    }

  private:
    xr::testing::TempFolder folder_;
    xr::testing::ScopedSetting drive_;
};

TimedRun runLp(const TimedScript& keys) {
    static const LpFiles files;
    xr::testing::ModelRun run;
    run.action = xr::action::Load;
    // The program's frame starts its data screens one row lower.
    run.prepare = [] { xr::state().dataBoxTopRow = 5; };
    return xr::bench::runTimed(lpModule(), keys, linear_programming::RunLinearProgramming, run);
}

// range(0): 1 family A, 2 family B (seed 1 of each); range(1): 1 the load timed too.
void BM_LinearProgrammingRunToSolution(benchmark::State& state) {
    const std::string file = state.range(0) == 1 ? "a:mixed{Enter}" : "a:atleast{Enter}";
    const TimedScript keys = state.range(1) != 0 ? TimedScript{"", file + "{F10}", "{Snap}"}
                                                 : TimedScript{file, "{F10}", "{Snap}"};
    xr::bench::measureKeys(state, keys, runLp, {"Solution value =", {}, {}, kLimitMs});
}
BENCHMARK(BM_LinearProgrammingRunToSolution)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->ArgNames({"family", "withLoad"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
