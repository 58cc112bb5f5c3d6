// ShowScreen's codes for the screens around a model's contents.
#include "model_screens.h"

#include "screen_codes.h"

namespace xr {

void showModelScreen(i16& code, std::string& firstText, std::string& secondText) {
    switch (code) {
    case 2: showDataScreenFrame(secondText); return;
    case 3: showSolutionFrame(); return;
    case 4: showSolutionFooter(firstText, secondText); return;
    case 5: showGraphHeading(); return;
    case 6: showGraphFooter(firstText, secondText); return;
    case 7:
    case 9: editProblemTitle(code, firstText, secondText); return;
    default: chooseFunctionKeyBarTexts(); return; // 0, 11 and above
    }
}

} // namespace xr
