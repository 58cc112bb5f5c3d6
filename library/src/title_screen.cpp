// ShowTitleScreen: the title page of the first start (version and edition keys), and the
// same page with the clock as the background of the loading page and the quit question.
#include <algorithm>
#include <string>

#include "edition.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

// The display name XR:VUD in block characters (219 full, 220 lower half, 223 upper
// half), 37 columns wide so it fits the logo frame from column 11.
constexpr const char* logoRows[5] = {
    "\xDB\xDC  \xDC\xDB \xDB\xDB\xDB\xDB\xDB\xDC    \xDB\xDB  \xDB\xDB \xDB\xDB  \xDB\xDB "
    "\xDB\xDB\xDB\xDB\xDB\xDC",
    " \xDF\xDB\xDB\xDF  \xDB\xDB   \xDB \xDB\xDB \xDB\xDB  \xDB\xDB \xDB\xDB  \xDB\xDB \xDB\xDB  "
    "\xDB\xDB",
    "  \xDB\xDB   \xDB\xDB\xDB\xDB\xDB\xDF    \xDB\xDB  \xDB\xDB \xDB\xDB  \xDB\xDB \xDB\xDB  "
    "\xDB\xDB",
    " \xDC\xDB\xDB\xDC  \xDB\xDB \xDF\xDB\xDC \xDB\xDB \xDF\xDB\xDC\xDC\xDB\xDF \xDB\xDB\xDC\xDC"
    "\xDB\xDB \xDB\xDB  \xDB\xDB",
    "\xDB\xDF  \xDF\xDB \xDB\xDB   \xDB      \xDF\xDF    \xDF\xDF\xDF\xDF  "
    "\xDB\xDB\xDB\xDB\xDB\xDF",
};

void frame(int shadow, int top, int left, int bottom, int right, int foreground, int background) {
    i16 sh = static_cast<i16>(shadow), t = static_cast<i16>(top), l = static_cast<i16>(left),
        b = static_cast<i16>(bottom), r = static_cast<i16>(right),
        fg = static_cast<i16>(foreground), bg = static_cast<i16>(background);
    DrawFrame(sh, t, l, b, r, fg, bg);
}

// The time of day as the version box shows it: " 3:07 p.m.", " 12:30 a.m.".
std::string clockText(const plat::DateTime& t) {
    int hour = t.hour;
    std::string suffix = " a.m.";
    if (hour >= 12) {
        suffix = " p.m.";
        if (hour > 12) hour -= 12;
    }
    // The hour after midnight is 12 a.m.
    if (hour == 0) hour = 12;
    std::string minutes = std::to_string(t.minute);
    if (minutes.size() < 2) minutes.insert(0, "0");
    return plat::numberText(static_cast<float>(hour)) + ":" + minutes + suffix;
}

// "January  5, 2024": the month, the day as two digits with a leading 0 as a blank.
std::string dateText(const plat::DateTime& t) {
    const auto& months = state().monthName;
    const std::string month =
        t.month >= 1 && t.month <= 12 ? months[static_cast<std::size_t>(t.month)] : "";
    std::string day = std::to_string(t.day);
    if (day.size() < 2) day.insert(0, " ");
    return month + " " + day + ", " + std::to_string(t.year);
}

// A text clipped so that, printed from `column`, it stays inside a box whose inside
// ends at column `lastInside`.
std::string fitted(const std::string& text, int column, int lastInside) {
    const int room = std::max(0, lastInside - column + 1);
    return text.substr(0, static_cast<std::size_t>(room));
}

} // namespace

void ShowTitleScreen(float& x) {
    ModuleSessionState& s = state();
    const bool firstStart = x > 0;
    // The taller screens centre the page: 3 + boxRowOffset / 2, rounded as a whole.
    const int T =
        s.screenLines == 25 ? 3 : static_cast<int>(plat::roundHalfEven(3.0 + s.boxRowOffset / 2.0));
    const int L = T + 2;

    plat::color(0, s.colorBackground);
    plat::cls();
    plat::setCursorVisible(false);

    // Nobody has chosen an edition yet when the first start shows the page.
    const std::string edition = editionLine(firstStart ? 3 : currentEditionIndex());

    frame(1, T, 3, T + 18, 78, 15, s.colorMenuBackground);

    frame(1, L, 6, L + 8, 48, 13, 0);
    plat::color(13, 0);
    for (int r = 0; r < 5; ++r) printAt(L + 2 + r, 11, logoRows[r]);
    printAt(L + 7, 13, edition);

    const int K = L + 11;
    int keyBoxRight = 48;
    if (!firstStart) keyBoxRight = std::max(48, static_cast<int>(plat::roundHalfEven(18.0 - x)));
    frame(1, K, 6, L + 18, keyBoxRight, 15, 0);
    const float shownVersion = x;
    if (firstStart) {
        struct KeyLine {
            const char* letter;
            const char* text;
        };
        constexpr KeyLine keys[4] = {{"X", " to use with XR:VUD manual"},
                                     {"D", " to use with Dunvek/Ravolt text"},
                                     {"Z", " to use with Zandrov/Miltass text"},
                                     {"M", " to use with Miltass/Zandrov text"}};
        plat::color(15, 0);
        printAt(K + 1, 8, "Press");
        for (int i = 0; i < 4; ++i) {
            plat::color(15, 0);
            printAt(K + 2 + i, 14, keys[i].letter);
            plat::color(7, 0);
            plat::print(keys[i].text);
        }
        x = static_cast<float>(K);
    }

    frame(1, L + 5, 52, L + 7, 75, 0, 7);
    if (firstStart) {
        printAt(L + 6, 58, "Version " + plat::formatUsing("#.##", shownVersion));
    } else {
        printAt(L + 6, 58, clockText(plat::now()));
    }

    frame(1, L + 10, 52, L + 12, 75, 0, 3);
    const plat::DateTime today = plat::now();
    if (today.year > 1991) {
        const std::string date = dateText(today);
        const auto pad = static_cast<std::size_t>(std::max<long long>(
            0, plat::roundHalfEven((22.0 - static_cast<double>(date.size())) / 2.0)));
        const std::string padded = std::string(pad, ' ') + date + std::string(pad, ' ');
        printAt(L + 11, 53, fitted(padded, 53, 74));
    }

    frame(1, L + 15, 52, L + 17, 75, 0, 5);
    std::string memory = " " + std::to_string(plat::freeMemoryBytes()) + " bytes free";
    int memoryColumn = 54;
    // Machines with far more memory than the box was made for: use its first column too.
    if (memoryColumn + static_cast<int>(memory.size()) - 1 > 74) {
        memory.erase(0, 1);
        memoryColumn = 53;
    }
    printAt(L + 16, memoryColumn, fitted(memory, memoryColumn, 74));
}

} // namespace xr
