#pragma once
// Where the control charts keep their samples: up to 36 samples in up to three groups of 12,
// each group in table columns of its own on the screen and packed into rows 13 to 36 of
// columns 1 and 2 for the arithmetic and the file.
#include <vector>

#include "quality_codes.h"

namespace quality {

enum class ChartKind : i16 { PChart, MeanRange };

inline constexpr int kMaxSamples = 36;
inline constexpr int kSamplesPerGroup = 12;
inline constexpr int kMaxGroups = 3;
// Sample sizes the charts take.
inline constexpr int kSmallestChartSampleSize = 2;
inline constexpr int kLargestPChartSampleSize = 9999;
inline constexpr int kLargestMeanRangeSampleSize = 25;
int LargestSampleSize(ChartKind kind);

// Groups shown for a number of samples (1..36): 1, 2 or 3.
int GroupCount(int samples);
// Rows of the grid: min(samples, 12).
int GridRows(int samples);
// Grid columns past column 0: p chart 1, 3, 5; mean and range 2, 5, 8 for 1, 2, 3 groups.
int GridColumnCount(ChartKind kind, int samples);
// Screen columns of grid columns 0..GridColumnCount.
std::vector<i16> GridScreenColumns(ChartKind kind, int samples);
// Screen offset of group g (1..3): 0; 40 for group 2 of two; 27 and 54 for groups 2, 3 of three.
i16 GroupOffset(int group, int samples);

// A grid column that only shows sample numbers (p chart 2 and 4, mean and range 3 and 6).
bool IsNumberColumn(ChartKind kind, int column);
// The column the cursor settles on after moving onto `column`: a number column is passed
// over in the direction of travel (to the right when arriving from the left, and back to
// the left when arriving from the right).
int CursorColumn(ChartKind kind, int column, bool movingRight);

// The table columns of group g (1..3): the value (defects or mean) and, for the mean and
// range charts, the range.
int ValueColumn(ChartKind kind, int group);
int RangeColumn(int group);
// The group (1..3) of a value or range column; 0 for column 0 and the number columns.
int GroupOfColumn(ChartKind kind, int column);
// The sample a grid cell stands for (row 1..12 of the group of `column`); 0 for column 0
// and the number columns.
int SampleOfCell(ChartKind kind, int row, int column);
// A cell whose sample is past the number of samples takes no value.
bool IsLockedCell(ChartKind kind, int samples, int row, int column);
// The grid cell (row, column) that holds the value of sample s (1..36).
struct GridCell {
    int row = 0;
    int column = 0;
};
GridCell CellOfSample(ChartKind kind, int sample);

// Copies the cells of groups 2 and 3 into rows 13..36 of columns 1 (and 2) of any table
// with operator()(row, column), so that sample s stands in row s.
template <typename Table> void PackSamples(Table& table, ChartKind kind, int samples) {
    for (int s = kSamplesPerGroup + 1; s <= samples && s <= kMaxSamples; ++s) {
        const int group = (s - 1) / kSamplesPerGroup + 1;
        const int row = s - kSamplesPerGroup * (group - 1);
        table(s, ValueColumn(kind, 1)) = table(row, ValueColumn(kind, group));
        if (kind == ChartKind::MeanRange) table(s, RangeColumn(1)) = table(row, RangeColumn(group));
    }
}

} // namespace quality
