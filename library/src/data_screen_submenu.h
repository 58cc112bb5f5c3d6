#pragma once
// The submenu of the data screen: Esc opens it on the command bar, where a highlighted
// letter picks a command and Ins or Del asks for a row or column edit.
#include "xrrunlib/entries.h"

namespace xr {

// Runs the submenu until a command, an edit or Esc; returns the CellExitCode (0 after
// Esc, 1 to 10 for a command letter, 11 to 14 for an insertion or deletion).
float runDataScreenSubmenu();

// Puts the command bar row back as the data screen shows it (function-key or letter
// form).
void restoreCommandBar();

} // namespace xr
