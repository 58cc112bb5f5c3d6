/*
 * Picks the help page by model number and edition and passes it to the pager.
 */
#include "waiting_lines_help.h"

#include "waiting_lines_help_text.h"
#include "xrframe/calls.h"

namespace waiting_lines {

void ShowWaitingLineHelp(std::int16_t& modelNumber, std::int16_t& editionIndex) {
    xr::frame::showHelpPage(WaitingLineHelpPage(modelNumber, editionIndex));
}

} // namespace waiting_lines
