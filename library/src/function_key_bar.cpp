// The command bar of the data and setup screens, with its keys highlighted.
#include "model_screens.h"
#include "platform/screen.h"

namespace xr {

namespace {
constexpr int BarWidth = 80;
// Item i (1-based) has its key name at column 8(i - 1) + 1 and its letter three
// columns further on.
int keyNameColumn(int item) {
    return 8 * (item - 1) + 1;
}
} // namespace

void drawFunctionKeyBar(bool setupScreen) {
    ModuleSessionState& s = state();
    const bool functionKeyForm = s.functionKeyDisplay == 1;
    std::string bar = s.functionKeyBarText;
    bar.resize(BarWidth, ' ');
    if (setupScreen) {
        // The setup screen offers only the first five commands and Quit.
        s.problemTitle.clear();
        bar =
            bar.substr(0, 40) + (functionKeyForm ? "F6=Quit " : "   Quit ") + std::string(32, ' ');
    }
    const int row = s.screenLines - 1;
    const int single = s.colorStyle == 1;
    plat::color(single ? 7 : 15, s.colorFunctionKeyBar);
    plat::locate(row, 1);
    plat::print(setupScreen || functionKeyForm ? bar : std::string(BarWidth, ' '));

    plat::color(single ? 15 : s.colorLetterHighlight, s.colorFunctionKeyBar);
    if (setupScreen) {
        for (int item = 1; item <= 6; ++item) {
            const int column = keyNameColumn(item) + 3;
            plat::locate(row, column);
            plat::print(bar.substr(static_cast<std::size_t>(column - 1), 1));
        }
    } else {
        plat::locate(row, 77);
        plat::print("Esc");
        if (functionKeyForm) {
            for (int item = 1; item <= 9; ++item) {
                const int column = keyNameColumn(item);
                plat::locate(row, column);
                plat::print(bar.substr(static_cast<std::size_t>(column - 1), item == 9 ? 3 : 2));
            }
        }
    }
    plat::color(s.colorMainText, s.colorMenuBackground);
}

} // namespace xr
