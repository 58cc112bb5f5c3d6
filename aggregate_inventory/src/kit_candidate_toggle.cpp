/*
 * Turns the start asked for into the library's key argument, runs the toggle menu and returns the
 * key that ended the edit.
 */
#include "kit_candidate_toggle.h"

namespace xr::frame {

float editToggleCellFrom(TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                         ToggleStart start, bool& boxUsed) {
    // The toggle entry's key argument on entry.
    constexpr float kWaitForKeys = 0.0f;
    constexpr float kOpenBoxAtOnce = 1.0f;
    constexpr float kReturnAfterSpace = 3.0f;
    i16 place = 1;
    std::string pic = picture;
    float key = start == ToggleStart::BoxAtOnce          ? kOpenBoxAtOnce
                : start == ToggleStart::ReturnAfterSpace ? kReturnAfterSpace
                                                         : kWaitForKeys;
    lib().ShowToggleMenu(choices, place, choice, prompt, pic, key);
    // A minus sign marks a choice made in the box: -2 becomes boxUsed true and choice 2.
    boxUsed = choice < 0;
    if (boxUsed) choice = static_cast<i16>(-choice);
    return key;
}

} // namespace xr::frame
