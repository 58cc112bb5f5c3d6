#include "kit_candidate_toggle.h"

namespace xr::frame {

float editToggleCellOpening(TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                            bool openAtOnce, bool& boxUsed) {
    i16 place = 1;
    std::string pic = picture;
    float key = openAtOnce ? 1.0f : 0.0f;
    lib().ShowToggleMenu(choices, place, choice, prompt, pic, key);
    boxUsed = choice < 0;
    if (boxUsed) choice = static_cast<i16>(-choice);
    return key;
}

} // namespace xr::frame
