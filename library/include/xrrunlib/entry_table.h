#pragma once
// The table of the library's numbered entries, as a program sees it. A model program
// reaches the library only through this table, which the library hands over when it is
// opened. Every argument passes by reference: the callee reads and may change the
// caller's variables.
//
// The entries are numbered 1 to 31 in the order they are listed here; the layout
// identity covers this order, the signatures and the state block.
#include <cstdint>
#include <string>
#include <type_traits>

#include "xrrunlib/session_state.h"
#include "xrrunlib/tables.h"

namespace xr {

using i16 = std::int16_t;

// X(name, function type), once for the table, the library's declarations, the
// numbering and the layout identity.
//
// Errors: every entry runs its risky statements under the library's own traps, which show
// the error box and go on after the failing statement; none raises a run-time error to its
// caller. What does leave an entry is ReturnToMainLoop (below), when the user answers a
// box with the main menu or quit: callers let it pass. DataFileMenu re-sizes the caller's
// arrays and may meet the end of memory there (std::bad_alloc), which the models' own
// traps take.
// clang-format off
#define XR_LIBRARY_ENTRIES(X) \
    X(RunMainMenu, void(i16& programNumber, i16& actionCode, i16& editionIndex)) \
    X(HandleProgramError, void(i16& slot, i16& result)) \
    X(ShowScreen, void(i16& code, std::string& firstText, std::string& secondText)) \
    X(DrawFrame, void(i16& shadow, i16& top, i16& left, i16& bottom, i16& right, i16& foreground, i16& background)) \
    X(ScrollWindowOrCheckPrinter, void(i16& function, i16& lines, i16& top, i16& left, i16& bottom, i16& right)) \
    X(PlayAlertSound, void()) \
    X(DoNothing, void()) \
    X(ShowBoxMenu, void(TextArray& items, std::string& title, i16& choice, i16& top, i16& left, i16& bottom, i16& right, i16& columns)) \
    X(FormatNumber, void(double& value, std::string& picture, i16& mode)) \
    X(PrintScreenLines, void(std::string& text, i16& request, i16& firstRow, i16& lastRow)) \
    X(DataFileMenu, void(i16& operation, i16& loadedModuleId, RealTable& table, TextArray& rowLabels, TextArray& columnLabels, TextTable& cellTexts, i16& rowCount, i16& columnCount, i16& cellTextMode, std::string& title)) \
    X(ListDataFiles, void(std::string& path, i16& row, std::string& nextName, std::string& currentName)) \
    X(ReadStartOptions, void(float& version, i16& edition)) \
    X(SetScreenMode, void(i16& mode)) \
    X(ShowTitleScreen, void(float& x)) \
    X(SetVersionAndEdition, void(float& version, i16& edition, i16& position)) \
    X(SetColorScheme, void(i16& scheme)) \
    X(CustomizeColors, void()) \
    X(ReadFieldInput, void(std::string& buffer, std::string& legalKeys, i16& numeric, float& key, i16& mode, std::string& format)) \
    X(WaitForKey, void(std::string& k)) \
    X(ShowCellPrompt, void(i16& n)) \
    X(ShowCellValue, void(i16& mode, i16& show, i16& prompt, std::string& picture, std::string& value, i16& place)) \
    X(EditTextCell, void(std::string& text, i16& asTyped, i16& place, i16& prompt, std::string& picture, float& key)) \
    X(EditNumberCell, void(float& value, i16& place, i16& prompt, std::string& picture, float& key)) \
    X(ShowLockedCell, void(std::string& text, i16& place, i16& prompt, float& key)) \
    X(ShowToggleMenu, void(TextArray& choices, i16& place, i16& choice, i16& prompt, std::string& picture, float& key)) \
    X(RunDataScreenCommands, void(std::string& keyText, i16& mode, float& key, std::string& legalKeys)) \
    X(InsertDeleteRowColumn, void(i16& op, i16& refused, RealTable& table, i16& rows, i16& cols, TextArray& rowLabels, TextArray& colLabels, i16& rowsLeft, i16& colsLeft)) \
    X(AskIntegerInRange, void(i16& count, std::string& noun1, i16& min1, i16& max1, i16& value1, std::string& noun2, i16& min2, i16& max2, i16& value2, i16& status)) \
    X(ShowDataEditorHelp, void(i16& lines)) \
    X(ShowMainMenuHelp, void())
// clang-format on

struct EntryTable {
#define XR_ENTRY_POINTER(name, type) std::add_pointer_t<type> name;
    XR_LIBRARY_ENTRIES(XR_ENTRY_POINTER)
#undef XR_ENTRY_POINTER
};

inline constexpr int EntryCount = 31;
#define XR_COUNT_ENTRY(name, type) +1
static_assert(0 XR_LIBRARY_ENTRIES(XR_COUNT_ENTRY) == EntryCount,
              "the entry list and the entry count disagree");
#undef XR_COUNT_ENTRY
static_assert(sizeof(EntryTable) == EntryCount * sizeof(void (*)()),
              "the entry table holds one pointer per entry");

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

} // namespace xr
