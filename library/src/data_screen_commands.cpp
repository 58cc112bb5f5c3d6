// RunDataScreenCommands: one command key of a data screen. Movement keys move the
// current cell and the grid window, function keys return their command, Esc opens the
// submenu. The grid itself is the model's to draw; the CellExitCode tells it what to do.
#include <algorithm>
#include <string>

#include "data_screen_submenu.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrrunlib/codes.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

constexpr int WholeGridMode = 12345;

void beep(int times = 1) {
    for (int i = 0; i < times; ++i) PlayAlertSound();
}

// The window's screen lines move by one line when the top row changes by one, so the
// model only has to draw the row that came into view. The cell being edited moves
// with its line, so the editor's last display of it lands where it now stands.
void scrollWindow(bool up) {
    ModuleSessionState& s = state();
    i16 function = up ? 0 : 1, lines = 1;
    i16 top = static_cast<i16>(cint(s.firstDataRow + s.rowSpacing));
    i16 bottom = static_cast<i16>(cint(s.firstDataRow + s.lastRowShown * s.rowSpacing));
    i16 left = 2, right = 79;
    ScrollWindowOrCheckPrinter(function, lines, top, left, bottom, right);
    if (up) {
        if (s.cellScreenRow > top) s.cellScreenRow -= 1;
    } else if (s.cellScreenRow < bottom) {
        // A cell on the window's last line scrolled out of it; it is not followed
        // below the window.
        s.cellScreenRow += 1;
    }
}

void endOfDataNote() {
    ModuleSessionState& s = state();
    plat::color(s.colorInstructions, s.colorMenuBackground);
    printAt(s.screenLines - 3, 2, "End of data - use ESC key for menu");
    beep();
}

bool isKeyChoiceOrLocked(const std::string& legalKeys) {
    return legalKeys.empty() || legalKeys.find("\\\\") != std::string::npos;
}

// The grid as this key sees it; written back to the state block at the end.
struct Grid {
    int R, C, T, L;
    int RS, CS, GR, GC, RP, CP, HR, HC;
};

float moveUp(Grid& g, const std::string& legalKeys) {
    if (g.T > 0 && g.T + g.RS > g.GR) {
        // The window reaches past the last row (after deletions): it moves without a
        // scroll, so the whole grid is drawn again.
        --g.T;
        return cell::Redraw;
    }
    if (g.T + g.R > g.GR) { // the cursor stands below the data
        if (g.T > 0) {
            --g.T;
            return cell::Redraw;
        }
        --g.R;
        return 0;
    }
    if (g.R > 1) {
        if (g.R == g.HR) return cell::Title;
        --g.R;
        return 0;
    }
    if (g.R == 1) {
        if (g.T > 0) {
            --g.T;
            scrollWindow(false);
        } else if (g.HR < 1) {
            g.R = 0;
        } else if (g.HR == 1 && !isKeyChoiceOrLocked(legalKeys)) {
            return cell::Title;
        }
        return 0;
    }
    // A header row above the data.
    if (g.R == g.HR) {
        if (!legalKeys.empty()) return cell::Title;
        beep();
    } else if (g.R == 0) {
        g.R = -1;
    } else if (g.R < g.HR) {
        beep();
        g.R = g.HR;
    } else {
        --g.R;
    }
    return 0;
}

float moveDown(Grid& g) {
    if (g.R < g.RS) {
        ++g.R;
    } else if (g.T + g.R >= g.GR) {
        if (g.T == 0)
            g.R = g.HR;
        else
            beep(2);
    } else {
        ++g.T;
        scrollWindow(true);
    }
    return 0;
}

float moveHome(Grid& g) {
    const int before = g.T;
    g.R = g.HR;
    g.C = g.HC;
    g.T = 0;
    g.L = 0;
    return before == 1 ? -1 : 0;
}

float moveEnd(Grid& g) {
    const int before = g.T;
    bool moved = false;
    if (g.R != g.RS || (g.RP < g.GR && g.T < g.GR - g.RP)) {
        g.R = g.RS;
        if (g.RP < g.GR) g.T = g.GR - g.RP;
        moved = true;
    }
    if (g.C != g.CS || (g.CP < g.GC && g.L < g.GC - g.CP)) {
        g.C = g.CS;
        if (g.CP < g.GC) g.L = g.GC - g.CP;
        moved = true;
    }
    if (!moved) beep();
    if (g.T == before + 1) {
        // The model must not take this for a one-line scroll.
        scrollWindow(true);
        return cell::Redraw;
    }
    return 0;
}

void pageDown(Grid& g) {
    if (g.RP > g.RS) { // all rows fit
        if (g.R == g.RS)
            beep();
        else
            g.R = g.RS;
    } else if (g.R < g.RS) {
        g.R = g.RS;
    } else if (g.T >= g.GR - g.RP) {
        beep();
    } else {
        const int before = g.T;
        g.T = std::min(g.T + g.RP, g.GR - g.RP);
        if (g.T == before + 1) scrollWindow(true);
    }
}

void pageUp(Grid& g) {
    if (g.R > 1) {
        g.R = g.HR > 1 ? g.HR : 1;
    } else if (g.R < 1 || g.T == 0) {
        beep();
    } else {
        const int before = g.T;
        g.T = std::max(g.T - g.RP, 0);
        if (g.T == before - 1) scrollWindow(false);
    }
}

void moveLeft(Grid& g, int gridMode) {
    if (g.C > 1) {
        --g.C;
    } else if (g.C == g.HC) {
        if (g.CP > g.CS) { // all columns fit: wrap to the last one
            g.C = g.CS;
        } else if (gridMode == 0) {
            // Wrap to the last column of a grid wider than the window: the window
            // moves to the right end, so the cursor stays inside the column table.
            g.C = g.CS;
            g.L = g.GC - g.CP;
        } else {
            beep();
        }
    } else if (g.C == 1) {
        if (g.L == 0)
            g.C = 0;
        else
            --g.L;
    }
}

void moveRight(Grid& g) {
    if (g.C < g.CS) {
        ++g.C;
    } else if (g.L + g.C >= g.GC) {
        if (g.L == 0)
            g.C = g.HC;
        else
            beep();
    } else {
        ++g.L;
    }
}

void tab(Grid& g) {
    if (g.CP > g.CS) { // all columns fit
        if (g.C == g.CS)
            beep();
        else
            g.C = g.CS;
    } else if (g.C == g.CP) {
        if (g.L >= g.GC - g.CP)
            beep();
        else
            g.L = std::min(g.L + g.CP, g.GC - g.CP);
    } else {
        g.C = g.CP;
    }
}

void shiftTab(Grid& g, int gridMode) {
    if (g.C == 0) {
        beep();
    } else if (gridMode == 0 && g.C > g.HC) {
        g.C = g.HC;
    } else if (g.C > 1) {
        g.C = 1;
    } else if (g.L == 0) {
        beep();
    } else {
        g.L = std::max(g.L - g.CP, 0);
    }
}

// Enter on a grid filled down its columns.
float enterDownFirst(Grid& g) {
    const ModuleSessionState& s = state();
    if (g.R < g.RS) {
        ++g.R;
    } else if (g.T + g.R >= g.GR) {
        if (g.C < g.CS) {
            const int before = g.T;
            ++g.C;
            g.R = 1;
            g.T = 0;
            if (before == 1) return -1;
        } else if (g.L + g.C >= g.GC) {
            if (g.GR > 1 && g.GC > 0 && s.fileNameEntryFlag == 0) endOfDataNote();
        } else {
            // Top of the next column, the window moved on by one column; the model
            // draws the whole window for the column move.
            g.R = g.HR;
            g.T = 0;
            ++g.L;
        }
    } else {
        ++g.T;
        scrollWindow(true);
    }
    return 0;
}

// Enter on a grid filled across its rows.
void enterAcrossFirst(Grid& g) {
    const ModuleSessionState& s = state();
    if (g.C < g.CS && g.C < g.GC) {
        ++g.C;
    } else if (g.L + g.C >= g.GC) {
        if (g.R < g.RS) {
            ++g.R;
            g.C = 1;
            g.L = 0;
        } else if (g.T + g.R >= g.GR) {
            if (g.GC > 1 && g.GR > 1 && s.fileNameEntryFlag == 0) endOfDataNote();
        } else {
            // Start of the next row: the window goes back to the first columns too.
            g.C = g.HC == 0 ? 1 : g.HC;
            g.L = 0;
            ++g.T;
            scrollWindow(true);
        }
    } else {
        ++g.L;
    }
}

} // namespace

void RunDataScreenCommands(std::string& keyText, i16& mode, float& key, std::string& legalKeys) {
    (void)mode;
    ModuleSessionState& s = state();
    if (s.gridMode == WholeGridMode) {
        s.columnsPerScreen = s.lastGridColumn;
        s.rowsPerScreen = s.lastGridRow;
    }
    s.lastRowShown = std::min(s.rowsPerScreen, s.lastGridRow);
    s.lastColumnShown = std::min(s.columnsPerScreen, s.lastGridColumn);

    const int entry = cint(key);
    key = 0;
    if (keyText.empty()) return;
    const int c = static_cast<unsigned char>(keyText.back());

    Grid g{cint(s.currentRow), cint(s.currentColumn), s.topRowIndex, s.leftColumnIndex,
           s.lastRowShown,     s.lastColumnShown,     s.lastGridRow, s.lastGridColumn,
           s.rowsPerScreen,    s.columnsPerScreen,    s.homeRow,     s.homeColumn};
    // The scrolls read lastRowShown and the cell's screen row from the block as they
    // stand; the indexes go back to it when the key is done.
    auto store = [&] {
        s.currentRow = static_cast<float>(g.R);
        s.currentColumn = static_cast<float>(g.C);
        s.topRowIndex = static_cast<i16>(g.T);
        s.leftColumnIndex = static_cast<i16>(g.L);
    };

    switch (c) {
    case 59:
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 68: key = static_cast<float>(c - 58); return;
    case 92:
        if (s.moduleCode == "LIN")
            key = cell::ModelCommand;
        else
            beep();
        return;
    case 9: tab(g); break;
    case 15: shiftTab(g, s.gridMode); break;
    case 71: key = moveHome(g); break;
    case 79: key = moveEnd(g); break;
    case 80: key = moveDown(g); break;
    case 72: key = moveUp(g, legalKeys); break;
    case 81: pageDown(g); break;
    case 73: pageUp(g); break;
    case 75: moveLeft(g, s.gridMode); break;
    case 77: moveRight(g); break;
    case 13:
        if (s.gridOptionFlag == 1)
            key = enterDownFirst(g);
        else
            enterAcrossFirst(g);
        break;
    case 27:
        if (entry == -99) {
            key = cell::Redraw;
            return;
        }
        key = runDataScreenSubmenu();
        return;
    default: beep(2); return;
    }
    store();
}

} // namespace xr
