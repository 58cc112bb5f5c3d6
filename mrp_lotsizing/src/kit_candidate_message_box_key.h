#pragma once
// A model's message box that gives back the key that closed it (ShowScreen hands it back in
// its first text), so that a model can let Esc abandon what the box interrupted, as the MRP
// listing of all items does after a print error. The kit's messageBox drops the key.
#include <string>

#include "xrframe/runtime_binding.h"

namespace xr::frame {

std::string messageBoxKey(i16 code, const std::string& firstLine, const std::string& secondLine);

} // namespace xr::frame
