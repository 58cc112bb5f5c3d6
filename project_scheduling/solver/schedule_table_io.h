#pragma once
// Reading the activity times out of the table and writing a schedule back into it; shared by
// the runs of both layouts.
#include "activity_network.h"
#include "activity_table.h"
#include "schedule_result.h"

namespace project_scheduling::detail {

// A time as it was typed: the single-precision cell read back as the decimal of at most seven
// significant digits that it shows. Times that tie as typed (0.1 + 0.2 and 0.3) then tie in
// the passes too; their single-precision values need not.
double TypedTime(float cell);

// Throws std::invalid_argument unless 1 <= n <= 99, the variant is of the layout, and every
// time of rows 1..n is finite and not negative.
void RequireValidTimes(const ActivityTable& table, i16 n, ModelVariant variant);

// Whether the triple estimate of `row` is out of order (never for single times).
bool RowOutOfOrder(const ActivityTable& table, ModelVariant variant, i16 row);
// The first row of 1..n whose triple estimate is out of order, 0 when there is none.
i16 FirstRowOutOfOrder(const ActivityTable& table, i16 n, ModelVariant variant);

// Durations (the time, or the PERT mean) and variances (PERT, else 0) of rows 1..n, from the
// times as typed.
void ReadDurations(const ActivityTable& table, ModelVariant variant, ActivityNetwork& network);

// Writes the mean (triple), ES, EF, LS, LF, slack and standard deviation (triple) of rows 1..n.
void WriteSchedule(ActivityTable& table, ModelVariant variant, const ActivityNetwork& network,
                   const NetworkSchedule& schedule);

// The project figures of an accepted run.
ScheduleResult AcceptedResult(const NetworkSchedule& schedule);

} // namespace project_scheduling::detail
