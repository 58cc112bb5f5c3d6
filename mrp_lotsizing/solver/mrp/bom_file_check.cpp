/*
 * Tests the counts before the cells, so that the loops stay inside the table, and reports the
 * first bad cell.
 */
#include "mrp/bom_file_check.h"

#include <cmath>

namespace mrp {

LoadedBomCheck CheckLoadedBom(const BomTable& table, int lines, int columns) {
    if (lines < 1 || lines > kMaxLines) return {LoadedBomFault::LineCount, 0, 0};
    // A file with 24 columns has 18 periods, and columns 1 to 23 are tested.
    const int periods = columns - kSavedColumnsBeyondPeriods;
    if (periods < 1 || periods > kScreenPeriods) return {LoadedBomFault::PeriodCount, 0, 0};
    for (int i = 1; i <= lines; ++i)
        for (int c = bom_column::Level; c <= bom_column::period(periods); ++c) {
            const float v = table(i, c);
            if (!std::isfinite(v) || v < 0.0f || v > kLargestCell || v != std::floor(v))
                return {LoadedBomFault::Cell, i, c};
        }
    return {};
}

} // namespace mrp
