// Waiting-line arithmetic at the form's largest sizes: every model number with 15 servers,
// places or customers (k = 20 for M/M/Ek/1), from the problem table to the results and the
// probability table. Each run must stay well under 10 microseconds.
#include <benchmark/benchmark.h>

#include "queueing_run.h"
#include "result_views.h"

namespace {

using namespace waiting_lines;

QueueingProblemTable largestProblem(i16 number) {
    const QueueingModel model = ModelOf(number);
    QueueingProblemTable table;
    table(form_row::Model, kProblemColumn) = number;
    // s mu = 15 > lambda for the unlimited models; the finite ones run heavily loaded.
    table(form_row::ArrivalRate, kProblemColumn) = IsFinitePopulation(model) ? 0.9f : 14.0f;
    table(form_row::ServiceRate, kProblemColumn) = IsSingleServer(model) ? 15.0f : 1.0f;
    table(form_row::Servers, kProblemColumn) = IsSingleServer(model) ? 1.0f : 15.0f;
    switch (ExtraRowOf(model)) {
    case ExtraRow::StandardDeviation: table(form_row::Extra, kProblemColumn) = 0.05f; break;
    case ExtraRow::ErlangK: table(form_row::Extra, kProblemColumn) = 20.0f; break;
    case ExtraRow::MaximumSystemSize:
    case ExtraRow::PopulationSize: table(form_row::Extra, kProblemColumn) = 15.0f; break;
    case ExtraRow::None: break;
    }
    if (HasCosts(number)) {
        table(LaborCostRow(number), kProblemColumn) = 12.5f;
        table(WaitingCostRow(number), kProblemColumn) = 30.0f;
        table(ChargeRow(number), kProblemColumn) = 2.0f;
    }
    return table;
}

void BM_QueueingRun(benchmark::State& state) {
    const auto number = static_cast<i16>(state.range(0));
    const QueueingProblemTable problem = largestProblem(number);
    for (auto _ : state) {
        QueueingProblemTable table = problem;
        QueueingRun run = RunQueueingModel(table, number);
        auto rows = ProbabilityTable(run.results);
        benchmark::DoNotOptimize(run);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_QueueingRun)->DenseRange(1, 18)->Unit(benchmark::kMicrosecond);

} // namespace
