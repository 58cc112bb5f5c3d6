// The library's entries by value.
#include "xrframe/calls.h"

#include <algorithm>

#include "platform/screen.h"

namespace xr::frame {

void showScreen(i16 code, std::string first, std::string second) {
    lib().ShowScreen(code, first, second);
}

void messageBox(i16 code, const std::string& firstLine, const std::string& secondLine) {
    showScreen(code, firstLine, secondLine);
}

std::string messageBoxKey(i16 code, const std::string& firstLine, const std::string& secondLine) {
    // ShowScreen hands the key back in its first text.
    std::string first = firstLine, second = secondLine;
    lib().ShowScreen(code, first, second);
    return first;
}

void showDataFrame(bool setup) {
    showScreen(screen::DataFrame, {}, setup ? screen::SetupForm : "");
}

void showSolutionFrame() {
    showScreen(screen::SolutionFrame);
}

std::string solutionFooter(const std::string& footer) {
    i16 code = screen::SolutionFooter;
    std::string text = footer, key;
    lib().ShowScreen(code, text, key);
    return key;
}

void showUtilities() {
    showScreen(screen::Utilities);
}

bool editTitle(bool setup) {
    i16 code = setup ? screen::EditTitleAgain : screen::EditTitle;
    std::string form = setup ? screen::SetupForm : "";
    lib().ShowScreen(code, S().problemTitle, form);
    return code != screen::TitleLeftWithEsc;
}

void drawFrame(int top, int left, int bottom, int right, int foreground, int background,
               bool shadow) {
    i16 s = shadow ? 1 : 0, t = static_cast<i16>(top), l = static_cast<i16>(left),
        b = static_cast<i16>(bottom), r = static_cast<i16>(right), f = static_cast<i16>(foreground),
        g = static_cast<i16>(background);
    lib().DrawFrame(s, t, l, b, r, f, g);
}

void clearRectangle(int top, int left, int bottom, int right) {
    // Scrolling up by 0 lines blanks the rectangle.
    i16 function = 0, lines = 0, t = static_cast<i16>(top), l = static_cast<i16>(left),
        b = static_cast<i16>(bottom), r = static_cast<i16>(right);
    lib().ScrollWindowOrCheckPrinter(function, lines, t, l, b, r);
}

void beep() {
    lib().PlayAlertSound();
}

i16 boxMenu(TextArray items, const std::string& title, i16 first, int top, int left, int bottom,
            int right, int columns) {
    std::string t = title;
    i16 choice = first, tp = static_cast<i16>(top), lf = static_cast<i16>(left),
        bt = static_cast<i16>(bottom), rt = static_cast<i16>(right),
        cols = static_cast<i16>(columns);
    lib().ShowBoxMenu(items, t, choice, tp, lf, bt, rt, cols);
    return choice;
}

namespace {

i16 askOrShow(SizeQuestion& q, i16 status) {
    i16 count = q.noun2.empty() ? 1 : 2;
    lib().AskIntegerInRange(count, q.noun1, q.min1, q.max1, q.value1, q.noun2, q.min2, q.max2,
                            q.value2, status);
    return status;
}

} // namespace

bool askSize(SizeQuestion& question, bool keepScreen) {
    constexpr i16 Ask = 0, AskWithoutClearing = -2;
    return askOrShow(question, keepScreen ? AskWithoutClearing : Ask) != 0;
}

void showSizeLine(SizeQuestion question) {
    constexpr i16 DisplayOnly = 1;
    askOrShow(question, DisplayOnly);
}

void formatNumber(double value, const std::string& picture, i16 mode) {
    double v = value;
    std::string pic = picture;
    lib().FormatNumber(v, pic, mode);
}

void numberAt(int row, int column, double value, const std::string& picture) {
    plat::locate(row, column);
    formatNumber(value, picture);
}

std::string waitKey() {
    std::string key;
    lib().WaitForKey(key);
    return key;
}

void showHelpPage(const TextArray& lines) {
    ModuleSessionState& st = S();
    st.helpHeader.clear();
    for (std::string& line : st.helpLine) line.clear();
    const std::size_t count = std::min<std::size_t>(lines.size(), 20);
    for (std::size_t i = 0; i < count; ++i) st.helpLine[i + 1] = lines[i];
    i16 n = static_cast<i16>(count);
    lib().ShowDataEditorHelp(n);
}

} // namespace xr::frame
