// The Markov models against their chain solved here as a linear system: the balance equations
// pi Q = 0 with sum pi = 1, by Gaussian elimination with partial pivoting. The unlimited
// models are truncated far out, where the states left off hold less than 1e-30.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "queueing_run.h"
#include "queueing_test_support.h"

namespace waiting_lines {
namespace {

using testing::closeTo;
using testing::formTable;

using Rate = std::function<double(int)>;

// Stationary probabilities of states 0..last with birth rate up(n) (n -> n + 1) and death rate
// down(n) (n -> n - 1).
std::vector<double> solveChain(int last, const Rate& up, const Rate& down) {
    // One unknown per state, so the cost grows with the cube of this size; the 301 states of the
    // unlimited models are the largest system solved here.
    const int size = last + 1;
    // Rows of the system: equation j is sum over i of pi(i) Q(i, j) = 0; the last is sum pi = 1.
    std::vector<std::vector<double>> a(size, std::vector<double>(size + 1, 0.0));
    // Each state writes only its own column: what leaves i goes on the diagonal, what arrives goes
    // to the rows of its neighbours. The ends are closed, so up(last) and down(0) are not called.
    for (int i = 0; i <= last; ++i) {
        const double birth = i < last ? up(i) : 0.0;
        const double death = i > 0 ? down(i) : 0.0;
        a[i][i] -= birth + death; // Q(i, i), column i of equation i
        if (i < last) a[i + 1][i] += birth;
        if (i > 0) a[i - 1][i] += death;
    }
    // Each column built above sums to zero, so the balance equations are dependent and any one
    // follows from the others. Overwriting the last with sum pi = 1 loses nothing, and without it
    // the system would be singular.
    for (int i = 0; i < size; ++i) a[last][i] = 1.0;
    a[last][size] = 1.0;
    // Clears each column both above and below the pivot, so no back substitution is needed. With
    // last = 1, birth 1 and death 2 the rows are (-1, 2 | 0) and (1, 1 | 1); they reduce to (-1, 0
    // | -2/3) and (0, 3 | 1), giving pi = 2/3, 1/3.
    for (int col = 0; col < size; ++col) {
        int pivot = col;
        for (int row = col + 1; row < size; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
        // Whole rows are exchanged, right-hand side included. Columns stay put, so unknown i is
        // still state i at the end.
        std::swap(a[col], a[pivot]);
        for (int row = 0; row < size; ++row) {
            if (row == col) continue;
            // Must be taken before the inner loop, whose first step (k = col) sets a[row][col] to
            // about zero.
            const double factor = a[row][col] / a[col][col];
            for (int k = col; k <= size; ++k) a[row][k] -= factor * a[col][k];
        }
    }
    std::vector<double> pi(size);
    for (int i = 0; i < size; ++i) pi[i] = a[i][size] / a[i][i];
    return pi;
}

// pi has to stay the first member: figuresOf fills it by aggregate initialization and leaves the
// sums at 0.
struct ChainFigures {
    std::vector<double> pi;
    double l = 0, lq = 0, effectiveArrival = 0;
};

// With lambda 1, mu 2, one server and last state 4, pi is 16, 8, 4, 2, 1 over 31, so l = 26/31, lq
// = 11/31 and effectiveArrival = 30/31.
ChainFigures figuresOf(const std::vector<double>& pi, int servers, const Rate& up) {
    ChainFigures f{pi};
    for (int n = 0; n < static_cast<int>(pi.size()); ++n) {
        f.l += n * pi[n];
        if (n > servers) f.lq += (n - servers) * pi[n];
        // The last state adds nothing, matching solveChain, which gives it no birth: an arrival
        // there is turned away.
        if (n + 1 < static_cast<int>(pi.size())) f.effectiveArrival += up(n) * pi[n];
    }
    return f;
}

// extra is M for models 6, 7 and 16, N for 8, 9 and 18, and 0 for the unlimited models.
struct ChainCase {
    i16 model;
    float lambda, mu, servers, extra;
};

void expectMatchesChain(const ChainCase& c, const ChainFigures& chain) {
    auto table = formTable(c.model, c.lambda, c.mu, c.servers, c.extra);
    const QueueingRun run = RunQueueingModel(table, c.model);
    // A failed ASSERT leaves only this function; the calling test goes on to its next statement.
    ASSERT_TRUE(run.check.passed());
    const QueueingResults& r = run.results;
    constexpr double kRel = 1e-5;
    EXPECT_TRUE(closeTo(r.systemLength, chain.l, kRel)) << "L";
    EXPECT_TRUE(closeTo(r.queueLength, chain.lq, kRel)) << "Lq";
    EXPECT_TRUE(closeTo(r.effectiveArrival, chain.effectiveArrival, kRel)) << "lambda-e";
    // Little's law needs the rate of those who enter, not lambda: 26/31 over 30/31 gives 0.867 in
    // the example at figuresOf.
    EXPECT_TRUE(closeTo(r.systemTime, chain.l / chain.effectiveArrival, kRel))
        << "W = L / lambda-e";
    const std::size_t listed = std::min(r.probability.size(), chain.pi.size());
    // The relative part follows the size of each probability; the fixed 1e-14 takes over in the
    // far tail, where rounding in the elimination outweighs the value itself.
    for (std::size_t n = 0; n < listed; ++n)
        EXPECT_NEAR(r.probability[n], chain.pi[n], 1e-5 * chain.pi[n] + 1e-14) << "P(" << n << ")";
}

TEST(BirthDeathChain, UnlimitedModelsMatchTheTruncatedChain) {
    const ChainCase cases[] = {{1, 2, 3, 1, 0},
                               {1, 0.5f, 7, 1, 0},
                               {5, 2, 3, 2, 0},
                               {5, 10, 1, 12, 0},
                               {5, 4.5f, 0.5f, 15, 0}};
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "model " << c.model << " lambda " << c.lambda << " mu "
                                          << c.mu << " s " << c.servers);
        const int s = static_cast<int>(c.servers);
        const Rate up = [&](int) { return double(c.lambda); };
        // Only busy servers complete work: with s = 12 and mu = 1, state 3 empties at rate 3 and
        // every state from 12 up at rate 12.
        const Rate down = [&](int n) { return std::min(n, s) * double(c.mu); };
        // rho <= .84 here: rho^300 < 1e-22.
        const std::vector<double> pi = solveChain(300, up, down);
        expectMatchesChain(c, figuresOf(pi, s, up));
    }
}

TEST(BirthDeathChain, FiniteQueueMatchesTheChain) {
    // A finite chain needs no rho < 1. Case {6, 3, 3, 1, 15} has rho = 1, where all 16 states are
    // equally likely and a geometric sum divided by 1 - rho would break down.
    const ChainCase cases[] = {{6, 1, 2, 1, 4},  {6, 3, 3, 1, 15},   {6, 7, 2, 1, 15},
                               {7, 5, 2, 3, 10}, {7, 20, 1, 15, 15}, {7, 2, 3, 4, 9},
                               {16, 1, 2, 1, 1}, {7, 0.4f, 5, 1, 6}};
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "model " << c.model << " lambda " << c.lambda << " mu "
                                          << c.mu << " s " << c.servers << " M " << c.extra);
        const int s = static_cast<int>(c.servers);
        const Rate up = [&](int) { return double(c.lambda); };
        const Rate down = [&](int n) { return std::min(n, s) * double(c.mu); };
        const std::vector<double> pi = solveChain(static_cast<int>(c.extra), up, down);
        expectMatchesChain(c, figuresOf(pi, s, up));
    }
}

TEST(BirthDeathChain, FinitePopulationMatchesTheChain) {
    const ChainCase cases[] = {{8, 0.05f, 0.5f, 1, 5}, {9, 0.05f, 0.5f, 2, 5}, {8, 1, 1, 1, 15},
                               {9, 0.7f, 1, 4, 15},    {9, 1, 2, 3, 3},        {18, 3, 1, 6, 11},
                               {8, 2, 0.1f, 1, 1}};
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "model " << c.model << " lambda " << c.lambda << " mu "
                                          << c.mu << " s " << c.servers << " N " << c.extra);
        const int s = static_cast<int>(c.servers);
        const int n = static_cast<int>(c.extra);
        // Only those outside the system can arrive: with N = 5 and lambda 0.05, state 2 has rate
        // 0.15. At k = N the rate is 0, so the chain closes by itself.
        const Rate up = [&](int k) { return (n - k) * double(c.lambda); };
        const Rate down = [&](int k) { return std::min(k, s) * double(c.mu); };
        const std::vector<double> pi = solveChain(n, up, down);
        expectMatchesChain(c, figuresOf(pi, s, up));
        // An arrival waits when it finds every server busy: weighted by the arrival rate.
        double arriving = 0, waiting = 0;
        for (int k = 0; k <= n; ++k) {
            // lambda is left out because it cancels in waiting / arriving. When s = N, as in {9,
            // 1, 2, 3, 3}, the only state with k >= s has weight 0, so nobody waits.
            arriving += (n - k) * pi[k];
            if (k >= s) waiting += (n - k) * pi[k];
        }
        auto table = formTable(c.model, c.lambda, c.mu, c.servers, c.extra);
        EXPECT_TRUE(closeTo(RunQueueingModel(table, c.model).results.fullOrWaitChance,
                            waiting / arriving, 1e-5));
    }
}

} // namespace
} // namespace waiting_lines
