// SetScreenMode: 25, 43 or 50 text lines. A size the terminal cannot show is refused
// and the screen stays at 25 lines.
#include <string>

#include "platform/screen.h"
#include "start_options.h"
#include "xrrunlib/entries.h"

namespace xr {

namespace {

struct TallMode {
    int lines;
    i16 boxRowOffset;
    i16 mode;
    char startLetter;
    const char* startHint; // the second line of the refusal when the option asked for it
};

constexpr TallMode lines43{43, 18, 2, 'H', "Do not start the program with the 'h' option"};
constexpr TallMode lines50{50, 25, 3, 'V', "do not start the program with the 'v' option"};

void setTall(const TallMode& tall, bool fromStartOptions) {
    ModuleSessionState& s = state();
    if (plat::setTextRows(tall.lines)) {
        s.screenLines = static_cast<i16>(tall.lines);
        s.boxRowOffset = tall.boxRowOffset;
        s.screenLinesMode = tall.mode;
        return;
    }
    s.errorFlag = 1.0f;
    plat::setTextRows(25);
    // A program reached by a switch does not repeat the complaint about its start options.
    if (fromStartOptions && s.chosenModuleId > 0) return;
    i16 code = -12;
    std::string first = "You do not have the correct monitor";
    std::string second = fromStartOptions ? tall.startHint : "";
    ShowScreen(code, first, second);
}

} // namespace

void SetScreenMode(i16& modeArgument) {
    ModuleSessionState& s = state();
    // The programs pass screenLinesMode itself to get the mode in force back after a
    // graph; it is reset below, so the mode asked for is read first.
    const i16 mode = modeArgument;
    s.errorFlag = 0.0f;
    s.screenLines = 25;
    s.boxRowOffset = 0;
    s.screenLinesMode = 1;
    const bool fromStartOptions = mode == 0;
    if (mode == 2 || (fromStartOptions && startOptionGiven(lines43.startLetter)))
        setTall(lines43, fromStartOptions);
    else if (mode == 3 || (fromStartOptions && startOptionGiven(lines50.startLetter)))
        setTall(lines50, fromStartOptions);
    else
        plat::setTextRows(25);
    s.errorFlag = 0.0f;
}

} // namespace xr
