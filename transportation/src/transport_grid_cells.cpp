/*
 * Places the names and cells of the balanced problem on the data screen's grid. The helpers take
 * rows and columns from 1, while the dummy tests of BalancedProblem take them from 0, hence the i
 * - 1 and j - 1. DrawBalancedCells works out the positions and leaves it to the caller's callback
 * what a cell shows.
 */
#include "transport_grid_cells.h"

#include "transport_data_screen.h"

namespace transportation::screens {

namespace fr = xr::frame;
using fr::S;

bool BalancedFitsScreen(const BalancedProblem& b) {
    return b.rows <= RowsPerScreen() && b.columns <= kColumnsPerScreen;
}

std::string BalancedRowName(const TransportSession& s, const BalancedProblem& b, int i) {
    // The dummy test comes first because label m + 1 belongs to the demand row, and an added row
    // would otherwise take that name.
    if (b.isDummyRow(i - 1)) return "Dummy   ";
    return s.rowLabels[i];
}

std::string BalancedColumnName(const TransportSession& s, const BalancedProblem& b, int j) {
    if (b.isDummyColumn(j - 1)) return "   Dummy";
    return s.columnLabels[j];
}

int BalancedRowScreen(int i) {
    return WindowRowToScreen(i);
}

int LastBalancedGridRow(const TransportSession& s, const BalancedProblem& b) {
    // An assignment of 3 jobs ends at row 3, and a dummy row moves that to 4. With 3 sources the
    // demand row is already row 4, so a dummy row changes nothing.
    return std::max(s.lastGridRow(), b.rows);
}

void DrawBalancedNames(const TransportSession& s, const BalancedProblem& b) {
    plat::color(S().colorMainText, S().colorMenuBackground);
    const int labelRow = WindowRowToScreen(0);
    for (int j = 1; j <= b.columns && j <= kColumnsPerScreen; ++j)
        printAt(labelRow, ColumnStartOf(j), rightAligned(BalancedColumnName(s, b, j), 8));
    for (int i = 1; i <= b.rows && i <= RowsPerScreen(); ++i)
        // Names stand at the right of their cell, as the name editor shows them; the dummy
        // row's label is "Dummy   " as it is.
        printAt(BalancedRowScreen(i), ColumnStartOf(0),
                b.isDummyRow(i - 1) ? BalancedRowName(s, b, i)
                                    : rightAligned(BalancedRowName(s, b, i), 8));
}

void DrawBalancedCells(const BalancedProblem& b,
                       const std::function<void(int, int, int, int)>& drawCell) {
    for (int i = 1; i <= b.rows && i <= RowsPerScreen(); ++i)
        for (int j = 1; j <= b.columns && j <= kColumnsPerScreen; ++j)
            drawCell(i, j, BalancedRowScreen(i), ColumnStartOf(j));
}

void AnswersColours() {
    plat::color(S().colorAnswers, S().colorMenuBackground);
}
void LabelColours() {
    plat::color(S().colorDataLabel, S().colorMenuBackground);
}
void InstructionsColours() {
    plat::color(S().colorInstructions, S().colorMenuBackground);
}

} // namespace transportation::screens
