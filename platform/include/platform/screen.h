#pragma once
// The text screen: 80 columns by 25, 43 or 50 rows of cells, each a code-page-437
// character with a foreground (0-15, +16 blinking) and a background (0-7).
// Rows and columns count from 1. Everything is drawn into memory; present() hands the
// picture to the console backend (a terminal or the headless snapshot file).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int ScreenColumns = 80;

struct Cell {
    // 0-255: a code-page-437 character; 0x100 + bits: a Braille cell of the graphics
    // screen (bit i = dot i + 1 in Unicode's Braille numbering).
    std::uint16_t ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
};

struct ScreenState {
    int rows = 25;
    std::vector<Cell> cells; // rows * 80, row-major
    int cursorRow = 1;
    // 81 after a write that filled the row: the next write goes on at column 1 of the
    // next row.
    int cursorColumn = 1;
    bool cursorVisible = false;
    const Cell& at(int row, int column) const {
        return cells[(row - 1) * ScreenColumns + column - 1];
    }
    Cell& at(int row, int column) { return cells[(row - 1) * ScreenColumns + column - 1]; }
};

// Cursor position (LOCATE). Out-of-range values are clamped to the screen.
void locate(int row, int column);
int cursorRow();
int cursorColumn();
void setCursorVisible(bool visible);
bool cursorVisible();

// COLOR fg, bg. fg 0-31 (16-31 blink), bg 0-7 (higher values are taken modulo 8).
void color(int foreground, int background);
void color(int foreground);
int foregroundColor();
int backgroundColor();

// Writes code-page-437 text at the cursor in the current colours and moves the cursor
// on. Past column 80 the text goes on at column 1 of the next row; past the last
// row it is dropped, so a write never scrolls the screen.
void print(std::string_view text);
// Moves the cursor to column 1 of the next row (PRINT without ';').
void newLine();
void printLine(std::string_view text);

// CLS: the whole screen blank in the current background, cursor home.
void cls();

// Blanks (lines == 0) or scrolls a rectangle up or down by `lines` rows; the rows
// that come free take blank cells in black on `background`. 1-based, inclusive.
void scrollRectangle(bool up, int lines, int top, int left, int bottom, int right, int background);

// SCREEN(row, column): the code of the character shown there (0 outside the screen).
int screenCharacter(int row, int column);
int screenAttribute(int row, int column);

// The number of text rows, and a request for 25, 43 or 50. A request for more rows
// than the console can show is refused (false) and changes nothing.
int textRows();
bool setTextRows(int rows);
int maxTextRows();

// Hands the current picture to the backend. Waits for keys do this by themselves.
void present();

const ScreenState& screenState();
ScreenState& mutableScreenState();

// Code page 437 and Unicode.
char32_t cp437ToUnicode(std::uint8_t code);
std::string cellToUtf8(const Cell& cell);
// Appends the UTF-8 bytes of one Unicode character.
void appendUtf8(std::string& out, char32_t c);
// The code-page-437 code of a Unicode character, or -1 when the code page has none.
int unicodeToCp437(char32_t c);
// Text of code-page-437 bytes as UTF-8, and back (characters outside 437 become '?').
std::string cp437ToUtf8(std::string_view text);
std::string utf8ToCp437(std::string_view text);

} // namespace plat
