#pragma once
// A toggle cell whose box of choices can open at once, before any key (the toggle entry's
// key argument preset to 1), as a model's first toggle does on a new problem. The kit's
// editToggleCell presets 0 or, for a choice that changes the screen, 3 (end after each
// space); this gives the third start too.
#include <string>

#include "xrframe/runtime_binding.h"

namespace xr::frame {

enum class ToggleStart {
    Keys,             // waits for keys (space, Enter for the box)
    BoxAtOnce,        // the box of choices opens before any key
    ReturnAfterSpace, // each space ends the edit, the cursor kept on the cell
};

float editToggleCellFrom(TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                         ToggleStart start, bool& boxUsed);

} // namespace xr::frame
