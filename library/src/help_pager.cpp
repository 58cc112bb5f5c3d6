// ShowDataEditorHelp: the caller's help page in a box at the right of the screen, then
// the built-in pages about the data screen on s, m and d (F1, F2, F3), printing of the
// box on p (F9), until Esc.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "data_help_pages.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

constexpr int MostHelpLines = 20;

struct Box {
    int top, left, bottom, right;
};

// While the pager runs F1, F2, F3 and F9 type its letters; they get their own meaning
// back however the pager is left.
class PagerFunctionKeys {
  public:
    PagerFunctionKeys() {
        plat::setFunctionKeyText(1, "s");
        plat::setFunctionKeyText(2, "m");
        plat::setFunctionKeyText(3, "d");
        plat::setFunctionKeyText(9, "p");
    }
    ~PagerFunctionKeys() {
        for (int n : {1, 2, 3, 9}) plat::setFunctionKeyText(n, "");
    }
    PagerFunctionKeys(const PagerFunctionKeys&) = delete;
    PagerFunctionKeys& operator=(const PagerFunctionKeys&) = delete;
};

void drawKeyLines() {
    const ModuleSessionState& s = state();
    plat::color(15 - 8 * s.colorStyle, 0);
    printAt(
        s.screenLines - 1, 1,
        padded("F1=Submenu Options     F2=Movement Keys    F3=Data editing     F9=Print ESC=Done",
               80));
    plat::color(s.colorLetterHighlight, 0);
    printAt(s.screenLines - 1, 4, "S");
    printAt(s.screenLines - 1, 27, "M");
    printAt(s.screenLines - 1, 47, "D");
    printAt(s.screenLines - 1, 67, "P");
    printAt(s.screenLines - 1, 73, "ESC");
    plat::color(s.colorInstructions, 0);
    printAt(s.screenLines, 1,
            padded("Press s, m or d or 'F1','F2' or 'F3' for more help. Press Esc key to end help",
                   80));
}

void drawFrame(const Box& box, bool shadow) {
    ModuleSessionState& s = state();
    i16 withShadow = shadow ? 1 : 0, top = static_cast<i16>(box.top),
        left = static_cast<i16>(box.left), bottom = static_cast<i16>(box.bottom),
        right = static_cast<i16>(box.right), fg = s.colorBoxes, bg = s.colorMenuBackground;
    DrawFrame(withShadow, top, left, bottom, right, fg, bg);
}

// The lines of a page, each cut so that it stays inside its box.
void writeLines(const Box& box, const std::vector<std::string>& lines) {
    const ModuleSessionState& s = state();
    plat::color(s.colorMainText, s.colorMenuBackground);
    const std::size_t room = static_cast<std::size_t>(std::max(box.right - box.left - 2, 0));
    for (std::size_t i = 0; i < lines.size(); ++i)
        printAt(box.top + 1 + static_cast<int>(i), box.left + 2, lines[i].substr(0, room));
}

std::size_t longest(const std::vector<std::string>& lines) {
    std::size_t w = 0;
    for (const auto& line : lines) w = std::max(w, line.size());
    return w;
}

// The caller's page: a box that ends at the right edge of the screen.
Box drawCallerPage(const std::vector<std::string>& lines) {
    ModuleSessionState& s = state();
    plat::color(7, 0);
    printAt(s.screenLines - 2, 1, std::string(80, ' '));
    s.helpHeader = "HELP";
    const int w = static_cast<int>(longest(lines));
    Box box{0, 0, s.screenLines - 2, 79};
    box.top = box.bottom - static_cast<int>(lines.size()) - 1;
    // A page too wide for the screen keeps its box (and shadow) on it.
    box.left = std::max(79 - w - 3, 2);
    drawFrame(box, box.top != 1);
    plat::color(s.colorTitles, s.colorMenuBackground);
    printAt(box.top, cint((box.right + box.left) / 2.0 - 2), s.helpHeader);
    writeLines(box, lines);
    return box;
}

// A built-in page: a box that starts at the left of the screen.
Box drawBuiltInPage(const HelpPage& page) {
    ModuleSessionState& s = state();
    const int w = static_cast<int>(longest(page.lines));
    Box box{0, 3, s.screenLines - 2, std::min(w + 6, 79)};
    box.top = box.bottom - static_cast<int>(page.lines.size()) - 1;
    if (s.colorMenuBackground == 0) {
        plat::color(7, 0);
        plat::cls();
        drawKeyLines();
    }
    drawFrame(box, true);
    plat::color(s.colorTitles, s.colorMenuBackground);
    printAt(box.top,
            cint((box.right + box.left) / 2.0 - static_cast<double>(s.helpHeader.size()) / 2.0),
            s.helpHeader);
    writeLines(box, page.lines);
    plat::color(s.colorLetterHighlight, s.colorMenuBackground);
    for (int i = page.firstHighlightedLine; i >= 1 && i <= page.lastHighlightedLine; ++i) {
        const std::string& line = page.lines[static_cast<std::size_t>(i - 1)];
        if (line.size() >= 7) printAt(box.top + i, box.left + 2 + 6, line.substr(6, 1));
    }
    drawKeyLines();
    return box;
}

// Prints the inside of the box on the screen; false when the print failed or was halted.
bool printBox(const Box& box) {
    auto number = [](int n) { return plat::numberText(static_cast<float>(n)); };
    std::string rectangle = number(box.top + 1) + "/" + number(box.left + 1) + "/" +
                            number(box.bottom - 1) + "/" + number(box.right - 1);
    i16 request = 100, firstRow = 0, lastRow = 0;
    PrintScreenLines(rectangle, request, firstRow, lastRow);
    return request != 1;
}

} // namespace

void ShowDataEditorHelp(i16& lines) {
    ModuleSessionState& s = state();
    const int n = std::clamp<int>(lines, 0, MostHelpLines);
    const std::vector<std::string> callerLines(s.helpLine.begin() + 1, s.helpLine.begin() + 1 + n);

    Box shown = drawCallerPage(callerLines);
    drawKeyLines();
    PagerFunctionKeys functionKeys;
    std::optional<HelpPage> page; // the built-in page on the screen, if any

    for (;;) {
        std::string key;
        WaitForKey(key);
        if (key == "\x1b") return;
        const char k = key.size() == 1
                           ? static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])))
                           : '\0';
        if (k == 's' || k == 'm' || k == 'd') {
            page = dataHelpPage(k);
            s.helpHeader = page->header;
            shown = drawBuiltInPage(*page);
        } else if (k == 'p') {
            if (printBox(shown)) {
                drawKeyLines();
            } else if (page) {
                shown = drawBuiltInPage(*page);
            } else {
                shown = drawCallerPage(callerLines);
                drawKeyLines();
            }
        } else {
            PlayAlertSound();
        }
    }
}

} // namespace xr
