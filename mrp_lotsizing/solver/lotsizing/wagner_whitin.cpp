#include <limits>

#include "lotsizing/lot_sizing_compare.h"
#include "lotsizing/lot_sizing_methods.h"

namespace lot_sizing {

namespace {
// The running cost of an order in a period without net demand: such an order is never
// better than one in the next period with demand, so it is kept out of the comparison.
constexpr double kUnusableOrder = 1e30;
} // namespace

WagnerWhitinPlan WagnerWhitinOptimalPlan(const LotSizingInput& input) {
    const int n = input.periods;
    const double S = input.setupCost;
    const double H = input.holdingCost;
    WagnerWhitinPlan plan;
    plan.production.assign(n + 1, 0.0);
    plan.netDemand = input.demand;
    plan.netDemand[0] = 0.0;
    std::vector<double>& net = plan.netDemand;

    double stock = input.initialInventory;
    for (int i = 1; i <= n && stock > 0.0; ++i) {
        if (net[i] <= stock) {
            stock -= net[i];
            net[i] = 0.0;
        } else {
            net[i] -= stock;
            stock = 0.0;
        }
    }
    int first = 0;
    for (int i = 1; i <= n && first == 0; ++i) {
        if (net[i] > 0.0)
            first = i;
        else
            net[i] = 0.0;
    }
    if (first == 0) {
        plan.noDemands = true;
        return plan;
    }
    if (first == n) {
        plan.production[n] = net[n];
        plan.leastCost = S;
        return plan;
    }

    // leastCost[t]: the best cost through t; lastOrder[t]: that plan's last order period;
    // orderCost[j]: setup plus holding of one order in j covering j..t.
    std::vector<double> leastCost(n + 1, 0.0);
    std::vector<int> lastOrder(n + 1, 0);
    std::vector<double> orderCost(n + 1, 0.0);
    for (int t = 1; t < first; ++t) lastOrder[t] = t - 1;
    leastCost[first] = S;
    lastOrder[first] = first;
    orderCost[first] = S;
    for (int t = first + 1; t <= n; ++t) {
        if (net[t] == 0.0) {
            leastCost[t] = leastCost[t - 1];
            lastOrder[t] = lastOrder[t - 1];
            orderCost[t] = kUnusableOrder;
            continue;
        }
        double best = std::numeric_limits<double>::infinity();
        int bestOrder = t;
        for (int j = lastOrder[t - 1]; j <= t; ++j) {
            if (j < t)
                orderCost[j] += (t - j) * net[t] * H;
            else
                orderCost[t] = S;
            const double candidate = leastCost[j - 1] + orderCost[j];
            // Not above the best so far: on equal costs the later order wins.
            if (!detail::clearlyBelow(best, candidate)) {
                best = candidate;
                bestOrder = j;
            }
        }
        leastCost[t] = best;
        lastOrder[t] = bestOrder;
    }
    plan.leastCost = leastCost[n];

    // Backwards from the last order covering through n; periods before the first net demand
    // have no orders.
    int end = n;
    while (end >= first) {
        const int order = lastOrder[end];
        double amount = 0.0;
        for (int i = order; i <= end; ++i) amount += net[i];
        plan.production[order] = amount;
        end = order - 1;
    }
    return plan;
}

} // namespace lot_sizing
