// DrawFrame: a double-line frame with an optional shadow; the inside is blanked.
#include "platform/screen.h"
#include "xrrunlib/entries.h"

namespace xr {

void DrawFrame(i16& shadow, i16& top, i16& left, i16& bottom, i16& right, i16& foreground,
               i16& background) {
    ModuleSessionState& s = state();
    if (shadow > 0) {
        // The shadow is a black rectangle one row up and one column left; the frame
        // drawn next covers all of it but that row and column.
        const i16 saved = s.colorMenuBackground;
        s.colorMenuBackground = 0;
        i16 up = 0, none = 0, t = static_cast<i16>(top - 1), l = static_cast<i16>(left - 1),
            b = static_cast<i16>(bottom - 1), r = static_cast<i16>(right - 1);
        ScrollWindowOrCheckPrinter(up, none, t, l, b, r);
        s.colorMenuBackground = saved;
    }
    if (shadow >= 0) plat::color(foreground, background);
    const int w = right - left - 1;
    if (w < 0 || bottom < top) return;
    const std::string horizontal(static_cast<std::size_t>(w), '\xCD');
    plat::locate(top, left);
    plat::print("\xC9" + horizontal + "\xBB");
    const std::string middle = "\xBA" + std::string(static_cast<std::size_t>(w), ' ') + "\xBA";
    for (int row = top + 1; row <= bottom - 1; ++row) {
        plat::locate(row, left);
        plat::print(middle);
    }
    if (bottom > top) {
        plat::locate(bottom, left);
        plat::print("\xC8" + horizontal + "\xBC");
    }
}

} // namespace xr
