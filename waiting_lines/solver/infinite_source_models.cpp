// Models 1 to 5: an unlimited source of Poisson arrivals and an unlimited queue.
// The single-server queue lengths are the Pollaczek-Khinchine mean for each service
// distribution; M/M/s is Erlang's delay formula. mu - lambda (and s mu - lambda) is formed
// from the single-precision inputs in double, where it is exact, so 1 - rho keeps its
// digits however close rho comes to 1.
#include <algorithm>

#include "model_formulas.h"
#include "state_weights.h"

namespace waiting_lines::detail {

namespace {

// M/M/1: P(0) = 1 - rho, P(n) = P(n - 1) x rho.
std::vector<double> singleServerProbabilities(double lambda, double mu) {
    std::vector<double> p(kListedStates + 1);
    const double rho = lambda / mu;
    p[0] = (mu - lambda) / mu;
    for (int n = 1; n <= kListedStates; ++n) p[static_cast<std::size_t>(n)] = p[n - 1u] * rho;
    return p;
}

// M/M/s: w(n) = r^n / n! up to s, then w(s) rho^(n - s); the states above s sum to the
// geometric tail w(s) rho / (1 - rho), so P(0) = 1 / (sum of w(0..s) + that tail), and
// Lq = P(s) rho / (1 - rho)^2.
ModelFigures multipleServerFigures(double lambda, double mu, int servers) {
    const double capacity = mu * servers;
    const double rho = lambda / capacity;
    const double oneMinusRho = (capacity - lambda) / capacity;
    const double r = lambda / mu;
    StateWeights w;
    const int last = std::max(servers, kListedStates);
    for (int n = 1; n <= last; ++n) w.append(r / std::min(n, servers));
    double total = 0.0;
    for (int n = 0; n <= servers; ++n) total += w[n];
    total += w[servers] * rho / oneMinusRho;

    ModelFigures f;
    f.effectiveArrival = lambda;
    f.probability.resize(kListedStates + 1);
    for (int n = 0; n <= kListedStates; ++n)
        f.probability[static_cast<std::size_t>(n)] = w[n] / total;
    const double atServers = w[servers] / total;
    f.queueLength = atServers * rho / (oneMinusRho * oneMinusRho);
    return f;
}

} // namespace

ModelFigures InfiniteSourceFigures(const QueueingInputs& in) {
    const double lambda = in.arrivalRate;
    const double mu = in.serviceRate;
    // Lq of exponential service: lambda^2 / ((mu - lambda) mu).
    const double exponentialQueue = lambda / ((mu - lambda) * mu) * lambda;
    ModelFigures f;
    f.effectiveArrival = lambda;
    switch (ModelOf(in.modelNumber)) {
    case QueueingModel::MM1:
        f.queueLength = exponentialQueue;
        f.probability = singleServerProbabilities(lambda, mu);
        break;
    case QueueingModel::MD1: f.queueLength = exponentialQueue / 2.0; break;
    case QueueingModel::MG1: {
        const double sigma = in.extra;
        const double rho = lambda / mu;
        const double oneMinusRho = (mu - lambda) / mu;
        f.queueLength = (lambda * lambda * sigma * sigma + rho * rho) / (oneMinusRho * 2.0);
        break;
    }
    case QueueingModel::MEk1: {
        const double k = ExtraCount(in);
        f.queueLength = (k + 1.0) / (2.0 * k) * exponentialQueue;
        break;
    }
    case QueueingModel::MMs: f = multipleServerFigures(lambda, mu, ServerCount(in)); break;
    default: break;
    }
    return f;
}

} // namespace waiting_lines::detail
