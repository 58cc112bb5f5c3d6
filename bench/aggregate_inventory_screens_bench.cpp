// The aggregate planning procedure at its largest, typed in as a user would: 99 periods of
// seasonal demand around the regular-time capacity (the peaks need overtime, then
// subcontracting, and the highest outrun all three), each method under both shortage
// treatments. Timed from the key to the finished screen: Run to the plan, a scroll through
// every row of the 99-row plan, and the plan listing to a print file. Then each inventory
// model with large values and the quantity discount with four price ranges: Run to the
// results. "limit_ms" is the most a Run may take (the issue names none for the scroll and
// the listing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "inventory/inventory_procedure.h"
#include "planning/aggregate_planning.h"
#include "timed_screen_session.h"
#include "xrtesting/program_run.h"
#include "xrtesting/scoped_setting.h"

namespace {

// Typing the plan takes far longer than the timed keys: the iterations are fixed so that
// the run ends in seconds.

namespace fs = std::filesystem;
using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr int kPeriods = 99;
// Down from the top of the plan until the scroll stops: one more would only beep. (The
// view stops with the subtotal costs; the total cost is in the listing only.)
constexpr int kScrollKeys = 101;

const xr::testing::ModuleUnderTest& aggregateModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::AggregatePlanning, 9,
                                                     "Aggregate Planning", "AGG"};
    return module;
}

// The size; the method chosen in the box that opens at once (1 smooth production ... 4
// user defined); Space on the shortage row for backorders (edition 1 starts with lost
// sales); the capacities (or the schedule) and the seven costs on the "All pds" row, which
// copies them to every period; the initial inventory and the last regular time; then the
// demand period by period.
std::string largestPlan(int method, bool backorders) {
    std::string keys = "{Enter}" + std::to_string(kPeriods) + "{Enter}";
    for (int k = 1; k < method; ++k) keys += "{Down}";
    keys += "{Enter}";
    if (backorders) keys += "{Space}";
    keys += "{Down}70000{Enter}8000{Enter}6000{Enter}40{Enter}60{Enter}70{Enter}2.5{Enter}"
            "90{Enter}15{Enter}12{Enter}5000{Enter}65000{Down}{Left}";
    for (int p = 1; p <= kPeriods; ++p) {
        const int season = p % 12;
        keys += std::to_string(60000 + 6000 * (season < 6 ? season : 12 - season) + (p * 37) % 500);
        if (p < kPeriods) keys += "{Down}";
    }
    return keys;
}

const xr::bench::PrinterFile& printFile() {
    static const xr::bench::PrinterFile file("aggregate-screens-bench");
    return file;
}

TimedRun runAggregate(const TimedScript& keys) {
    xr::testing::ModelRun run;
    run.edition = 1;
    return xr::bench::runTimed(aggregateModule(), keys, aggregate::RunAggregatePlanning, run);
}

// range(0): the method; range(1): 1 backorders, 0 lost sales.
void BM_AggregateRunToPlan(benchmark::State& state) {
    xr::bench::measureKeys(
        state,
        {largestPlan(static_cast<int>(state.range(0)), state.range(1) != 0), "{F10}", "{Snap}"},
        runAggregate, {"Pd1 ", {}, {}, 1});
}
BENCHMARK(BM_AggregateRunToPlan)
    ->Iterations(300)
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->ArgNames({"method", "backorders"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_AggregateScrollEveryRow(benchmark::State& state) {
    xr::bench::Expected expected{"SUBTOTAL COSTS->", {}, {}, 0};
    expected.perKey = true;
    xr::bench::measureKeys(
        state,
        {largestPlan(3, true) + "{F10}", xr::bench::repeated("{Down}", kScrollKeys), "{Snap}"},
        runAggregate, expected);
}
BENCHMARK(BM_AggregateScrollEveryRow)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_AggregatePlanListing(benchmark::State& state) {
    xr::bench::measureKeys(state, {largestPlan(3, true) + "{F10}", "P", "{Snap}"}, runAggregate,
                           {"", printFile().path(), "TOTAL COST =", 0});
}
BENCHMARK(BM_AggregatePlanListing)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

const xr::testing::ModuleUnderTest& inventoryModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Inventory, 10, "Inventory", "INV"};
    return module;
}

// The models of the menu of edition 2, each with its form's values from the top row down.
struct InventoryForm {
    int item;
    const char* values;
};
const InventoryForm kInventoryForms[] = {
    {1, "9999999{Enter}99999{Enter}99999{Enter}99999"},                          // basic EOQ
    {2, "9999999{Enter}99999{Enter}99999{Enter}999999{Enter}99999{Enter}99999"}, // production
    {3, "9999999{Enter}99999{Enter}99999{Enter}99999{Enter}99999"},              // backorders
    {4, "9999999{Enter}99999{Enter}99999{Enter}999999{Enter}99999{Enter}99999{Enter}99999"},
    // The discount: D, S, H as a percentage, then four ranges (their ends and prices), the
    // last ending at the field's maximum above Q*.
    {5, "999999{Enter}9999{Enter}20%{Enter}{Enter}999{Enter}5{Enter}{Enter}1999{Enter}"
        "4.8{Enter}{Enter}9999{Enter}4.75{Enter}{Enter}999999{Enter}4.7{Enter}"},
};

// range(0): the index into kInventoryForms.
void BM_InventoryRunToResults(benchmark::State& state) {
    const InventoryForm& f = kInventoryForms[state.range(0)];
    std::string keys = xr::bench::repeated("{Down}", f.item - 1) + "{Enter}{Enter}" + f.values;
    xr::bench::measureKeys(state, {keys, "{F10}", "{Snap}"},
                           [](const TimedScript& k) {
                               xr::testing::ModelRun run;
                               run.edition = 2;
                               return xr::bench::runTimed(inventoryModule(), k,
                                                          inventory::RunInventoryModels, run);
                           },
                           {"Optimal order quantity (Q*)", {}, {}, 1});
}
BENCHMARK(BM_InventoryRunToResults)
    ->Iterations(2000)
    ->DenseRange(0, 4)
    ->ArgName("model")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
