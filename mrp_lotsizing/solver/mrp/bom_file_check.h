#pragma once
// Whether a loaded data file holds a bill of materials the model can take: counts within
// the table and every numeric cell a whole number 0..9999.
#include "mrp/bom_table.h"

namespace mrp {

enum class LoadedBomFault : i16 {
    None = 0,
    LineCount,   // no line, or more than the table holds
    PeriodCount, // columns - 6 outside 1..kScreenPeriods
    Cell,        // a cell negative, fractional or above 9999
};

struct LoadedBomCheck {
    LoadedBomFault fault = LoadedBomFault::None;
    int line = 0, column = 0;
    bool passed() const { return fault == LoadedBomFault::None; }
};

// The most periods the data screen shows and takes (P + 5 data columns of at most 23).
inline constexpr int kScreenPeriods = 18;
// A saved problem's column count is P + this.
inline constexpr int kSavedColumnsBeyondPeriods = 6;

// `lines` and `columns` are the file's counts; the problem's table holds its cells (lines
// 1..n, columns 1..P + 5 are checked).
LoadedBomCheck CheckLoadedBom(const BomTable& table, int lines, int columns);

} // namespace mrp
