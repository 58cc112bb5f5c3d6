#pragma once
// A run of the job shop model on its table: the sequence by the chosen rule (one machine) or
// by Johnson's rule (two machines), written into the result columns with the totals in row
// n + 1 and the averages in row n + 2.
#include <vector>

#include "job_table.h"
#include "moore_method.h"
#include "one_machine_measures.h"
#include "sequence.h"
#include "sequencing_method.h"

namespace job_shop {

// Message box codes of a run.
namespace run_message {
inline constexpr i16 None = 0;
// A job with 0 operations under slack per operation (" The number of operations in row "
// + row + " = 0" / " It must be at least 1"), the cursor on that job's operations cell.
inline constexpr i16 NoOperations = -10;
} // namespace run_message

// The critical ratio of a job whose processing time is 0: it goes last.
inline constexpr float kZeroTimeCriticalRatio = 999999.0f;

struct JobShopRun {
    // 0, or the message box that stopped the run; a stopped run writes nothing.
    i16 status = run_message::None;
    i16 row = 0;    // the job the box names
    i16 column = 0; // the cell the cursor goes to
    i16 jobCount = 0;
    i16 machines = 1;
    Method method = Method::ShortestTime;
    Sequence sequence;
    // One machine.
    OneMachineMeasures measures;
    i16 onTimeCount = 0; // Moore's method: the size of the on-time set
    // Two machines.
    float makespan = 0.0f;
};

// The current day of the data screen (row n + 1, column 1; 0 with two machines).
float CurrentDayOf(const JobTable& table, i16 jobCount, i16 machines);

// Runs the model on jobs 1..jobCount; `method` is ignored with two machines (Johnson). The
// result columns of the jobs and of rows n + 1 and n + 2 are cleared first, so nothing of an
// earlier run with another rule is left; the input columns and the current day are kept.
JobShopRun RunJobShop(JobTable& table, i16 jobCount, i16 machines, Method method);

// The critical ratio key of a job: (due date - current day) / time, 999999 for time 0.
float CriticalRatio(float dueDate, float currentDay, float time);

} // namespace job_shop
