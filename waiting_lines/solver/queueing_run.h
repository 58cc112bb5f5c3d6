#pragma once
// A run of a waiting-line model: the checks, the model's formulas and the measures all models
// share, with the results in single precision as the results screen shows them.
#include <vector>

#include "queueing_inputs.h"
#include "queueing_problem_table.h"

namespace waiting_lines {

struct QueueingResults {
    i16 modelNumber = 1;
    float utilization = 0.0f;      // U = lambda-e / (s mu); rho for models 1 to 5
    float queueLength = 0.0f;      // Lq
    float systemLength = 0.0f;     // L = lambda-e / mu + Lq
    float queueTime = 0.0f;        // Wq = Lq / lambda-e
    float systemTime = 0.0f;       // W = L / lambda-e
    float cost = 0.0f;             // s x labour + waiting cost x (L or Lq); 0 without costs
    float effectiveArrival = 0.0f; // lambda-e (lambda for models 1 to 5)
    // P(M) for models 6 and 7; the probability that an arriving customer waits for 8 and 9;
    // 0 for the others.
    float fullOrWaitChance = 0.0f;
    // P(n) for n = 0..lastListedState(); empty for models 2, 3 and 4.
    std::vector<float> probability;

    bool hasProbabilities() const { return !probability.empty(); }
    // k max of the probability table: 15, M or Nn.
    i16 lastListedState() const { return static_cast<i16>(probability.size()) - 1; }
};

// The formulas of the inputs' model. Requires CheckQueueingInputs(inputs).passed(): other data
// give results without meaning (never a crash). Within the form's limits (rates
// 0.000000001..9999999, s, M and N up to 15, k up to 20) every figure is finite; so it is for
// any number of servers, places or customers, as the weights are built without factorials.
// A figure beyond single-precision range (possible only for M/G/1 and the cost with rates,
// sigma and costs near their limits all at once) is stored as infinity.
QueueingResults SolveQueueingModel(const QueueingInputs& inputs);

struct QueueingRun {
    InputCheck check;        // the first failed check, or none
    QueueingResults results; // meaningful when check.passed()
};

// Run of model `modelNumber` (1..18) on column 1 of the table: reads the inputs, checks
// them, and when they pass solves and writes column 4 rows 2..9 (rows 7, 8 and 9 are 0 where
// the model has no such figure). A failed check writes nothing.
QueueingRun RunQueueingModel(QueueingProblemTable& table, i16 modelNumber);

// Column 4 rows 2..9 of the results.
void WriteResultColumn(QueueingProblemTable& table, const QueueingResults& results);

} // namespace waiting_lines
