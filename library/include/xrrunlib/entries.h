#pragma once
// The library's numbered entries. A model program reaches the library only through
// this table, which the library hands over when it is opened. Every argument passes
// by reference: the callee reads and may change the caller's variables.
//
// The entries are numbered 1 to 31 in the order they are declared here; the layout
// identity covers this order and the state block.
#include <cstdint>
#include <string>

#include "xrrunlib/session_state.h"
#include "xrrunlib/tables.h"

namespace xr {

using i16 = std::int16_t;

// The entries themselves, as the library defines them.
void RunMainMenu(i16& programNumber, i16& actionCode, i16& editionIndex);
void HandleProgramError(i16& slot, i16& result);
void ShowScreen(i16& code, std::string& firstText, std::string& secondText);
void DrawFrame(i16& shadow, i16& top, i16& left, i16& bottom, i16& right, i16& foreground,
               i16& background);
void ScrollWindowOrCheckPrinter(i16& function, i16& lines, i16& top, i16& left, i16& bottom,
                                i16& right);
void PlayAlertSound();
void DoNothing();
void ShowBoxMenu(TextArray& items, std::string& title, i16& choice, i16& top, i16& left,
                 i16& bottom, i16& right, i16& columns);
void FormatNumber(double& value, std::string& picture, i16& mode);
void PrintScreenLines(std::string& text, i16& request, i16& firstRow, i16& lastRow);
void DataFileMenu(i16& operation, i16& loadedModuleId, RealTable& table, TextArray& rowLabels,
                  TextArray& columnLabels, TextTable& cellTexts, i16& rowCount, i16& columnCount,
                  i16& cellTextMode, std::string& title);
void ListDataFiles(std::string& path, i16& row, std::string& nextName, std::string& currentName);
void ReadStartOptions(float& version, i16& edition);
void SetScreenMode(i16& mode);
void ShowTitleScreen(float& x);
void SetVersionAndEdition(float& version, i16& edition, i16& position);
void SetColorScheme(i16& scheme);
void CustomizeColors();
void ReadFieldInput(std::string& buffer, std::string& legalKeys, i16& numeric, float& key,
                    i16& mode, std::string& format);
void WaitForKey(std::string& k);
void ShowCellPrompt(i16& n);
void ShowCellValue(i16& mode, i16& show, i16& prompt, std::string& picture, std::string& value,
                   i16& place);
void EditTextCell(std::string& text, i16& asTyped, i16& place, i16& prompt, std::string& picture,
                  float& key);
void EditNumberCell(float& value, i16& place, i16& prompt, std::string& picture, float& key);
void ShowLockedCell(std::string& text, i16& place, i16& prompt, float& key);
void ShowToggleMenu(TextArray& choices, i16& place, i16& choice, i16& prompt, std::string& picture,
                    float& key);
void RunDataScreenCommands(std::string& keyText, i16& mode, float& key, std::string& legalKeys);
void InsertDeleteRowColumn(i16& op, i16& refused, RealTable& table, i16& rows, i16& cols,
                           TextArray& rowLabels, TextArray& colLabels, i16& rowsLeft,
                           i16& colsLeft);
void AskIntegerInRange(i16& count, std::string& noun1, i16& min1, i16& max1, i16& value1,
                       std::string& noun2, i16& min2, i16& max2, i16& value2, i16& status);
void ShowDataEditorHelp(i16& lines);
void ShowMainMenuHelp();

// The table, in the order above. X(name) lists them once for the table, its
// numbering and its layout identity.
// clang-format off
#define XR_LIBRARY_ENTRIES(X)                                                                    \
    X(RunMainMenu)                                                                               \
    X(HandleProgramError)                                                                        \
    X(ShowScreen)                                                                                \
    X(DrawFrame)                                                                                 \
    X(ScrollWindowOrCheckPrinter)                                                                \
    X(PlayAlertSound)                                                                            \
    X(DoNothing)                                                                                 \
    X(ShowBoxMenu)                                                                               \
    X(FormatNumber)                                                                              \
    X(PrintScreenLines)                                                                          \
    X(DataFileMenu)                                                                              \
    X(ListDataFiles)                                                                             \
    X(ReadStartOptions)                                                                          \
    X(SetScreenMode)                                                                             \
    X(ShowTitleScreen)                                                                           \
    X(SetVersionAndEdition)                                                                      \
    X(SetColorScheme)                                                                            \
    X(CustomizeColors)                                                                           \
    X(ReadFieldInput)                                                                            \
    X(WaitForKey)                                                                                \
    X(ShowCellPrompt)                                                                            \
    X(ShowCellValue)                                                                             \
    X(EditTextCell)                                                                              \
    X(EditNumberCell)                                                                            \
    X(ShowLockedCell)                                                                            \
    X(ShowToggleMenu)                                                                            \
    X(RunDataScreenCommands)                                                                     \
    X(InsertDeleteRowColumn)                                                                     \
    X(AskIntegerInRange)                                                                         \
    X(ShowDataEditorHelp)                                                                        \
    X(ShowMainMenuHelp)
// clang-format on

struct EntryTable {
#define XR_ENTRY_POINTER(name) decltype(&xr::name) name;
    XR_LIBRARY_ENTRIES(XR_ENTRY_POINTER)
#undef XR_ENTRY_POINTER
};

inline constexpr int EntryCount = 31;

// Thrown by a library trap (and by a program's main trap) when the user chose to go
// back to the main menu or to quit: `state().actionCode` then holds 4 or 6, and the
// program's loop starts again at RunMainMenu, which shows the menu or asks
// "Quit? (Y,N)". No error ends a program without that question.
struct ReturnToMainLoop {};

// What the library hands to a program that opens it.
struct LibraryInterface {
    std::uint64_t layoutIdentity;
    const EntryTable* entries;
    ModuleSessionState* state;
};

// The name of the function the library exports to hand over its interface.
inline constexpr const char* InterfaceSymbol = "xrrunlib_interface";
extern "C" using InterfaceFunction = const LibraryInterface * (*)();

// The library's own instance of the state block.
ModuleSessionState& state();

} // namespace xr
