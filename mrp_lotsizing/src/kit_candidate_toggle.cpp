#include "kit_candidate_toggle.h"

namespace xr::frame {

namespace {
// ShowToggleMenu's key on entry: open the box menu as if Enter had been pressed.
constexpr float kOpenBoxAtOnce = 1;
} // namespace

float editToggleCellOpening(TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                            bool openAtOnce, bool& boxUsed) {
    i16 place = 1;
    std::string pic = picture;
    float key = openAtOnce ? kOpenBoxAtOnce : 0;
    lib().ShowToggleMenu(choices, place, choice, prompt, pic, key);
    boxUsed = choice < 0;
    if (boxUsed) choice = static_cast<i16>(-choice);
    return key;
}

} // namespace xr::frame
