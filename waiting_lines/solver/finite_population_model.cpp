// Models 8 and 9: a population of Nn customers, each arriving at rate lambda while it is not
// in the system, and s servers.
//
// The weights Nn! / ((Nn - n)! n!) r^n below s and Nn! / ((Nn - n)! s! s^(n - s)) r^n from s
// on are built as the running product of (Nn - n + 1) r / min(n, s), so neither Nn! nor r^n
// is formed and any population size stays in range.
//
// The effective arrival rate is lambda times the mean number outside the system,
// sum of (Nn - n) P(n). Every term is >= 0 and the term of n = Nn - 1 is > 0, so it is
// positive for every accepted input: Wq and W never divide by 0.
#include <algorithm>

#include "model_formulas.h"
#include "state_weights.h"

namespace waiting_lines::detail {

ModelFigures FinitePopulationFigures(const QueueingInputs& in) {
    const double lambda = in.arrivalRate;
    const double mu = in.serviceRate;
    const int servers = ServerCount(in);
    const int population = ExtraCount(in);
    const double r = lambda / mu;

    StateWeights w;
    for (int n = 1; n <= population; ++n)
        w.append(static_cast<double>(population - n + 1) * r / std::min(n, servers));
    const double total = w.sum();

    ModelFigures f;
    f.probability.resize(static_cast<std::size_t>(population) + 1);
    double outside = 0.0;         // mean number outside the system
    double outsideWhenFull = 0.0; // the part of it that arrives to find every server busy
    for (int n = 0; n <= population; ++n) {
        const double p = w[n] / total;
        f.probability[static_cast<std::size_t>(n)] = p;
        const double arriving = (population - n) * p;
        outside += arriving;
        if (n >= servers) outsideWhenFull += arriving;
        if (n > servers) f.queueLength += (n - servers) * p;
    }
    f.effectiveArrival = lambda * outside;
    f.fullOrWaitChance = outsideWhenFull / outside;
    return f;
}

} // namespace waiting_lines::detail
