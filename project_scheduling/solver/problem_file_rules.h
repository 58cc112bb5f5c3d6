#pragma once
// What a problem data file holds beyond the activities, and the check of a loaded file before
// any of its cells is used as a node number, a count or a time.
#include <array>

#include "activity_table.h"

namespace project_scheduling {

// Cell (0, 0) of a saved activity-on-arrow problem.
inline constexpr float kArrowFileMark = 99.0f;

// Activity-on-node files carry n + 3 rows; row 0 holds the module id in column 0, three values
// kept from the file last loaded (0 for a new problem) in columns 1 to 3, and in column 4 a
// copy of cell (n + 2, 3).
inline constexpr i16 kNodeFileExtraRows = 3;
using KeptFileValues = std::array<float, 3>;

// Before a save: (0, 0) := 99.
void PrepareArrowSave(ActivityTable& table);
// Before a save: (0, 0) := moduleId, (0, 1..3) := kept, (0, 4) := (n + 2, 3).
void PrepareNodeSave(ActivityTable& table, i16 n, i16 moduleId, const KeptFileValues& kept);
// After a load of n tasks: returns (0, 1..3) as read and puts (0, 4) back into (n + 2, 3).
KeptFileValues TakeNodeFileExtras(ActivityTable& table, i16 n);

enum class LoadedFileStatus : i16 {
    Accepted,
    TooManyActivities, // more than 99 (the "created under 'h' option" screen)
    Damaged,           // refused: its cells cannot be a problem of this model
};

struct LoadedFileCheck {
    LoadedFileStatus status = LoadedFileStatus::Damaged;
    i16 activityCount = 0;
};

// The check of a file just read: `variantValue` as read from it, its row and column counts,
// and its cells in `table`. Damaged: a variant outside 1..4; no activity (an arrow file of no
// rows, a node file of fewer than 4 rows); an arrow file whose columns are not 2 + the
// variant's time columns; a node file too narrow for its times; a node number that is not a
// whole number 0..99; a time that is negative or not a number. More than 99 activities is
// TooManyActivities (the counts are checked before the cells).
LoadedFileCheck CheckLoadedFile(i16 variantValue, int fileRows, int fileColumns,
                                const ActivityTable& table);

} // namespace project_scheduling
