#pragma once
// Small builders shared by the solver tests.
#include <initializer_list>
#include <vector>

#include "transportation_run.h"

namespace transportation::testing {

inline TransportProblem MakeProblem(int m, int n, std::initializer_list<float> costs,
                                    std::initializer_list<float> supply,
                                    std::initializer_list<float> demand,
                                    ObjectiveSense sense = ObjectiveSense::Minimize) {
    TransportProblem p(m, n, sense);
    p.cost.assign(costs);
    // Empty lists keep the unit amounts of a new problem (an assignment's).
    if (supply.size() != 0) p.supply.assign(supply);
    if (demand.size() != 0) p.demand.assign(demand);
    return p;
}

// The occupied cells of an allocation as (row, column, amount), 1-based, row by row.
struct Placed {
    int row;
    int column;
    double amount;
    friend bool operator==(const Placed&, const Placed&) = default;
};
inline std::vector<Placed> Occupied(const Allocation& x) {
    std::vector<Placed> cells;
    for (int i = 0; i < x.rows(); ++i)
        for (int j = 0; j < x.columns(); ++j)
            if (x.occupied(i, j)) cells.push_back({i + 1, j + 1, x(i, j)});
    return cells;
}
inline std::vector<Placed> Positive(const Allocation& x) {
    std::vector<Placed> cells;
    for (const Placed& p : Occupied(x))
        if (p.amount > 0.0) cells.push_back(p);
    return cells;
}

inline void PrintTo(const Placed& p, std::ostream* os) {
    *os << "(" << p.row << "," << p.column << ")=" << p.amount;
}

} // namespace transportation::testing
