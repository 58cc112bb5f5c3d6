/*
 * Checks a loaded table in a fixed order (row count, method, scalars, period cells) and returns
 * the first fault it meets. The row count comes first because it bounds the loop over the periods
 * and decides which cell holds the holding cost.
 */
#include "lotsizing/lot_sizing_file_check.h"

#include <cmath>

namespace lot_sizing {

namespace {

bool within(float value, double largest, bool whole) {
    // A NaN fails both range comparisons and would slip through them, so finiteness is tested as
    // well.
    if (!std::isfinite(value) || value < 0.0f || value > largest) return false;
    return !whole || value == std::floor(value);
}

} // namespace

LoadedFileCheck CheckLoadedLotSizing(const LotSizingTable& table, int rows) {
    if (rows < 1 || rows > kMaxPeriods) return {LoadedFileFault::PeriodCount, 0, 0};
    const float method = table(lot_cell::MethodRow, lot_cell::DemandColumn);
    // The range test accepts 0, so the lower bound of 1 needs its own test.
    if (!within(method, kMethodCount, true) || method < 1.0f)
        return {LoadedFileFault::Method, lot_cell::MethodRow, lot_cell::DemandColumn};
    struct Scalar {
        int row, column;
        bool whole;
    };
    const Scalar scalars[] = {
        {lot_cell::InitialInventoryRow, lot_cell::ScalarColumn, true},
        {lot_cell::SetupCostRow, lot_cell::ScalarColumn, false},
        {rows >= 2 ? lot_cell::HoldingCostRow : kOnePeriodHoldingRow,
         rows >= 2 ? lot_cell::ScalarColumn : kOnePeriodHoldingColumn, false},
    };
    for (const Scalar& s : scalars)
        if (!within(table(s.row, s.column), kLargestScalar, s.whole))
            return {LoadedFileFault::Cell, s.row, s.column};
    for (int i = 1; i <= rows; ++i)
        for (const int c : {lot_cell::DemandColumn, lot_cell::ProductionColumn})
            if (!within(table(i, c), kLargestAmount, true)) return {LoadedFileFault::Cell, i, c};
    return {};
}

} // namespace lot_sizing
