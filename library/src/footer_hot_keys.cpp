// The hot keys of a result footer: "F1=Display graph" makes F1 type D and highlights it.
#include <cctype>

#include "model_screens.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace xr {

void bindFooterHotKeys(const std::string& line, int row, int highlight, int background,
                       std::string& accepted) {
    const int savedForeground = plat::foregroundColor(), savedBackground = plat::backgroundColor();
    plat::color(highlight, background);
    for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
        if (at + 1 >= line.size()) break;
        const char hotKey = line[at + 1];
        // Only a digit names a function key (0 is F10); a letter before "=" binds none.
        if (at > 0 && std::isdigit(static_cast<unsigned char>(line[at - 1]))) {
            const int digit = line[at - 1] - '0';
            plat::setFunctionKeyText(digit == 0 ? 10 : digit, std::string(1, hotKey));
        }
        plat::locate(row, static_cast<int>(at) + 2);
        plat::print(std::string(1, hotKey));
        accepted += hotKey;
    }
    plat::color(savedForeground, savedBackground);
}

} // namespace xr
