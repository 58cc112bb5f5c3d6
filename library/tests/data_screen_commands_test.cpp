// RunDataScreenCommands: movement and window scrolling, function keys, the submenu.
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"

namespace {

using plat::extendedKey;
using xr::i16;
using xr::testing::HeadlessSession;

struct GridSize {
    int rows, cols, rowsPerScreen, colsPerScreen;
    int homeRow = 1, homeColumn = 1, gridMode = 1;
};

void prepare(const GridSize& g) {
    auto& s = xr::state();
    s.screenLines = 25;
    s.editionAndSound = 1;
    s.colorInstructions = 14;
    s.colorMenuBackground = 1;
    s.colorMainText = 7;
    s.colorFunctionKeyBar = 3;
    s.colorLetterHighlight = 12;
    s.firstDataRow = 6;
    s.rowSpacing = 1;
    s.lastGridRow = static_cast<i16>(g.rows);
    s.lastGridColumn = static_cast<i16>(g.cols);
    s.rowsPerScreen = static_cast<i16>(g.rowsPerScreen);
    s.columnsPerScreen = static_cast<i16>(g.colsPerScreen);
    s.homeRow = static_cast<i16>(g.homeRow);
    s.homeColumn = static_cast<i16>(g.homeColumn);
    s.gridMode = static_cast<i16>(g.gridMode);
    s.currentRow = 1;
    s.currentColumn = 1;
}

struct Cursor {
    int R, C, T, L;
    bool operator==(const Cursor&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cursor& c) {
    return out << "R=" << c.R << " C=" << c.C << " T=" << c.T << " L=" << c.L;
}

void place(const Cursor& c) {
    auto& s = xr::state();
    s.currentRow = static_cast<float>(c.R);
    s.currentColumn = static_cast<float>(c.C);
    s.topRowIndex = static_cast<i16>(c.T);
    s.leftColumnIndex = static_cast<i16>(c.L);
}

Cursor where() {
    const auto& s = xr::state();
    return {static_cast<int>(s.currentRow), static_cast<int>(s.currentColumn), s.topRowIndex,
            s.leftColumnIndex};
}

float press(std::string keyText, std::string legalKeys = "0123456789.", float entry = 0) {
    i16 mode = 0;
    float key = entry;
    xr::RunDataScreenCommands(keyText, mode, key, legalKeys);
    return key;
}

const std::string Up = extendedKey(72), Down = extendedKey(80), Left = extendedKey(75),
                  Right = extendedKey(77), Home = extendedKey(71), End = extendedKey(79),
                  PgUp = extendedKey(73), PgDn = extendedKey(81), ShiftTab = extendedKey(15),
                  Tab = "\t", Enter = "\r", Esc = "\x1b";

struct Move {
    const char* what;
    GridSize grid;
    Cursor from;
    std::string key;
    Cursor to;
    float code;
    int beeps;
    std::string legal = "0123456789.";
    int downFirst = 0;
};

// 30 rows in a window of 15, 5 columns that all fit.
const GridSize Tall{30, 5, 15, 8};
// 5 rows and 5 columns, all in the window.
const GridSize Small{5, 5, 15, 8};
// 10 rows that fit, 20 columns in a window of 8, the row labels editable.
const GridSize Wide{10, 20, 15, 8, 1, 0};
// 30 rows in a window of 15, 20 columns in a window of 8.
const GridSize TallAndWide{30, 20, 15, 8};
// Header rows down to -2 above the data.
const GridSize Headed{30, 5, 15, 8, -2, 1};

TEST(DataScreenCommands, MovementTable) {
    const Move moves[] = {
        {"down inside the window", Tall, {3, 2, 0, 0}, Down, {4, 2, 0, 0}, 0, 0},
        {"down off the window scrolls", Tall, {15, 2, 0, 0}, Down, {15, 2, 1, 0}, 0, 0},
        {"down on the last row of a scrolled grid",
         Tall,
         {15, 2, 15, 0},
         Down,
         {15, 2, 15, 0},
         0,
         2},
        {"down on the last row wraps home", Small, {5, 3, 0, 0}, Down, {1, 3, 0, 0}, 0, 0},
        {"up inside the window", Tall, {5, 2, 0, 0}, Up, {4, 2, 0, 0}, 0, 0},
        {"up on row 1 asks for the title", Tall, {1, 2, 0, 0}, Up, {1, 2, 0, 0}, 8, 0},
        {"up on a locked cell does nothing", Tall, {1, 2, 0, 0}, Up, {1, 2, 0, 0}, 0, 0, ""},
        {"up on a one-key choice does nothing",
         Tall,
         {1, 2, 0, 0},
         Up,
         {1, 2, 0, 0},
         0,
         0,
         "pP\\\\"},
        {"up on row 1 of a scrolled window", Tall, {1, 2, 3, 0}, Up, {1, 2, 2, 0}, 0, 0},
        {"up when the window reaches past the data", Tall, {4, 2, 16, 0}, Up, {4, 2, 15, 0}, -1, 0},
        {"up into the header rows", Headed, {1, 2, 0, 0}, Up, {0, 2, 0, 0}, 0, 0},
        {"up from header row 0", Headed, {0, 2, 0, 0}, Up, {-1, 2, 0, 0}, 0, 0},
        {"up from header row -1", Headed, {-1, 2, 0, 0}, Up, {-2, 2, 0, 0}, 0, 0},
        {"up on the top header row", Headed, {-2, 2, 0, 0}, Up, {-2, 2, 0, 0}, 8, 0},
        {"up on a locked top header row", Headed, {-2, 2, 0, 0}, Up, {-2, 2, 0, 0}, 0, 1, ""},
        {"pgdn to the last window row", Tall, {3, 2, 0, 0}, PgDn, {15, 2, 0, 0}, 0, 0},
        {"pgdn from the last window row", Tall, {15, 2, 0, 0}, PgDn, {15, 2, 15, 0}, 0, 0},
        {"pgdn at the end", Tall, {15, 2, 15, 0}, PgDn, {15, 2, 15, 0}, 0, 1},
        {"pgdn when all rows fit", Small, {2, 2, 0, 0}, PgDn, {5, 2, 0, 0}, 0, 0},
        {"pgdn on the last of rows that fit", Small, {5, 2, 0, 0}, PgDn, {5, 2, 0, 0}, 0, 1},
        {"pgup to row 1", Tall, {9, 2, 4, 0}, PgUp, {1, 2, 4, 0}, 0, 0},
        {"pgup on row 1 at the top", Tall, {1, 2, 0, 0}, PgUp, {1, 2, 0, 0}, 0, 1},
        {"pgup one window", Tall, {1, 2, 15, 0}, PgUp, {1, 2, 0, 0}, 0, 0},
        {"pgup on a header row", Headed, {0, 2, 5, 0}, PgUp, {0, 2, 5, 0}, 0, 1},
        {"home from T 1 draws all", Tall, {7, 3, 1, 0}, Home, {1, 1, 0, 0}, -1, 0},
        {"home from further down", Tall, {7, 3, 9, 0}, Home, {1, 1, 0, 0}, 0, 0},
        {"home goes to the home row", Headed, {7, 3, 9, 0}, Home, {-2, 1, 0, 0}, 0, 0},
        {"end from the top", Tall, {3, 2, 0, 0}, End, {15, 5, 15, 0}, 0, 0},
        {"end when there", Tall, {15, 5, 15, 0}, End, {15, 5, 15, 0}, 0, 1},
        {"end on the last window row of the top window",
         Tall,
         {15, 5, 0, 0},
         End,
         {15, 5, 15, 0},
         0,
         0},
        {"end that moves the window by one", Tall, {15, 5, 14, 0}, End, {15, 5, 15, 0}, -1, 0},
        {"end on a small grid", Small, {2, 2, 0, 0}, End, {5, 5, 0, 0}, 0, 0},
        {"end on a wide grid", Wide, {2, 2, 0, 0}, End, {10, 8, 0, 12}, 0, 0},
        {"left inside", Small, {2, 3, 0, 0}, Left, {2, 2, 0, 0}, 0, 0},
        {"left from the home column wraps", Small, {2, 1, 0, 0}, Left, {2, 5, 0, 0}, 0, 0},
        {"left to the label column", Wide, {2, 1, 0, 0}, Left, {2, 0, 0, 0}, 0, 0},
        {"left scrolls one column", Wide, {2, 1, 0, 3}, Left, {2, 1, 0, 2}, 0, 0},
        {"left from the labels of a wide grid", Wide, {2, 0, 0, 0}, Left, {2, 0, 0, 0}, 0, 1},
        {"right inside", Small, {2, 3, 0, 0}, Right, {2, 4, 0, 0}, 0, 0},
        {"right from the last column wraps", Small, {2, 5, 0, 0}, Right, {2, 1, 0, 0}, 0, 0},
        {"right scrolls one column", Wide, {2, 8, 0, 0}, Right, {2, 8, 0, 1}, 0, 0},
        {"right at the end of a scrolled grid", Wide, {2, 8, 0, 12}, Right, {2, 8, 0, 12}, 0, 1},
        {"tab to the last column that fits", Small, {2, 2, 0, 0}, Tab, {2, 5, 0, 0}, 0, 0},
        {"tab on the last column", Small, {2, 5, 0, 0}, Tab, {2, 5, 0, 0}, 0, 1},
        {"tab to the window's right edge", Wide, {2, 3, 0, 0}, Tab, {2, 8, 0, 0}, 0, 0},
        {"tab one window right", Wide, {2, 8, 0, 0}, Tab, {2, 8, 0, 8}, 0, 0},
        {"tab no further than the end", Wide, {2, 8, 0, 8}, Tab, {2, 8, 0, 12}, 0, 0},
        {"tab at the end", Wide, {2, 8, 0, 12}, Tab, {2, 8, 0, 12}, 0, 1},
        {"shift-tab to column 1", Wide, {2, 6, 0, 4}, ShiftTab, {2, 1, 0, 4}, 0, 0},
        {"shift-tab one window left", Wide, {2, 1, 0, 12}, ShiftTab, {2, 1, 0, 4}, 0, 0},
        {"shift-tab no further than the start", Wide, {2, 1, 0, 4}, ShiftTab, {2, 1, 0, 0}, 0, 0},
        {"shift-tab at the start", Wide, {2, 1, 0, 0}, ShiftTab, {2, 1, 0, 0}, 0, 1},
        {"shift-tab on the labels", Wide, {2, 0, 0, 0}, ShiftTab, {2, 0, 0, 0}, 0, 1},
        {"enter across", Small, {2, 2, 0, 0}, Enter, {2, 3, 0, 0}, 0, 0},
        {"enter at the row's end", Small, {2, 5, 0, 0}, Enter, {3, 1, 0, 0}, 0, 0},
        {"enter at the window's last row", Tall, {15, 5, 0, 0}, Enter, {15, 1, 1, 0}, 0, 0},
        {"enter scrolls sideways", Wide, {2, 8, 0, 0}, Enter, {2, 8, 0, 1}, 0, 0},
        {"enter at the end of a scrolled row", Wide, {2, 8, 0, 12}, Enter, {3, 1, 0, 0}, 0, 0},
        {"enter down", Small, {2, 2, 0, 0}, Enter, {3, 2, 0, 0}, 0, 0, "0123456789.", 1},
        {"enter down at the column's end",
         Tall,
         {15, 2, 15, 0},
         Enter,
         {1, 3, 0, 0},
         0,
         0,
         "0123456789.",
         1},
        {"enter down from T 1 draws all",
         GridSize{16, 5, 15, 8},
         {15, 2, 1, 0},
         Enter,
         {1, 3, 0, 0},
         -1,
         0,
         "0123456789.",
         1},
        {"enter down scrolls", Tall, {15, 2, 0, 0}, Enter, {15, 2, 1, 0}, 0, 0, "0123456789.", 1},
        // The next row (or column) starts at the grid's first column (or row), whatever
        // the window had scrolled to.
        {"enter at the end of a scrolled row on the window's last row",
         TallAndWide,
         {15, 8, 3, 12},
         Enter,
         {15, 1, 4, 0},
         0,
         0},
        {"enter down at the foot of a column scrolled both ways",
         TallAndWide,
         {15, 8, 15, 2},
         Enter,
         {1, 8, 0, 3},
         0,
         0,
         "0123456789.",
         1},
        {"up from below the data, as after deletions", Small, {7, 2, 0, 0}, Up, {6, 2, 0, 0}, 0, 0},
        {"unknown key", Small, {2, 2, 0, 0}, "x", {2, 2, 0, 0}, 0, 2},
        {"unknown extended key", Small, {2, 2, 0, 0}, extendedKey(30), {2, 2, 0, 0}, 0, 2},
        {"a scan code alone acts as its key",
         Tall,
         {3, 2, 0, 0},
         std::string(1, 'O'),
         {15, 5, 15, 0},
         0,
         0},
    };
    for (const Move& m : moves) {
        HeadlessSession session("");
        prepare(m.grid);
        xr::state().gridOptionFlag = static_cast<i16>(m.downFirst);
        place(m.from);
        const float code = press(m.key, m.legal);
        EXPECT_EQ(where(), m.to) << m.what;
        EXPECT_EQ(code, m.code) << m.what;
        EXPECT_EQ(session.bells(), m.beeps) << m.what;
    }
}

TEST(DataScreenCommands, LeftWrapOnAWideGridMovesTheWindowToTheEnd) {
    // With grid mode 0 the wrap goes to the last column; on a grid wider than the
    // window that is the window's last column with the window moved to the end, never
    // a column beyond the column table.
    HeadlessSession session("");
    GridSize g = Wide;
    g.gridMode = 0;
    prepare(g);
    place({2, 0, 0, 0});
    press(Left);
    EXPECT_EQ(where(), (Cursor{2, 8, 0, 12}));
    EXPECT_EQ(xr::state().leftColumnIndex + xr::state().currentColumn, 20);
}

TEST(DataScreenCommands, FunctionKeysReturnTheirCommand) {
    HeadlessSession session("");
    prepare(Small);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(press(extendedKey(58 + n)), n);
    EXPECT_EQ(press(extendedKey(92)), 0); // Shift-F9 outside linear programming
    EXPECT_EQ(session.bells(), 1);
    xr::state().moduleCode = "LIN";
    EXPECT_EQ(press(extendedKey(92)), 15);
    EXPECT_EQ(where(), (Cursor{1, 1, 0, 0}));
}

TEST(DataScreenCommands, EntryCodeIsClearedAndMinus99MakesEscLeave) {
    HeadlessSession session("");
    prepare(Small);
    EXPECT_EQ(press(Down, "1", 7), 0);
    EXPECT_EQ(press(Esc, "1", -99), -1);
}

TEST(DataScreenCommands, WholeGridModeMakesOneWindow) {
    HeadlessSession session("");
    prepare({30, 12, 15, 8, 1, 1, 12345});
    place({15, 8, 0, 0});
    press(Down);
    EXPECT_EQ(where(), (Cursor{16, 8, 0, 0}));
    EXPECT_EQ(xr::state().rowsPerScreen, 30);
    EXPECT_EQ(xr::state().columnsPerScreen, 12);
    EXPECT_EQ(xr::state().lastRowShown, 30);
}

// Screen rows 7 to 21 hold window rows 1 to 15.
void fillWindow() {
    for (int r = 1; r <= 15; ++r) {
        plat::locate(6 + r, 1);
        plat::print("|row " + std::to_string(r));
    }
}

TEST(DataScreenCommands, OneRowMovesScrollTheWindowLinesAndTheEditedCell) {
    HeadlessSession session("");
    prepare(Tall);
    fillWindow();
    place({15, 2, 0, 0});
    xr::state().cellScreenRow = 21;
    press(Down);
    // Columns 2 to 79 of rows 7 to 21 moved up one line; column 1 (the frame) stays.
    EXPECT_EQ(HeadlessSession::row(7), "|row 2");
    EXPECT_EQ(HeadlessSession::row(20), "|row 15");
    EXPECT_EQ(HeadlessSession::row(21), "|");
    EXPECT_EQ(HeadlessSession::row(22), "");
    EXPECT_EQ(xr::state().cellScreenRow, 20);

    place({1, 2, 1, 0});
    xr::state().cellScreenRow = 7;
    press(Up);
    EXPECT_EQ(xr::state().topRowIndex, 0);
    EXPECT_EQ(HeadlessSession::row(7), "|");
    EXPECT_EQ(HeadlessSession::row(8), "|row 2");
    EXPECT_EQ(xr::state().cellScreenRow, 8);
}

TEST(DataScreenCommands, PgDnByAWholeWindowDoesNotScrollTheScreen) {
    HeadlessSession session("");
    prepare(Tall);
    fillWindow();
    place({15, 2, 0, 0});
    press(PgDn);
    EXPECT_EQ(xr::state().topRowIndex, 15);
    EXPECT_EQ(HeadlessSession::row(7), "|row 1");
}

TEST(DataScreenCommands, EndOfDataNote) {
    {
        HeadlessSession session("");
        prepare(Small);
        place({5, 5, 0, 0});
        EXPECT_EQ(press(Enter), 0);
        EXPECT_EQ(HeadlessSession::row(22), " End of data - use ESC key for menu");
        EXPECT_EQ(session.bells(), 1);
        EXPECT_EQ(where(), (Cursor{5, 5, 0, 0}));
    }
    {
        // Not while the data-file menu reads a file name.
        HeadlessSession session("");
        prepare(Small);
        xr::state().fileNameEntryFlag = 1;
        place({5, 5, 0, 0});
        press(Enter);
        EXPECT_EQ(HeadlessSession::row(22), "");
        EXPECT_EQ(session.bells(), 0);
    }
    {
        HeadlessSession session("");
        prepare(Small);
        xr::state().gridOptionFlag = 1;
        place({5, 5, 0, 0});
        press(Enter);
        EXPECT_EQ(HeadlessSession::row(22), " End of data - use ESC key for menu");
    }
}

// --- The submenu -----------------------------------------------------------------

const std::string FunctionKeyBar =
    "F1=Help F2=New  F3=Load F4=Main F5=Util F6=Quit F7=Save F9=Prnt F10=Run     Esc ";
const std::string LetterBar =
    "   Help    New     Load    Main    Util    Quit    Save    Prnt     Run     Esc ";

std::vector<std::string> snapRows(const std::string& snaps, int which = 0) {
    const auto screens = xr::testing::splitSnapshots(snaps);
    return which >= 0 && which < static_cast<int>(screens.size())
               ? screens[static_cast<std::size_t>(which)]
               : std::vector<std::string>{};
}

void prepareSubmenu(int kind) {
    prepare(Small);
    auto& s = xr::state();
    s.dataScreenKind = static_cast<i16>(kind);
    s.functionKeyDisplay = 1;
    s.functionKeyBarText = FunctionKeyBar;
}

TEST(DataScreenSubmenu, LetterPicksItsCommandAndTheBarComesBack) {
    const std::string letters = "hnlmuqstpr";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        HeadlessSession session(std::string(1, letters[i]));
        prepareSubmenu(1);
        EXPECT_EQ(press(Esc), static_cast<float>(i + 1)) << letters[i];
        EXPECT_EQ(HeadlessSession::row(24), FunctionKeyBar.substr(0, 79));
    }
}

TEST(DataScreenSubmenu, ShowsTheLettersAndTheInstruction) {
    struct Case {
        int kind;
        const char* barEnd;
        const char* instruction;
    };
    const Case cases[] = {
        {0, "", "Use letter for option"},
        {1, "Ins Del", "Use letter for option;INS key or DEL key to insert(delete) row"},
        {2, "Ins Del", "Use letter for option;INS key or DEL key to insert(delete) column"},
        {3, "Ins Del", "Use letter for option;INS key or DEL key to insert(delete) row/column"},
    };
    for (const Case& c : cases) {
        HeadlessSession session("{Snap}{Esc}");
        prepareSubmenu(c.kind);
        EXPECT_EQ(press(Esc), 0);
        const auto rows = snapRows(session.snapshots());
        std::string bar = LetterBar.substr(0, 72) + c.barEnd;
        bar.erase(bar.find_last_not_of(' ') + 1);
        EXPECT_EQ(rows[23], bar) << c.kind;
        EXPECT_EQ(rows[24], c.instruction);
        EXPECT_EQ(HeadlessSession::row(24), FunctionKeyBar.substr(0, 79));
    }
    // The letters are highlighted.
    HeadlessSession session("{Esc}");
    prepareSubmenu(1);
    std::string esc = Esc;
    i16 mode = 0;
    float key = 0;
    std::string legal = "1";
    struct Spy : plat::HeadlessBackend {
        using HeadlessBackend::HeadlessBackend;
        std::vector<int> fg;
        std::string waitKey(const plat::ScreenState& s) override {
            for (int column : {3, 4, 12, 69, 73}) fg.push_back(s.at(24, column).fg);
            return HeadlessBackend::waitKey(s);
        }
    };
    auto backend = std::make_unique<Spy>("{Esc}", nullptr);
    Spy* spy = backend.get();
    plat::installConsoleBackend(std::move(backend));
    xr::RunDataScreenCommands(esc, mode, key, legal);
    EXPECT_EQ(spy->fg, (std::vector<int>{15, 12, 12, 12, 12}));
}

TEST(DataScreenSubmenu, KeysThatAreNotAvailable) {
    HeadlessSession session("{F5}{Snap}x{Snap}{Enter}{Snap}u");
    prepareSubmenu(0);
    EXPECT_EQ(press(Esc), 5);
    const std::string tail = " is not available - press highlighted letter or ESC key";
    EXPECT_EQ(snapRows(session.snapshots(), 0)[21], "  Key you pressed" + tail);
    EXPECT_EQ(snapRows(session.snapshots(), 1)[21], "  \"X\"" + tail);
    EXPECT_EQ(snapRows(session.snapshots(), 2)[21], "  Key you pressed" + tail);
    EXPECT_EQ(session.bells(), 3);
    EXPECT_EQ(HeadlessSession::row(22), ""); // cleared by the key that chose
}

TEST(DataScreenSubmenu, InsAndDelByScreenKind) {
    struct Case {
        int kind;
        const char* keys;
        float code;
        int beeps;
    };
    const Case cases[] = {
        {0, "{Ins}", 0, 3},   {0, "{Del}", 0, 3},      {1, "{Ins}", 11, 0},
        {1, "{Del}", 12, 0},  {2, "{Ins}", 13, 0},     {2, "{Del}", 14, 0},
        {3, "{Ins}c", 13, 0}, {3, "{Del}R", 12, 0},    {3, "{Ins}r", 11, 0},
        {3, "{Del}C", 14, 0}, {3, "{Ins}{Esc}", 0, 0}, {3, "{Ins}x{Esc}", 0, 1},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        prepareSubmenu(c.kind);
        EXPECT_EQ(press(Esc), c.code) << c.keys;
        EXPECT_EQ(session.bells(), c.beeps) << c.keys;
    }
}

TEST(DataScreenSubmenu, RowOrColumnQuestion) {
    HeadlessSession session("{Ins}{Snap}{F1}{Snap}c");
    prepareSubmenu(3);
    EXPECT_EQ(press(Esc), 13);
    const auto asked = snapRows(session.snapshots(), 0);
    EXPECT_EQ(asked[23], "Row    Column");
    EXPECT_EQ(asked[24], "Press 'r', 'c' or Esc key");
    EXPECT_EQ(snapRows(session.snapshots(), 1)[21],
              "  Key you pressed is not available - press highlighted letter or ESC key");
}

TEST(DataScreenSubmenu, LetterFormLeavesOnlyEscOnTheBar) {
    HeadlessSession session("{Esc}");
    prepareSubmenu(1);
    xr::state().functionKeyDisplay = 0;
    EXPECT_EQ(press(Esc), 0);
    EXPECT_EQ(HeadlessSession::row(24), std::string(76, ' ') + "Esc");
}

} // namespace
