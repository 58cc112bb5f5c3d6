// The PC's 16 colours on curses colours. The PC numbers them blue = 1, red = 4; curses
// the other way round, and bright colours are the dark ones + 8 on both.
#include "terminal_cells.h"

namespace plat::terminal {

namespace {
constexpr short cursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

int foregroundsOf(ColourMode mode) {
    return mode == ColourMode::Sixteen ? 16 : 8;
}

// Light grey (7) on black gives 0; every other combination its own number.
short pairNumber(int foreground, int background, ColourMode mode) {
    return static_cast<short>((foreground ^ 7) + background * foregroundsOf(mode));
}
} // namespace

ColourMode colourModeFor(bool hasColours, int colours, int pairs) {
    if (!hasColours) return ColourMode::Monochrome;
    if (colours >= 16 && pairs >= 16 * 8) return ColourMode::Sixteen;
    if (colours >= 8 && pairs >= 8 * 8) return ColourMode::Eight;
    return ColourMode::Monochrome;
}

CellLook lookOf(const Cell& cell, ColourMode mode) {
    CellLook look;
    int foreground = cell.fg & 31;
    if (foreground >= 16) {
        look.attributes |= A_BLINK;
        foreground -= 16;
    }
    const int background = cell.bg & 7;
    switch (mode) {
    case ColourMode::Sixteen: look.pair = pairNumber(foreground, background, mode); break;
    case ColourMode::Eight:
        if (foreground >= 8) look.attributes |= A_BOLD;
        look.pair = pairNumber(foreground & 7, background, mode);
        break;
    case ColourMode::Monochrome:
        if (foreground >= 8) look.attributes |= A_BOLD;
        if (background != 0) look.attributes |= A_REVERSE;
        break;
    }
    return look;
}

void definePairs(ColourMode mode) {
    if (mode == ColourMode::Monochrome) return;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    const int foregrounds = foregroundsOf(mode);
    for (int bg = 0; bg < 8; ++bg) {
        for (int fg = 0; fg < foregrounds; ++fg) {
            const short pair = pairNumber(fg, bg, mode);
            if (pair == 0) continue;
            const short colour = static_cast<short>(cursesColour[fg & 7] + (fg & 8));
            init_pair(pair, colour, cursesColour[bg]);
        }
    }
}

} // namespace plat::terminal
