#include <cmath>

#include "lotsizing/lot_sizing_methods.h"

namespace lot_sizing {

EoqPlan EconomicOrderQuantityPlan(const LotSizingInput& input) {
    const int n = input.periods;
    double totalDemand = 0.0;
    for (int i = 1; i <= n; ++i) totalDemand += input.demand[i];
    const double average = totalDemand / n;

    EoqPlan plan;
    plan.unroundedEoq = std::sqrt(2.0 * average * input.setupCost / input.holdingCost);
    double eoq = plan.unroundedEoq;
    if (eoq != std::floor(eoq)) eoq = std::floor(eoq + 0.5);
    if (eoq < 1.0) eoq = 1.0;
    plan.eoq = eoq;

    // The lots a period needs are counted by division: one lot at a time would take up to
    // 10^8 steps with an EOQ of 1 against demands of 999999. Stock and lots are whole
    // numbers well inside double's exact range, so the quotient's ceiling is exact.
    plan.production.assign(n + 1, 0.0);
    double stock = input.initialInventory;
    for (int i = 1; i <= n; ++i) {
        stock -= input.demand[i];
        if (stock < 0.0) {
            const double lots = std::ceil(-stock / eoq);
            stock += lots * eoq;
            plan.production[i] = lots * eoq;
        }
    }
    return plan;
}

} // namespace lot_sizing
