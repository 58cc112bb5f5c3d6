#pragma once
// Which program file holds each module of the main menu, and the module code of a title.
// The titles and the editions' menu orders are the start-up's data (start_data.h).
#include <string>

#include "xrrunlib/entries.h"

namespace xr::modules {

inline constexpr int HelpModule = 1;
inline constexpr int ExitModule = 20;
// Program number of the modules that no program holds (help and exit).
inline constexpr i16 NoProgram = 999;

// The three-letter module code of a title: its first three characters in capitals.
std::string codeOf(const std::string& title);

// The module id at a menu position (1 to 20) of an edition (1 to 3) in the menu order
// table the start-up read; 0 outside.
int moduleAt(int position, int edition);

// Which program holds a module, its program file and the distribution diskette that
// carries that file.
struct ModuleProgram {
    i16 programNumber = NoProgram;
    const char* file = ""; // "" for help and exit
    int diskette = 0;
};
ModuleProgram programOf(int moduleId);

} // namespace xr::modules
