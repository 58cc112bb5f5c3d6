#pragma once
// The data grid of a model's data screen: the layout fields a model sets in the state
// block before its cell loop, the window arithmetic that follows the command line's
// scrolling, and the cell loop every model with a grid runs.
//
// The library moves the cursor and the window (RunDataScreenCommands) and edits one
// cell at a time; the model draws the grid and carries out the commands. The loop
// below is the part that is the same in every model.
#include <array>
#include <string>
#include <vector>

#include "xrframe/runtime_binding.h"

namespace xr::frame {

// --- Layout ---------------------------------------------------------------------------

// The screen columns a layout can give: the state block's columnStart slots.
inline constexpr int ColumnStartSlots =
    static_cast<int>(std::tuple_size_v<decltype(ModuleSessionState::columnStart)>);

struct GridLayout {
    i16 gridMode = 1;       // 12345: the whole grid is one window
    i16 dataScreenKind = 0; // what Ins and Del may edit: 0 nothing, 1 rows, 2 columns, 3 both
    i16 gridOptionFlag = 0; // 1: Enter moves down the column first
    i16 firstDataRow = 6;   // screen row of grid row 0
    float rowSpacing = 1;   // screen rows per grid row
    i16 rowsPerScreen = 1;
    i16 columnsPerScreen = 1;
    i16 lastGridRow = 1;    // rows the cursor can reach
    i16 lastGridColumn = 1; // columns the cursor can reach, label columns included
    i16 homeRow = 1;
    i16 homeColumn = 1;
    i16 labelColumn = 2;      // screen column of window column 0
    i16 firstDataColumn = 10; // screen column of window column 1
    i16 columnWidth = 8;      // screen columns from one data column to the next
    // Irregular columns: the screen column of window columns 0, 1, 2 ... (the rest follow
    // the last two at their distance). Empty: labelColumn, firstDataColumn, columnWidth.
    std::vector<i16> columnStarts;
    // The cell the cursor starts on in a new window (window row and column).
    float startRow = 1;
    float startColumn = 1;
};

// 2 when all rows fit with a blank line between them (no more than `mostSpacedRows`),
// otherwise 1, so that a grid that scrolls moves one screen line per row.
float rowSpacingFor(int gridRows, int mostSpacedRows);

// Rows that fit in the window: `rowsOn25Lines` on a 25-line screen, more on the taller
// ones, by `boxRowOffset` / `divisor` (rounded, halves to even).
i16 rowsPerScreenFor(int rowsOn25Lines, int boxRowOffset, double divisor = 1.0);

// Rows and columns in the window: the smaller of what fits and the grid's size.
i16 rowsShown(int rowsPerScreen, int lastGridRow);
i16 columnsShown(int columnsPerScreen, int lastGridColumn);

// Screen row of window row `windowRow` (0 = grid row 0, negative = header rows).
int screenRowOf(int firstDataRow, float rowSpacing, int windowRow);

// Writes the layout into the state block; the window shows the top left of the grid
// with the cursor on the layout's start cell.
void applyGridLayout(const GridLayout& layout);

// Writes the layout but keeps the window and the cursor where they are (after an
// insertion or deletion, which moved them).
void reapplyGridLayout(const GridLayout& layout);

// Writes the layout and keeps the cursor, which is the caller's; the window goes back to the
// top left unless `keepWindow`.
void setGridLayout(const GridLayout& layout, bool keepWindow);

// --- Following the window -------------------------------------------------------------

enum class WindowRedraw {
    Nothing,          // the window did not move
    CursorRow,        // moved by one row: the screen was scrolled, draw the row at the cursor
    AllRows,          // moved by more: draw window rows 1 to lastRowShown
    LabelsAndAllRows, // moved sideways: draw the column labels and all window rows
};

// The model's copies of the scroll indexes; follow() compares them with the block's
// and brings them up to date.
struct ScrollCopy {
    i16 top = 0;
    i16 left = 0;
    WindowRedraw follow(int topRowIndex, int leftColumnIndex);
};

// Absolute grid row and column of the cursor.
int cursorRow();
int cursorColumn();

// --- The cell editors, as the models call them ----------------------------------------

// Per-cell settings for an ordinary number cell (digits and "."; 9999999; 9 decimals)
// and for a name cell (every legal character).
void prepareNumberCell();
void prepareNameCell();

// Each edits the cursor's cell (position from the current cell) and returns the next
// CellExitCode.
float editNumberCell(float& value, i16 prompt, const std::string& picture);
float editTextCell(std::string& text, i16 prompt, const std::string& picture, bool asTyped = false);
float showLockedCell(std::string& text);
// How a toggle cell's edit begins.
enum class ToggleStart {
    Keys,             // waits for keys (the space bar, Enter for the box of choices)
    BoxAtOnce,        // the box of choices opens before any key (a new problem's first toggle)
    ReturnAfterSpace, // each space bar ends the edit with the cursor kept on the cell, for a
                      // choice that changes what the screen shows
};
// `boxUsed` tells that the box menu covered the grid, which must then be drawn again.
float editToggleCell(TextArray& choices, i16& choice, i16 prompt, const std::string& picture,
                     bool& boxUsed, ToggleStart start = ToggleStart::Keys);
// The same for a cell at a screen position of the caller's own (one that stands left of
// its grid column, or on a form).
float editToggleCellAt(int screenRow, int screenColumn, TextArray& choices, i16& choice, i16 prompt,
                       const std::string& picture, bool& boxUsed,
                       ToggleStart start = ToggleStart::Keys);

// --- The cell loop --------------------------------------------------------------------

enum class CommandOutcome {
    Continue,   // the command is done (the model has drawn what it covered)
    Leave,      // leave the model procedure; the model has set actionCode
    NewProblem, // start again with a new problem
};

// What a model supplies to the loop.
class GridModel {
  public:
    virtual ~GridModel() = default;
    // Sets the layout fields and the prompts (applyGridLayout or reapplyGridLayout).
    virtual void setLayout(bool keepCursor) = 0;
    // The whole data screen: frame, size line, column labels, header lines, window rows.
    virtual void drawScreen() = 0;
    virtual void drawColumnLabels() = 0;
    // One window row (1 to lastRowShown) as its label and values.
    virtual void drawRow(int windowRow) = 0;
    // Per-cell defaults before each edit (dataScreenKind, insertion budgets).
    virtual void cellDefaults() {}
    // Insertion or deletion (op 11 to 14), keeping the model's own per-row data in step.
    virtual void insertDelete(i16 op) = 0;
    // A command (1 to 10, and 15 where the model has one).
    virtual CommandOutcome command(int code) = 0;
    // Edits the cell at the absolute row and column and stores its value; returns the
    // next CellExitCode.
    virtual float editCell(int row, int column) = 0;
    // Window rows 1 to lastRowShown.
    virtual void drawWindowRows();
};

// Runs the loop from the layout on: draws the screen and edits cell after cell until
// Main or Quit (actionCode 4 or 6, returns Leave), a command that leaves (Leave), or
// New (NewProblem).
CommandOutcome runCellLoop(GridModel& model);

} // namespace xr::frame
