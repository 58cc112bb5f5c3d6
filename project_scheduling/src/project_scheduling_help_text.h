#pragma once
// The help pages of project scheduling as text: page 0 is the general page of the module's
// setup screen, pages 1 to 4 those of the four models (by model variant). Each page has as
// many lines as the help pager shows of it; lines the page does not fill are blank.
#include <cstdint>
#include <span>
#include <string_view>

namespace project_scheduling {

inline constexpr std::int16_t kGeneralHelpPage = 0;

// The lines of page `variant` (0 to 4); empty for any other value.
std::span<const std::string_view> ProjectHelpPage(std::int16_t variant);

} // namespace project_scheduling
