// SetColorScheme: the built-in colour schemes and the user's colour file.
#include <string>

#include "colour_file.h"
#include "library_traps.h"
#include "start_options.h"
#include "xrrunlib/entries.h"

namespace xr {

namespace {

struct Scheme {
    i16 mainText, dataLabel, instructions, functionKeyBar, titles, letterHighlight, answers,
        reverseLetter, boxes, inputBackground, inputForeground, menuBackground, background, style;
};

// Scheme 1 colour, 2 single colour, 3 the second colour style.
constexpr Scheme schemes[3] = {
    {11, 10, 12, 0, 14, 13, 13, 13, 11, 11, 1, 0, 0, 0},
    {7, 7, 15, 0, 7, 15, 15, 0, 7, 7, 0, 0, 0, 1},
    {15, 10, 12, 0, 11, 13, 13, 13, 7, 11, 1, 1, 3, 0},
};

void setScheme(int number) {
    const Scheme& c = schemes[number - 1];
    ModuleSessionState& s = state();
    s.colorMainText = c.mainText;
    s.colorDataLabel = c.dataLabel;
    s.colorInstructions = c.instructions;
    s.colorFunctionKeyBar = c.functionKeyBar;
    s.colorTitles = c.titles;
    s.colorLetterHighlight = c.letterHighlight;
    s.colorAnswers = c.answers;
    s.colorReverseLetter = c.reverseLetter;
    s.colorBoxes = c.boxes;
    s.colorInputBackground = c.inputBackground;
    s.colorInputForeground = c.inputForeground;
    s.colorMenuBackground = c.menuBackground;
    s.colorBackground = c.background;
    s.colorStyle = c.style;
}

// A missing or damaged colour file never stops the start: scheme 1 is set first, so
// the message about the file is drawn in readable colours.
void useColourFile() {
    ModuleSessionState& s = state();
    s.errorFlag = 0.0f;
    traps::run([&] { loadColourFile(s); }, [&](int) { s.errorFlag = 1.0f; });
    if (s.errorFlag == 0.0f) return;
    setScheme(1);
    i16 code = -110;
    std::string first = "Something is wrong with your color file - color.vud or it is missing";
    std::string second = "Fix it (utility option - [F5]) or do not use the u option at start";
    ShowScreen(code, first, second);
}

} // namespace

void SetColorScheme(i16& scheme) {
    if (scheme == 0) {
        // The start options: the last of M, 1, 2, U in this order that is given decides.
        scheme = 1;
        if (startOptionGiven('M')) scheme = 2;
        if (startOptionGiven('1')) scheme = 1;
        if (startOptionGiven('2')) scheme = 3;
        if (startOptionGiven('U')) scheme = 4;
    }
    switch (scheme) {
    case 1:
    case 2:
    case 3: setScheme(scheme); return;
    case 4: useColourFile(); return;
    default: return;
    }
}

} // namespace xr
