#pragma once
// Each model's own figures, in double precision, for data that passed CheckQueueingInputs:
// the effective arrival rate, the mean queue length and the probabilities of n in the system.
// The measures every model shares (L, Wq, W, U, cost) follow from these in queueing_run.cpp.
#include <vector>

#include "queueing_inputs.h"

namespace waiting_lines::detail {

struct ModelFigures {
    double effectiveArrival = 0.0; // lambda-e
    double queueLength = 0.0;      // Lq
    // P(M) of the finite queue, or the probability that an arriving customer waits of the
    // finite population; 0 for the other models.
    double fullOrWaitChance = 0.0;
    // P(0..last): 0..15 for M/M/1 and M/M/s, 0..M or 0..Nn for the finite models; empty for
    // M/D/1, M/G/1 and M/Ek/1.
    std::vector<double> probability;
};

// The probabilities of the infinite models are listed up to this many in the system.
inline constexpr int kListedStates = 15;

// Models 1 to 5 (one server for 1 to 4; s for 5).
ModelFigures InfiniteSourceFigures(const QueueingInputs& inputs);
// Models 6 and 7: at most M in the system.
ModelFigures FiniteQueueFigures(const QueueingInputs& inputs);
// Models 8 and 9: Nn customers, each arriving at rate lambda while outside the system.
ModelFigures FinitePopulationFigures(const QueueingInputs& inputs);

} // namespace waiting_lines::detail
