#include "platform/printer.h"
#include "screen_codes.h"
#include "xrrunlib/entries.h"

namespace xr {

// The printer status test before printing on the printer: a printer that is off or
// missing shows the printer box and sets function to 0.
void checkPrinter(i16& function) {
    if (plat::printerReady()) return;
    i16 code = -119;
    std::string first = "Printer problem", second = "It is off or disconnected";
    ShowScreen(code, first, second);
    function = 0;
}

} // namespace xr
