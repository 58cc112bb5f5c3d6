#pragma once
// The waiting-line problem table: single-precision cells, rows 0..10 and columns 0..9, indexed
// (row, column) from 0. Column 1 holds the data form (rows as in form_row and the cost rows
// of queueing_model.h); column 4 rows 2..9 the results of the last run (result_row).
// The screens keep the problem in the library's table type; assignFrom and copyTo move the
// cells across (any table with operator()(row, column), rowBound(), columnBound()).
// A cell outside 0..10 x 0..9 throws std::out_of_range.

#include "platform/dim_table.h"
#include "queueing_model.h"

namespace waiting_lines {

inline constexpr i16 kProblemColumn = 1;
inline constexpr i16 kResultColumn = 4;

// Result rows of column 4 (also the rows of the results screen).
namespace result_row {
inline constexpr i16 Utilization = 2;
inline constexpr i16 QueueLength = 3;      // Lq
inline constexpr i16 SystemLength = 4;     // L
inline constexpr i16 QueueTime = 5;        // Wq
inline constexpr i16 SystemTime = 6;       // W
inline constexpr i16 Cost = 7;             // total cost per time unit (models with costs)
inline constexpr i16 EffectiveArrival = 8; // lambda-e (models 6 to 9)
inline constexpr i16 FullOrWaitChance = 9; // P(M) (6, 7) or P(arrival waits) (8, 9)
inline constexpr i16 Last = FullOrWaitChance;
} // namespace result_row

using QueueingProblemTable = plat::DimTable<10, 9>;

} // namespace waiting_lines
