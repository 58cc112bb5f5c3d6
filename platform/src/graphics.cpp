// The graphics screen's mode, viewport, world window and text.
#include "platform/graphics.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <langinfo.h>
#include <string>
#include <string_view>

#include "graphics_canvas.h"
#include "platform/console.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"

namespace plat {

namespace {

std::string lowerWithoutDashes(std::string_view text) {
    std::string out;
    for (char ch : text)
        if (ch != '-' && ch != '_')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// The character set of the locale the terminal backend chose when it started.
std::string terminalCodeset() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset ? codeset : "";
}

} // namespace

bool characterSetShowsBraille(std::string_view codeset) {
    std::string name = lowerWithoutDashes(codeset);
    if (const auto at = name.find('@'); at != std::string::npos) name.erase(at);
    return name == "utf8";
}

bool graphicsSupported() {
    // XRVUD_NO_GRAPHICS makes the headless console one without graphics, so that the
    // models' ways around a missing graphics screen can be run.
    if (!consoleStarted() || console().headless()) {
        const char* refused = std::getenv("XRVUD_NO_GRAPHICS");
        return refused == nullptr || *refused == '\0' || std::string_view(refused) == "0";
    }
    return characterSetShowsBraille(terminalCodeset()) && console().showsGraphics();
}

bool graphicsMode() {
    return gfx::canvas().active;
}

void enterGraphics() {
    if (!graphicsSupported()) raise(err::IllegalFunctionCall, "no graphics on this terminal");
    gfx::Canvas& c = gfx::canvas();
    c.pixels.fill(0);
    resetViewport();
    resetWindow();
    c.active = true;
    if (textRows() != GraphicsTextRows) setTextRows(GraphicsTextRows);
    color(15, 0);
    cls();
    setCursorVisible(false);
}

void leaveGraphics() {
    gfx::Canvas& c = gfx::canvas();
    c.active = false;
    c.pixels.fill(0);
    resetViewport();
    resetWindow();
    color(7, 0);
    cls();
}

void setViewport(int x1, int y1, int x2, int y2) {
    gfx::Canvas& c = gfx::canvas();
    c.viewLeft = std::clamp(std::min(x1, x2), 0, GraphicsWidth - 1);
    c.viewRight = std::clamp(std::max(x1, x2), 0, GraphicsWidth - 1);
    c.viewTop = std::clamp(std::min(y1, y2), 0, GraphicsHeight - 1);
    c.viewBottom = std::clamp(std::max(y1, y2), 0, GraphicsHeight - 1);
}

void resetViewport() {
    setViewport(0, 0, GraphicsWidth - 1, GraphicsHeight - 1);
}

void setWindow(double x1, double y1, double x2, double y2) {
    if (x1 == x2 || y1 == y2) raise(err::IllegalFunctionCall, "empty graphics window");
    gfx::Canvas& c = gfx::canvas();
    c.windowSet = true;
    c.windowLeft = std::min(x1, x2);
    c.windowRight = std::max(x1, x2);
    c.windowBottom = std::min(y1, y2);
    c.windowTop = std::max(y1, y2);
}

void resetWindow() {
    gfx::canvas().windowSet = false;
}

PixelPosition toPixel(double x, double y) {
    const gfx::Canvas& c = gfx::canvas();
    if (!c.windowSet) return {c.viewLeft + x, c.viewTop + y};
    const double across = c.viewRight - c.viewLeft, down = c.viewBottom - c.viewTop;
    return {c.viewLeft + (x - c.windowLeft) * across / (c.windowRight - c.windowLeft),
            c.viewBottom - (y - c.windowBottom) * down / (c.windowTop - c.windowBottom)};
}

void drawText(int row, int column, std::string_view text) {
    gfx::requireGraphics();
    if (row < 1 || row > GraphicsTextRows || column < 1 || column > ScreenColumns) return;
    gfx::Canvas& c = gfx::canvas();
    const std::size_t fits = static_cast<std::size_t>(ScreenColumns - column + 1);
    text = text.substr(0, std::min(text.size(), fits));
    // The cells under the text lose their pixels, as a character covered them.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = (column - 1 + static_cast<int>(i)) * 8, top = (row - 1) * 8;
        for (int dy = 0; dy < 8; ++dy)
            std::fill_n(c.pixels.begin() + (top + dy) * GraphicsWidth + left, 8, 0);
    }
    locate(row, column);
    print(text);
}

void clearGraphics() {
    gfx::requireGraphics();
    gfx::canvas().pixels.fill(0);
    color(15, 0);
    cls();
}

} // namespace plat
