// Material requirements planning and lot sizing at their largest problems. Each Run, from the
// checks to the figures the result screens show, must take well under a millisecond.
// The screens too: the record screen of the largest bill and A, every item's record to a
// print file, on the headless console.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "lotsizing/lot_sizing_run.h"
#include "mrp/mrp_plan.h"
#include "mrp/mrp_screens.h"
#include "platform/runtime_error.h"
#include "xrtesting/model_harness.h"

namespace {

constexpr int kLines = 90;
constexpr int kPeriods = 18;
constexpr int kLevels = 20;

// A 20-level chain of items C0 (the end item) .. C19, each with a lot size, then 70 lines of
// ten shared parts under the chain items at every depth (each part listed under several
// parents, with its own lead time), demands in every period of the end item.
mrp::BomProblem largestBill() {
    mrp::BomProblem bom;
    bom.lines = kLines;
    bom.periods = kPeriods;
    auto setLine = [&](int line, const std::string& name, int level, int lead, int per, int lot) {
        bom.names[line] = name;
        bom.table(line, mrp::bom_column::Level) = static_cast<float>(level);
        bom.table(line, mrp::bom_column::LeadTime) = static_cast<float>(lead);
        bom.table(line, mrp::bom_column::NumberPer) = static_cast<float>(per);
        bom.table(line, mrp::bom_column::OnHand) = static_cast<float>((line * 7) % 20);
        bom.table(line, mrp::bom_column::LotSize) = static_cast<float>(lot);
    };
    for (int k = 0; k < kLevels; ++k)
        setLine(k + 1, "C" + std::to_string(k), k, 1, 1 + k % 2, k % 3 == 0 ? 0 : 10 + k);
    int line = kLevels;
    for (int level = kLevels - 1; line<kLines; level = level> 1 ? level - 1 : kLevels - 1) {
        for (int s = 0; s < 4 && line < kLines; ++s) {
            const int part = (level + 3 * s) % 10;
            setLine(++line, "P" + std::to_string(part), level, 1 + part % 3, 1 + s, 25);
            bom.table(line, mrp::bom_column::period(1 + (line % kPeriods))) = 5.0f;
        }
    }
    for (int t = 1; t <= kPeriods; ++t)
        bom.table(1, mrp::bom_column::period(t)) = static_cast<float>(50 + (t * 37) % 40);
    return bom;
}

void BM_MaterialsPlan(benchmark::State& state) {
    const mrp::BomProblem bom = largestBill();
    if (!mrp::BuildMrpPlan(bom).check.passed()) state.SkipWithError("bill refused");
    for (auto _ : state) {
        auto plan = mrp::BuildMrpPlan(bom);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_MaterialsPlan)->Unit(benchmark::kMicrosecond);

const xr::testing::ModuleUnderTest kMaterialsPlanningModule{
    xr::module::MaterialsPlanning, 13, "Material Requirements Planning", "MAT"};

// Run from the data screen of the largest bill: the first record, then A lists every item.
void BM_MaterialsPlanAllItemsToAPrintFile(benchmark::State& state) {
    namespace scr = mrp::screens;
    const std::filesystem::path printFile =
        std::filesystem::temp_directory_path() /
        ("xrvud7-bench-records-" + std::to_string(::getpid()) + ".txt");
    const mrp::BomProblem bom = largestBill();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(printFile);
        xr::testing::HeadlessSession session("A");
        xr::testing::startModel(kMaterialsPlanningModule, {});
        xr::frame::S().rowCount = kLines;
        xr::frame::S().printFileName = printFile.string();
        scr::MrpSession s;
        s.periods = kPeriods;
        s.table.redim(mrp::BomTable::kRowBound, mrp::BomTable::kColumnBound);
        bom.table.copyTo(s.table);
        s.names.assign(mrp::BomTable::kRowBound + 1, std::string());
        for (int line = 1; line <= kLines; ++line)
            s.names[static_cast<std::size_t>(line)] = bom.names[line];
        s.columnLabels.assign(mrp::BomTable::kColumnBound + 1, std::string());
        scr::fillColumnLabels(s);
        scr::setMrpLayout(s, false);
        state.ResumeTiming();
        try {
            scr::runMaterialsPlan(s);
        } catch (const plat::KeysExhausted&) {
        }
    }
    if (std::filesystem::exists(printFile)) {
        state.counters["listing_bytes"] =
            static_cast<double>(std::filesystem::file_size(printFile));
        std::filesystem::remove(printFile);
    } else {
        state.SkipWithError("nothing printed");
    }
}
BENCHMARK(BM_MaterialsPlanAllItemsToAPrintFile)->Unit(benchmark::kMicrosecond);

constexpr int kLotPeriods = lot_sizing::kMaxPeriods;

void BM_LotSizing(benchmark::State& state) {
    const auto method = static_cast<lot_sizing::LotSizingMethod>(state.range(0));
    lot_sizing::LotSizingTable table;
    for (int i = 1; i <= kLotPeriods; ++i) {
        table(i, lot_sizing::lot_cell::DemandColumn) =
            method == lot_sizing::LotSizingMethod::EconomicOrderQuantity
                ? 999999.0f
                : static_cast<float>(1 + (i * 37) % 50);
        table(i, lot_sizing::lot_cell::ProductionColumn) = static_cast<float>((i * 11) % 60);
    }
    using lot_sizing::lot_cell::HoldingCostRow;
    using lot_sizing::lot_cell::ScalarColumn;
    using lot_sizing::lot_cell::SetupCostRow;
    // Wagner-Whitin: a setup cost so high that one order covers everything, so the planning
    // horizon never cuts the search. EOQ: a lot of 1 against demands of 999999.
    switch (method) {
    case lot_sizing::LotSizingMethod::EconomicOrderQuantity:
        table(SetupCostRow, ScalarColumn) = 0.01f;
        table(HoldingCostRow, ScalarColumn) = 99999.0f;
        break;
    default:
        table(SetupCostRow, ScalarColumn) = 99999.0f;
        table(HoldingCostRow, ScalarColumn) = 0.01f;
        break;
    }
    for (auto _ : state) {
        auto result = lot_sizing::SolveLotSizing(table, kLotPeriods, method, 1);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LotSizing)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

} // namespace
