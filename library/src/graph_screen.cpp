// The heading and the footer of a graph screen. Rows 24 and 25 are fixed: graph
// screens have 25 rows whatever the text screen had.
#include <algorithm>

#include "model_screens.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

constexpr int FooterRow = 24;
constexpr int StatusRow = 25;

// On the graphics screen text covers the pixels of its cells, as it did there. Text
// longer than the row is cut at the screen's edge.
void printOnScreenOrGraph(int row, int column, const std::string& text) {
    column = std::max(column, 1);
    const std::string fitted =
        text.substr(0, static_cast<std::size_t>(plat::ScreenColumns - column + 1));
    if (plat::graphicsMode()) {
        plat::drawText(row, column, fitted);
    } else {
        plat::locate(row, column);
        plat::print(fitted);
    }
}

} // namespace

void showGraphHeading() {
    const std::string& title = state().problemTitle;
    const int column = cint((78.0 - title.size()) / 2.0);
    printOnScreenOrGraph(1, column, " " + title + " ");
    printOnScreenOrGraph(FooterRow, 1, std::string(80, ' '));
    printOnScreenOrGraph(FooterRow, 1, padded("Computing - Please wait ...", 79));
}

void showGraphFooter(const std::string& footer, std::string& key) {
    ModuleSessionState& s = state();
    const std::string line = padded(footer.substr(0, 80), 80);
    printOnScreenOrGraph(FooterRow, 1, line);
    printOnScreenOrGraph(
        StatusRow, 1,
        padded(s.cellPrompt[0] + " :Use PrtSCR (and GRAPHICS.COM {DOS}) to print graph", 79)
            .substr(0, 79));
    std::string unused;
    const int currentBackground = plat::backgroundColor();
    bindFooterHotKeys(line, FooterRow, s.colorLetterHighlight, currentBackground, unused);
    std::string pressed;
    WaitForKey(pressed);
    plat::clearFunctionKeyTexts();
    if (plat::graphicsMode()) plat::leaveGraphics();
    key = pressed;
}

} // namespace xr
