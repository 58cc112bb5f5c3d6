/*
 * Turns plain vectors into problem tables for the solver and result vectors back into plain period
 * lists, so a test can state a problem and its expected plan as short literals.
 */
#pragma once
// Lot-sizing problems for the tests.
#include <vector>

#include "lotsizing/lot_sizing_table.h"

namespace lot_sizing::test {

inline LotSizingTable makeProblem(const std::vector<double>& demand, float setup, float holding,
                                  float initialInventory = 0.0f,
                                  const std::vector<double>& production = {}) {
    LotSizingTable table;
    for (std::size_t i = 0; i < demand.size(); ++i)
        table(static_cast<int>(i) + 1, lot_cell::DemandColumn) = static_cast<float>(demand[i]);
    // Left empty, production writes no cells; only the user-defined plan supplies it.
    for (std::size_t i = 0; i < production.size(); ++i)
        table(static_cast<int>(i) + 1, lot_cell::ProductionColumn) =
            static_cast<float>(production[i]);
    table(lot_cell::SetupCostRow, lot_cell::ScalarColumn) = setup;
    table(lot_cell::HoldingCostRow, lot_cell::ScalarColumn) = holding;
    table(lot_cell::InitialInventoryRow, lot_cell::ScalarColumn) = initialInventory;
    return table;
}

// Periods 1..n of a result vector.
inline std::vector<double> periods(const std::vector<double>& values) {
    // Element 0 belongs to no period. The vector must hold at least that element, since begin() +
    // 1 on an empty one is undefined.
    return std::vector<double>(values.begin() + 1, values.end());
}

} // namespace lot_sizing::test
