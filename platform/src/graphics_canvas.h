#pragma once
// The pixel buffer behind platform/graphics.h and the state of the graphics screen,
// shared by the files that draw on it.
#include <array>
#include <cstdint>

namespace plat::gfx {

struct Canvas {
    bool active = false;
    std::array<std::uint8_t, 640 * 200> pixels{}; // 0 or 1, row-major
    // Viewport, inclusive screen pixels.
    int viewLeft = 0, viewTop = 0, viewRight = 639, viewBottom = 199;
    // World window; without one, coordinates are viewport pixels.
    bool windowSet = false;
    double windowLeft = 0, windowBottom = 0, windowRight = 1, windowTop = 1;
    // Text cells touched since the last render (0-based cell coordinates).
    int dirtyTop = 1 << 30, dirtyLeft = 1 << 30, dirtyBottom = -1, dirtyRight = -1;
};

Canvas& canvas();

inline bool insideViewport(const Canvas& c, int x, int y) {
    return x >= c.viewLeft && x <= c.viewRight && y >= c.viewTop && y <= c.viewBottom;
}

// Drawing on the text screen is an illegal function call, as it was on the old one.
void requireGraphics();
// Sets or clears one screen pixel if it lies in the viewport, and marks its cell.
void plot(int x, int y, int colour);
// Draws the marked cells into the text screen and forgets the marks.
void renderDirtyCells();
// Marks every cell, so the next render redraws the whole screen.
void markAllDirty();

} // namespace plat::gfx
