/*
 * Computes the rows and columns of the two stacked matrices from the department count alone; the
 * distance rows, the last row and the saved row count all build on HeadingGap.
 */
#include "layout/layout_grid.h"

namespace layout_balancing::layout {

int HeadingGap(int departments) {
    return departments > kLargeLayout ? 1 : 2;
}

int DistanceRow(int departments, int room) {
    return departments + HeadingGap(departments) + room;
}

int LastGridRow(int departments) {
    return DistanceRow(departments, departments);
}

bool IsFlowRow(int departments, int row) {
    return row >= 1 && row <= departments;
}

bool IsDistanceRow(int departments, int row) {
    return row >= DistanceRow(departments, 1) && row <= LastGridRow(departments);
}

int LastGridColumn(int departments, int row) {
    return IsFlowRow(departments, row) ? departments + 1 : departments;
}

int RowAfterMove(int departments, int row, int step) {
    const int target = row + step;
    // With n = 6 the headings are rows 7 and 8: down from 6 lands on 9, up from 9 on 6.
    if (target > departments && target < DistanceRow(departments, 1))
        return step > 0 ? DistanceRow(departments, 1) : departments;
    return target;
}

int SavedRowCount(int departments) {
    return LastGridRow(departments);
}

// Counts 3 to 8 give 8, 10, 12, 14, 15 and 17 rows, so a match is unique.
int DepartmentsForSavedRows(int rows) {
    for (int n = kMinDepartments; n <= kMaxDepartments; ++n)
        if (SavedRowCount(n) == rows) return n;
    return 0;
}

} // namespace layout_balancing::layout
