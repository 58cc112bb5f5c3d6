#pragma once
// Seeded problems for the tests: a 32-bit linear congruential generator whose draws an
// outside LP solve repeated exactly, so the optima written into the tests belong to these
// very numbers. Costs row by row first, then the supplies, then the demands.
#include <cstdint>
#include <numeric>
#include <vector>

#include "transport_problem.h"

namespace transportation::testing {

class SeededDraws {
  public:
    explicit SeededDraws(std::uint32_t seed) : x_(seed) {}
    int next(int lo, int hi) {
        x_ = 1664525u * x_ + 1013904223u;
        return lo + static_cast<int>((x_ >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
    }

  private:
    std::uint32_t x_;
};

struct SeededShape {
    std::uint32_t seed;
    int rows, columns;
    int costLo, costHi;
    int amountLo, amountHi;
    bool balanced; // the last demand takes the difference (the last supply grows if need be)
    ObjectiveSense sense;
};

inline TransportProblem SeededProblem(const SeededShape& s) {
    SeededDraws r(s.seed);
    TransportProblem p(s.rows, s.columns, s.sense);
    for (float& c : p.cost) c = static_cast<float>(r.next(s.costLo, s.costHi));
    std::vector<long long> supply(s.rows), demand(s.columns);
    for (auto& a : supply) a = r.next(s.amountLo, s.amountHi);
    for (auto& a : demand) a = r.next(s.amountLo, s.amountHi);
    if (s.balanced) {
        long long last = std::accumulate(supply.begin(), supply.end(), 0LL) -
                         std::accumulate(demand.begin(), demand.end() - 1, 0LL);
        if (last < 1) {
            supply.back() += 1 - last;
            last = 1;
        }
        demand.back() = last;
    }
    for (int i = 0; i < s.rows; ++i) p.supply[i] = static_cast<float>(supply[i]);
    for (int j = 0; j < s.columns; ++j) p.demand[j] = static_cast<float>(demand[j]);
    return p;
}

// An assignment problem with costs drawn from 1..costHi (supplies and demands 1).
inline TransportProblem SeededAssignment(std::uint32_t seed, int m, int n, int costHi) {
    SeededDraws r(seed);
    TransportProblem p(m, n);
    for (float& c : p.cost) c = static_cast<float>(r.next(1, costHi));
    return p;
}

// An m x n assignment whose costs are 1..m n, each once, shuffled.
inline TransportProblem DistinctCostAssignment(std::uint32_t seed, int m, int n) {
    SeededDraws r(seed);
    std::vector<int> values(static_cast<std::size_t>(m) * n);
    std::iota(values.begin(), values.end(), 1);
    for (int k = static_cast<int>(values.size()) - 1; k > 0; --k)
        std::swap(values[k], values[r.next(0, k)]);
    TransportProblem p(m, n);
    for (std::size_t k = 0; k < values.size(); ++k) p.cost[k] = static_cast<float>(values[k]);
    return p;
}

} // namespace transportation::testing
