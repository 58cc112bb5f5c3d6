/*
 * Takes a run from the table's data column to its result column: read, check, solve, write. The
 * model's own formulas supply the effective arrival rate, the queue length and the probabilities,
 * and the remaining measures follow from these by the same relations for every model. The measures
 * are worked out in double and narrowed to float only when stored, so single-precision rounding
 * does not carry from one into the next.
 */
#include "queueing_run.h"

#include "model_formulas.h"

namespace waiting_lines {

namespace {

detail::ModelFigures modelFigures(const QueueingInputs& in) {
    const QueueingModel model = ModelOf(in.modelNumber);
    if (IsFiniteQueue(model)) return detail::FiniteQueueFigures(in);
    if (IsFinitePopulation(model)) return detail::FinitePopulationFigures(in);
    return detail::InfiniteSourceFigures(in);
}

float single(double value) {
    return static_cast<float>(value);
}

} // namespace

QueueingResults SolveQueueingModel(const QueueingInputs& in) {
    const detail::ModelFigures f = modelFigures(in);
    const double mu = in.serviceRate;
    // The rounded count that the checks compared: 2.4 servers are both used and charged as 2.
    const double servers = ServerCount(in);
    const double lambdaE = f.effectiveArrival;
    const double lq = f.queueLength;
    // The first term is the mean number being served. With lambda-e = 4, mu = 5 and Lq = 3.2, L is
    // 0.8 + 3.2 = 4.
    const double l = lambdaE / mu + lq;

    QueueingResults res;
    res.modelNumber = in.modelNumber;
    res.utilization = single(lambdaE / (servers * mu));
    res.queueLength = single(lq);
    res.systemLength = single(l);
    // Little's law: a mean number divided by the arrival rate is a mean time. The figures above
    // give Wq = 0.8 and W = 1. The division needs lambda-e above 0.
    res.queueTime = single(lq / lambdaE);
    res.systemTime = single(l / lambdaE);
    res.effectiveArrival = single(lambdaE);
    res.fullOrWaitChance = single(f.fullOrWaitChance);
    if (HasCosts(in.modelNumber)) {
        // One server at 10 and a waiting cost of 5 give 10 + 5 x 4 = 30 against L, or 10 + 5 x 3.2
        // = 26 against Lq.
        const double charged = in.charge == ChargeAgainst::WaitingTime ? lq : l;
        res.cost = single(servers * static_cast<double>(in.laborCost) +
                          static_cast<double>(in.waitingCost) * charged);
    }
    res.probability.reserve(f.probability.size());
    for (double p : f.probability) res.probability.push_back(single(p));
    return res;
}

void WriteResultColumn(QueueingProblemTable& table, const QueueingResults& res) {
    table(result_row::Utilization, kResultColumn) = res.utilization;
    table(result_row::QueueLength, kResultColumn) = res.queueLength;
    table(result_row::SystemLength, kResultColumn) = res.systemLength;
    table(result_row::QueueTime, kResultColumn) = res.queueTime;
    table(result_row::SystemTime, kResultColumn) = res.systemTime;
    table(result_row::Cost, kResultColumn) = res.cost;
    const QueueingModel model = ModelOf(res.modelNumber);
    const bool finite = IsFiniteQueue(model) || IsFinitePopulation(model);
    // Models 1 to 5 carry lambda in the results, yet the table gets 0. Writing the row even then
    // clears what an earlier run of a finite model left there.
    table(result_row::EffectiveArrival, kResultColumn) = finite ? res.effectiveArrival : 0.0f;
    table(result_row::FullOrWaitChance, kResultColumn) = finite ? res.fullOrWaitChance : 0.0f;
}

QueueingRun RunQueueingModel(QueueingProblemTable& table, i16 modelNumber) {
    QueueingRun run;
    const QueueingInputs inputs = ReadQueueingInputs(table, modelNumber);
    run.check = CheckQueueingInputs(inputs);
    // On this path the results keep their defaults, and column 4 still shows the previous run.
    if (!run.check.passed()) return run;
    run.results = SolveQueueingModel(inputs);
    WriteResultColumn(table, run.results);
    return run;
}

} // namespace waiting_lines
