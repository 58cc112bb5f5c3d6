// ScrollWindowOrCheckPrinter: function 0 scrolls a window up, 1 down (0 lines blanks
// it), below 0 checks the printer.
#include "platform/screen.h"
#include "screen_codes.h"
#include "xrrunlib/entries.h"

namespace xr {

void ScrollWindowOrCheckPrinter(i16& function, i16& lines, i16& top, i16& left, i16& bottom,
                                i16& right) {
    if (function < 0) {
        checkPrinter(function);
        return;
    }
    if (function != 0 && function != 1) return;
    plat::scrollRectangle(function == 0, lines, top, left, bottom, right,
                          state().colorMenuBackground % 8);
}

} // namespace xr
