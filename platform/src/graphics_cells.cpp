// The pixel buffer and its picture on the text screen: one Braille character per
// 8 x 8-pixel text cell (the mapping is described in platform/graphics.h).
#include <algorithm>

#include "graphics_canvas.h"
#include "platform/graphics.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"

namespace plat {

namespace gfx {

Canvas& canvas() {
    static Canvas c;
    return c;
}

void requireGraphics() {
    if (!canvas().active) raise(err::IllegalFunctionCall, "not in graphics mode");
}

void plot(int x, int y, int colour) {
    Canvas& c = canvas();
    if (!insideViewport(c, x, y)) return;
    c.pixels[static_cast<std::size_t>(y) * GraphicsWidth + x] = colour ? 1 : 0;
    const int row = y / 8, column = x / 8;
    c.dirtyTop = std::min(c.dirtyTop, row);
    c.dirtyBottom = std::max(c.dirtyBottom, row);
    c.dirtyLeft = std::min(c.dirtyLeft, column);
    c.dirtyRight = std::max(c.dirtyRight, column);
}

void markAllDirty() {
    Canvas& c = canvas();
    c.dirtyTop = 0;
    c.dirtyLeft = 0;
    c.dirtyBottom = GraphicsTextRows - 1;
    c.dirtyRight = ScreenColumns - 1;
}

void renderDirtyCells() {
    Canvas& c = canvas();
    ScreenState& screen = mutableScreenState();
    const int lastRow = std::min(c.dirtyBottom, std::min(screen.rows, GraphicsTextRows) - 1);
    for (int row = c.dirtyTop; row <= lastRow; ++row) {
        for (int column = c.dirtyLeft; column <= c.dirtyRight; ++column) {
            Cell& cell = screen.at(row + 1, column + 1);
            // Text keeps its character; blanks and Braille cells show the pixels.
            if (cell.ch != ' ' && cell.ch < 0x100) continue;
            const std::uint8_t pattern = braillePattern(row + 1, column + 1);
            cell.ch = pattern ? static_cast<std::uint16_t>(0x100 | pattern) : ' ';
            cell.fg = 15;
            cell.bg = 0;
        }
    }
    c.dirtyTop = c.dirtyLeft = 1 << 30;
    c.dirtyBottom = c.dirtyRight = -1;
}

} // namespace gfx

bool pixelAt(int x, int y) {
    if (x < 0 || x >= GraphicsWidth || y < 0 || y >= GraphicsHeight) return false;
    return gfx::canvas().pixels[static_cast<std::size_t>(y) * GraphicsWidth + x] != 0;
}

std::uint8_t braillePattern(int row, int column) {
    // Dot bits by dot row (0-3) and dot column (0-1), in Unicode's numbering.
    static constexpr std::uint8_t dotBit[4][2] = {
        {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    std::uint8_t pattern = 0;
    const int top = (row - 1) * 8, left = (column - 1) * 8;
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            if (pixelAt(left + dx, top + dy)) pattern |= dotBit[dy / 2][dx / 4];
    return pattern;
}

} // namespace plat
