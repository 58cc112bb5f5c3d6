// ShowScreen: the message box (negative codes), the "data too large" box (8) and the
// quit question (10); the other codes go to the screens that draw them.
#include <algorithm>

#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "screen_codes.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

// Texts wider than this would push the box off the left of the screen.
constexpr std::size_t WidestBoxText = 74;

void messageBox(i16& code, std::string& firstText, std::string& secondText) {
    ModuleSessionState& s = state();
    if (s.colorMenuBackground == s.colorInstructions)
        s.colorInstructions = static_cast<i16>(15 - s.colorInstructions);
    plat::color(s.colorInstructions, s.colorMenuBackground);

    int m = s.moduleMenuPosition;
    if (code < -100) { // the library's own codes show as 1.nn
        m = 1;
        code = static_cast<i16>(code + 100);
    }
    const float number = static_cast<float>(m) - static_cast<float>(code) / 100.0f;
    const std::string header = "ERROR CODE" + plat::numberText(number);
    const std::string first = firstText.substr(0, WidestBoxText);
    const std::string second = secondText.substr(0, WidestBoxText);

    const int w = static_cast<int>(std::max({first.size(), second.size(), header.size()}));
    i16 left = static_cast<i16>(76 - w);
    i16 top = static_cast<i16>(s.boxRowOffset + 12);
    i16 one = 1, right = 79, headerBottom = static_cast<i16>(top + 2),
        textTop = static_cast<i16>(top + 4), textBottom = static_cast<i16>(top + 10);
    i16 fg = s.colorInstructions, bg = s.colorMenuBackground;
    DrawFrame(one, top, left, headerBottom, right, fg, bg);
    DrawFrame(one, textTop, left, textBottom, right, fg, bg);

    auto centred = [&](int row, const std::string& text) {
        const double column = left + (w - static_cast<double>(text.size())) / 2.0 + 2.0;
        printAt(row, cint(column), text);
    };
    centred(top + 1, header);
    centred(top + 6, first);
    centred(top + 8, second);

    plat::color(s.colorInstructions, 0);
    plat::locate(s.screenLines - 1, 1);
    plat::print(std::string(80, ' '));
    printAt(s.screenLines, 1, padded(s.cellPrompt[0], 80));

    std::string key;
    WaitForKey(key);
    firstText = key;

    i16 up = 0, none = 0, blankTop = static_cast<i16>(top - 1),
        blankLeft = static_cast<i16>(left - 1);
    ScrollWindowOrCheckPrinter(up, none, blankTop, blankLeft, textBottom, right);
}

void quitQuestion() {
    ModuleSessionState& s = state();
    float quitForm = -15;
    ShowTitleScreen(quitForm);
    plat::color(15, 0);
    plat::locate(static_cast<int>(plat::roundHalfEven(s.boxRowOffset / 2.0 + 19)), 19);
    plat::print("Quit? (Y,N)");
    plat::setCursorVisible(true);
    plat::print(" Y");
    std::string key;
    WaitForKey(key);
    if (key == "N" || key == "n") return;
    plat::color(7, 0);
    plat::cls();
    plat::endProgram(0);
}

} // namespace

void ShowScreen(i16& code, std::string& firstText, std::string& secondText) {
    if (code < 0) {
        PlayAlertSound();
        messageBox(code, firstText, secondText);
        return;
    }
    switch (code) {
    case 1: showUtilitiesMenu(); return;
    case 8:
        code = -13;
        firstText = "Data was created under 'h' option";
        secondText = "Restart program using VUD H to use this data";
        messageBox(code, firstText, secondText);
        return;
    case 10: quitQuestion(); return;
    default: showModelScreen(code, firstText, secondText); return;
    }
}

} // namespace xr
