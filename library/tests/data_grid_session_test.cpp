// The data grid as a user meets it: a model-like cell loop on the headless console,
// keys in, the screen's rows out, on 25-, 43- and 50-line screens. Window scrolling in
// both directions, the jumps, the wraps, Tab and Shift-Tab across a wide grid, and
// insertion and deletion of rows and columns up to the model's limits.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "library_interface.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrframe/data_grid.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;
namespace fr = xr::frame;

struct GridSize {
    int rows = 30, cols = 3;
    int maxRows = 99, minRows = 1, maxColumns = 12, minColumns = 1;
    i16 screenMode = 1;     // 1: 25 lines, 2: 43 lines, 3: 50 lines
    bool downFirst = false; // Enter moves down the column first
};

// A model whose value in row r, column c starts as 100 r + c. Window column 0 holds the
// row labels (editable), grid row 0 the column labels. Each data row is one screen
// line, the window holds boxRowOffset + 13 rows and 8 columns.
struct SessionGrid : fr::GridModel {
    xr::RealTable table;
    xr::TextArray rowLabels, colLabels;
    i16 rows, cols, rowsLeft = 999, colsLeft = 999;
    GridSize size;
    int screens = 0, rowDraws = 0, labelDraws = 0;

    explicit SessionGrid(const GridSize& g)
        : table(g.maxRows + 1, g.maxColumns + 1), rowLabels(g.maxRows + 2),
          colLabels(g.maxColumns + 2), rows(static_cast<i16>(g.rows)),
          cols(static_cast<i16>(g.cols)), size(g) {
        for (int r = 1; r <= rows; ++r) rowLabels[r] = "item" + std::to_string(r);
        for (int c = 1; c <= cols; ++c) colLabels[c] = "c" + std::to_string(c);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) table(r, c) = 100.0f * r + c;
    }
    void setLayout(bool keepCursor) override {
        auto& s = fr::S();
        fr::GridLayout g;
        g.dataScreenKind = 3;
        g.firstDataRow = 6;
        g.rowSpacing = 1;
        g.rowsPerScreen = fr::rowsPerScreenFor(13, s.boxRowOffset);
        g.columnsPerScreen = 8;
        g.lastGridRow = rows;
        g.lastGridColumn = cols;
        g.homeRow = 1;
        g.homeColumn = 0;
        g.gridOptionFlag = size.downFirst ? 1 : 0;
        keepCursor ? fr::reapplyGridLayout(g) : fr::applyGridLayout(g);
        s.maxRows = static_cast<i16>(size.maxRows);
        s.minRows = static_cast<i16>(size.minRows);
        s.maxColumns = static_cast<i16>(size.maxColumns);
        s.minColumns = static_cast<i16>(size.minColumns);
        s.rowCount = rows;
        s.cellPrompt[4] = "3demand";
        s.cellPrompt[5] = "1item";
    }
    void drawScreen() override {
        ++screens;
        plat::color(7, 1);
        plat::cls();
        drawColumnLabels();
        drawWindowRows();
    }
    void drawColumnLabels() override {
        ++labelDraws;
        const auto& s = fr::S();
        plat::color(7, 1);
        plat::locate(s.firstDataRow, 2);
        plat::print(std::string(78, ' '));
        for (int c = 1; c <= s.lastColumnShown; ++c) {
            plat::locate(s.firstDataRow, s.columnStart[c]);
            plat::print(" " + plat::formatUsingText("\\     \\", colLabels[s.leftColumnIndex + c]));
        }
    }
    void drawRow(int windowRow) override {
        ++rowDraws;
        const auto& s = fr::S();
        const int r = s.topRowIndex + windowRow;
        const int line = fr::screenRowOf(s.firstDataRow, s.rowSpacing, windowRow);
        plat::color(7, 1);
        plat::locate(line, 2);
        plat::print(std::string(78, ' '));
        plat::locate(line, s.columnStart[0]);
        plat::print(plat::formatUsingText("\\      \\", rowLabels[r]));
        for (int c = 1; c <= s.lastColumnShown; ++c) {
            plat::locate(line, s.columnStart[c]);
            std::string picture = "#######";
            i16 fitted = 2;
            double value = table(r, s.leftColumnIndex + c);
            fr::lib().FormatNumber(value, picture, fitted);
        }
    }
    void insertDelete(i16 op) override {
        i16 refused = 0;
        fr::lib().InsertDeleteRowColumn(op, refused, table, rows, cols, rowLabels, colLabels,
                                        rowsLeft, colsLeft);
    }
    fr::CommandOutcome command(int) override { return fr::CommandOutcome::Continue; }
    float editCell(int row, int column) override {
        if (column == 0) {
            fr::prepareNameCell();
            return fr::editTextCell(rowLabels[row], 5, "\\      \\", true);
        }
        fr::prepareNumberCell();
        return fr::editNumberCell(table(row, column), 4, "#######");
    }
};

// The screens the script's {Snap}s took, each as its rows (index 0 is screen row 1).
std::vector<std::vector<std::string>> screensOf(const std::string& snaps) {
    return xr::testing::splitSnapshots(snaps);
}

void prepare(i16 screenMode) {
    fr::bindLibrary(xr::libraryInterface());
    auto& s = xr::state();
    xr::SetScreenMode(screenMode);
    s.editionAndSound = 1;
    s.trueConstant = -1;
    s.colorMainText = 7;
    s.colorMenuBackground = 1;
    s.colorInstructions = 14;
    s.colorInputForeground = 0;
    s.colorInputBackground = 7;
    s.colorFunctionKeyBar = 3;
    s.colorLetterHighlight = 12;
    s.fixedFormatToggle = 1;
    s.moduleMenuPosition = 4;
    s.allLegalCharacters = "0123456789 =!@#$%^&*()_+-.ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                           "abcdefghijklmnopqrstuvwxyz~`|\\/?<>,.:';[]";
    s.cellPrompt[0] = "Press any key to continue";
}

// A cell loop over a key script: the console, the library bound, the grid.
struct Session {
    HeadlessSession console;
    SessionGrid grid;
    Session(const GridSize& g, const std::string& script)
        : console(script), grid((prepare(g.screenMode), g)) {}
    // Runs until the script's F4 leaves the loop.
    void run() {
        EXPECT_EQ(fr::runCellLoop(grid), fr::CommandOutcome::Leave);
        EXPECT_EQ(xr::state().actionCode, 4);
    }
    std::vector<std::vector<std::string>> screens() const { return screensOf(console.snapshots()); }
};

// A data row as the model draws it: the label in 8 columns from column 2, each value in
// 8 columns (a blank and a 7-column field) from column 10 on.
std::string dataRow(const std::string& label, const std::vector<int>& values) {
    char text[16];
    std::string row = " " + (label + "        ").substr(0, 8);
    for (int v : values) {
        std::snprintf(text, sizeof text, "%8d", v);
        row += text;
    }
    return row;
}

// Grid row r of three untouched columns.
std::string itemRow(int r) {
    return dataRow("item" + std::to_string(r), {100 * r + 1, 100 * r + 2, 100 * r + 3});
}

// Screen rows first..last (1-based) of a snapshot.
std::vector<std::string> rowsOf(const std::vector<std::string>& screen, int first, int last) {
    return {screen.begin() + first - 1, screen.begin() + last};
}

// Items first.. in `count` consecutive rows.
std::vector<std::string> items(int first, int count) {
    std::vector<std::string> out;
    for (int r = first; r < first + count; ++r) out.push_back(itemRow(r));
    return out;
}

const std::string NumberPrompt = "Enter the demand";
const std::string LabelPrompt = "Enter the name for this item";

struct Geometry {
    i16 mode;
    int lines, rowsPerScreen;
};
// boxRowOffset 0, 18 and 25: the window holds 13, 31 and 38 rows.
const Geometry Geometries[] = {{1, 25, 13}, {2, 43, 31}, {3, 50, 38}};

TEST(DataGridSession, WindowScrollsAndJumpsOnEveryScreenSize) {
    for (const Geometry& geo : Geometries) {
        SCOPED_TRACE(geo.lines);
        GridSize g;
        g.rows = 60;
        g.screenMode = geo.mode;
        Session session(g, "{Snap}{PgDn}{Down}{Snap}{End}{Snap}{Enter}{Snap}{Esc}{Snap}{Esc}{F4}");
        session.run();
        const int rp = geo.rowsPerScreen, last = 6 + rp, bottom = geo.lines;
        const auto screens = session.screens();
        ASSERT_EQ(screens.size(), 5u);
        for (const auto& screen : screens) ASSERT_EQ(static_cast<int>(screen.size()), bottom);

        // The first window: rows 1 to rowsPerScreen under the column labels.
        EXPECT_EQ(screens[0][5], "          c1      c2      c3");
        EXPECT_EQ(rowsOf(screens[0], 7, last), items(1, rp));
        EXPECT_EQ(screens[0][last], "");
        EXPECT_EQ(screens[0][bottom - 1], NumberPrompt);

        // PgDn to the window's last row, Down past it: the lines move up by one and the
        // row that came into view is drawn at the bottom.
        EXPECT_EQ(rowsOf(screens[1], 7, last), items(2, rp));
        EXPECT_EQ(screens[1][last], "");

        // End: the last cell of the grid, the window at the end of the grid.
        EXPECT_EQ(rowsOf(screens[2], 7, last), items(61 - rp, rp));

        // Enter on the last cell: the note on the message line, three rows above the
        // bottom, and one beep.
        EXPECT_EQ(screens[3][bottom - 4], " End of data - use ESC key for menu");
        EXPECT_EQ(rowsOf(screens[3], 7, last), items(61 - rp, rp));

        // Esc: the submenu on the two bottom rows.
        EXPECT_EQ(screens[4][bottom - 4], "");
        EXPECT_EQ(
            screens[4][bottom - 2],
            "   Help    New     Load    Main    Util    Quit    Save    Prnt     Run Ins Del");
        EXPECT_EQ(screens[4][bottom - 1],
                  "Use letter for option;INS key or DEL key to insert(delete) row/column");
        EXPECT_EQ(HeadlessSession::row(bottom - 1), std::string(76, ' ') + "Esc");

        EXPECT_EQ(session.console.bells(), 1);
        EXPECT_EQ(session.grid.screens, 1);
        // The first window, the row that scrolled in, the window at the end.
        EXPECT_EQ(session.grid.rowDraws, rp + 1 + rp);
    }
}

TEST(DataGridSession, ScrollingUpMovesTheEditedCellWithItsLine) {
    // 30 rows, 13 in the window. Two PgDn put row 26 at the window's bottom (top index
    // 13), PgUp goes to the window's first row (row 14), where 5 is typed; Up scrolls
    // the lines down by one, row 13 is drawn on top and the 5 lands with its row on
    // the second line.
    Session session(GridSize{}, "{PgDn}{PgDn}{PgUp}5{Up}{Snap}{PgUp}{Snap}{PgUp}{Snap}{F4}");
    session.run();
    const auto screens = session.screens();
    ASSERT_EQ(screens.size(), 3u);
    std::vector<std::string> expected = items(13, 13);
    expected[1] = dataRow("item14", {5, 1402, 1403});
    EXPECT_EQ(rowsOf(screens[0], 7, 19), expected);
    EXPECT_EQ(screens[0][19], "");
    EXPECT_EQ(session.grid.table(14, 1), 5.0f);

    // PgUp on the window's first row: a whole window up, but not above the top (12 to
    // 0); the window is drawn whole.
    expected = items(1, 13);
    EXPECT_EQ(rowsOf(screens[1], 7, 19), expected);
    // PgUp on the first row of the grid beeps and changes nothing.
    EXPECT_EQ(rowsOf(screens[2], 7, 19), expected);
    EXPECT_EQ(session.console.bells(), 1);
    EXPECT_EQ(session.grid.rowDraws, 13 + 13 + 1 + 13);
}

TEST(DataGridSession, AValueEnteredWithAOneLineScrollIsShownWhereItsRowWent) {
    // The echo of the typed value moves with the scroll; the editor's last display, in
    // the normal colours, must land on the same line, not on the row that came into
    // view.
    struct Case {
        const char* keys;
        int line;
        std::string row;
    };
    const Case cases[] = {
        {"{PgDn}5{Down}{F4}", 18, dataRow("item13", {5, 1302, 1303})},
        {"{PgDn}{PgDn}{PgUp}5{Up}{F4}", 8, dataRow("item14", {5, 1402, 1403})},
    };
    for (const Case& c : cases) {
        Session session(GridSize{}, c.keys);
        session.run();
        EXPECT_EQ(HeadlessSession::row(c.line), c.row) << c.keys;
        for (int column = 10; column <= 17; ++column) {
            EXPECT_EQ(plat::screenState().at(c.line, column).fg, 7) << c.keys << column;
            EXPECT_EQ(plat::screenState().at(c.line, column).bg, 1) << c.keys << column;
        }
    }
}

TEST(DataGridSession, DownAndUpOneLineAtATimeKeepTheWindowWhole) {
    // Down 20 times from row 1 scrolls 7 lines; Up 20 times scrolls them back. Each
    // step draws one row, and the window is the same as a fresh drawing each time.
    std::string script;
    for (int i = 0; i < 20; ++i) script += "{Down}";
    script += "{Snap}";
    for (int i = 0; i < 20; ++i) script += "{Up}";
    script += "{Snap}{F4}";
    Session session(GridSize{}, script);
    session.run();
    const auto screens = session.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(rowsOf(screens[0], 7, 19), items(9, 13));
    EXPECT_EQ(rowsOf(screens[1], 7, 19), items(1, 13));
    EXPECT_EQ(screens[1][5], "          c1      c2      c3");
    EXPECT_EQ(session.grid.rowDraws, 13 + 8 + 8);
    EXPECT_EQ(session.console.bells(), 0);
}

TEST(DataGridSession, HomeAndEndThatMoveTheWindowByOneDrawItWhole) {
    {
        // Home from top index 1: the window goes back by one row without a scroll, so
        // the model draws it whole; the cursor stands on the label of row 1.
        Session session(GridSize{}, "{PgDn}{Down}{Home}{Snap}{F4}");
        session.run();
        const auto screen = session.screens().at(0);
        EXPECT_EQ(rowsOf(screen, 7, 19), items(1, 13));
        EXPECT_EQ(screen[24], LabelPrompt);
        EXPECT_EQ(session.grid.rowDraws, 13 + 1 + 13);
    }
    {
        // End on a grid one row taller than the window: the window moves by one row.
        GridSize g;
        g.rows = 14;
        Session session(g, "{End}{Snap}{F4}");
        session.run();
        const auto screen = session.screens().at(0);
        EXPECT_EQ(rowsOf(screen, 7, 19), items(2, 13));
        EXPECT_EQ(screen[19], "");
        EXPECT_EQ(session.grid.rowDraws, 13 + 13);
    }
}

TEST(DataGridSession, WrapsOnAGridThatFits) {
    // Five rows and three columns: Down on the last row wraps to row 1, Right on the
    // last column to the labels, Left on the labels to the last column, Enter at the
    // end of a row to the start of the next.
    GridSize g;
    g.rows = 5;
    Session session(g, "{Down}{Down}{Down}{Down}{Down}9{Right}{Right}{Right}{Snap}"
                       "{Left}{Left}8{Enter}7{Enter}{Snap}6{F4}");
    session.run();
    const auto screens = session.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0][24], LabelPrompt);
    EXPECT_EQ(screens[1][6], dataRow("item1", {9, 8, 7}));
    EXPECT_EQ(screens[1][24], NumberPrompt);
    EXPECT_EQ(session.grid.table(2, 1), 6.0f); // the cursor went on to row 2, column 1
    EXPECT_EQ(HeadlessSession::row(8), dataRow("item2", {6, 202, 203}));
    EXPECT_EQ(session.console.bells(), 0);
}

TEST(DataGridSession, EnterScrollsAtTheWindowsEdgeAndWrapsToTheNextColumn) {
    {
        // Across first: Enter at the end of the window's last row scrolls by one line
        // and goes on at column 1 of the row that came into view.
        Session session(GridSize{}, "{PgDn}{Tab}{Enter}{Snap}4{F4}");
        session.run();
        EXPECT_EQ(rowsOf(session.screens().at(0), 7, 19), items(2, 13));
        EXPECT_EQ(session.grid.table(14, 1), 4.0f);
        EXPECT_EQ(session.grid.rowDraws, 13 + 1);
    }
    {
        // Down first, 14 rows: the 13th Enter scrolls by one line, the 14th goes to
        // the top of the next column, which moves the window back by one row without a
        // scroll: the window is drawn whole.
        GridSize g;
        g.rows = 14;
        g.downFirst = true;
        std::string script;
        for (int i = 0; i < 13; ++i) script += "{Enter}";
        script += "{Snap}{Enter}{Snap}3{F4}";
        Session session(g, script);
        session.run();
        const auto screens = session.screens();
        ASSERT_EQ(screens.size(), 2u);
        EXPECT_EQ(rowsOf(screens[0], 7, 19), items(2, 13));
        EXPECT_EQ(rowsOf(screens[1], 7, 19), items(1, 13));
        EXPECT_EQ(session.grid.table(1, 2), 3.0f);
        EXPECT_EQ(session.grid.rowDraws, 13 + 1 + 13);
    }
}

TEST(DataGridSession, TabAndShiftTabAcrossAWideGrid) {
    // Twelve columns, eight in the window. Tab goes to the window's right edge, then a
    // window to the right but no further than the grid's end (left index 4); Shift-Tab
    // goes to column 1, then a window to the left but not before the start.
    GridSize g;
    g.rows = 5;
    g.cols = 12;
    Session session(g, "{Tab}{Snap}{Tab}{Snap}{Tab}5{STab}{Snap}{STab}{Snap}{STab}{Right}"
                       "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Snap}{F4}");
    for (int c = 1; c <= 12; ++c) session.grid.table(1, c) = static_cast<float>(c);
    session.run();
    const auto screens = session.screens();
    ASSERT_EQ(screens.size(), 5u);
    const std::string labels1to8 = "          c1      c2      c3      c4      c5      c6      c7"
                                   "      c8";
    const std::string labels5to12 = "          c5      c6      c7      c8      c9      c10     c11"
                                    "     c12";
    EXPECT_EQ(screens[0][5], labels1to8);
    EXPECT_EQ(screens[0][6], dataRow("item1", {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(screens[1][5], labels5to12);
    EXPECT_EQ(screens[1][6], dataRow("item1", {5, 6, 7, 8, 9, 10, 11, 12}));
    // The third Tab beeps; 5 goes into column 12 and Shift-Tab stays in the window.
    EXPECT_EQ(screens[2][5], labels5to12);
    EXPECT_EQ(screens[2][6], dataRow("item1", {5, 6, 7, 8, 9, 10, 11, 5}));
    EXPECT_EQ(screens[3][5], labels1to8);
    EXPECT_EQ(screens[3][6], dataRow("item1", {1, 2, 3, 4, 5, 6, 7, 8}));
    // Shift-Tab on column 1 of the first window beeps; Right past the window's edge
    // moves the window by one column.
    EXPECT_EQ(screens[4][5], "          c2      c3      c4      c5      c6      c7      c8"
                             "      c9");
    EXPECT_EQ(screens[4][6], dataRow("item1", {2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(session.grid.table(1, 12), 5.0f);
    EXPECT_EQ(session.console.bells(), 2);
    EXPECT_EQ(session.grid.labelDraws, 1 + 1 + 1 + 1);
}

TEST(DataGridSession, BeepsForRefusedKeysAndLimits) {
    struct Case {
        const char* what;
        const char* keys;
        int beeps;
        const char* messageLine; // row 22 when the next key is waited for
        const char* after = "{F4}";
    };
    const Case cases[] = {
        {"Down on the last row of a scrolled grid", "{PgDn}{PgDn}{PgDn}{Down}", 2, ""},
        {"PgUp on the first row", "{PgUp}", 1, ""},
        {"Up from the header row asks for the title, no beep", "{Up}", 0, ""},
        {"a letter in a number cell", "x", 1, " \"x\" is not a legal character for this entry"},
        {"a key the command line does not know", "{0:30}", 2, ""},
        {"Shift-Tab on column 1 of the first window", "{STab}", 1, ""},
        {"Tab on the last column that fits", "{Tab}{Tab}", 1, ""},
        {"a function key in the submenu", "{Esc}{F5}", 1,
         "  Key you pressed is not available - press highlighted letter or ESC key", "{Esc}{F4}"},
        {"Ins on the label column", "{Left}{Esc}{Ins}c", 3, ""},
        {"Del of a row from the label column works", "{Left}{Esc}{Del}r", 0, ""},
        {"Left from the labels wraps to the last column", "{Left}{Left}", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string keys = c.keys;
        Session session(GridSize{}, keys + "{Snap}" + c.after);
        session.run();
        EXPECT_EQ(session.console.bells(), c.beeps) << c.what;
        EXPECT_EQ(session.screens().at(0).at(21), c.messageLine) << c.what;
        EXPECT_EQ(session.grid.rows, keys.find("{Del}") != std::string::npos ? 29 : 30) << c.what;
        EXPECT_EQ(session.grid.cols, 3) << c.what;
    }
}

// Insertion and deletion up to the model's limits, on every screen size: the first
// edit is carried out, the second is refused with its message box (placed by the
// screen's extra rows) and changes nothing.
TEST(DataGridSession, InsertionAndDeletionUpToTheLimits) {
    struct Case {
        const char* what;
        GridSize size;
        const char* keys;
        int rows, cols;
        // The box's header line and first text line, from the left frame to the right.
        const char* header;
        const char* first;
    };
    GridSize rowsBelowMaximum, rowsAboveMinimum, columnsBelowMaximum, columnsAboveMinimum;
    rowsBelowMaximum.rows = 9;
    rowsBelowMaximum.maxRows = 10;
    rowsAboveMinimum.rows = 3;
    rowsAboveMinimum.minRows = 2;
    columnsBelowMaximum.rows = 9;
    columnsBelowMaximum.maxColumns = 4;
    columnsAboveMinimum.rows = 9;
    columnsAboveMinimum.cols = 2;
    // w = the longest text; the frames run from column 76 - w to 79, the header is
    // centred at CINT(76 - w + (w - 15) / 2 + 2), the text at 76 - w + 2.
    const Case cases[] = {
        {"a row up to the maximum", rowsBelowMaximum, "{Esc}{Ins}r{Esc}{Ins}r", 10, 3,
         "║                          ERROR CODE 4.87                          ║",
         "║ You are at the upper limit for the number of rows for this module ║"},
        {"rows down to the minimum", rowsAboveMinimum, "{Esc}{Del}r{Esc}{Del}r", 2, 3,
         "║                          ERROR CODE 4.87                          ║",
         "║ You are at the lower limit for the number of rows for this module ║"},
        {"a column up to the maximum", columnsBelowMaximum, "{Esc}{Ins}c{Esc}{Ins}c", 9, 4,
         "║                         ERROR CODE 4.87                        ║",
         "║ You are at the limit for the number of columns for this module ║"},
        // Deleting column 1 puts the cursor on the labels; Right goes back to the data.
        {"columns down to the minimum", columnsAboveMinimum, "{Esc}{Del}c{Right}{Esc}{Del}c", 9, 1,
         "║                           ERROR CODE 4.87                            ║",
         "║ You are at the lower limit for the number of columns for this module ║"},
    };
    for (const Geometry& geo : Geometries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on " + std::to_string(geo.lines) + " lines");
            GridSize g = c.size;
            g.screenMode = geo.mode;
            Session session(g, std::string(c.keys) + "{Snap}x{F4}");
            session.run();
            EXPECT_EQ(session.grid.rows, c.rows);
            EXPECT_EQ(session.grid.cols, c.cols);
            EXPECT_EQ(xr::state().lastGridRow, c.rows);
            EXPECT_EQ(xr::state().lastGridColumn, c.cols);
            EXPECT_EQ(session.console.bells(), 1); // the box's beep
            EXPECT_EQ(session.grid.screens, 3);

            const auto screen = session.screens().at(0);
            const int top = geo.lines - 13; // boxRowOffset + 12
            auto endsWith = [](const std::string& row, const std::string& tail) {
                return row.size() >= tail.size() &&
                       row.compare(row.size() - tail.size(), tail.size(), tail) == 0;
            };
            EXPECT_TRUE(endsWith(screen[top], c.header)) << screen[top];
            EXPECT_TRUE(endsWith(screen[top + 5], c.first)) << screen[top + 5];
            EXPECT_EQ(screen[geo.lines - 2], "");
            EXPECT_EQ(screen[geo.lines - 1], "Press any key to continue");
            // The box is gone again: below the grid the screen is blank.
            for (int r = top - 1; r <= top + 10; ++r)
                if (r > 6 + c.rows) {
                    EXPECT_EQ(HeadlessSession::row(r), "") << r;
                }
        }
    }
}

// The rows after the edits, as the user sees them again.
TEST(DataGridSession, TheGridAfterInsertionsAndDeletions) {
    {
        GridSize g = {};
        g.rows = 9;
        g.maxRows = 10;
        g.maxColumns = 4;
        // A row after row 1, then a column after column 1 of the new row.
        Session session(g, "{Esc}{Ins}r{Esc}{Ins}c{F4}");
        session.run();
        EXPECT_EQ(HeadlessSession::row(6), "          c1      col 2   c2      c3");
        EXPECT_EQ(HeadlessSession::row(7), dataRow("item1", {101, 0, 102, 103}));
        EXPECT_EQ(HeadlessSession::row(8), dataRow("NURO 2", {0, 0, 0, 0}));
        EXPECT_EQ(HeadlessSession::row(9), dataRow("item2", {201, 0, 202, 203}));
        EXPECT_EQ(HeadlessSession::row(16), dataRow("item9", {901, 0, 902, 903}));
        EXPECT_EQ(HeadlessSession::row(17), "");
        EXPECT_EQ(session.grid.table(2, 2), 0.0f);
    }
    {
        // Row 2 and column 2 deleted: the rest move up and left, nothing stale is shown.
        GridSize g = {};
        g.rows = 5;
        Session session(g, "{Down}{Right}{Esc}{Del}r{Esc}{Del}c{F4}");
        session.run();
        EXPECT_EQ(HeadlessSession::row(6), "          c1      c3");
        EXPECT_EQ(HeadlessSession::row(7), dataRow("item1", {101, 103}));
        EXPECT_EQ(HeadlessSession::row(8), dataRow("item3", {301, 303}));
        EXPECT_EQ(HeadlessSession::row(10), dataRow("item5", {501, 503}));
        EXPECT_EQ(HeadlessSession::row(11), "");
        EXPECT_EQ(session.grid.rowLabels[5], "");
        EXPECT_EQ(session.grid.colLabels[3], "");
    }
    {
        // The last row deleted with the window at the grid's end: the window moves up
        // by one row so that it stays full, and the cursor stands on the new last row.
        Session session(GridSize{}, "{End}{Esc}{Del}r{Snap}8{F4}");
        session.run();
        const auto screen = session.screens().at(0);
        EXPECT_EQ(rowsOf(screen, 7, 19), items(17, 13));
        EXPECT_EQ(screen[19], "");
        EXPECT_EQ(session.grid.rows, 29);
        EXPECT_EQ(session.grid.table(29, 3), 8.0f);
        EXPECT_EQ(xr::state().topRowIndex, 16);
    }
}

// Random keys (a fixed seed) on a tall screen: before every edit the grid's counts and
// bounds are in step and within the limits, the cursor is on the grid, the screen
// between the window and the message line is blank (no box or menu left behind), and
// the frame the model draws in columns 1 and 80 is whole (no scroll or box reached it).
struct CheckedGrid : SessionGrid {
    using SessionGrid::SessionGrid;
    int edits = 0;
    std::string fault;
    void drawScreen() override {
        SessionGrid::drawScreen();
        const auto& s = fr::S();
        plat::color(7, 1);
        for (int r = 1; r <= s.screenLines - 4; ++r) {
            plat::locate(r, 1);
            plat::print("\xBA");
            plat::locate(r, 80);
            plat::print("\xBA");
        }
    }
    float editCell(int row, int column) override {
        ++edits;
        const auto& s = fr::S();
        const auto fail = [&](const std::string& what) {
            fault = what + " after " + std::to_string(edits) + " edits";
            throw std::runtime_error(fault);
        };
        if (rows < size.minRows || rows > size.maxRows) fail("rows " + std::to_string(rows));
        if (cols < size.minColumns || cols > size.maxColumns) fail("cols " + std::to_string(cols));
        if (s.lastGridRow != rows || s.lastGridColumn != cols) fail("grid bounds");
        if (row < 1 || row > rows) fail("row " + std::to_string(row));
        if (column < 0 || column > cols) fail("column " + std::to_string(column));
        if (s.topRowIndex < 0 || s.topRowIndex > std::max(0, rows - s.rowsPerScreen))
            fail("top " + std::to_string(s.topRowIndex));
        if (s.screenLines != 43 || plat::textRows() != 43) fail("screen size");
        for (int r = s.firstDataRow + s.lastRowShown + 1; r <= s.screenLines - 4; ++r)
            if (HeadlessSession::text(r, 2, 79) != std::string(78, ' '))
                fail("row " + std::to_string(r) + " not blank");
        for (int r = 1; r <= s.screenLines - 4; ++r)
            if (HeadlessSession::text(r, 1, 1) != "\u2551" ||
                HeadlessSession::text(r, 80, 80) != "\u2551")
                fail("frame broken on row " + std::to_string(r));
        return SessionGrid::editCell(row, column);
    }
};

TEST(DataGridSession, RandomKeysOnATallScreenKeepTheGridAndTheScreenWhole) {
    const char* keys[] = {"1",      "7",      ".",      "{Enter}", "{Tab}",  "{STab}",
                          "{Up}",   "{Down}", "{Left}", "{Right}", "{Home}", "{End}",
                          "{PgUp}", "{PgDn}", "{Bksp}", "{Esc}",   "{Ins}",  "{Del}",
                          "r",      "c",      "x",      "{F1}",    "{F5}",   "{F8}",
                          "{F10}",  "{Down}", "{Esc}",  "{Ins}",   "{Esc}",  "{Del}"};
    std::uint32_t seed = 4321;
    std::string script;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        script += keys[(seed >> 16) % (sizeof keys / sizeof *keys)];
    }
    GridSize g;
    g.rows = 34;
    g.maxRows = 40;
    g.minRows = 30;
    g.cols = 4;
    g.maxColumns = 6;
    g.minColumns = 2;
    g.screenMode = 2;
    HeadlessSession console(script);
    prepare(g.screenMode);
    CheckedGrid grid(g);
    EXPECT_THROW(fr::runCellLoop(grid), plat::KeysExhausted);
    EXPECT_EQ(grid.fault, "");
    EXPECT_GT(grid.edits, 1000);
}

} // namespace
