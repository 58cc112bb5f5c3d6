#pragma once
// The numbers of the contract between the library and the model programs, by name: what
// ShowScreen draws, what the action code asks of the frame, what ends a cell edit, what
// the file menu does, how FormatNumber writes, what Ins and Del may edit, and which
// module and program is which. The entries take and give these as plain 16-bit integers
// (and CellExitCode as a single); callers and the library use the names below.
#include <cstdint>

namespace xr {

using i16 = std::int16_t;

// ShowScreen's non-negative codes (negative codes are message boxes).
namespace screen {
inline constexpr i16 FunctionKeyTextsDefault = 0; // acts as FunctionKeyTexts
inline constexpr i16 Utilities = 1;
inline constexpr i16 DataFrame = 2;     // secondText: SetupForm, BarOnlyForm or anything else
inline constexpr i16 SolutionFrame = 3; // and "Computing - Please wait ..."
inline constexpr i16 SolutionFooter = 4;
inline constexpr i16 GraphHeading = 5;
inline constexpr i16 GraphFooter = 6;
inline constexpr i16 EditTitle = 7;
inline constexpr i16 DataTooLarge = 8;
inline constexpr i16 EditTitleAgain = 9; // the same as EditTitle
inline constexpr i16 QuitQuestion = 10;
inline constexpr i16 FunctionKeyTexts = 11;
// The title editor gives this back in the code when it was left with Esc.
inline constexpr i16 TitleLeftWithEsc = -99;
// secondText of DataFrame (and of the title editor's bar).
inline constexpr const char* SetupForm = "a";
inline constexpr const char* BarOnlyForm = "TDL";
// What the solution footer gives back after a print that failed or was halted.
inline constexpr const char* PrintHalted = "x";
} // namespace screen

// Message boxes the library raises for the models (ShowScreen with a negative code).
namespace box {
inline constexpr i16 CannotFix = -10;
inline constexpr i16 InsertLimit = -87;
inline constexpr i16 DeleteLimit = -88;
inline constexpr i16 DamagedFile = -120; // a data file that holds no problem of the module
inline constexpr const char* DamagedFileText =
    "The data file is damaged or of another kind - nothing was loaded";
inline constexpr i16 OutOfMemory = -140;
inline constexpr i16 NoGraphics = -199;
} // namespace box

// ModuleSessionState.actionCode: on entry to a model procedure the setup screen's
// command; on return what the frame does next.
namespace action {
inline constexpr i16 ProgramStart = 0;
inline constexpr i16 Help = 1;
inline constexpr i16 New = 2;
inline constexpr i16 Load = 3;
inline constexpr i16 Util = 5;
// On return.
inline constexpr i16 SetupScreen = 2;
inline constexpr i16 MainMenu = 4;
inline constexpr i16 Quit = 6;
} // namespace action

// CellExitCode: what ended a cell edit (the editors give it as a single).
namespace cell {
inline constexpr int Redraw = -1; // draw the whole grid again
inline constexpr int Continue = 0;
inline constexpr int Help = 1;
inline constexpr int New = 2;
inline constexpr int Load = 3;
inline constexpr int Main = 4;
inline constexpr int Util = 5;
inline constexpr int Quit = 6;
inline constexpr int Save = 7;
inline constexpr int Title = 8;
inline constexpr int Print = 9;
inline constexpr int Run = 10;
inline constexpr int InsertRow = 11;
inline constexpr int DeleteRow = 12;
inline constexpr int InsertColumn = 13;
inline constexpr int DeleteColumn = 14;
inline constexpr int ModelCommand = 15; // the linear programming model's own
// The key value a cell editor is preset to before it reads.
inline constexpr float NoKey = -99;
} // namespace cell

// ShowToggleMenu's key on entry: how the edit of a toggled cell begins.
namespace toggle {
inline constexpr float WaitForKeys = 0;
inline constexpr float OpenBoxAtOnce = 1;
inline constexpr float EnterEndsEdit = 2;
// The edit ends after each space bar with the cursor on the cell, so that the caller can
// draw at once what the new choice changes.
inline constexpr float ReturnAfterSpace = 3;
} // namespace toggle

// InsertDeleteRowColumn's operation: the CellExitCodes 11 to 14.
namespace rowcol {
inline constexpr i16 InsertRow = 11;
inline constexpr i16 DeleteRow = 12;
inline constexpr i16 InsertColumn = 13;
inline constexpr i16 DeleteColumn = 14;
} // namespace rowcol

// ModuleSessionState.dataScreenKind: what Ins and Del may edit.
namespace datakind {
inline constexpr i16 Nothing = 0;
inline constexpr i16 Rows = 1;
inline constexpr i16 Columns = 2;
inline constexpr i16 RowsAndColumns = 3;
} // namespace datakind

// DataFileMenu's operation.
namespace fileop {
inline constexpr i16 Save = 1;
inline constexpr i16 Load = 2;
inline constexpr i16 Delete = 3;
} // namespace fileop

// FormatNumber's mode.
namespace numfmt {
inline constexpr i16 Fixed = 1;     // the picture as it stands
inline constexpr i16 Fitted = 2;    // the picture fitted to the value
inline constexpr i16 FittedToo = 3; // the same as Fitted
inline constexpr i16 Nothing = 4;   // prints nothing (unless the fixed format is on)
} // namespace numfmt

// Module ids, as the main menu numbers its items.
namespace module {
inline constexpr i16 MenuHelp = 1;
inline constexpr i16 Decision = 2;
inline constexpr i16 LinearProgramming = 3;
inline constexpr i16 Forecasting = 4;
inline constexpr i16 WaitingLines = 5;
inline constexpr i16 Location = 6;
inline constexpr i16 Transportation = 7;
inline constexpr i16 ProcessLayout = 8;
inline constexpr i16 LineBalancing = 9;
inline constexpr i16 LearningCurve = 10;
inline constexpr i16 AggregatePlanning = 11;
inline constexpr i16 Inventory = 12;
inline constexpr i16 MaterialsPlanning = 13;
inline constexpr i16 LotSizing = 14;
inline constexpr i16 JobShop = 15;
inline constexpr i16 Assignment = 16;
inline constexpr i16 ProjectScheduling = 17;
inline constexpr i16 QualityControl = 18;
inline constexpr i16 Reliability = 19;
inline constexpr i16 Exit = 20;
} // namespace module

// Program numbers, as the frame hands them to the main menu.
namespace program {
inline constexpr i16 LinearProgramming = 2;   // xrvudlp
inline constexpr i16 WaitingLines = 3;        // xrvudq
inline constexpr i16 Transportation = 4;      // xrvud4
inline constexpr i16 LayoutBalancing = 5;     // xrvud5
inline constexpr i16 AggregateInventory = 6;  // xrvud6
inline constexpr i16 MrpLotSizing = 7;        // xrvud7
inline constexpr i16 JobShop = 8;             // xrvud8
inline constexpr i16 ProjectScheduling = 9;   // xrvud9
inline constexpr i16 Location = 10;           // xrvud3
inline constexpr i16 QualityReliability = 11; // xrvudqc
inline constexpr i16 Forecasting = 12;        // xrvud2
inline constexpr i16 Decision = 13;           // vud, not part of the package
} // namespace program

} // namespace xr
