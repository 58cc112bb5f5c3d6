// Entries whose code is still being written. Each one leaves this file when its own
// file lands; calling one meanwhile is an illegal function call (error 5).
#include "platform/runtime_error.h"
#include "screen_codes.h"
#include "xrrunlib/entries.h"

namespace xr {

namespace detail_nb {
[[noreturn]] void notBuilt(const char* name) { plat::raise(plat::err::IllegalFunctionCall, name); }
} // namespace detail_nb
using detail_nb::notBuilt;

void RunMainMenu(i16&, i16&, i16&) { notBuilt("RunMainMenu"); }
void FormatNumber(float&, std::string&, i16&) { notBuilt("FormatNumber"); }
void PrintScreenLines(std::string&, i16&, i16&, i16&) { notBuilt("PrintScreenLines"); }
void DataFileMenu(i16&, i16&, RealTable&, TextArray&, TextArray&, TextTable&, i16&, i16&, i16&,
                  std::string&) {
    notBuilt("DataFileMenu");
}
void ListDataFiles(std::string&, i16&, std::string&, std::string&) { notBuilt("ListDataFiles"); }
void ReadStartOptions(float&, i16&) { notBuilt("ReadStartOptions"); }
void SetScreenMode(i16&) { notBuilt("SetScreenMode"); }
void ShowTitleScreen(float&) { notBuilt("ShowTitleScreen"); }
void SetVersionAndEdition(float&, i16&, i16&) { notBuilt("SetVersionAndEdition"); }
void SetColorScheme(i16&) { notBuilt("SetColorScheme"); }
void CustomizeColors() { notBuilt("CustomizeColors"); }
void ReadFieldInput(std::string&, std::string&, i16&, float&, i16&, std::string&) {
    notBuilt("ReadFieldInput");
}
void ShowCellPrompt(i16&) { notBuilt("ShowCellPrompt"); }
void ShowCellValue(i16&, i16&, i16&, std::string&, std::string&, i16&) { notBuilt("ShowCellValue"); }
void EditTextCell(std::string&, i16&, i16&, i16&, std::string&, float&) { notBuilt("EditTextCell"); }
void EditNumberCell(float&, i16&, i16&, std::string&, float&) { notBuilt("EditNumberCell"); }
void ShowLockedCell(std::string&, i16&, i16&, float&) { notBuilt("ShowLockedCell"); }
void ShowToggleMenu(TextArray&, i16&, i16&, i16&, std::string&, float&) { notBuilt("ShowToggleMenu"); }
void RunDataScreenCommands(std::string&, i16&, float&, std::string&) {
    notBuilt("RunDataScreenCommands");
}
void InsertDeleteRowColumn(i16&, i16&, RealTable&, i16&, i16&, TextArray&, TextArray&, i16&, i16&) {
    notBuilt("InsertDeleteRowColumn");
}
void AskIntegerInRange(i16&, std::string&, i16&, i16&, i16&, std::string&, i16&, i16&, i16&, i16&) {
    notBuilt("AskIntegerInRange");
}
void ShowDataEditorHelp(i16&) { notBuilt("ShowDataEditorHelp"); }
void ShowMainMenuHelp() { notBuilt("ShowMainMenuHelp"); }

} // namespace xr

namespace xr {
void showUtilitiesMenu() { notBuilt("utilities menu"); }
void showModelScreen(i16&, std::string&, std::string&) { notBuilt("model screens"); }
} // namespace xr
