/*
 * Names the methods and copies table cells into the period-indexed input the planning code works
 * on. The copy checks the period count but passes cell values through as they are.
 */
#include "lotsizing/lot_sizing_table.h"

namespace lot_sizing {

std::string_view LotSizingMethodName(LotSizingMethod method) {
    switch (method) {
    case LotSizingMethod::WagnerWhitin: return "Wagner - Whitin";
    case LotSizingMethod::LotForLot: return "Lot for lot";
    case LotSizingMethod::EconomicOrderQuantity: return "Economic Order Quantity";
    case LotSizingMethod::PartPeriodBalancing: return "Part Period Balancing";
    case LotSizingMethod::UserDefined: return "User defined";
    }
    return {};
}

LotSizingInput ReadLotSizingInput(const LotSizingTable& table, i16 periods) {
    // Must precede the assigns: a negative count would turn into a huge vector size.
    if (periods < 1 || periods > kMaxPeriods)
        throw std::invalid_argument("lot-sizing period count");
    LotSizingInput input;
    input.periods = periods;
    input.demand.assign(periods + 1, 0.0);
    input.userProduction.assign(periods + 1, 0.0);
    for (int i = 1; i <= periods; ++i) {
        input.demand[i] = table(i, lot_cell::DemandColumn);
        input.userProduction[i] = table(i, lot_cell::ProductionColumn);
    }
    input.initialInventory = table(lot_cell::InitialInventoryRow, lot_cell::ScalarColumn);
    input.setupCost = table(lot_cell::SetupCostRow, lot_cell::ScalarColumn);
    // A one-period file keeps this cost at (0, 2), so it has to be in row 2 before this read.
    input.holdingCost = table(lot_cell::HoldingCostRow, lot_cell::ScalarColumn);
    return input;
}

} // namespace lot_sizing
