#pragma once
// How one screen cell looks on a curses terminal: its colour pair and attributes.
#include <curses.h>

#include "platform/screen.h"

namespace plat::terminal {

enum class ColourMode {
    Sixteen,    // 16 foreground colours of their own
    Eight,      // 8 colours; the bright ones are the dark ones in bold
    Monochrome, // no colours: a coloured background shows reversed, bright text bold
};

// The mode a terminal with `colours` colours and `pairs` colour pairs allows.
ColourMode colourModeFor(bool hasColours, int colours, int pairs);

struct CellLook {
    attr_t attributes = A_NORMAL;
    short pair = 0;
};

// Pair 0 is the terminal's own default colours, set to light grey on black, so that the
// commonest cell needs no colour change at all.
CellLook lookOf(const Cell& cell, ColourMode mode);

// The colour pairs lookOf uses, made on the current screen.
void definePairs(ColourMode mode);

} // namespace plat::terminal
