// Material requirements planning and lot sizing at their largest, typed in as a user would.
// MRP: 90 lines over 18 periods, a 20-level chain of items with lot sizes and 70 lines of
// ten parts listed under several parents; Run to the first item's record, then A: every
// item's record to the print file. Lot sizing over 98 periods: Wagner-Whitin with one order
// (a setup cost that no horizon cuts), EOQ = 1 against demands of 999999, and part period
// balancing; Run to the plan. The figure is CPU time from the key to the finished screen;
// "limit_ms" is the most a Run may take (the issue names none for the printout).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "lotsizing/lot_sizing.h"
#include "mrp/mrp.h"
#include "timed_screen_session.h"
#include "xrframe/runtime_binding.h"
#include "xrtesting/program_run.h"

namespace {

// Typing the bill takes far longer than the timed keys: the iterations are fixed so that
// the run ends in seconds.

namespace fs = std::filesystem;
using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr int kLines = 90;
constexpr int kPeriods = 18;
constexpr int kLevels = 20;
constexpr int kLotPeriods = 98;

const xr::testing::ModuleUnderTest& materialsPlanningModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::MaterialsPlanning, 13,
                                                     "Material Requirements Planning", "MAT"};
    return module;
}

// One line typed from the name on: level, lead time, number per (the end item has none),
// stock, lot size and the period entries; Enter at the last period moves to the next
// line's level, so every line after the first starts with Left.
std::string billLine(const std::string& name, int level, int lead, int per, int stock, int lot,
                     const int (&entries)[kPeriods], bool first) {
    std::string keys = (first ? "" : "{Left}") + name + "{Enter}" + std::to_string(level) +
                       "{Enter}" + std::to_string(lead) + "{Enter}" +
                       (first ? "" : std::to_string(per)) + "{Enter}" + std::to_string(stock) +
                       "{Enter}" + std::to_string(lot) + "{Enter}";
    for (int e : entries) keys += std::to_string(e) + "{Enter}";
    return keys;
}

// The chain C0 (the end item, demand in every period) .. C19, then parts P0 .. P9 under the
// chain items at every depth, each with its own lead time and some own demand.
std::string largestBill() {
    std::string keys =
        "{Enter}" + std::to_string(kLines) + "{Enter}" + std::to_string(kPeriods) + "{Enter}";
    int line = 0;
    for (int k = 0; k < kLevels; ++k) {
        ++line;
        int entries[kPeriods] = {};
        if (k == 0)
            for (int t = 1; t <= kPeriods; ++t) entries[t - 1] = 50 + (t * 37) % 40;
        keys += billLine("C" + std::to_string(k), k, 1, 1 + k % 2, (line * 7) % 20,
                         k % 3 == 0 ? 0 : 10 + k, entries, k == 0);
    }
    for (int level = kLevels - 1; line<kLines; level = level> 1 ? level - 1 : kLevels - 1) {
        for (int s = 0; s < 4 && line < kLines; ++s) {
            ++line;
            const int part = (level + 3 * s) % 10;
            int entries[kPeriods] = {};
            entries[line % kPeriods] = 5;
            keys += billLine("P" + std::to_string(part), level, 1 + part % 3, 1 + s,
                             (line * 7) % 20, 25, entries, false);
        }
    }
    return keys;
}

class PrintFile {
  public:
    PrintFile() : folder_("mrp-screens-bench") {}
    fs::path path() const { return folder_.path() / "records.txt"; }

  private:
    xr::testing::TempFolder folder_;
};

const PrintFile& printFile() {
    static const PrintFile file;
    return file;
}

TimedRun runMaterialsPlanning(const TimedScript& keys) {
    xr::testing::ModelRun run;
    run.prepare = [] { xr::frame::S().printFileName = printFile().path().string(); };
    return xr::bench::runTimed(materialsPlanningModule(), keys, mrp::RunMaterialsPlanning, run);
}

void BM_MaterialsPlanRunToRecord(benchmark::State& state) {
    xr::bench::measureKeys(state, {largestBill(), "{F10}", "{Snap}"}, runMaterialsPlanning,
                           {"Item C0", {}, {}, 1});
}
BENCHMARK(BM_MaterialsPlanRunToRecord)
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_MaterialsPlanAllItemsPrinted(benchmark::State& state) {
    xr::bench::measureKeys(state, {largestBill() + "{F10}", "A", "{Snap}"}, runMaterialsPlanning,
                           {"Item C0", printFile().path(), "Item P9\r\n", 0});
}
BENCHMARK(BM_MaterialsPlanAllItemsPrinted)
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

const xr::testing::ModuleUnderTest& lotSizingModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::LotSizing, 14, "Sizing, Lot",
                                                     "SIZ"};
    return module;
}

// The size, the method from the box that opens at once, holding and setup cost, initial
// inventory, then the demands from period 1 on (the heading row between is passed with
// Down).
std::string largestLots(int method) {
    const bool eoq = method == 3;
    std::string keys = "{Enter}" + std::to_string(kLotPeriods) + "{Enter}";
    for (int k = 1; k < method; ++k) keys += "{Down}";
    keys += eoq ? "{Enter}99999{Enter}0.01{Enter}0{Enter}{Down}"
                : "{Enter}0.01{Enter}99999{Enter}0{Enter}{Down}";
    for (int t = 1; t <= kLotPeriods; ++t)
        keys += (eoq ? std::string("999999") : std::to_string(1 + (t * 37) % 50)) + "{Enter}";
    return keys;
}

// range(0): 1 Wagner-Whitin, 3 EOQ, 4 part period balancing.
void BM_LotSizingRunToPlan(benchmark::State& state) {
    xr::bench::measureKeys(
        state, {largestLots(static_cast<int>(state.range(0))), "{F10}", "{Snap}"},
        [](const TimedScript& keys) {
            return xr::bench::runTimed(lotSizingModule(), keys, lot_sizing::RunLotSizing);
        },
        {"Period", {}, {}, 1});
}
BENCHMARK(BM_LotSizingRunToPlan)
    ->Iterations(2000)
    ->Arg(1)
    ->Arg(3)
    ->Arg(4)
    ->ArgName("method")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
