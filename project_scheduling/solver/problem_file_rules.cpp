/*
 * Stamps the marker and side values into row 0 of a table before a save, recovers them after a
 * load, and judges whether a loaded table fits its model. The node save and load functions mirror
 * each other, so a change to one cell position must be made in both. The check narrows step by
 * step from variant to row count, column count and cells, and the cell scan runs just when the
 * counts have bounded it.
 */
#include "problem_file_rules.h"

#include <cmath>

namespace project_scheduling {

namespace {

// The comparison already fails for a NaN; isfinite is needed to refuse positive infinity.
bool isTime(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

bool isNodeNumber(float value) {
    return std::isfinite(value) && value >= 0.0f && value <= kMaxNodeNumber &&
           value == std::floor(value);
}

bool cellsAreSound(const ActivityTable& table, ModelVariant variant, i16 n) {
    const i16 first = FirstTimeColumn(variant);
    const i16 last = static_cast<i16>(first + TimeColumnCount(variant) - 1);
    for (i16 r = 1; r <= n; ++r) {
        if (IsArrowModel(variant) &&
            (!isNodeNumber(table(r, kStartNodeColumn)) || !isNodeNumber(table(r, kEndNodeColumn))))
            return false;
        for (i16 c = first; c <= last; ++c)
            if (!isTime(table(r, c))) return false;
    }
    return true;
}

} // namespace

void PrepareArrowSave(ActivityTable& table) {
    table(0, 0) = kArrowFileMark;
}

void PrepareNodeSave(ActivityTable& table, i16 n, i16 moduleId, const KeptFileValues& kept) {
    table(0, 0) = moduleId;
    for (int k = 0; k < 3; ++k) table(0, k + 1) = kept[k];
    table(0, 4) = table(n + 2, 3);
}

KeptFileValues TakeNodeFileExtras(ActivityTable& table, i16 n) {
    const KeptFileValues kept{table(0, 1), table(0, 2), table(0, 3)};
    table(n + 2, 3) = table(0, 4);
    return kept;
}

LoadedFileCheck CheckLoadedFile(i16 variantValue, int fileRows, int fileColumns,
                                const ActivityTable& table) {
    LoadedFileCheck check;
    if (!IsValidVariant(variantValue)) return check;
    const auto variant = static_cast<ModelVariant>(variantValue);
    // A node file of 4 rows gives 4 - 3 = 1 activity, the smallest accepted.
    const int count = IsArrowModel(variant) ? fileRows : fileRows - kNodeFileExtraRows;
    if (count < kMinActivities) return check;
    if (count > kMaxActivities) {
        check.status = LoadedFileStatus::TooManyActivities;
        return check;
    }
    const int lastTimeColumn = FirstTimeColumn(variant) + TimeColumnCount(variant) - 1;
    const bool columnsFit =
        IsArrowModel(variant) ? fileColumns == lastTimeColumn : fileColumns >= lastTimeColumn;
    if (!columnsFit) return check;
    // Set before the cells are judged, so a Damaged result can carry a nonzero count; callers must
    // go by status.
    check.activityCount = static_cast<i16>(count);
    if (!cellsAreSound(table, variant, check.activityCount)) return check;
    check.status = LoadedFileStatus::Accepted;
    return check;
}

} // namespace project_scheduling
