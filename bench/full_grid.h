#pragma once
// A model-like data grid of 99 rows for the benchmarks: the library's number-cell editor
// and command line on whatever console is installed, and a model's share of the cell
// loop (store the value, draw the row that scrolled into view, or the whole window
// after a jump).
#include <algorithm>
#include <string>

#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"

namespace xr::testing {

using xr::i16;

inline constexpr int GridRows = 99, GridColumns = 8;
inline const std::string CellPicture = "######.##";

// A model-like grid: eight number columns eight screen columns apart, the row labels
// in window column 0, single-spaced rows so that the window scrolls.
struct FullGrid {
    xr::RealTable table{GridRows, GridColumns};
    xr::TextArray labels = xr::TextArray(GridRows + 1);
    i16 topCopy = 0;

    explicit FullGrid(int screenMode) {
        auto& s = xr::state();
        i16 mode = static_cast<i16>(screenMode);
        xr::SetScreenMode(mode);
        s.editionAndSound = 1;
        s.trueConstant = -1;
        s.colorMainText = 7;
        s.colorMenuBackground = 1;
        s.colorInstructions = 14;
        s.colorInputForeground = 0;
        s.colorInputBackground = 7;
        s.cellPrompt[0] = "Press any key to continue";
        s.cellPrompt[4] = "3demand for this period";
        s.gridMode = 1;
        s.dataScreenKind = 1;
        s.firstDataRow = 6;
        s.rowSpacing = 1;
        s.rowsPerScreen = static_cast<i16>(s.boxRowOffset + 13);
        s.columnsPerScreen = 8;
        s.lastGridRow = GridRows;
        s.lastGridColumn = GridColumns;
        s.homeRow = 1;
        s.homeColumn = 1;
        s.columnStart[0] = 2;
        for (int k = 1; k <= 16; ++k) s.columnStart[k] = static_cast<i16>(10 + 8 * (k - 1));
        s.lastRowShown = static_cast<i16>(std::min<int>(s.rowsPerScreen, GridRows));
        s.lastColumnShown = GridColumns;
        s.maxRows = 99;
        s.minRows = 1;
        s.rowCount = GridRows;
        s.legalKeys = "0123456789.";
        s.fieldMaximum = 9999999;
        s.fieldDecimals = 9;
        s.currentRow = 1;
        s.currentColumn = 1;
        for (int r = 1; r <= GridRows; ++r) {
            labels[r] = "Period" + std::to_string(r);
            for (int c = 1; c <= GridColumns; ++c) table(r, c) = 10.25f * r + c;
        }
        drawWindow();
    }
    bool tallAsAsked(int screenMode) const {
        return xr::state().screenLines == (screenMode == 2 ? 43 : screenMode == 3 ? 50 : 25);
    }

    void drawRow(int windowRow) {
        auto& s = xr::state();
        const int r = s.topRowIndex + windowRow;
        plat::color(s.colorMainText, s.colorMenuBackground);
        plat::locate(s.firstDataRow + windowRow, s.columnStart[0]);
        plat::print(plat::formatUsingText("\\      \\", labels[r]));
        for (int c = 1; c <= GridColumns; ++c) {
            plat::locate(s.firstDataRow + windowRow, s.columnStart[c]);
            std::string picture = CellPicture;
            i16 fitted = 2;
            double value = table(r, c);
            xr::FormatNumber(value, picture, fitted);
        }
    }
    void drawWindow() {
        for (int w = 1; w <= xr::state().lastRowShown; ++w) drawRow(w);
    }

    // One pass of the cell loop: edit the cursor's cell, then follow the window.
    float editCell() {
        auto& s = xr::state();
        const int row = s.topRowIndex + static_cast<int>(s.currentRow);
        const int column = s.leftColumnIndex + static_cast<int>(s.currentColumn);
        i16 place = 1, prompt = 4;
        std::string picture = CellPicture;
        float key = 0;
        xr::EditNumberCell(table(row, column), place, prompt, picture, key);
        if (key == -1 || s.topRowIndex - topCopy > 1 || topCopy - s.topRowIndex > 1)
            drawWindow();
        else if (s.topRowIndex != topCopy)
            drawRow(static_cast<int>(s.currentRow)); // the screen has scrolled by one line
        topCopy = s.topRowIndex;
        return key;
    }
};

} // namespace xr::testing
