// The job shop help module: the edition's page through the library's help pager. Every
// line is written, the blank ones too, so that no line of another page stays on it.
#include "job_shop.h"
#include "job_shop_help_text.h"
#include "xrframe/calls.h"

namespace job_shop {

void ShowJobShopHelp(xr::i16& editionIndex) {
    const auto page = JobShopHelpPage(editionIndex);
    xr::TextArray lines(page.begin(), page.end());
    xr::frame::showHelpPage(lines);
}

} // namespace job_shop
