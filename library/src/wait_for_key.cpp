#include "platform/keyboard.h"
#include "xrrunlib/entries.h"

namespace xr {

// One key, as text of one character or two (code 0 and the scan code). The keyboard's
// blocking wait is the same as looking for a key again and again until one comes,
// without spending the processor; it also shows the screen as it stands first.
void WaitForKey(std::string& k) {
    k.clear();
    k = plat::waitKey();
}

} // namespace xr
