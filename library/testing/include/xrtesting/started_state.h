#pragma once
// The shared block as a program start leaves it, and the screens of a session.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "xrrunlib/entries.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/scoped_setting.h"
#include "xrtesting/snapshots.h"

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

inline bool contains(const std::vector<std::string>& rows, const std::string& text) {
    for (const auto& r : rows)
        if (r.find(text) != std::string::npos) return true;
    return false;
}

} // namespace xr::testing
