// Entries whose code is still being written. Each is a weak definition, so the real one
// replaces it as soon as its file exists; calling one meanwhile is an illegal function
// call (error 5). Each line leaves this file when its entry's own file lands.
#include "platform/runtime_error.h"
#include "screen_codes.h"
#include "xrrunlib/entries.h"

namespace xr {

namespace detail_nb {
[[noreturn]] void notBuilt(const char* name) { plat::raise(plat::err::IllegalFunctionCall, name); }
} // namespace detail_nb
using detail_nb::notBuilt;

[[gnu::weak]] void RunMainMenu(i16&, i16&, i16&) { notBuilt("RunMainMenu"); }
[[gnu::weak]] void FormatNumber(float&, std::string&, i16&) { notBuilt("FormatNumber"); }
[[gnu::weak]] void PrintScreenLines(std::string&, i16&, i16&, i16&) { notBuilt("PrintScreenLines"); }
[[gnu::weak]] void DataFileMenu(i16&, i16&, RealTable&, TextArray&, TextArray&, TextTable&, i16&, i16&, i16&,
                  std::string&) {
    notBuilt("DataFileMenu");
}
[[gnu::weak]] void ListDataFiles(std::string&, i16&, std::string&, std::string&) { notBuilt("ListDataFiles"); }
[[gnu::weak]] void ReadStartOptions(float&, i16&) { notBuilt("ReadStartOptions"); }
[[gnu::weak]] void SetScreenMode(i16&) { notBuilt("SetScreenMode"); }
[[gnu::weak]] void ShowTitleScreen(float&) { notBuilt("ShowTitleScreen"); }
[[gnu::weak]] void SetVersionAndEdition(float&, i16&, i16&) { notBuilt("SetVersionAndEdition"); }
[[gnu::weak]] void SetColorScheme(i16&) { notBuilt("SetColorScheme"); }
[[gnu::weak]] void CustomizeColors() { notBuilt("CustomizeColors"); }
[[gnu::weak]] void ReadFieldInput(std::string&, std::string&, i16&, float&, i16&, std::string&) {
    notBuilt("ReadFieldInput");
}
[[gnu::weak]] void ShowCellPrompt(i16&) { notBuilt("ShowCellPrompt"); }
[[gnu::weak]] void ShowCellValue(i16&, i16&, i16&, std::string&, std::string&, i16&) { notBuilt("ShowCellValue"); }
[[gnu::weak]] void EditTextCell(std::string&, i16&, i16&, i16&, std::string&, float&) { notBuilt("EditTextCell"); }
[[gnu::weak]] void EditNumberCell(float&, i16&, i16&, std::string&, float&) { notBuilt("EditNumberCell"); }
[[gnu::weak]] void ShowLockedCell(std::string&, i16&, i16&, float&) { notBuilt("ShowLockedCell"); }
[[gnu::weak]] void ShowToggleMenu(TextArray&, i16&, i16&, i16&, std::string&, float&) { notBuilt("ShowToggleMenu"); }
[[gnu::weak]] void RunDataScreenCommands(std::string&, i16&, float&, std::string&) {
    notBuilt("RunDataScreenCommands");
}
[[gnu::weak]] void InsertDeleteRowColumn(i16&, i16&, RealTable&, i16&, i16&, TextArray&, TextArray&, i16&, i16&) {
    notBuilt("InsertDeleteRowColumn");
}
[[gnu::weak]] void AskIntegerInRange(i16&, std::string&, i16&, i16&, i16&, std::string&, i16&, i16&, i16&, i16&) {
    notBuilt("AskIntegerInRange");
}
[[gnu::weak]] void ShowDataEditorHelp(i16&) { notBuilt("ShowDataEditorHelp"); }
[[gnu::weak]] void ShowMainMenuHelp() { notBuilt("ShowMainMenuHelp"); }

} // namespace xr

namespace xr {
[[gnu::weak]] void showUtilitiesMenu() { notBuilt("utilities menu"); }
[[gnu::weak]] void showModelScreen(i16&, std::string&, std::string&) { notBuilt("model screens"); }
} // namespace xr
