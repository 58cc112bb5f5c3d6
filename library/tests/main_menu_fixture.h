#pragma once
// What the main-menu and utilities tests share: the shared block as a program start
// leaves it, snapshot splitting, and a probe for entries still being written.
#include <cstdlib>
#include <string>
#include <vector>

#include "headless_session.h"
#include "platform/runtime_error.h"
#include "scoped_setting.h"
#include "xrrunlib/entries.h"

namespace xr::testing {

// The shared block after the start of a program in `edition` with readable colours
// and sound on: the tables are refilled by the start-up itself (as after a switch, so
// no start pages), then the module choice is taken back.
inline void startedState(int edition) {
    ModuleSessionState& s = state();
    s.chosenModuleId = 4;
    s.editionAndSound = static_cast<i16>(edition);
    float version = 3.31f;
    i16 e = static_cast<i16>(edition);
    ReadStartOptions(version, e);
    s.chosenModuleId = 0;
    s.actionCode = 0;
    s.colorMainText = 15;
    s.colorDataLabel = 3;
    s.colorInstructions = 14;
    s.colorFunctionKeyBar = 3;
    s.colorTitles = 14;
    s.colorLetterHighlight = 12;
    s.colorAnswers = 10;
    s.colorReverseLetter = 4;
    s.colorBoxes = 11;
    s.colorInputBackground = 7;
    s.colorInputForeground = 0;
    s.colorMenuBackground = 1;
    s.colorBackground = 1;
    s.moduleMenuPosition = 1;
}

// The snapshots as screens, each a list of rows.
inline std::vector<std::vector<std::string>> screens(const std::string& snapshots) {
    std::vector<std::vector<std::string>> all(1);
    std::size_t start = 0;
    while (start < snapshots.size()) {
        const std::size_t end = snapshots.find('\n', start);
        const std::string line = snapshots.substr(start, end - start);
        if (line == "\f")
            all.emplace_back();
        else
            all.back().push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    all.pop_back();
    return all;
}

inline bool contains(const std::vector<std::string>& rows, const std::string& text) {
    for (const auto& r : rows)
        if (r.find(text) != std::string::npos) return true;
    return false;
}

// False while `call` still reaches a placeholder (an illegal function call).
template <typename Call> bool entryBuilt(Call&& call) {
    HeadlessSession probe("{Esc}{Esc}{Esc}{Esc}");
    startedState(1);
    try {
        call();
    } catch (const plat::RuntimeError& e) {
        return e.number() != plat::err::IllegalFunctionCall;
    } catch (...) {
    }
    return true;
}

inline bool modelScreensBuilt() {
    return entryBuilt([] {
        i16 code = 11;
        std::string a, b;
        ShowScreen(code, a, b);
    });
}

} // namespace xr::testing
