#pragma once
// The editions of the package: which textbooks each accompanies.
#include <string>

namespace xr {

inline constexpr float ProgramVersion = 3.31f;

// The edition index held in the state block: the magnitude of editionAndSound, 3 while
// none has been chosen (0).
int currentEditionIndex();
// The title page's line for an edition (1 to 3).
std::string editionLine(int edition);

} // namespace xr
