#pragma once
// Whether a loaded data file holds a lot-sizing problem the model can take: a problem is
// only ever indexed by the counts and the method it holds once they are known to be sound.
#include "lotsizing/lot_sizing_table.h"

namespace lot_sizing {

enum class LoadedFileFault : i16 {
    None = 0,
    PeriodCount, // rows outside 1..98
    Method,      // (0, 1) not a whole number 1..5
    Cell,        // a cell negative, fractional where it must be whole, or beyond its limit
};

struct LoadedFileCheck {
    LoadedFileFault fault = LoadedFileFault::None;
    int row = 0, column = 0; // the faulty cell (Method and Cell)
    bool passed() const { return fault == LoadedFileFault::None; }
};

// `rows` is the file's row count (n); the table holds its cells (rows 0..n of columns
// 0..2). Demands and production whole 0..999999; initial inventory whole 0..99999; setup
// and holding costs 0..99999; with n = 1 the holding cost kept in (0, 2) likewise.
LoadedFileCheck CheckLoadedLotSizing(const LotSizingTable& table, int rows);

// Where a problem's holding cost is saved: row 2 of column 0 lies beyond the saved rows of
// a one-period problem, which keeps it in row 0 of column 2 (unused otherwise).
inline constexpr int kOnePeriodHoldingRow = 0;
inline constexpr int kOnePeriodHoldingColumn = 2;

} // namespace lot_sizing
