// The text screen in memory. Drawing changes only the memory picture; present() hands
// it to the console backend.
#include "platform/screen.h"

#include <algorithm>

#include "platform/console.h"

namespace plat {

namespace {

struct Screen {
    ScreenState state;
    int fg = 7;
    int bg = 0;
    Screen() { state.cells.assign(25 * ScreenColumns, Cell{}); }
};

Screen& screen() {
    static Screen s;
    return s;
}

Cell blankCell(int background) {
    return Cell{' ', 7, static_cast<std::uint8_t>(background & 7)};
}

} // namespace

const ScreenState& screenState() {
    return screen().state;
}
ScreenState& mutableScreenState() {
    return screen().state;
}

void locate(int row, int column) {
    auto& s = screen().state;
    s.cursorRow = std::clamp(row, 1, s.rows);
    s.cursorColumn = std::clamp(column, 1, ScreenColumns);
}
int cursorRow() {
    return screen().state.cursorRow;
}
int cursorColumn() {
    return std::min(screen().state.cursorColumn, ScreenColumns);
}
void setCursorVisible(bool visible) {
    screen().state.cursorVisible = visible;
}
bool cursorVisible() {
    return screen().state.cursorVisible;
}

void color(int foreground, int background) {
    screen().fg = ((foreground % 32) + 32) % 32;
    screen().bg = ((background % 8) + 8) % 8;
}
void color(int foreground) {
    screen().fg = ((foreground % 32) + 32) % 32;
}
int foregroundColor() {
    return screen().fg;
}
int backgroundColor() {
    return screen().bg;
}

void print(std::string_view text) {
    auto& sc = screen();
    auto& s = sc.state;
    for (char c : text) {
        if (s.cursorColumn > ScreenColumns) {
            if (s.cursorRow >= s.rows) return; // never scroll: the rest is dropped
            ++s.cursorRow;
            s.cursorColumn = 1;
        }
        Cell& cell = s.at(s.cursorRow, s.cursorColumn);
        cell.ch = static_cast<unsigned char>(c);
        cell.fg = static_cast<std::uint8_t>(sc.fg);
        cell.bg = static_cast<std::uint8_t>(sc.bg);
        ++s.cursorColumn;
    }
}

void newLine() {
    auto& s = screen().state;
    if (s.cursorRow < s.rows) ++s.cursorRow;
    s.cursorColumn = 1;
}

void printLine(std::string_view text) {
    print(text);
    newLine();
}

void cls() {
    auto& sc = screen();
    std::fill(sc.state.cells.begin(), sc.state.cells.end(), blankCell(sc.bg));
    sc.state.cursorRow = 1;
    sc.state.cursorColumn = 1;
}

void scrollRectangle(bool up, int lines, int top, int left, int bottom, int right, int background) {
    auto& s = screen().state;
    top = std::max(top, 1);
    left = std::max(left, 1);
    bottom = std::min(bottom, s.rows);
    right = std::min(right, ScreenColumns);
    if (top > bottom || left > right) return;
    const int height = bottom - top + 1;
    const Cell blank{' ', 0, static_cast<std::uint8_t>(background & 7)};
    if (lines <= 0 || lines >= height) {
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) s.at(r, c) = blank;
        return;
    }
    if (up) {
        for (int r = top; r <= bottom - lines; ++r)
            for (int c = left; c <= right; ++c) s.at(r, c) = s.at(r + lines, c);
        for (int r = bottom - lines + 1; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) s.at(r, c) = blank;
    } else {
        for (int r = bottom; r >= top + lines; --r)
            for (int c = left; c <= right; ++c) s.at(r, c) = s.at(r - lines, c);
        for (int r = top; r < top + lines; ++r)
            for (int c = left; c <= right; ++c) s.at(r, c) = blank;
    }
}

int screenCharacter(int row, int column) {
    const auto& s = screen().state;
    if (row < 1 || row > s.rows || column < 1 || column > ScreenColumns) return 0;
    const Cell& c = s.at(row, column);
    return c.ch < 0x100 ? c.ch : ' ';
}

int screenAttribute(int row, int column) {
    const auto& s = screen().state;
    if (row < 1 || row > s.rows || column < 1 || column > ScreenColumns) return 0;
    const Cell& c = s.at(row, column);
    return (c.fg & 15) | ((c.bg & 7) << 4) | ((c.fg & 16) ? 128 : 0);
}

int textRows() {
    return screen().state.rows;
}

int maxTextRows() {
    return consoleStarted() ? console().maxRows() : 50;
}

bool setTextRows(int rows) {
    if (rows != 25 && rows != 43 && rows != 50) return false;
    if (rows > maxTextRows()) return false;
    auto& sc = screen();
    sc.state.rows = rows;
    sc.state.cells.assign(static_cast<std::size_t>(rows) * ScreenColumns, blankCell(0));
    sc.state.cursorRow = 1;
    sc.state.cursorColumn = 1;
    return true;
}

void present() {
    if (consoleStarted()) console().present(screen().state);
}

} // namespace plat
