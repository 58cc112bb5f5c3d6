#pragma once
// A toggle cell whose box of choices can open at once, before any key (the toggle entry's
// key argument preset to 1), as a model's first toggle does on a new problem. The kit's
// editToggleCell always presets 0.
#include <string>

#include "xrframe/runtime_binding.h"

namespace xr::frame {

float editToggleCellOpening(TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                            bool openAtOnce, bool& boxUsed);

} // namespace xr::frame
