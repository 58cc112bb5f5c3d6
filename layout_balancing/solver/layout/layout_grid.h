#pragma once
// Where the process layout problem sits in its table: the flow matrix in rows 1..n, the
// distance matrix below it after one or two heading rows, and the moves of the cursor that
// skip those heading rows. Also the saved file's row count and its inverse for a load.
#include <cstdint>

namespace layout_balancing::layout {

using i16 = std::int16_t;

inline constexpr int kMinDepartments = 3;
inline constexpr int kMaxDepartments = 8;
// Largest row and column of the problem table (the table is 0..20 both ways).
inline constexpr int kTableBound = 20;
// Departments above which the screen keeps one heading row between the matrices and short
// headings ("FLOWS", "DISTANCES").
inline constexpr int kLargeLayout = 6;

// Rows between the flow and the distance matrix: 2 with n <= 6, 1 with n > 6.
int HeadingGap(int departments);
// Table row of the distances from room r (1..n).
int DistanceRow(int departments, int room);
// The last grid row: the last distance row, 2n + 2 (2n + 1 when n > 6).
int LastGridRow(int departments);
bool IsFlowRow(int departments, int row);
bool IsDistanceRow(int departments, int row);
// The last grid column of a row: n + 1 (the FIXROOM column) on flow rows, n elsewhere.
int LastGridColumn(int departments, int row);
// The row a move of one row from `row` lands on (step +1 down, -1 up): the heading rows
// between the matrices are skipped in the direction of the move. Rows outside the grid
// are not limited here.
int RowAfterMove(int departments, int row, int step);

// Rows of a saved problem: the last grid row (2n + 2, or 2n + 1 when n > 6).
int SavedRowCount(int departments);
// The department count whose saved row count is `rows`; 0 when none has it (the file is
// refused).
int DepartmentsForSavedRows(int rows);

// Symmetry of the distances, as the "Symmetry" menu numbers it and cell (0,0) keeps it.
enum class DistanceSymmetry : i16 { Symmetric = 1, NotSymmetric = 2 };

} // namespace layout_balancing::layout
