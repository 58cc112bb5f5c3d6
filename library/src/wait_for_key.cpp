#include "platform/keyboard.h"
#include "xrrunlib/entries.h"

namespace xr {

// One key, as text of one character or two (code 0 and the scan code).
void WaitForKey(std::string& k) {
    k.clear();
    k = plat::waitKey();
}

} // namespace xr
