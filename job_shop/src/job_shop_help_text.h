#pragma once
// The help page of job shop sequencing as text: 20 lines, as the help pager shows them.
// Edition 1 lists five methods and leaves lines 10 to 12 blank; editions 2 and 3 add the
// two slack rules and Moore's method.
#include <cstdint>
#include <span>
#include <string_view>

namespace job_shop {

inline constexpr std::size_t kHelpLineCount = 20;

std::span<const std::string_view, kHelpLineCount> JobShopHelpPage(std::int16_t edition);

} // namespace job_shop
