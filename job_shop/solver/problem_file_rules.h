#pragma once
// What a problem data file holds beyond the jobs (the method in row 0, column 0 and the
// current day in row 0, column 1), and the check of a loaded file before any of its cells is
// used as a count or a method.
#include "job_table.h"
#include "sequencing_method.h"

namespace job_shop {

// The file menu writes rows = n and columns = m + 2.
inline constexpr i16 kFileColumnsOverMachines = 2;
i16 FileColumnCount(i16 machines);

// Before a save: (0, 0) := method, (0, 1) := the current day (0 with two machines).
void PrepareSave(JobTable& table, i16 jobCount, i16 machines, Method method);

enum class LoadedFileStatus : i16 {
    Accepted,
    TooManyJobs, // more than 99 (screen code 8)
    Refused,     // its cells cannot be a problem of this model
};

struct LoadedFileCheck {
    LoadedFileStatus status = LoadedFileStatus::Refused;
    i16 jobCount = 0;
    i16 machines = 0;
    Method method = Method::ShortestTime;
};

// The check of a file just read: its row and column counts and its cells in `table`.
// Refused: no job; a machine count (columns - 2) other than 1 or 2; for one machine a method
// in (0, 0) that is not a whole number 1..8 or that the edition does not offer; a time, due
// date or number of operations that is negative, above 9999999 or no number, or such a
// current day (a negative one counts as 0), as the data screen could not hold them. Two
// machines: the method is Johnson whatever the file holds. More than 99 jobs is TooManyJobs
// (checked first, before any cell).
LoadedFileCheck CheckLoadedFile(int fileRows, int fileColumns, const JobTable& table, i16 edition);

// After an accepted load: the current day back to row n + 1 (one machine), row 0 and the
// result columns cleared, so that no cell of the file stands for an answer not yet computed.
void TakeLoadedFile(JobTable& table, const LoadedFileCheck& check);

} // namespace job_shop
