// The project scheduling help module: the page of the model in use through the library's
// help pager.
#include "project_scheduling.h"
#include "project_scheduling_help_text.h"
#include "xrframe/calls.h"

namespace project_scheduling {

void ShowProjectHelp(xr::i16& variant) {
    const auto page = ProjectHelpPage(variant);
    if (page.empty()) return;
    xr::TextArray lines(page.begin(), page.end());
    xr::frame::showHelpPage(lines);
}

} // namespace project_scheduling
