// The double frame of the data and setup screens: module title, problem title, file
// names and the command bar.
#include <algorithm>

#include "model_screens.h"
#include "platform/screen.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

int centredColumn(int span, std::size_t length) {
    return cint((span - static_cast<double>(length)) / 2.0);
}

// A file name is shown in a field of at least eight characters.
std::string nameField(const std::string& name) {
    std::string shown = name;
    if (shown.size() < 8) shown.resize(8, ' ');
    return shown;
}

} // namespace

void showDataScreenFrame(const std::string& form) {
    ModuleSessionState& s = state();
    const bool setupScreen = form == "a";
    if (form == "TDL") {
        drawFunctionKeyBar(false);
        return;
    }
    std::string label = " Data Screen ";
    if (setupScreen) {
        s.dataFileName.clear();
        label = " Setup Screen ";
    }

    i16 noShadow = 0, one = 1, right = 80, fg = s.colorBoxes, bg = s.colorMenuBackground;
    i16 titleBottom = static_cast<i16>(s.dataBoxTopRow - 1), dataTop = s.dataBoxTopRow,
        dataBottom = static_cast<i16>(s.screenLines - 2);
    DrawFrame(noShadow, one, one, titleBottom, right, fg, bg);
    DrawFrame(noShadow, dataTop, one, dataBottom, right, fg, bg);

    plat::color(0, s.colorDataLabel);
    printCutAtEdge(1, 66, label);

    plat::color(s.colorTitles, s.colorMenuBackground);
    const std::string moduleTitle = " " + s.moduleTitle + " ";
    printCutAtEdge(1, centredColumn(78, moduleTitle.size()), moduleTitle);
    const std::string problemTitle = s.problemTitle.empty() ? "" : " " + s.problemTitle + " ";
    printCutAtEdge(s.dataBoxTopRow, centredColumn(80, problemTitle.size()), problemTitle);

    plat::color(0, s.colorDataLabel);
    if (!s.dataFileName.empty()) printCutAtEdge(1, 2, "Data file:" + nameField(s.dataFileName));
    if (!s.printFileName.empty())
        printCutAtEdge(s.screenLines - 2, 2, "Output file:" + nameField(s.printFileName));
    if (s.fixedFormatToggle > 0) printCutAtEdge(s.screenLines - 2, 60, "CAUTION:Fixed format");

    drawFunctionKeyBar(setupScreen);
}

} // namespace xr
