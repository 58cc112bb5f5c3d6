/*
 * Builds two plans from the same input: one uses up the initial stock before producing, the other
 * passes the user's own column through.
 */
#include "lotsizing/lot_sizing_methods.h"

namespace lot_sizing {

std::vector<double> LotForLotPlan(const LotSizingInput& input) {
    std::vector<double> production(input.periods + 1, 0.0);
    double stock = input.initialInventory;
    for (int i = 1; i <= input.periods; ++i) {
        const double demand = input.demand[i];
        if (stock > 0.0) {
            if (stock > demand) {
                stock -= demand;
            } else {
                // With stock 30 and demand 50 this makes 20; stock equal to demand makes 0.
                production[i] = demand - stock;
                stock = 0.0;
            }
        } else {
            production[i] = demand;
        }
    }
    return production;
}

std::vector<double> UserDefinedPlan(const LotSizingInput& input) {
    std::vector<double> production = input.userProduction;
    production[0] = 0.0;
    return production;
}

} // namespace lot_sizing
