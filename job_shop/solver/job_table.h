#pragma once
// The job shop problem as the data screen keeps it: one single-precision table whose rows
// 1..n are the jobs and whose columns hold the input and, after a run, the results. Row
// n + 1 holds the current day (one machine) before a run and the totals after it; row 0
// carries the method and the current day while the problem is in a data file.
#include "platform/dim_table.h"
#include <cstdint>

namespace job_shop {

using i16 = std::int16_t;

// Limits of a problem.
inline constexpr i16 kMinJobs = 1;
inline constexpr i16 kMaxJobs = 99;
inline constexpr i16 kMinMachines = 1;
inline constexpr i16 kMaxMachines = 2;
// The largest value a number cell takes.
inline constexpr float kMaxCellValue = 9999999.0f;

// Columns with one machine.
namespace one_machine {
inline constexpr i16 kTime = 1;
inline constexpr i16 kDueDate = 2;
inline constexpr i16 kOperations = 3;
inline constexpr i16 kSlack = 4; // slack, or the critical ratio
inline constexpr i16 kSlackPerOperation = 5;
inline constexpr i16 kPosition = 6;
inline constexpr i16 kFlow = 7;
inline constexpr i16 kFinish = 8;
inline constexpr i16 kTardiness = 9;
} // namespace one_machine

// Columns with two machines.
namespace two_machines {
inline constexpr i16 kTime1 = 1;
inline constexpr i16 kTime2 = 2;
inline constexpr i16 kPosition = 3;
inline constexpr i16 kDone1 = 4;
inline constexpr i16 kDone2 = 5;
inline constexpr i16 kTardiness = 6; // kept, never shown: two-machine jobs have no due date
} // namespace two_machines

// The cells of the current day: row n + 1, column 1 on the data screen; row 0, column 1
// in a data file (row 0, column 0 holds the method there).
inline constexpr i16 kCurrentDayColumn = 1;
inline constexpr i16 kFileMethodColumn = 0;
inline constexpr i16 kFileDayColumn = 1;

// The rows below the jobs that the results use: n + 1 (totals) and n + 2 (averages).
inline constexpr i16 kSpareRows = 2;

// JobTable: rows 0..n + 2 for up to 99 jobs, columns 0..10, indexed (row, column) from 0.
// assignFrom and copyTo move the cells across to and from any table with operator()(row,
// column), rowBound() and columnBound(). A cell outside the bounds throws std::out_of_range.
using JobTable = plat::DimTable<kMaxJobs + kSpareRows, 10>;

} // namespace job_shop
