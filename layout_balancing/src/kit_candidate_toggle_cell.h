#pragma once
// A toggle cell as the grid models call it, with the two choices of ShowToggleMenu that the
// kit's editToggleCell leaves out: opening the menu at once (as if Enter had been pressed,
// for a cell the user must decide on first) and a cell at a screen position of the
// caller's own (a cell that stands left of its grid column).
#include <string>

#include "xrframe/runtime_binding.h"

namespace layout_balancing::kit_candidate {

struct TogglePlace {
    bool openMenu = false;
    // 0: the position from the current cell; otherwise this screen row and column.
    int row = 0;
    int column = 0;
};

// Edits the toggle; `boxUsed` tells that the box menu covered the grid. Returns the next
// CellExitCode.
float editToggleCell(xr::TextArray& choices, xr::i16& choice, xr::i16 prompt,
                     const std::string& picture, bool& boxUsed, TogglePlace place = {});

} // namespace layout_balancing::kit_candidate
