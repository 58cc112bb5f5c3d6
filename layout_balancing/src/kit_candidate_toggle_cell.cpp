#include "kit_candidate_toggle_cell.h"

namespace layout_balancing::kit_candidate {

namespace fr = xr::frame;

float editToggleCell(xr::TextArray& choices, xr::i16& choice, xr::i16 prompt,
                     const std::string& picture, bool& boxUsed, TogglePlace place) {
    // ShowToggleMenu's place: 1 computes the position from the current cell, any other value
    // takes cellScreenRow and cellScreenColumn. Its key: 1 opens the menu at once.
    constexpr xr::i16 FromCurrentCell = 1, FromCellPosition = 0;
    constexpr float OpenMenu = 1.0f, Normal = 0.0f;
    xr::i16 where = FromCurrentCell;
    if (place.row > 0) {
        fr::S().cellScreenRow = static_cast<float>(place.row);
        fr::S().cellScreenColumn = static_cast<float>(place.column);
        where = FromCellPosition;
    }
    xr::i16 p = prompt;
    std::string pic = picture;
    float key = place.openMenu ? OpenMenu : Normal;
    fr::lib().ShowToggleMenu(choices, where, choice, p, pic, key);
    boxUsed = choice < 0;
    if (boxUsed) choice = static_cast<xr::i16>(-choice);
    return key;
}

} // namespace layout_balancing::kit_candidate
