// Where the cell being edited stands on screen, and the small drawing steps that every
// cell editor shares.
#include <algorithm>

#include "cell_editing.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace xr::cell {

namespace {
int nearest(float v) {
    return static_cast<int>(plat::roundHalfEven(v));
}
} // namespace

void placeAtCurrentCell() {
    ModuleSessionState& s = state();
    s.cellScreenRow = static_cast<float>(s.firstDataRow) + s.currentRow * s.rowSpacing;
    // A column outside the table of column starts (a window scrolled further than the
    // model planned for) takes the nearest start the table has.
    const int last = static_cast<int>(s.columnStart.size()) - 1;
    const int column = std::clamp(nearest(s.currentColumn), 0, last);
    s.cellScreenColumn = static_cast<float>(s.columnStart[static_cast<std::size_t>(column)]);
}

void locateCell() {
    const ModuleSessionState& s = state();
    plat::locate(nearest(s.cellScreenRow), nearest(s.cellScreenColumn));
}

std::string textInPicture(const std::string& picture, const std::string& text) {
    std::string shown = text.substr(0, picture.size());
    shown.resize(picture.size(), ' ');
    return shown;
}

void clearMessageLine() {
    const ModuleSessionState& s = state();
    plat::color(s.colorMainText, s.colorMenuBackground);
    plat::locate(s.screenLines - 3, 2);
    plat::print(std::string(78, ' '));
}

} // namespace xr::cell
