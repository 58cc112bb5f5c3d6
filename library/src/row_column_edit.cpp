// InsertDeleteRowColumn: the four structural edits of a data grid asked for on the
// submenu. Values and labels move, the counts and grid bounds follow, an edit at a
// limit is refused with a message box, and the cursor moves onto the new row or column
// (or off the deleted one) by the command line's own rules.
#include <algorithm>
#include <string>

#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "xrrunlib/codes.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

using rowcol::DeleteColumn;
using rowcol::DeleteRow;
using rowcol::InsertColumn;
using rowcol::InsertRow;

void limitBox(i16 code, std::string first, std::string second = {}) {
    ShowScreen(code, first, second);
}

// The cursor moves as the named key moves it; the code it gives is not wanted here.
void moveCursor(int scanCode) {
    std::string keyText(1, static_cast<char>(scanCode));
    i16 mode = 0;
    float code = 0;
    RunDataScreenCommands(keyText, mode, code, state().legalKeys);
}

void refuseOffData(i16& refused) {
    for (int i = 0; i < 3; ++i) PlayAlertSound();
    refused = 1;
}

// Highest row and column of the table that a move may touch.
int lastTableRow(const RealTable& table, int rows) {
    return std::min(rows, table.rowBound());
}
int lastTableColumn(const RealTable& table, int cols) {
    return std::min(cols, table.columnBound());
}

void insertRow(i16& refused, RealTable& table, i16& rows, i16 cols, TextArray& rowLabels,
               i16& rowsLeft, int cur) {
    ModuleSessionState& s = state();
    if (rows >= s.maxRows) {
        limitBox(-87, "You are at the upper limit for the number of rows for this module");
        refused = 1;
        return;
    }
    // The arrays were dimensioned with room for a number of insertions; when that room
    // is used up the problem must be saved and loaded again, as with the budget.
    const bool noRoom =
        rows + 1 > table.rowBound() || rows + 1 >= static_cast<int>(rowLabels.size());
    if (rowsLeft <= 0 || noRoom) {
        limitBox(-87, "You are at the limit for the number of rows which can be added",
                 "To add more, save this file and reload it");
        refused = 1;
        return;
    }
    --rowsLeft;
    ++rows;
    ++s.lastGridRow;
    const int lastColumn = lastTableColumn(table, cols);
    for (int r = rows; r >= cur + 2; --r) {
        for (int c = 1; c <= lastColumn; ++c) table(r, c) = table(r - 1, c);
        rowLabels[r] = rowLabels[r - 1];
    }
    for (int c = 1; c <= lastColumn; ++c) table(cur + 1, c) = 0;
    rowLabels[cur + 1] = "NURO" + plat::numberText(static_cast<float>(cur + 1));
    moveCursor(plat::scan::Down);
}

void deleteRow(i16& refused, RealTable& table, i16& rows, i16 cols, TextArray& rowLabels,
               i16& rowsLeft, int cur) {
    ModuleSessionState& s = state();
    if (rows <= s.minRows) {
        limitBox(-87, "You are at the lower limit for the number of rows for this module");
        refused = 1;
        return;
    }
    ++rowsLeft;
    --rows;
    --s.lastGridRow;
    const int lastColumn = lastTableColumn(table, cols);
    const int lastRow = std::min<int>(rows, table.rowBound() - 1);
    for (int r = cur; r <= lastRow; ++r)
        for (int c = 1; c <= lastColumn; ++c) table(r, c) = table(r + 1, c);
    for (int r = cur; r <= rows && r + 1 < static_cast<int>(rowLabels.size()); ++r)
        rowLabels[r] = rowLabels[r + 1];
    if (rows + 1 < static_cast<int>(rowLabels.size())) rowLabels[rows + 1].clear();
    moveCursor(plat::scan::Up);
}

void insertColumn(i16& refused, RealTable& table, i16 rows, i16& cols, TextArray& colLabels,
                  i16& colsLeft, int curc) {
    ModuleSessionState& s = state();
    if (cols >= s.maxColumns) {
        limitBox(-87, "You are at the limit for the number of columns for this module");
        refused = 1;
        return;
    }
    const bool noRoom =
        cols + 1 > table.columnBound() || cols + 1 >= static_cast<int>(colLabels.size());
    if (colsLeft <= 0 || noRoom) {
        limitBox(-88, "You are at the limit for the number of columns which can be added",
                 "To add more, save this file and reload it");
        refused = 1;
        return;
    }
    --colsLeft;
    ++cols;
    ++s.lastGridColumn;
    const int lastRow = lastTableRow(table, rows);
    for (int c = cols; c >= curc + 2; --c) {
        for (int r = 0; r <= lastRow; ++r) table(r, c) = table(r, c - 1);
        colLabels[c] = colLabels[c - 1];
    }
    for (int r = 0; r <= lastRow; ++r) table(r, curc + 1) = 0;
    colLabels[curc + 1] = "col" + plat::numberText(static_cast<float>(curc + 1));
    moveCursor(plat::scan::Right);
}

void deleteColumn(i16& refused, RealTable& table, i16 rows, i16& cols, TextArray& colLabels,
                  i16& colsLeft, int curc) {
    ModuleSessionState& s = state();
    if (cols <= s.minColumns) {
        limitBox(-87, "You are at the lower limit for the number of columns for this module");
        refused = 1;
        return;
    }
    ++colsLeft;
    --cols;
    --s.lastGridColumn;
    const int lastRow = lastTableRow(table, rows);
    const int lastColumn = std::min<int>(cols, table.columnBound() - 1);
    for (int c = curc; c <= lastColumn; ++c)
        for (int r = 0; r <= lastRow; ++r) table(r, c) = table(r, c + 1);
    for (int c = curc; c <= cols && c + 1 < static_cast<int>(colLabels.size()); ++c)
        colLabels[c] = colLabels[c + 1];
    // The slot behind the new last column keeps no stale label, as for rows.
    if (cols + 1 < static_cast<int>(colLabels.size())) colLabels[cols + 1].clear();
    moveCursor(plat::scan::Left);
}

} // namespace

void InsertDeleteRowColumn(i16& op, i16& refused, RealTable& table, i16& rows, i16& cols,
                           TextArray& rowLabels, TextArray& colLabels, i16& rowsLeft,
                           i16& colsLeft) {
    const ModuleSessionState& s = state();
    refused = 0;
    // Header rows (row 0 and above) never scroll: a cursor on one stands on the header's
    // own row whatever the window shows.
    const int windowRow = cint(s.currentRow);
    const int cur = windowRow <= 0 ? windowRow : s.topRowIndex + windowRow;
    const int curc = s.leftColumnIndex + cint(s.currentColumn);
    switch (op) {
    case InsertRow:
    case DeleteRow:
        // Row 0 and the header rows hold the model's options, not data.
        if (cur < 1 || cur > rows) return refuseOffData(refused);
        if (op == InsertRow)
            insertRow(refused, table, rows, cols, rowLabels, rowsLeft, cur);
        else
            deleteRow(refused, table, rows, cols, rowLabels, rowsLeft, cur);
        return;
    case InsertColumn:
    case DeleteColumn:
        if (curc < 1 || curc > cols) return refuseOffData(refused);
        if (op == InsertColumn)
            insertColumn(refused, table, rows, cols, colLabels, colsLeft, curc);
        else
            deleteColumn(refused, table, rows, cols, colLabels, colsLeft, curc);
        return;
    default: refused = 1; return;
    }
}

} // namespace xr
