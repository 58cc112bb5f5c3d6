#pragma once
// What the materials-planning procedure keeps while one call of it runs: the bill of
// materials table, the item names (row labels) and column headings, and the number of
// periods. The screens share it; the plan gets the table's cells and names for a Run.
#include <string>

#include "mrp/bom_table.h"
#include "xrframe/runtime_binding.h"

namespace mrp::screens {

using xr::i16;

// The most lines the size question offers (halved when the memory is short).
inline constexpr i16 kMostLines = 90;
// The most data columns: the five line columns and 18 periods.
inline constexpr i16 kMostDataColumns = 23;
// The fewest data columns: the five line columns and one period.
inline constexpr i16 kFewestDataColumns = 6;

// Cell prompt slots of the data screen.
namespace prompt {
inline constexpr i16 Name = 4;
inline constexpr i16 Level = 5;
inline constexpr i16 LeadTime = 6;
inline constexpr i16 NumberPer = 7;
inline constexpr i16 OnHand = 8;
inline constexpr i16 LotSize = 9;
inline constexpr i16 EndItemPeriod = 10;
inline constexpr i16 ReceiptPeriod = 11;
} // namespace prompt

struct MrpSession {
    xr::RealTable table;
    xr::TextArray names;
    xr::TextArray columnLabels;
    i16 periods = 1;

    i16 lines() const { return xr::frame::S().rowCount; }
    i16 dataColumns() const { return static_cast<i16>(periods + bom_column::LotSize); }
};

// The problem as the plan takes it.
BomProblem bomProblemOf(const MrpSession& s);
// The column headings: "Item", "Level", " time", " #per", " inv", " size", "  pd1" ...
void fillColumnLabels(MrpSession& s);

} // namespace mrp::screens
