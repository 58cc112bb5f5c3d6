// The "Screen type/color selection" page of the first start, and its DOS 2.1 notes.
#include <cctype>
#include <string>

#include "platform/numbers.h"
#include "platform/screen.h"
#include "start_options.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

constexpr int SingleColour = 2, ColourStyle1 = 1, ColourStyle2 = 3;

void setScheme(int scheme) {
    i16 number = static_cast<i16>(scheme);
    SetColorScheme(number);
}

void sampleFrame(int shadow, int top, int bottom) {
    ModuleSessionState& s = state();
    i16 sh = static_cast<i16>(shadow), t = static_cast<i16>(top), left = 15,
        b = static_cast<i16>(bottom), right = 65, fg = s.colorMainText, bg = s.colorMenuBackground;
    DrawFrame(sh, t, left, b, right, fg, bg);
}

// The sample's key shown again in the colours of the cell being edited.
void inputColoured(int row, const std::string& key) {
    const ModuleSessionState& s = state();
    plat::color(s.colorInputForeground, s.colorInputBackground);
    printAt(row, 27, key);
}

void drawPage() {
    const ModuleSessionState& s = state();
    plat::color(s.colorTitles, 0);
    plat::cls();
    const std::string heading = "Screen type/color selection";
    printAt(
        1,
        static_cast<int>(plat::roundHalfEven((80.0 - static_cast<double>(heading.size())) / 2.0)),
        heading);

    setScheme(SingleColour);
    sampleFrame(0, 2, 6);
    printAt(4, 19, "Press 'm' if you have a single-color screen");

    setScheme(ColourStyle1);
    sampleFrame(0, 8, 12);
    printAt(10, 21, "Press '1' if you like this color style");
    inputColoured(10, "'1'");

    setScheme(ColourStyle2);
    sampleFrame(1, 16, 20);
    printAt(18, 21, "Press '2' if you like this color style");
    inputColoured(18, "'2'");

    plat::color(15, 0);
    printAt(s.screenLines, 1,
            "NOTE:Press 'd' for some IMPORTANT comments if you are using DOS 2.1!");
}

void showDosNotes() {
    plat::cls();
    constexpr const char* lines[] = {
        "                             DOS 2.1 NOTES",
        "",
        "Under DOS 2.1 a path must be set before the program starts, so that DOS",
        "finds the run-time library xrrunlib.EXE. The command GO, with any options,",
        "does this for you: start the package by typing GO.",
        "",
        "The file COMMAND.COM must be available at all times.",
        "",
        "Keep the DOS 2.1 diskette in drive a: and use both program diskettes in",
        "drive b:. A DOS diskette that holds only COMMAND.COM can serve as the data",
        "diskette as well.",
    };
    int row = 1;
    for (const char* line : lines) printAt(row++, 1, line);
    printAt(25, 41, "Press any key to continue");
    std::string key;
    WaitForKey(key);
}

} // namespace

void showScreenTypePage() {
    drawPage();
    for (;;) {
        std::string key;
        WaitForKey(key);
        const int c = key.size() == 1 ? std::toupper(static_cast<unsigned char>(key[0])) : 0;
        if (c == 'M') return setScheme(SingleColour);
        if (c == '1') return setScheme(ColourStyle1);
        if (c == '2') return setScheme(ColourStyle2);
        if (c == 'D') {
            showDosNotes();
            drawPage();
            continue;
        }
        PlayAlertSound();
        // The reminder takes the place of the note on the bottom row.
        const int bottom = state().screenLines;
        plat::color(15, 0);
        printAt(bottom, 1, std::string(80, ' '));
        printAt(bottom, 1, "Press 'm' or '1' or '2'");
    }
}

} // namespace xr
