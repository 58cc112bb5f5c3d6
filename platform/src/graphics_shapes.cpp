// Lines, boxes, circles, points and the region fill of the graphics screen.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics_canvas.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/runtime_error.h"

namespace plat {

namespace {

// Far-off end points are cut to this box before the pixels are walked; inside it the
// walk is exact, so a clipped line keeps the pixels it would have had.
constexpr double Reach = 16384;

int pixelOf(double v) {
    return static_cast<int>(roundHalfEven(v));
}

// Cuts the segment to the box |x|, |y| <= Reach (Liang-Barsky). False when nothing is left.
bool cutToReach(double& x1, double& y1, double& x2, double& y2) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + Reach, Reach - x1, y1 + Reach, Reach - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double sx = x1, sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}

// Bresenham from (x1, y1) to (x2, y2), both ends included; `phase` is the number of
// style bits already used up by pixels cut off before the start.
void walkLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style, int phase) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int bit = phase % 16;
    for (;;) {
        if (style & (0x8000u >> bit)) gfx::plot(x1, y1, colour);
        bit = (bit + 1) % 16;
        if (x1 == x2 && y1 == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

void screenLine(double x1, double y1, double x2, double y2, int colour, std::uint16_t style) {
    const double startX = x1, startY = y1;
    if (!cutToReach(x1, y1, x2, y2)) return;
    const int ax = pixelOf(x1), ay = pixelOf(y1);
    // Pixels lost before the start count along the line's longer axis.
    const double skipped = std::max(std::abs(ax - startX), std::abs(ay - startY));
    walkLine(ax, ay, pixelOf(x2), pixelOf(y2), colour, style,
             static_cast<int>(std::fmod(std::floor(skipped + 0.5), 16.0)));
}

double pixelsAcross(double radius) {
    const gfx::Canvas& c = gfx::canvas();
    if (!c.windowSet) return radius;
    return radius * (c.viewRight - c.viewLeft) / (c.windowRight - c.windowLeft);
}

} // namespace

void drawLine(double x1, double y1, double x2, double y2, int colour, std::uint16_t style) {
    gfx::requireGraphics();
    const PixelPosition a = toPixel(x1, y1), b = toPixel(x2, y2);
    screenLine(a.x, a.y, b.x, b.y, colour, style);
    gfx::renderDirtyCells();
}

void drawBox(double x1, double y1, double x2, double y2, int colour, bool filled,
             std::uint16_t style) {
    gfx::requireGraphics();
    const PixelPosition a = toPixel(x1, y1), b = toPixel(x2, y2);
    if (filled) {
        // A corner that is not a number has no pixel: the overflow of the outline's walk.
        for (double v : {a.x, a.y, b.x, b.y})
            if (std::isnan(v)) raise(err::Overflow, "graphics coordinate");
        const double top = std::max(std::min(a.y, b.y), -Reach);
        const double bottom = std::min(std::max(a.y, b.y), Reach);
        const double left = std::max(std::min(a.x, b.x), -Reach);
        const double right = std::min(std::max(a.x, b.x), Reach);
        for (int y = pixelOf(top); y <= pixelOf(bottom); ++y)
            for (int x = pixelOf(left); x <= pixelOf(right); ++x) gfx::plot(x, y, colour);
    } else {
        screenLine(a.x, a.y, b.x, a.y, colour, style);
        screenLine(b.x, a.y, b.x, b.y, colour, style);
        screenLine(b.x, b.y, a.x, b.y, colour, style);
        screenLine(a.x, b.y, a.x, a.y, colour, style);
    }
    gfx::renderDirtyCells();
}

void drawCircle(double x, double y, double radius, int colour) {
    gfx::requireGraphics();
    const PixelPosition centre = toPixel(x, y);
    const double rx = std::min(std::abs(pixelsAcross(radius)), Reach);
    const double ry = rx * CircleAspect;
    if (std::abs(centre.x) > 2 * Reach || std::abs(centre.y) > 2 * Reach) return;
    const int cx = pixelOf(centre.x), cy = pixelOf(centre.y);
    const auto plotInEveryQuarter = [&](int dx, int dy) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) gfx::plot(cx + sx * dx, cy + sy * dy, colour);
    };
    // How far the outline lies from the centre on one axis (of radius `acrossRadius`)
    // `along` pixels out on the other (of radius `alongRadius`).
    const auto across = [](int along, double alongRadius, double acrossRadius) {
        const double t = std::min(1.0, along / std::max(alongRadius, 1e-9));
        return pixelOf(acrossRadius * std::sqrt(1 - t * t));
    };
    // Stepping along both axes leaves no gaps where the outline runs steep or flat.
    for (int dx = 0; dx <= pixelOf(rx); ++dx) plotInEveryQuarter(dx, across(dx, rx, ry));
    for (int dy = 0; dy <= pixelOf(ry); ++dy) plotInEveryQuarter(across(dy, ry, rx), dy);
    gfx::renderDirtyCells();
}

void drawPoint(double x, double y, int colour) {
    gfx::requireGraphics();
    const PixelPosition p = toPixel(x, y);
    if (std::abs(p.x) > Reach || std::abs(p.y) > Reach) return;
    gfx::plot(pixelOf(p.x), pixelOf(p.y), colour);
    gfx::renderDirtyCells();
}

void fillRegion(double x, double y) {
    gfx::requireGraphics();
    const PixelPosition p = toPixel(x, y);
    if (std::abs(p.x) > Reach || std::abs(p.y) > Reach) return;
    const gfx::Canvas& c = gfx::canvas();
    const int startX = pixelOf(p.x), startY = pixelOf(p.y);
    if (!gfx::insideViewport(c, startX, startY) || pixelAt(startX, startY)) return;
    // Span fill: each popped seed fills its run of clear pixels and seeds the rows
    // above and below.
    std::vector<std::pair<int, int>> seeds{{startX, startY}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (pixelAt(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > c.viewLeft && !pixelAt(left - 1, sy)) --left;
        while (right < c.viewRight && !pixelAt(right + 1, sy)) ++right;
        for (int px = left; px <= right; ++px) gfx::plot(px, sy, 1);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < c.viewTop || ny > c.viewBottom) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool clear = !pixelAt(px, ny);
                if (clear && !inRun) seeds.emplace_back(px, ny);
                inRun = clear;
            }
        }
    }
    gfx::renderDirtyCells();
}

} // namespace plat
