/*
 * Maps between sample numbers, grid cells and screen columns for both kinds of chart. The number
 * of samples fixes the group count, and from that follow the grid width, the screen columns and
 * the group offsets. The column tables below tie a group to its grid columns, and the lookups from
 * cell to sample and back both rest on them. Groups count from 1 and index those tables unchecked.
 */
#include "chart_layout.h"

#include <algorithm>

namespace quality {

namespace {
// The columns skipped between groups, 2 and 4 here and 3 and 6 for mean and range, show the sample
// numbers.
constexpr int kPValueColumns[kMaxGroups] = {1, 3, 5};
constexpr int kMeanColumns[kMaxGroups] = {1, 4, 7};
constexpr int kRangeColumns[kMaxGroups] = {2, 5, 8};
} // namespace

int LargestSampleSize(ChartKind kind) {
    return kind == ChartKind::PChart ? kLargestPChartSampleSize : kLargestMeanRangeSampleSize;
}

int GroupCount(int samples) {
    if (samples > 2 * kSamplesPerGroup) return 3;
    if (samples > kSamplesPerGroup) return 2;
    return 1;
}

int GridRows(int samples) {
    return std::min(samples, kSamplesPerGroup);
}

int GridColumnCount(ChartKind kind, int samples) {
    const int groups = GroupCount(samples);
    // One is taken off because the first group's sample numbers stand in column 0, which is not
    // counted.
    return kind == ChartKind::PChart ? 2 * groups - 1 : 3 * groups - 1;
}

std::vector<i16> GridScreenColumns(ChartKind kind, int samples) {
    const int groups = GroupCount(samples);
    if (kind == ChartKind::PChart) {
        if (groups == 1) return {2, 13};
        if (groups == 2) return {2, 13, 42, 53};
        return {2, 9, 29, 36, 56, 63};
    }
    if (groups == 1) return {2, 13, 24};
    if (groups == 2) return {2, 13, 24, 42, 53, 64};
    return {2, 8, 17, 29, 35, 44, 56, 62, 71};
}

// Must agree with GridScreenColumns: a second group starting at column 42 instead of 2 gives 40.
i16 GroupOffset(int group, int samples) {
    if (group <= 1) return 0;
    if (GroupCount(samples) == 2) return 40;
    return group == 2 ? 27 : 54;
}

bool IsNumberColumn(ChartKind kind, int column) {
    return kind == ChartKind::PChart ? column == 2 || column == 4 : column == 3 || column == 6;
}

int CursorColumn(ChartKind kind, int column, bool movingRight) {
    if (!IsNumberColumn(kind, column)) return column;
    return movingRight ? column + 1 : column - 1;
}

int ValueColumn(ChartKind kind, int group) {
    return kind == ChartKind::PChart ? kPValueColumns[group - 1] : kMeanColumns[group - 1];
}

int RangeColumn(int group) {
    return kRangeColumns[group - 1];
}

int GroupOfColumn(ChartKind kind, int column) {
    for (int g = 1; g <= kMaxGroups; ++g) {
        if (column == ValueColumn(kind, g)) return g;
        if (kind == ChartKind::MeanRange && column == RangeColumn(g)) return g;
    }
    return 0;
}

int SampleOfCell(ChartKind kind, int row, int column) {
    const int group = GroupOfColumn(kind, column);
    if (group == 0 || row < 1 || row > kSamplesPerGroup) return 0;
    return kSamplesPerGroup * (group - 1) + row;
}

// With 30 samples, row 7 of group 3 is sample 31 and locked; cells that stand for no sample yield
// 0 and are never locked.
bool IsLockedCell(ChartKind kind, int samples, int row, int column) {
    return SampleOfCell(kind, row, column) > samples;
}

GridCell CellOfSample(ChartKind kind, int sample) {
    // Subtracting 1 first keeps sample 12 in group 1, row 12, and puts sample 13 in group 2, row
    // 1.
    const int group = (sample - 1) / kSamplesPerGroup + 1;
    return GridCell{sample - kSamplesPerGroup * (group - 1), ValueColumn(kind, group)};
}

} // namespace quality
