/*
 * Turns a table into an evaluated plan: the input is read, the costs are checked, one method fills
 * a production vector, and a shared evaluation derives stock and costs from it. A refused run
 * returns early with a message code and a cursor cell and skips the evaluation. A bad method
 * number or period count throws instead.
 */
#include "lotsizing/lot_sizing_run.h"

#include <stdexcept>

namespace lot_sizing {

namespace {

constexpr i16 kScalarColumn = 2; // where the data screen shows the scalars

LotSizingResult abandoned(LotSizingMethod method, i16 code, i16 row, i16 column) {
    LotSizingResult result;
    result.method = method;
    result.messageCode = code;
    result.cursorRow = row;
    result.cursorColumn = column;
    return result;
}

} // namespace

std::string_view LotSizingMessage(i16 code) {
    switch (code) {
    case lot_message::HoldingCostNotPositive: return "Holding cost must be positive";
    case lot_message::NoDemands: return "There are no demands (greater than initial inventory)";
    case lot_message::SetupCostNotPositive: return "Set-up cost must be positive to use EOQ";
    default: return {};
    }
}

// Each closing stock builds on the one before, so the periods are walked in order. Both the demand
// and the production vector need entries 0..n. Opening stock 10, demands 4 and 9 and no production
// give stocks 6 and -3: holding is charged on the 6 only, the inventory total is 3 and the
// shortage flag is set.
void EvaluateLotSizingPlan(const LotSizingInput& input, std::vector<double> production,
                           LotSizingResult& result) {
    const int n = input.periods;
    production[0] = 0.0;
    result.demand = input.demand;
    result.demand[0] = 0.0;
    result.production = std::move(production);
    result.inventory.assign(n + 1, 0.0);
    result.holdingCost.assign(n + 1, 0.0);
    result.setupCost.assign(n + 1, 0.0);
    result.inventory[0] = input.initialInventory;
    // Totals and flag start afresh, so a result that was filled before can be passed in again.
    result.totalDemand = result.totalProduction = result.totalInventory = 0.0;
    result.totalHolding = result.totalSetup = 0.0;
    result.shortage = false;
    for (int i = 1; i <= n; ++i) {
        const double level = result.inventory[i - 1] + result.production[i] - input.demand[i];
        result.inventory[i] = level;
        if (level > 0.0) result.holdingCost[i] = input.holdingCost * level;
        if (level < 0.0) result.shortage = true;
        if (result.production[i] > 0.0) result.setupCost[i] = input.setupCost;
        result.totalDemand += input.demand[i];
        result.totalProduction += result.production[i];
        result.totalInventory += level;
        result.totalHolding += result.holdingCost[i];
        result.totalSetup += result.setupCost[i];
    }
    result.totalCost = result.totalHolding + result.totalSetup;
}

LotSizingResult SolveLotSizing(const LotSizingTable& table, i16 periods, LotSizingMethod method,
                               i16 editionIndex) {
    // An enum variable can hold a number without a name. The switch below has no default, so such
    // a value would reach the evaluation with an empty production vector.
    const auto number = static_cast<i16>(method);
    if (number < 1 || number > kMethodCount) throw std::invalid_argument("lot-sizing method");
    const LotSizingInput input = ReadLotSizingInput(table, periods);

    // The negated comparison refuses a NaN as well. It stands before the switch because both the
    // EOQ and the part period threshold divide by this cost.
    if (!(input.holdingCost > 0.0))
        return abandoned(method, lot_message::HoldingCostNotPositive, lot_row::HoldingCost,
                         kScalarColumn);

    LotSizingResult result;
    result.method = method;
    std::vector<double> production;
    switch (method) {
    case LotSizingMethod::WagnerWhitin: {
        WagnerWhitinPlan plan = WagnerWhitinOptimalPlan(input);
        // Whether demand remains is known only once the method has netted the initial stock off,
        // so this refusal follows the planning call.
        if (plan.noDemands) return abandoned(method, lot_message::NoDemands, 1, 1);
        production = std::move(plan.production);
        break;
    }
    case LotSizingMethod::LotForLot: production = LotForLotPlan(input); break;
    case LotSizingMethod::EconomicOrderQuantity: {
        // Tested for this method alone: the other plans can be computed with a setup cost of 0.
        if (!(input.setupCost > 0.0))
            return abandoned(method, lot_message::SetupCostNotPositive, lot_row::SetupCost,
                             kScalarColumn);
        EoqPlan plan = EconomicOrderQuantityPlan(input);
        result.eoq = plan.eoq;
        result.unroundedEoq = plan.unroundedEoq;
        production = std::move(plan.production);
        break;
    }
    case LotSizingMethod::PartPeriodBalancing:
        production = PartPeriodBalancingPlan(input, editionIndex);
        break;
    case LotSizingMethod::UserDefined: production = UserDefinedPlan(input); break;
    }
    EvaluateLotSizingPlan(input, std::move(production), result);
    return result;
}

} // namespace lot_sizing
