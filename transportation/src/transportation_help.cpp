// The help pages: the lines of each page through the kit's help pager, which then offers
// the data screen's own pages.
#include "transportation.h"
#include "transportation_help_text.h"
#include "xrframe/calls.h"

namespace transportation {

namespace {
template <typename Lines> void showLines(const Lines& lines) {
    xr::TextArray page(lines.begin(), lines.end());
    xr::frame::showHelpPage(page);
}
} // namespace

void ShowTransportationHelp() {
    showLines(kTransportationHelpText);
}
void ShowAssignmentHelp() {
    showLines(kAssignmentHelpText);
}

} // namespace transportation
