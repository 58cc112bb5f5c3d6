// Where the cell being edited stands on screen, and the small drawing steps that every
// cell editor shares.
#include <algorithm>

#include "cell_editing.h"
#include "platform/screen.h"
#include "xrrunlib/screen_text.h"

namespace xr::cell {

void placeAtCurrentCell() {
    ModuleSessionState& s = state();
    s.cellScreenRow = static_cast<float>(s.firstDataRow) + s.currentRow * s.rowSpacing;
    // A column outside the table of column starts (a window scrolled further than the
    // model planned for) takes the nearest start the table has.
    const int last = static_cast<int>(s.columnStart.size()) - 1;
    const int column = std::clamp(cint(s.currentColumn), 0, last);
    s.cellScreenColumn = static_cast<float>(s.columnStart[static_cast<std::size_t>(column)]);
}

void locateCell() {
    const ModuleSessionState& s = state();
    plat::locate(cint(s.cellScreenRow), cint(s.cellScreenColumn));
}

std::string textInPicture(const std::string& picture, const std::string& text) {
    return padded(text, picture.size());
}

void clearMessageLine() {
    const ModuleSessionState& s = state();
    plat::color(s.colorMainText, s.colorMenuBackground);
    printAt(s.screenLines - 3, 2, std::string(78, ' '));
}

} // namespace xr::cell
