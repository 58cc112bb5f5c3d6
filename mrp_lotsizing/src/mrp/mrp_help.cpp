// The materials-planning help page, shown with the library's help pager.
#include "mrp/mrp.h"
#include "mrp/mrp_help_text.h"
#include "xrframe/calls.h"

namespace mrp {

void ShowMaterialsPlanningHelp() {
    xr::frame::showHelpPage(
        xr::TextArray(kMaterialsPlanningHelpLines.begin(), kMaterialsPlanningHelpLines.end()));
}

} // namespace mrp
