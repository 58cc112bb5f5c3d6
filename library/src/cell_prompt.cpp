// ShowCellPrompt: the bottom row's prompt for a data-screen cell, worded by the first
// character of its prompt table entry.
#include "cell_editing.h"
#include "platform/screen.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

std::string promptLine(const std::string& entry) {
    if (entry.empty()) return {};
    const std::string rest = entry.substr(1);
    switch (entry[0]) {
    case '1': return "Enter the name for this " + rest;
    case '2': return "Enter the cost/profit for this " + rest;
    case '3': return "Enter the " + rest;
    case '4': return "Press space bar to toggle " + rest + " or ENTER for menu";
    case '5': return "Press space bar to toggle " + rest;
    default: return entry;
    }
}

} // namespace

void ShowCellPrompt(i16& n) {
    ModuleSessionState& s = state();
    // An entry number outside the table, or an empty entry, leaves the prompt row blank.
    const bool inTable = n >= 0 && static_cast<std::size_t>(n) < s.cellPrompt.size();
    const std::string line = inTable ? promptLine(s.cellPrompt[static_cast<std::size_t>(n)]) : "";
    plat::color(s.colorInstructions, 0);
    printAt(s.screenLines, 1, padded(line.substr(0, 79), 80));
}

} // namespace xr
