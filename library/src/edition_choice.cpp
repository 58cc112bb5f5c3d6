// The edition choice on the title page of the first start.
#include <cctype>
#include <string>

#include "platform/screen.h"
#include "start_options.h"
#include "xrrunlib/entries.h"

namespace xr {

int chooseEdition(int keyBoxRow) {
    for (;;) {
        std::string key;
        WaitForKey(key);
        if (key.size() == 1) {
            switch (std::toupper(static_cast<unsigned char>(key[0]))) {
            case 'Z':
            case 'M': return 1;
            case 'D': return 2;
            case 'X': return 3;
            default: break;
            }
        }
        // Any other key: the beep, and the four letters blink to show what to press.
        PlayAlertSound();
        plat::color(31, 0);
        constexpr struct {
            int rowAfterBox;
            const char* letter;
        } letters[4] = {{3, "D"}, {4, "Z"}, {2, "X"}, {5, "M"}};
        for (const auto& l : letters) {
            plat::locate(keyBoxRow + l.rowAfterBox, 14);
            plat::print(l.letter);
        }
    }
}

} // namespace xr
