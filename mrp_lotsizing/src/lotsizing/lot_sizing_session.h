#pragma once
// What the lot-sizing procedure keeps while one call of it runs: the problem table with its
// labels, the method, the edition and whether the method box opens at the next arrival at
// the method cell. The screens share it; the arithmetic gets the table's cells for a run.
#include <string>

#include "lotsizing/lot_sizing_table.h"
#include "xrframe/runtime_binding.h"

namespace lot_sizing::screens {

using xr::i16;

// Window rows above the period rows.
inline constexpr int kMethodRow = -4;
inline constexpr int kHoldingRow = -3;
inline constexpr int kSetupRow = -2;
inline constexpr int kInventoryRow = -1;
inline constexpr int kHeadingRow = 0;
// The grid column of the scalars on the rows above the periods.
inline constexpr int kScalarColumn = 2;
// Columns a problem keeps in its data file (demand and production).
inline constexpr i16 kFileColumns = 2;

// Cell prompt slots of the data screen.
namespace prompt {
inline constexpr i16 Period = 4;
inline constexpr i16 Demand = 5;
inline constexpr i16 Production = 6;
inline constexpr i16 HoldingCost = 7;
inline constexpr i16 SetupCost = 8;
inline constexpr i16 InitialInventory = 9;
inline constexpr i16 Method = 11;
} // namespace prompt

struct LotSizingSession {
    i16 edition = 1;
    i16 method = static_cast<i16>(LotSizingMethod::WagnerWhitin);
    // The method toggle opens its box at once on the first arrival after a new problem or
    // a load.
    bool openMethodBox = false;

    xr::RealTable table;
    xr::TextArray rowLabels;
    xr::TextArray columnLabels;

    i16 periods() const { return xr::frame::S().rowCount; }
    bool userDefined() const { return method == static_cast<i16>(LotSizingMethod::UserDefined); }
    float& scalar(int row) { return table(row, lot_cell::ScalarColumn); }
};

// "Period" and the number; the full month names for exactly 12 periods.
std::string periodLabel(int periods, int row);
// The method names of the toggle, items 1..5 (item 0 unused).
xr::TextArray methodNames();

} // namespace lot_sizing::screens
