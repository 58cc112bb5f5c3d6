/*
 * Fetches the page for the variant and edition and shows it unless it comes back empty.
 */
#include "location.h"
#include "location_help_text.h"
#include "xrframe/calls.h"

namespace location {

void ShowLocationHelp(xr::i16& variant, xr::i16& editionIndex) {
    const std::vector<std::string> page = LocationHelpPage(variant, editionIndex);
    if (page.empty()) return;
    xr::frame::showHelpPage(page);
}

} // namespace location
