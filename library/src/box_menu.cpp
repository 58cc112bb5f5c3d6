// ShowBoxMenu: a list of choices in a framed, shadowed box; each item has a hot letter,
// the cursor keys move a highlight bar that Enter confirms.
#include <algorithm>
#include <cctype>

#include "box_menu_layout.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

BoxMenuLayout layoutBoxMenu(const TextArray& items, int top, int left, int bottom, int right,
                            int columns) {
    BoxMenuLayout m;
    m.n = static_cast<int>(items.size()) - 1;
    m.columns = columns;
    m.innerWidth = right - left - 1;
    m.innerHeight = bottom - top - 1;
    m.perColumn = cint(static_cast<double>(m.n) / columns);
    m.spacing = m.perColumn + 1 > 0 ? (m.innerHeight - 2) / (m.perColumn + 1) : 0;
    m.vOffset = cint((m.innerHeight - m.spacing * m.perColumn) / 2.0);
    m.columnWidth = cint(static_cast<double>(m.innerWidth) / columns);
    std::size_t longest = 0;
    for (int i = 1; i <= m.n; ++i) longest = std::max(longest, items[i].size());
    const int widest = static_cast<int>(longest) + 2;
    m.margin = cint(static_cast<double>(m.innerWidth - columns * widest) / (columns + 1));
    m.letterPosition.assign(static_cast<std::size_t>(m.n + 1), 0);
    for (int i = 1; i <= m.n; ++i) {
        const std::string& text = items[i];
        for (std::size_t p = 0; p < text.size(); ++p) {
            const char c = text[p];
            if (c == ' ' || m.letters.find(lower(c)) != std::string::npos) continue;
            m.letters += lower(c);
            m.letterPosition[i] = static_cast<int>(p) + 1;
            break;
        }
        if (m.letterPosition[i] == 0) m.letters += '\0'; // an item without a letter of its own
    }
    for (int i = 1; i <= m.n; ++i) {
        const int c = (i * columns + m.n - 1) / m.n; // i x columns / n, rounded up
        const int k = i - (c - 1) * m.perColumn;
        const int marginUsed = c == 1 ? m.margin : cint(m.margin / 2.0);
        m.row.push_back(top + m.vOffset + (k - 1) * m.spacing);
        m.column.push_back((c - 1) * m.columnWidth + left + marginUsed + 1);
    }
    m.row.insert(m.row.begin(), 0);
    m.column.insert(m.column.begin(), 0);
    return m;
}

void ShowBoxMenu(TextArray& items, std::string& title, i16& choice, i16& top, i16& left,
                 i16& bottom, i16& right, i16& columns) {
    ModuleSessionState& s = state();
    const int n = static_cast<int>(items.size()) - 1;
    if (n < 1 || columns == 0) return;
    if (columns > 0) {
        plat::color(s.colorInstructions, 0);
        for (int row : {s.screenLines - 1, static_cast<int>(s.screenLines)})
            printAt(row, 1, std::string(80, ' '));
    } else {
        columns = static_cast<i16>(-columns);
    }
    const BoxMenuLayout m = layoutBoxMenu(items, top, left, bottom, right, columns);

    s.legalKeys = m.letters + upperCase(m.letters);

    i16 shadow = 1, fg = s.colorBoxes, bg = s.colorMenuBackground;
    DrawFrame(shadow, top, left, bottom, right, fg, bg);

    const std::string boxTitle = " " + title + " ";
    plat::color(s.colorTitles, s.colorMenuBackground);
    plat::locate(top, cint(left + 1 + (m.innerWidth - static_cast<double>(boxTitle.size())) / 2.0));
    plat::print(boxTitle);
    plat::setCursorVisible(false);

    const i16 entryChoice = choice;
    int highlighted = std::clamp<int>(choice, 1, n);
    auto drawItem = [&](int i) {
        const bool lit = i == highlighted;
        plat::color(lit ? s.colorInputForeground : s.colorMainText,
                    lit ? s.colorInputBackground : s.colorMenuBackground);
        plat::locate(m.row[i], m.column[i]);
        plat::print(" " + items[i]);
        if (m.letterPosition[i] > 0) {
            plat::color(lit ? s.colorReverseLetter : s.colorLetterHighlight,
                        lit ? s.colorInputBackground : s.colorMenuBackground);
            plat::locate(m.row[i], m.column[i] + m.letterPosition[i]);
            plat::print(std::string(1, items[i][m.letterPosition[i] - 1]));
        }
        choice = static_cast<i16>(highlighted);
    };
    for (int i = 1; i <= n; ++i) drawItem(i);
    drawItem(highlighted);

    const std::string line1 = "Select menu option by highlighted letter or point";
    const std::string line2 = "with arrow keys and then press ENTER (\x11\xC4\xD9) key";
    if (m.innerWidth > static_cast<int>(line1.size()) &&
        m.innerWidth > static_cast<int>(line2.size())) {
        plat::color(s.colorInstructions, s.colorMenuBackground);
        printAt(bottom - 2, left + 1 + (m.innerWidth - static_cast<int>(line1.size())) / 2, line1);
        printAt(bottom - 1, left + 1 + (m.innerWidth - static_cast<int>(line2.size())) / 2, line2);
    } else {
        plat::color(s.colorInstructions, 0);
        printAt(s.screenLines - 1, 1, padded(line1, 80));
        printAt(s.screenLines, 1, padded(line2, 80));
    }

    for (;;) {
        std::string key;
        WaitForKey(key);
        if (key == "\r") {
            choice = static_cast<i16>(highlighted);
            return;
        }
        if (key == "\x1b") {
            const std::string& last = items[n];
            const bool leaves = last.find("Return") != std::string::npos ||
                                last.find("Quit") != std::string::npos ||
                                last.find("Exit") != std::string::npos;
            choice = leaves ? static_cast<i16>(n) : entryChoice;
            return;
        }
        if (key.size() == 1) {
            const auto at = key[0] == '\0' ? std::string::npos : s.legalKeys.find(key[0]);
            if (at == std::string::npos) {
                PlayAlertSound();
                continue;
            }
            int picked = static_cast<int>(at) + 1;
            if (picked > n) picked -= n;
            choice = static_cast<i16>(picked);
            return;
        }
        if (key.size() != 2) continue;
        const int old = highlighted;
        switch (static_cast<unsigned char>(key[1])) {
        case plat::scan::Up: highlighted = highlighted - 1 < 1 ? n : highlighted - 1; break;
        case plat::scan::Down: highlighted = highlighted + 1 > n ? 1 : highlighted + 1; break;
        case plat::scan::Home: highlighted = 1; break;
        case plat::scan::End: highlighted = n; break;
        case plat::scan::PgUp:
            highlighted = highlighted > m.perColumn + 1 ? m.perColumn + 1 : 1;
            break;
        case plat::scan::PgDn:
            highlighted = highlighted < n - m.perColumn ? n - m.perColumn : n;
            break;
        case plat::scan::Left:
            highlighted -= m.perColumn;
            if (highlighted < 1) highlighted += n;
            break;
        case plat::scan::Right:
            highlighted += m.perColumn;
            if (highlighted > n) highlighted -= n;
            break;
        default: PlayAlertSound(); continue;
        }
        highlighted = std::clamp(highlighted, 1, n);
        drawItem(old);
        drawItem(highlighted);
    }
}

} // namespace xr
