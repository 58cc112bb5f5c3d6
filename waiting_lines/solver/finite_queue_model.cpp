// Models 6 and 7: s servers and room for at most M customers in the system; an arrival that
// finds M there is turned away.
//
// Lq is summed, sum over n > s of (n - s) P(n), for every rho: the closed form
// r^s (1 - rho^(M-s) - (M - s) rho^(M-s) (1 - rho)) / (1 - rho)^2 cancels almost all its
// digits as rho approaches 1. The effective arrival rate is lambda times the chance of finding
// room, summed over n < M, not lambda (1 - P(M)): when nearly every arrival is refused,
// 1 - P(M) is 0 even in double while the sum keeps the small true value.
#include <algorithm>

#include "model_formulas.h"
#include "state_weights.h"

namespace waiting_lines::detail {

ModelFigures FiniteQueueFigures(const QueueingInputs& in) {
    const double lambda = in.arrivalRate;
    const double mu = in.serviceRate;
    const int servers = ServerCount(in);
    const int size = ExtraCount(in);
    const double r = lambda / mu;

    // w(n) = r^n / n! up to s, then w(n - 1) r / s up to M.
    StateWeights w;
    for (int n = 1; n <= size; ++n) w.append(r / std::min(n, servers));
    const double total = w.sum();

    ModelFigures f;
    f.probability.resize(static_cast<std::size_t>(size) + 1);
    double room = 0.0;
    for (int n = 0; n <= size; ++n) {
        const double p = w[n] / total;
        f.probability[static_cast<std::size_t>(n)] = p;
        if (n < size) room += p;
        if (n > servers) f.queueLength += (n - servers) * p;
    }
    f.effectiveArrival = lambda * room;
    f.fullOrWaitChance = f.probability.back();
    return f;
}

} // namespace waiting_lines::detail
