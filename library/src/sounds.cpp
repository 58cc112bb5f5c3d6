#include "platform/speaker.h"
#include "xrrunlib/entries.h"

namespace xr {

// The error beep: C then G, silent when the sound is off (editionAndSound below 0).
void PlayAlertSound() {
    if (state().editionAndSound > 0) plat::playMusic("o2l10cg");
}

void DoNothing() {}

} // namespace xr
