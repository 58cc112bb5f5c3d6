// The data grid: layout arithmetic, following the window, and a model-like cell loop
// driven through the library's editors and command line.
#include <gtest/gtest.h>

#include <sstream>

#include "library_interface.h"
#include "platform/numbers.h"
#include "xrframe/data_grid.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;
namespace fr = xr::frame;

TEST(DataGridLayout, Arithmetic) {
    EXPECT_EQ(fr::rowSpacingFor(10, 10), 2.0f);
    EXPECT_EQ(fr::rowSpacingFor(11, 10), 1.0f);
    EXPECT_EQ(fr::rowsPerScreenFor(15, 0), 15);
    EXPECT_EQ(fr::rowsPerScreenFor(15, 18), 33);
    EXPECT_EQ(fr::rowsPerScreenFor(15, 25), 40);
    EXPECT_EQ(fr::rowsPerScreenFor(12, 25, 1.2), 33); // 25 / 1.2 + 12 = 32.83
    EXPECT_EQ(fr::rowsPerScreenFor(12, 18, 1.2), 27);
    EXPECT_EQ(fr::rowsPerScreenFor(12, 3, 2.0), 14); // 13.5 rounds to even
    EXPECT_EQ(fr::rowsShown(15, 30), 15);
    EXPECT_EQ(fr::rowsShown(15, 4), 4);
    EXPECT_EQ(fr::columnsShown(8, 20), 8);
    EXPECT_EQ(fr::columnsShown(8, 3), 3);
    EXPECT_EQ(fr::screenRowOf(6, 2.0f, 3), 12);
    EXPECT_EQ(fr::screenRowOf(6, 1.0f, -2), 4);
}

TEST(DataGridLayout, FollowingTheWindow) {
    struct Case {
        int top, left;
        fr::WindowRedraw redraw;
    };
    const Case steps[] = {
        {0, 0, fr::WindowRedraw::Nothing},          {1, 0, fr::WindowRedraw::CursorRow},
        {2, 0, fr::WindowRedraw::CursorRow},        {17, 0, fr::WindowRedraw::AllRows},
        {16, 0, fr::WindowRedraw::CursorRow},       {0, 0, fr::WindowRedraw::AllRows},
        {0, 8, fr::WindowRedraw::LabelsAndAllRows}, {1, 8, fr::WindowRedraw::CursorRow},
        {0, 0, fr::WindowRedraw::LabelsAndAllRows},
    };
    fr::ScrollCopy copy;
    for (const Case& c : steps) {
        EXPECT_EQ(copy.follow(c.top, c.left), c.redraw) << c.top << "," << c.left;
        EXPECT_EQ(copy.top, c.top);
        EXPECT_EQ(copy.left, c.left);
    }
}

TEST(DataGridLayout, AppliedToTheStateBlock) {
    HeadlessSession session("");
    fr::bindLibrary(xr::libraryInterface());
    fr::GridLayout g;
    g.lastGridRow = 30;
    g.lastGridColumn = 20;
    g.rowsPerScreen = 15;
    g.columnsPerScreen = 8;
    g.homeColumn = 0;
    xr::state().topRowIndex = 4;
    fr::applyGridLayout(g);
    const auto& s = xr::state();
    EXPECT_EQ(s.columnStart[0], 2);
    EXPECT_EQ(s.columnStart[1], 10);
    EXPECT_EQ(s.columnStart[8], 66);
    EXPECT_EQ(s.lastRowShown, 15);
    EXPECT_EQ(s.lastColumnShown, 8);
    EXPECT_EQ(s.topRowIndex, 0);
    EXPECT_EQ(s.currentRow, 1);
    EXPECT_EQ(s.homeColumn, 0);
    xr::state().topRowIndex = 4;
    fr::reapplyGridLayout(g);
    EXPECT_EQ(s.topRowIndex, 4); // kept
}

// A model with one number column per grid column and labels in window column 0.
struct TestGrid : fr::GridModel {
    xr::RealTable table{40, 4};
    xr::TextArray rowLabels = xr::TextArray(41), colLabels = xr::TextArray(5);
    i16 rows = 30, cols = 3, rowsLeft = 999, colsLeft = 999;
    int screens = 0, rowDraws = 0;
    std::vector<int> commands;

    TestGrid() {
        for (int r = 1; r <= rows; ++r) rowLabels[r] = "item" + std::to_string(r);
    }
    void setLayout(bool keepCursor) override {
        auto& s = fr::S();
        fr::GridLayout g;
        g.dataScreenKind = 1;
        g.firstDataRow = 6;
        g.rowsPerScreen = 15;
        g.columnsPerScreen = 8;
        g.lastGridRow = rows;
        g.lastGridColumn = cols;
        keepCursor ? fr::reapplyGridLayout(g) : fr::applyGridLayout(g);
        s.maxRows = 99;
        s.minRows = 1;
        s.rowCount = rows;
        s.cellPrompt[4] = "3demand";
    }
    void drawScreen() override {
        ++screens;
        plat::color(7, 1);
        plat::cls();
        drawWindowRows();
    }
    void drawColumnLabels() override {}
    void drawRow(int windowRow) override {
        ++rowDraws;
        const int r = fr::S().topRowIndex + windowRow;
        std::string line = plat::formatUsingText("\\      \\", rowLabels[r]);
        for (int c = 1; c <= cols; ++c) line += plat::formatUsing("#######", table(r, c)) + " ";
        plat::color(7, 1);
        plat::locate(fr::screenRowOf(fr::S().firstDataRow, fr::S().rowSpacing, windowRow), 2);
        plat::print(line);
    }
    void insertDelete(i16 op) override {
        i16 refused = 0;
        fr::lib().InsertDeleteRowColumn(op, refused, table, rows, cols, rowLabels, colLabels,
                                        rowsLeft, colsLeft);
    }
    fr::CommandOutcome command(int code) override {
        commands.push_back(code);
        return code == 2 ? fr::CommandOutcome::NewProblem : fr::CommandOutcome::Continue;
    }
    float editCell(int row, int column) override {
        fr::prepareNumberCell();
        return fr::editNumberCell(table(row, column), 4, "#######");
    }
};

void prepare() {
    fr::bindLibrary(xr::libraryInterface());
    auto& s = xr::state();
    s.screenLines = 25;
    s.editionAndSound = 1;
    s.trueConstant = -1;
    s.colorMainText = 7;
    s.colorMenuBackground = 1;
    s.colorInstructions = 14;
    s.colorInputForeground = 0;
    s.colorInputBackground = 7;
    s.fixedFormatToggle = 1;
    s.cellPrompt[0] = "Press any key to continue";
}

TEST(DataGridLoop, TypedValuesAreStoredAndF4LeavesWithActionCode4) {
    HeadlessSession session("12{Enter}3.5{Down}{Left}7{F4}");
    prepare();
    TestGrid grid;
    EXPECT_EQ(fr::runCellLoop(grid), fr::CommandOutcome::Leave);
    EXPECT_EQ(xr::state().actionCode, 4);
    EXPECT_EQ(grid.table(1, 1), 12.0f);
    EXPECT_EQ(grid.table(1, 2), 3.5f);
    EXPECT_EQ(grid.table(2, 1), 7.0f);
    // The editor has shown the value again in the cell (columns 10 to 17).
    EXPECT_EQ(HeadlessSession::row(7).substr(0, 9), " item1   ");
    EXPECT_NE(HeadlessSession::text(7, 10, 17).find("12"), std::string::npos);
}

TEST(DataGridLoop, OneRowScrollDrawsOneRowAndPgDnTheWindow) {
    HeadlessSession session("{PgDn}{Down}{Snap}{PgDn}{Snap}{F6}");
    prepare();
    TestGrid grid;
    EXPECT_EQ(fr::runCellLoop(grid), fr::CommandOutcome::Leave);
    EXPECT_EQ(xr::state().actionCode, 6);
    EXPECT_EQ(grid.screens, 1);
    EXPECT_EQ(grid.rowDraws, 15 + 1 + 15);
    EXPECT_EQ(xr::state().topRowIndex, 15);
    EXPECT_EQ(HeadlessSession::row(7).substr(0, 7), " item16");
    EXPECT_EQ(HeadlessSession::row(21).substr(0, 7), " item30");
    // After the one-line scroll the window shows rows 2 to 16.
    const std::string& snaps = session.snapshots();
    EXPECT_NE(snaps.find("\n item2 "), std::string::npos);
    EXPECT_NE(snaps.find("\n item16"), std::string::npos);
}

TEST(DataGridLoop, InsertedRowIsDrawnWithTheCursorOnIt) {
    HeadlessSession session("{Esc}{Ins}5{F4}");
    prepare();
    TestGrid grid;
    grid.table(2, 1) = 9;
    fr::runCellLoop(grid);
    EXPECT_EQ(grid.rows, 31);
    EXPECT_EQ(grid.screens, 2);
    EXPECT_EQ(grid.table(2, 1), 5.0f); // typed into the new row
    EXPECT_EQ(grid.table(3, 1), 9.0f);
    EXPECT_EQ(HeadlessSession::row(8).substr(0, 7), " NURO 2");
}

TEST(DataGridLoop, CommandsGoToTheModelAndNewEndsTheLoop) {
    HeadlessSession session("{F1}{F9}{Esc}r{F2}");
    prepare();
    TestGrid grid;
    EXPECT_EQ(fr::runCellLoop(grid), fr::CommandOutcome::NewProblem);
    EXPECT_EQ(grid.commands, (std::vector<int>{1, 9, 10, 2}));
}

// A grid whose second column is a choice from a list (the table holds its index) and
// whose third column may not be changed.
struct MixedGrid : TestGrid {
    xr::TextArray choices{"", "Alpha method, a name long enough to reach over the grid",
                          "Beta method", "Gamma method"};
    std::string fixed = "fixed";
    MixedGrid() {
        for (int r = 1; r <= rows; ++r) table(r, 2) = 1;
    }
    void drawRow(int windowRow) override {
        ++rowDraws;
        const int r = fr::S().topRowIndex + windowRow;
        const auto index = static_cast<std::size_t>(table(r, 2));
        std::string line = plat::formatUsingText("\\      \\", rowLabels[r]) +
                           plat::formatUsing("#######", table(r, 1)) + " " +
                           plat::formatUsingText("\\     \\", choices[index]) + " " +
                           plat::formatUsingText("\\      \\", fixed);
        plat::color(7, 1);
        plat::locate(fr::screenRowOf(fr::S().firstDataRow, fr::S().rowSpacing, windowRow), 2);
        plat::print(line);
    }
    float editCell(int row, int column) override {
        if (column == 2) {
            i16 choice = static_cast<i16>(table(row, 2));
            bool boxUsed = false;
            const float key = fr::editToggleCell(choices, choice, 6, "\\     \\", boxUsed);
            table(row, 2) = choice;
            if (boxUsed) drawScreen(); // the box covered the grid
            return key;
        }
        if (column == 3) return fr::showLockedCell(fixed);
        return TestGrid::editCell(row, column);
    }
};

TEST(DataGridLoop, AToggledCellsBoxMenuMakesTheModelDrawTheGridAgain) {
    // Enter opens the list as a box over the grid; b picks the second choice, the cursor
    // goes on to the locked cell, and the grid is whole again. The locked cell refuses
    // letters with its message and lets the cursor move on.
    HeadlessSession session("{Right}{Enter}{Snap}b{Snap}x{Snap}{Down}{Space}{Snap}{F4}");
    prepare();
    xr::state().cellPrompt[2] = "This entry can not be changed";
    xr::state().cellPrompt[6] = "4the method";
    MixedGrid grid;
    EXPECT_EQ(fr::runCellLoop(grid), fr::CommandOutcome::Leave);
    EXPECT_EQ(grid.table(1, 2), 2.0f);
    EXPECT_EQ(grid.table(2, 2), 1.0f);
    EXPECT_EQ(grid.screens, 2);

    const auto shots = xr::testing::splitSnapshots(session.snapshots());
    ASSERT_EQ(shots.size(), 4u);
    const std::string row1 = " item1         0 Beta me fixed";
    const std::string row2 = " item2         0 Alpha m fixed";
    // The box menu at the right over rows 3 to 10.
    EXPECT_NE(shots[0][2].find("Toggle Menu"), std::string::npos);
    EXPECT_EQ(shots[0][24], "");
    // After the pick: the grid drawn again, the cursor on the locked cell.
    EXPECT_EQ(shots[1][6], row1);
    EXPECT_EQ(shots[1][7], row2);
    EXPECT_EQ(shots[1][2], "");
    EXPECT_EQ(shots[1][24], "This entry can not be changed");
    EXPECT_EQ(shots[2][21],
              " This entry may not be changed - use keypad (arrows, etc.) or Function keys");
    EXPECT_EQ(shots[2][6], row1);
    // Down to the locked cell of row 2; the space bar there is refused too.
    EXPECT_EQ(shots[3][7], row2);
    EXPECT_EQ(shots[3][21],
              " This entry may not be changed - use keypad (arrows, etc.) or Function keys");
    EXPECT_EQ(session.bells(), 2);
    EXPECT_EQ(grid.fixed, "fixed");
}

} // namespace

namespace {

// Random keys (a fixed seed) through the grid: the cursor never leaves the grid, the
// counts and bounds stay in step and within the limits.
struct CheckedGrid : TestGrid {
    int edits = 0;
    std::string fault;
    void setLayout(bool keepCursor) override {
        TestGrid::setLayout(keepCursor);
        fr::S().maxRows = 34;
        fr::S().minRows = 25;
    }
    float editCell(int row, int column) override {
        ++edits;
        const auto& s = fr::S();
        if (s.lastGridRow != rows) fault = "lastGridRow " + std::to_string(s.lastGridRow);
        if (rows < 25 || rows > 34) fault = "rows " + std::to_string(rows);
        if (row < 1 || row > rows) fault = "row " + std::to_string(row);
        if (column < 1 || column > cols) fault = "column " + std::to_string(column);
        if (s.topRowIndex < 0 || s.topRowIndex > rows - s.rowsPerScreen)
            fault = "top " + std::to_string(s.topRowIndex);
        if (!fault.empty()) throw std::runtime_error(fault);
        return TestGrid::editCell(row, column);
    }
};

TEST(DataGridLoop, RandomKeysKeepTheGridWhole) {
    const char* keys[] = {"1",      "7",      ".",      "{Enter}", "{Tab}",  "{STab}",
                          "{Up}",   "{Down}", "{Left}", "{Right}", "{Home}", "{End}",
                          "{PgUp}", "{PgDn}", "{Bksp}", "{Esc}",   "{Ins}",  "{Del}",
                          "x",      "{F1}",   "{F3}",   "{F5}",    "{F7}",   "{F8}",
                          "{F9}",   "{F10}",  "{Up}",   "{Down}",  "{Esc}",  "{Ins}"};
    std::uint32_t seed = 12345;
    std::string script;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        script += keys[(seed >> 16) % (sizeof keys / sizeof *keys)];
    }
    HeadlessSession session(script);
    prepare();
    CheckedGrid grid;
    EXPECT_THROW(fr::runCellLoop(grid), plat::KeysExhausted);
    EXPECT_EQ(grid.fault, "");
    EXPECT_GT(grid.edits, 1000);
    EXPECT_EQ(xr::state().lastGridRow, grid.rows);
}

} // namespace
