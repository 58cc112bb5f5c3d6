/*
 * Shows a message box on copies of its texts and returns the first as ShowScreen leaves it.
 */
#include "kit_candidate_message_box_key.h"

namespace xr::frame {

std::string messageBoxKey(i16 code, const std::string& firstLine, const std::string& secondLine) {
    std::string first = firstLine, second = secondLine;
    lib().ShowScreen(code, first, second);
    return first;
}

} // namespace xr::frame
