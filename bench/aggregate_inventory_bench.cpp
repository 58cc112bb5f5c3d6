// Aggregate planning and inventory arithmetic at the largest problems: a plan of 99 periods
// for each method under both shortage rules, with capacities that bind so that every source
// is used and shortages occur; every inventory model and the four-range discount at the
// field maxima. Each run, from Run to the figures shown, must take well under a millisecond.
// The screens too: the 99-period plan's scrolling view to its end and its listing to a print
// file, on the headless console.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "inventory/inventory_models.h"
#include "planning/aggregate_plan.h"
#include "planning/aggregate_session.h"
#include "platform/runtime_error.h"
#include "xrtesting/model_harness.h"

namespace {

using aggregate::AggregateProblemTable;
namespace col = aggregate::column;

constexpr aggregate::i16 kPeriods = aggregate::kMaxPeriods;

// Seasonal demand around the regular-time capacity: the peaks need overtime, then
// subcontracting, and the highest outrun all three.
AggregateProblemTable largestPlan() {
    AggregateProblemTable t;
    for (int p = 1; p <= kPeriods; ++p) {
        const int season = p % 12;
        t(p, col::Demand) =
            static_cast<float>(60000 + 6000 * (season < 6 ? season : 12 - season) + (p * 37) % 500);
        t(p, col::RegularTime) = 70000.0f;
        t(p, col::Overtime) = 8000.0f;
        t(p, col::Subcontract) = 6000.0f;
        const float costs[] = {40.0f, 60.0f, 70.0f, 2.5f, 90.0f, 15.0f, 12.0f};
        for (int k = 0; k < 7; ++k) t(p, col::RegularTimeCost + k) = costs[k];
    }
    t(0, col::RegularTime) = 70000.0f;
    t(0, col::OvertimeCost) = 60.0f;
    t(0, col::SubcontractCost) = 70.0f;
    t(aggregate::scalar_row::InitialInventory, 0) = 5000.0f;
    t(aggregate::scalar_row::LastRegularTime, 0) = 65000.0f;
    return t;
}

void BM_AggregatePlan(benchmark::State& state) {
    const auto method = static_cast<aggregate::PlanMethod>(state.range(0));
    const auto treatment = static_cast<aggregate::ShortageTreatment>(state.range(1));
    AggregateProblemTable problem = largestPlan();
    if (method == aggregate::PlanMethod::UserDefined) {
        // A schedule below the demand on average, with overtime and subcontracting in some
        // periods.
        for (int p = 1; p <= kPeriods; ++p) {
            problem(p, col::RegularTime) = 60000.0f;
            problem(p, col::Overtime) = p % 2 == 0 ? 8000.0f : 0.0f;
            problem(p, col::Subcontract) = p % 3 == 0 ? 6000.0f : 0.0f;
        }
    }
    {
        // The problem must exercise the whole allocation: every source and shortages.
        AggregateProblemTable table = problem;
        const auto check = aggregate::ComputeAggregatePlan(table, kPeriods, method, treatment);
        namespace pc = aggregate::plan_column;
        for (int k : {pc::Overtime, pc::Subcontract, pc::Shortage})
            if (!(check.plan(kPeriods + 1, k) > 0.0f)) {
                state.SkipWithError("the plan leaves a source or the shortage unused");
                return;
            }
    }
    for (auto _ : state) {
        AggregateProblemTable table = problem;
        auto result = aggregate::ComputeAggregatePlan(table, kPeriods, method, treatment);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_AggregatePlan)->ArgsProduct({{1, 2, 3, 4}, {1, 2}})->Unit(benchmark::kMicrosecond);

const xr::testing::ModuleUnderTest kAggregateModule{xr::module::AggregatePlanning, 9,
                                                    "Aggregate Planning", "AGG"};

// Run from the data screen of the largest plan (produce to demand, backorders): the answers
// scroll, End goes to the totals, P lists the plan to the print file, Esc ends.
void BM_AggregateScrolledPlanAndListing(benchmark::State& state) {
    namespace scr = aggregate::screens;
    const std::filesystem::path printFile =
        std::filesystem::temp_directory_path() /
        ("xrvud6-bench-plan-" + std::to_string(::getpid()) + ".txt");
    const AggregateProblemTable plan = largestPlan();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(printFile);
        xr::testing::HeadlessSession session("{End}P{Esc}");
        xr::testing::startModel(kAggregateModule, {});
        xr::frame::S().rowCount = kPeriods;
        xr::frame::S().printFileName = printFile.string();
        scr::AggregateSession s;
        s.method = aggregate::PlanMethod::ProduceToDemand;
        s.treatment = aggregate::ShortageTreatment::Backorders;
        scr::dimensionProblem(s);
        scr::fillPeriodLabels(s);
        plan.copyTo(s.table);
        scr::setDataLayout(s, false);
        state.ResumeTiming();
        try {
            scr::runAggregatePlan(s);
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
BENCHMARK(BM_AggregateScrolledPlanAndListing)->Unit(benchmark::kMicrosecond);

inventory::InventoryFormTable largestForm(inventory::InventoryModel model) {
    using inventory::RowsOf;
    inventory::InventoryFormTable form;
    inventory::SetDefaults(form, model);
    const auto rows = RowsOf(model);
    form(rows.demand, 1) = inventory::kMaxDemand;
    form(rows.setup, 1) = inventory::kMaxOtherField;
    if (rows.unitCost) form(rows.unitCost, 1) = inventory::kMaxOtherField;
    if (rows.productionRate) form(rows.productionRate, 1) = inventory::kMaxOtherField;
    if (rows.daysPerYear) form(rows.daysPerYear, 1) = 250.0f;
    if (rows.dailyDemand) form(rows.dailyDemand, 1) = inventory::kMaxDemand / 250.0f;
    if (rows.backorderCost) form(rows.backorderCost, 1) = inventory::kMaxOtherField;
    if (rows.firstRange) {
        // Four ranges at falling prices; the discounts reach to the largest quantity.
        const float to[] = {999.0f, 99999.0f, 999999.0f, inventory::kMaxRangeQuantity};
        const float price[] = {inventory::kMaxRangePrice, 90000.0f, 80000.0f, 70000.0f};
        float from = 1.0f;
        for (int k = 0; k < 4; ++k) {
            form(rows.firstRange + k, 1) = from;
            form(rows.firstRange + k, 2) = to[k];
            form(rows.firstRange + k, 3) = price[k];
            from = to[k] + 1.0f;
        }
    }
    return form;
}

void BM_InventoryModel(benchmark::State& state) {
    const auto model = static_cast<inventory::InventoryModel>(state.range(0));
    const inventory::InventoryFormTable problem = largestForm(model);
    const inventory::HoldingCost holding{inventory::kMaxHolding, true};
    {
        inventory::InventoryFormTable form = problem;
        if (inventory::SolveInventoryModel(form, model, holding).messageCode != 0) {
            state.SkipWithError("the largest problem is refused");
            return;
        }
    }
    for (auto _ : state) {
        inventory::InventoryFormTable form = problem;
        auto result = inventory::SolveInventoryModel(form, model, holding);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(form);
    }
}
BENCHMARK(BM_InventoryModel)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

} // namespace
