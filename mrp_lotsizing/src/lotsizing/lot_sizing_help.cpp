// The lot-sizing help page, shown with the library's help pager.
#include "lotsizing/lot_sizing.h"
#include "lotsizing/lotsizing_help_text.h"
#include "xrframe/calls.h"

namespace lot_sizing {

void ShowLotSizingHelp() {
    xr::frame::showHelpPage(xr::TextArray(kLotSizingHelpLines.begin(), kLotSizingHelpLines.end()));
}

} // namespace lot_sizing
