/*
 * Walks the periods, opening an order at each one with net demand left and extending it over later
 * periods. The inner loop decides where the next order starts, and the outer loop resumes there.
 */
#include <cmath>

#include "lotsizing/lot_sizing_compare.h"
#include "lotsizing/lot_sizing_methods.h"

namespace lot_sizing {

namespace {
// The edition whose rule starts the next order at the period that reaches EPP.
constexpr i16 kEditionStartingAtThreshold = 2;
} // namespace

std::vector<double> PartPeriodBalancingPlan(const LotSizingInput& input, i16 editionIndex) {
    const int n = input.periods;
    const double epp = input.setupCost / input.holdingCost;
    std::vector<double> production(n + 1, 0.0);
    double stock = input.initialInventory;

    int j = 1;
    while (j <= n) {
        // The order's first period: its demand net of what stock is left.
        double first = input.demand[j];
        if (stock > 0.0) {
            if (stock > first) {
                stock -= first;
                first = 0.0;
            } else {
                first -= stock;
                stock = 0.0;
            }
        }
        // A period with no demand, or one covered by stock, opens no order. Once an order opens
        // the stock is used up, so later demands count in full.
        if (first == 0.0) {
            ++j;
            continue;
        }
        production[j] = first;
        double partPeriods = 0.0;
        // Stays n + 1 if the threshold is never reached, which ends the outer loop.
        int next = n + 1;
        for (int k = j + 1; k <= n; ++k) {
            const double previous = partPeriods;
            // An order in period 1 with demands 20 and 30 in periods 2 and 3 gathers 20 + 60 = 80.
            // With EPP 100, a demand of 10 in period 4 makes 110, which is nearer than 80, so it
            // joins unless the edition index is 2; a demand of 40 makes 200 and starts the next
            // order.
            partPeriods += (k - j) * input.demand[k];
            if (detail::clearlyBelow(partPeriods, epp)) {
                production[j] += input.demand[k];
                continue;
            }
            if (editionIndex == kEditionStartingAtThreshold) {
                next = k;
            } else if (detail::clearlyBelowAt(std::fabs(previous - epp),
                                              std::fabs(partPeriods - epp), epp)) {
                next = k;
            } else {
                production[j] += input.demand[k];
                next = k + 1;
            }
            break;
        }
        j = next;
    }
    return production;
}

} // namespace lot_sizing
