#pragma once
// A toggled cell whose box menu may open at once, as on the first arrival at a model's
// method cell after a new problem or a load (ShowToggleMenu's key 1). The kit's
// editToggleCell always starts with the key 0.
#include <string>

#include "xrframe/runtime_binding.h"

namespace xr::frame {

// `boxUsed` tells that the box menu covered the grid, which must then be drawn again.
float editToggleCellOpening(TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                            bool openAtOnce, bool& boxUsed);

} // namespace xr::frame
