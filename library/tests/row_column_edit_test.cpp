// InsertDeleteRowColumn: values and labels shifted, counts and bounds kept in step,
// limits refused with their boxes, the cursor moved onto the new row or column.
#include <gtest/gtest.h>

#include "xrtesting/headless_session.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;

// A model's problem: table(r, c) = 10 r + c for the data, column 0 and row 0 hold
// per-row and per-column options (100 + r and 200 + c).
struct Problem {
    // The bounds are the highest usable indexes, so rows 0 to 8 and columns 0 to 6 exist. The 5 by
    // 3 problem leaves spare rows and columns to insert into without resizing.
    xr::RealTable table{8, 6};
    i16 rows = 5, cols = 3;
    xr::TextArray rowLabels, colLabels;
    // How many more rows and columns may still be added. An insertion takes one off and a deletion
    // gives one back; a refused call leaves both as they were.
    i16 rowsLeft = 999, colsLeft = 999;
    // Starts at a value that is neither 0 (done) nor 1 (refused), so a test that reads either one
    // knows the call really wrote it.
    i16 refused = -5;

    // Besides its own members this fills the global xr::state(), which the edit reads and changes.
    // The tests therefore build the session first, then the Problem, and change single settings
    // only after that.
    Problem() {
        // Sized to match the table: indexes 0 to 8 for rows and 0 to 6 for columns, with labels
        // counted from 1.
        rowLabels.assign(9, "");
        colLabels.assign(7, "");
        for (int r = 1; r <= rows; ++r) rowLabels[r] = "row" + std::to_string(r);
        for (int c = 1; c <= cols; ++c) colLabels[c] = "c" + std::to_string(c);
        // Each value tells where it came from, so a shifted cell can be recognised: table(2, 3) is
        // 23, table(2, 0) is 102 and table(0, 2) is 202. Row 0 is tested first, which makes the
        // corner 200 rather than 100.
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c)
                table(r, c) = r == 0 ? 200.0f + c : c == 0 ? 100.0f + r : 10.0f * r + c;
        auto& s = xr::state();
        s.screenLines = 25;
        s.moduleMenuPosition = 4;
        s.editionAndSound = 1;
        s.cellPrompt[0] = "Press any key to continue";
        s.colorInstructions = 14;
        s.colorMenuBackground = 1;
        s.maxRows = 99;
        s.minRows = 1;
        s.maxColumns = 6;
        s.minColumns = 1;
        // The grid's last row and column repeat rows and cols. An accepted edit has to move both
        // together, which is why the tests check the pair.
        s.lastGridRow = rows;
        s.lastGridColumn = cols;
        // More rows than the problem ever shows, so nothing scrolls unless a test lowers this
        // number.
        s.rowsPerScreen = 15;
        s.columnsPerScreen = 8;
        s.homeRow = 1;
        s.homeColumn = 1;
        s.gridMode = 1;
        s.firstDataRow = 6;
        s.rowSpacing = 1;
        s.legalKeys = "0123456789.";
        at(1, 1);
    }
    // Sets the cursor as a position in the window, held in the state as floats. It equals the data
    // row only while the window is not scrolled.
    void at(int row, int column) {
        xr::state().currentRow = static_cast<float>(row);
        xr::state().currentColumn = static_cast<float>(column);
    }
    // Operation 11 inserts a row, 12 deletes one, 13 inserts a column and 14 deletes one. The call
    // changes the members in place, so the tests read the outcome straight from the Problem.
    void run(i16 op) {
        xr::InsertDeleteRowColumn(op, refused, table, rows, cols, rowLabels, colLabels, rowsLeft,
                                  colsLeft);
    }
    // Reads columns 0 to 4 whatever cols says, one past the original three, so a value written
    // beyond the data would show.
    std::vector<float> row(int r) const {
        std::vector<float> v;
        for (int c = 0; c <= 4; ++c) v.push_back(table(r, c));
        return v;
    }
    std::vector<float> column(int c) const {
        std::vector<float> v;
        for (int r = 0; r <= 5; ++r) v.push_back(table(r, c));
        return v;
    }
};

using Row = std::vector<float>;

// With the cursor on row 2 the new row is 3, and old rows 3 to 5 become 4 to 6. Row 6 shows 0 in
// column 0 because that column stays put and the fixture filled it only down to row 5.
TEST(RowColumnEdit, InsertRowAfterTheCursor) {
    HeadlessSession session("");
    Problem p;
    p.at(2, 2);
    p.run(11);
    EXPECT_EQ(p.refused, 0);
    EXPECT_EQ(p.rows, 6);
    EXPECT_EQ(xr::state().lastGridRow, 6);
    EXPECT_EQ(p.rowsLeft, 998);
    EXPECT_EQ(p.row(2), (Row{102, 21, 22, 23, 0}));
    EXPECT_EQ(p.row(3), (Row{103, 0, 0, 0, 0})); // column 0 is not moved
    EXPECT_EQ(p.row(4), (Row{104, 31, 32, 33, 0}));
    EXPECT_EQ(p.row(6), (Row{0, 51, 52, 53, 0}));
    EXPECT_EQ(p.rowLabels[3], "NURO 3");
    EXPECT_EQ(p.rowLabels[4], "row3");
    EXPECT_EQ(p.rowLabels[6], "row5");
    EXPECT_EQ(xr::state().currentRow, 3); // on the new row
    EXPECT_EQ(xr::state().currentColumn, 2);
}

TEST(RowColumnEdit, InsertAfterTheLastRowAppends) {
    HeadlessSession session("");
    Problem p;
    p.at(5, 1);
    p.run(11);
    EXPECT_EQ(p.rows, 6);
    EXPECT_EQ(p.row(5), (Row{105, 51, 52, 53, 0}));
    EXPECT_EQ(p.row(6), (Row{0, 0, 0, 0, 0}));
    EXPECT_EQ(p.rowLabels[6], "NURO 6");
    EXPECT_EQ(xr::state().currentRow, 6);
}

// The new row 5 lies below a window of four rows. The window moves down by one and the cursor
// stays on its last line: top index 1 plus position 4 is row 5.
TEST(RowColumnEdit, InsertOnTheWindowsLastRowScrollsOntoTheNewRow) {
    HeadlessSession session("");
    Problem p;
    xr::state().rowsPerScreen = 4;
    p.at(4, 1);
    p.run(11);
    EXPECT_EQ(xr::state().topRowIndex, 1);
    EXPECT_EQ(xr::state().currentRow, 4);
    EXPECT_EQ(p.rowLabels[5], "NURO 5");
}

// Old row 3 lands in row 2 but meets the option 102 already there, since column 0 stays in place
// on deletion too. The cursor goes up one row, from 2 to 1.
TEST(RowColumnEdit, DeleteRowMovesTheRestUp) {
    HeadlessSession session("");
    Problem p;
    p.rowsLeft = 0;
    p.at(2, 3);
    p.run(12);
    EXPECT_EQ(p.refused, 0);
    EXPECT_EQ(p.rows, 4);
    EXPECT_EQ(xr::state().lastGridRow, 4);
    EXPECT_EQ(p.rowsLeft, 1); // deletion works with the budget spent and gives one back
    EXPECT_EQ(p.row(1), (Row{101, 11, 12, 13, 0}));
    EXPECT_EQ(p.row(2), (Row{102, 31, 32, 33, 0}));
    EXPECT_EQ(p.row(4), (Row{104, 51, 52, 53, 0}));
    EXPECT_EQ(p.rowLabels[2], "row3");
    EXPECT_EQ(p.rowLabels[4], "row5");
    EXPECT_EQ(p.rowLabels[5], "");
    EXPECT_EQ(xr::state().currentRow, 1);
}

TEST(RowColumnEdit, DeleteTheLastRowPutsTheCursorOnTheNewLast) {
    HeadlessSession session("");
    Problem p;
    p.at(5, 1);
    p.run(12);
    EXPECT_EQ(p.rows, 4);
    EXPECT_EQ(p.rowLabels[5], "");
    EXPECT_EQ(xr::state().currentRow, 4);
}

// Unlike column 0 in a row edit, the options in row 0 travel with their columns: 202 moves from
// column 2 to 3 along with 12 to 52.
TEST(RowColumnEdit, InsertAndDeleteColumns) {
    HeadlessSession session("");
    Problem p;
    p.at(2, 1);
    p.run(13);
    EXPECT_EQ(p.refused, 0);
    EXPECT_EQ(p.cols, 4);
    EXPECT_EQ(xr::state().lastGridColumn, 4);
    EXPECT_EQ(p.colsLeft, 998);
    EXPECT_EQ(p.column(1), (Row{201, 11, 21, 31, 41, 51}));
    EXPECT_EQ(p.column(2), (Row{0, 0, 0, 0, 0, 0})); // row 0 included
    EXPECT_EQ(p.column(3), (Row{202, 12, 22, 32, 42, 52}));
    EXPECT_EQ(p.column(4), (Row{203, 13, 23, 33, 43, 53}));
    EXPECT_EQ(p.colLabels[2], "col 2");
    EXPECT_EQ(p.colLabels[4], "c3");
    EXPECT_EQ(xr::state().currentColumn, 2);

    // Goes on from the table just widened: column 3 now holds the old c2, so deleting it brings
    // the old c3 back from column 4 and returns the budget from 998 to 999.
    p.at(2, 3);
    p.run(14);
    EXPECT_EQ(p.cols, 3);
    EXPECT_EQ(xr::state().lastGridColumn, 3);
    EXPECT_EQ(p.colsLeft, 999);
    EXPECT_EQ(p.column(3), (Row{203, 13, 23, 33, 43, 53}));
    EXPECT_EQ(p.colLabels[3], "c3");
    EXPECT_EQ(p.colLabels[4], ""); // no stale label behind the last column
    EXPECT_EQ(xr::state().currentColumn, 2);
}

// Rows 12 to 22 of the message box, as the snapshot took them.
std::string boxText(const std::string& snaps) {
    std::string text;
    std::size_t start = 0;
    int row = 0;
    while (start < snaps.size()) {
        const std::size_t end = snaps.find('\n', start);
        const std::string line = snaps.substr(start, end - start);
        start = end + 1;
        // A form feed line closes a screen, so only the first snapshot is read.
        if (line == "\f") break;
        // The increment comes first in the condition, so every line is counted, from 1, even those
        // outside the box.
        if (++row >= 12 && row <= 22) text += line + "\n";
    }
    return text;
}

TEST(RowColumnEdit, LimitsAreRefusedWithTheirBoxes) {
    struct Case {
        const char* what;
        i16 op;
        int rows, cols, rowsLeft, colsLeft;
        const char* header;
        const char* first;
        const char* second;
    };
    // Each case puts one limit at its edge and keeps the others clear of it: 99 rows meet maxRows
    // while the budget is still 999, and a budget of 0 is tried with only 5 rows.
    const Case cases[] = {
        {"row at the maximum", 11, 99, 3, 999, 999, "ERROR CODE 4.87",
         "You are at the upper limit for the number of rows for this module", ""},
        {"row budget spent", 11, 5, 3, 0, 999, "ERROR CODE 4.87",
         "You are at the limit for the number of rows which can be added",
         "To add more, save this file and reload it"},
        {"column at the maximum", 13, 5, 6, 999, 999, "ERROR CODE 4.87",
         "You are at the limit for the number of columns for this module", ""},
        {"column budget spent", 13, 5, 3, 999, 0, "ERROR CODE 4.88",
         "You are at the limit for the number of columns which can be added",
         "To add more, save this file and reload it"},
        {"row at the minimum", 12, 1, 3, 999, 999, "ERROR CODE 4.87",
         "You are at the lower limit for the number of rows for this module", ""},
        {"column at the minimum", 14, 5, 1, 999, 999, "ERROR CODE 4.87",
         "You are at the lower limit for the number of columns for this module", ""},
    };
    for (const Case& c : cases) {
        // The snapshot is taken while the box waits, then x answers it. A new session for each
        // case keeps its screens and bell count apart from the others.
        HeadlessSession session("{Snap}x");
        Problem p;
        xr::state().maxRows = 99;
        p.rows = static_cast<i16>(c.rows);
        p.cols = static_cast<i16>(c.cols);
        // A table big enough that only the limit speaks.
        p.table.redim(100, 7);
        p.rowLabels.assign(101, "x");
        p.colLabels.assign(8, "y");
        p.rowsLeft = static_cast<i16>(c.rowsLeft);
        p.colsLeft = static_cast<i16>(c.colsLeft);
        // A mark that must survive the refusal, written after the resize so that it sits in the
        // table the call receives.
        p.table(1, 1) = 7;
        p.at(1, 1);
        p.run(c.op);
        EXPECT_EQ(p.refused, 1) << c.what;
        EXPECT_EQ(p.rows, c.rows) << c.what;
        EXPECT_EQ(p.cols, c.cols) << c.what;
        EXPECT_EQ(p.rowsLeft, c.rowsLeft) << c.what;
        EXPECT_EQ(p.colsLeft, c.colsLeft) << c.what;
        EXPECT_EQ(p.table(1, 1), 7) << c.what;
        EXPECT_EQ(p.rowLabels[1], "x") << c.what;
        EXPECT_EQ(xr::state().currentRow, 1) << c.what;
        // Still the fixture's 5 even where the case sets rows to 99 or 1: a refused call does not
        // bring the grid bounds into step.
        EXPECT_EQ(xr::state().lastGridRow, 5) << c.what;
        const std::string box = boxText(session.snapshots());
        EXPECT_NE(box.find(c.header), std::string::npos) << c.what << "\n" << box;
        EXPECT_NE(box.find(c.first), std::string::npos) << c.what << "\n" << box;
        if (*c.second) {
            EXPECT_NE(box.find(c.second), std::string::npos) << c.what;
        }
        EXPECT_EQ(session.bells(), 1) << c.what;
    }
}

// Five rows are far below maxRows and the budget is 999, so the table's own size is the only thing
// that can refuse the insertion.
TEST(RowColumnEdit, ATableWithoutRoomIsRefusedLikeASpentBudget) {
    HeadlessSession session("{Snap}x");
    Problem p;
    p.table.redim(5, 3); // rows 0 to 5: no room for a sixth row
    p.at(2, 1);
    p.run(11);
    EXPECT_EQ(p.refused, 1);
    EXPECT_EQ(p.rows, 5);
    EXPECT_NE(boxText(session.snapshots()).find("To add more, save this file and reload it"),
              std::string::npos);
}

TEST(RowColumnEdit, OnlyOnDataRowsAndColumns) {
    struct Case {
        const char* what;
        i16 op;
        int row, column;
    };
    // The data rows run from 1 to 5, so 0 and -1 lie in the header and 6 is the first row past the
    // end. Column 0 is the label column.
    const Case cases[] = {
        {"insert a row on a header row", 11, 0, 1},
        {"delete a row on a header row", 12, -1, 1},
        {"delete a row below the data", 12, 6, 1},
        {"insert a column on the label column", 13, 1, 0},
        {"delete a column on the label column", 14, 1, 0},
    };
    for (const Case& c : cases) {
        HeadlessSession session("");
        Problem p;
        p.at(c.row, c.column);
        const xr::RealTable before = p.table;
        p.run(c.op);
        EXPECT_EQ(p.refused, 1) << c.what;
        // A misplaced cursor gives three bells, where a limit gives one bell and a box.
        EXPECT_EQ(session.bells(), 3) << c.what;
        EXPECT_EQ(p.rows, 5) << c.what;
        EXPECT_EQ(p.cols, 3) << c.what;
        // Compares the first data column over rows 0 to 5 with the copy taken before the call; a
        // shifted row would show there.
        for (int r = 0; r <= 5; ++r) EXPECT_EQ(p.row(r)[1], before(r, 1)) << c.what;
        EXPECT_EQ(xr::state().currentRow, c.row) << c.what;
    }
}

} // namespace
