#pragma once
// The main menu's switch to the program file of a module held by another program.
#include <string>

namespace xr {

// Shows the loading page and starts the module's program file in place of this one,
// from the folder of the running program file, then from each PATH folder. When none
// starts, the diskette message: any key but Esc tries again from the start. Returns
// only when the user gave up with Esc.
void switchToModuleProgram(int moduleId, const std::string& moduleTitle);

} // namespace xr
