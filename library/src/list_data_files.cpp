// ListDataFiles: the sorted names of the module's data files on the current drive or
// path, 48 to a page, in a box on the file menu screen.
#include <algorithm>

#include "library_traps.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

constexpr std::size_t PageSize = 48;
constexpr std::size_t PerLine = 8;
// A name wider than its column would run into the next one.
constexpr std::size_t ShownNameWidth = 8;

} // namespace

void ListDataFiles(std::string& path, i16& row, std::string& nextName, std::string& currentName) {
    ModuleSessionState& s = state();
    const int top = row;
    i16 shadow = 1, t = row, left = 3, bottom = static_cast<i16>(row + 8), right = 77,
        fg = s.colorBoxes, bg = s.colorMenuBackground;
    DrawFrame(shadow, t, left, bottom, right, fg, bg);
    // The title stays inside the box's top border, however long the path.
    const std::string title = ("Files on current drive/path  " + path).substr(0, 73);
    printAt(top, cint((80.0 - title.size()) / 2.0), title);

    std::vector<std::string> files;
    const std::string pattern = s.dataPath + "*." + s.moduleCode;
    if (!traps::underDiskTrap([&] { files = plat::findFiles(pattern); })) {
        row = static_cast<i16>(top + 1);
        return;
    }

    const std::string current = upperCase(currentName);
    std::size_t next = 0;
    std::size_t onLastPage = 0;
    while (next < files.size()) {
        std::vector<std::string> page;
        for (; next < files.size() && page.size() < PageSize; ++next) {
            const std::string& name = files[next];
            // A file whose name begins with its point (".FOR") has no name to type.
            if (name.front() == '.') continue;
            page.push_back(name.substr(0, name.find('.')));
        }
        // Exchange sort, byte order.
        for (std::size_t i = 0; i + 1 < page.size(); ++i)
            for (std::size_t j = i + 1; j < page.size(); ++j)
                if (page[j] < page[i]) std::swap(page[i], page[j]);
        plat::color(s.colorMainText, s.colorMenuBackground);
        for (std::size_t i = 0; i < page.size(); ++i) {
            printAt(top + 1 + static_cast<int>(i / PerLine), 5 + 9 * static_cast<int>(i % PerLine),
                    page[i].substr(0, ShownNameWidth));
            if (i > 0 && upperCase(page[i - 1]) == current) nextName = page[i];
        }
        onLastPage = page.size();
        // A full page asks for a key only when more names follow it, so that a last
        // page is never an empty one.
        if (page.size() == PageSize && next < files.size()) {
            plat::color(s.colorInstructions, s.colorMenuBackground);
            printAt(top + 1 + static_cast<int>(PageSize / PerLine), 5,
                    "There are more files - press any key to see them");
            std::string key;
            WaitForKey(key);
            i16 up = 0, none = 0, r1 = static_cast<i16>(top + 1), c1 = 4,
                r2 = static_cast<i16>(top + 6), c2 = 76;
            ScrollWindowOrCheckPrinter(up, none, r1, c1, r2, c2);
            // The prompt's own line is cleared too, or it would stay under the last page.
            plat::color(s.colorMainText, s.colorMenuBackground);
            printAt(top + 7, 4, std::string(73, ' '));
        }
    }
    row = static_cast<i16>(onLastPage);
}

} // namespace xr
