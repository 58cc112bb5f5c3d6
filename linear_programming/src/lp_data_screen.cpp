// The linear programming data screen: layout, drawing and the editing of one cell.
#include "lp_data_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrframe/data_grid.h"

namespace linear_programming::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr int kColumnsPerScreen = 8;
constexpr int kColumnStartSlots = xr::frame::ColumnStartSlots;
const std::string kSignedNumberKeys = "0123456789+-.";
const std::string kNumberKeys = "0123456789.";

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

// Grid column shown in window column `c` (1..8); column 0 is the labels.
int gridColumnOf(int windowColumn) {
    return S().leftColumnIndex + windowColumn;
}

// Looks at the objective and constraint coefficients but not at the right-hand sides. One fraction
// anywhere, such as 2.5, makes the result false for the whole grid.
bool wholeCoefficients(const LpSession& s) {
    for (int i = 0; i <= s.constraints(); ++i)
        for (int j = 1; j <= s.variables; ++j)
            if (s.table(i, j) != std::floor(s.table(i, j))) return false;
    return true;
}

void drawCoefficient(const LpSession& s, int screenRow, int windowColumn, float value) {
    plat::locate(screenRow, ColumnStartOf(windowColumn));
    // The size tests come first, so the scan of all coefficients runs only for a grid that fits
    // the window. Larger problems show decimals even when every coefficient is whole.
    const bool whole = s.constraints() <= S().rowsPerScreen && s.variables <= kColumnsPerScreen &&
                       wholeCoefficients(s);
    if (whole)
        fr::formatNumber(value, "######", xr::numfmt::Fixed);
    else
        fr::formatNumber(value, "###.##", xr::numfmt::Fitted);
}

std::string optionText(const xr::TextArray& texts, int choice) {
    // Entries are counted from 1, and a choice outside 1 to 2 is brought to the nearer one before
    // it serves as an index.
    return texts[static_cast<std::size_t>(std::clamp(choice, 1, 2))].substr(0, 8);
}

i16 signCode(const LpSession& s, int row) {
    // Rounded and checked as long long before narrowing. A value outside 1 to 3 is shown as code
    // 1, so the result can index SignTexts() directly.
    const long long c = plat::roundHalfEven(s.table(row, s.signColumn()));
    return static_cast<i16>(c >= 1 && c <= 3 ? c : 1);
}

} // namespace

bool SmallProblem(const LpSession& s) {
    // 5 variables with 3 constraints are small, 5 with 4 are not. The answer decides whether grid
    // row -2, the options row, exists, so the layout and the header drawing both have to ask here.
    return s.variables + s.constraints() <= 8;
}

bool GridFitsOneScreen(const LpSession& s) {
    // The sign and right-hand side need window columns too, so at most 6 variables fit.
    return s.constraints() <= S().rowsPerScreen && s.variables + 2 <= kColumnsPerScreen;
}

int WindowRowToScreen(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

int ColumnStartOf(int windowColumn) {
    // A window column without a stored start falls back to screen column 2, where the labels
    // begin.
    if (windowColumn < 0 || windowColumn >= kColumnStartSlots) return 2;
    return S().columnStart[static_cast<std::size_t>(windowColumn)];
}

// The cell editors are handed only a prompt:: code, which is the index of the text here;
// SetDataLayout fills the texts in at each layout.
void SetCellPrompts() {
    auto& p = S().cellPrompt;
    p[prompt::Cost] = "3cost/profit (cj) per unit for this variable";
    p[prompt::RightHandSide] = "3right hand side (bi) for this constraint";
    p[prompt::Coefficient] = "3coefficient (aij) for this constraint/variable";
    p[prompt::Sign] = "5the inequality sign - \xF3 or = or \xF2";
    p[prompt::VariableName] = "1variable";
    p[prompt::ConstraintName] = "1constraint";
    p[prompt::DisplayOption] = "4iteration display option";
    p[prompt::EnteringOption] = "4who selects entering variable";
    p[prompt::PrintingOption] = "4whether all iterations are sent to printer";
    p[prompt::Sense] = "4maximum/minimum";
}

// Derives the whole grid geometry in S() from the problem's size. It must run again after a change
// of size, before anything is drawn. Without keepCursor the window also scrolls back to the first
// row and column.
void SetDataLayout(LpSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    const int m = s.constraints();
    const bool small = SmallProblem(s);
    st.minRows = 2;
    st.minColumns = 4;
    st.maxRows = kMaxConstraints;
    st.maxColumns = static_cast<i16>(kMaxVariables + 2);
    st.columnsPerScreen = kColumnsPerScreen;
    st.rowsPerScreen = static_cast<i16>(st.boxRowOffset + 12);
    // Few constraints are spread over every second line. The division is an integer one: with
    // boxRowOffset 0, up to 4 constraints are double spaced and 5 or more single spaced.
    st.rowSpacing = m <= st.boxRowOffset / 2 + 4 ? 2.0f : 1.0f;
    st.firstDataRow = static_cast<i16>(st.dataBoxTopRow + (small ? 6 : 4));
    st.gridMode = 1;
    st.gridOptionFlag = 0;
    st.lastGridRow = static_cast<i16>(m);
    st.lastGridColumn = static_cast<i16>(s.variables + 2);
    // The topmost row the cursor can reach: -2 is the options row of a small problem, -1 the
    // variable names, 0 the objective.
    st.homeRow = small ? -2 : -1;
    st.homeColumn = 0;
    // Labels start at screen column 2 and the window columns at 12, 19, 26 and so on, 7 apart; the
    // eighth starts at 12 + 7 * 7 = 61. Starts further right are held at 79.
    for (int k = 0; k < kColumnStartSlots; ++k)
        st.columnStart[static_cast<std::size_t>(k)] =
            static_cast<i16>(std::min(k == 0 ? 2 : 12 + 7 * (k - 1), 79));
    if (!keepCursor) {
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
    }
    // Both counts are computed from the rows and columns per screen and the last grid row and
    // column, so they come after those are set.
    st.lastRowShown = fr::rowsShown(st.rowsPerScreen, st.lastGridRow);
    st.lastColumnShown = fr::columnsShown(st.columnsPerScreen, st.lastGridColumn);
    SetCellPrompts();
}

void DrawSenseOnFrame(const LpSession& s) {
    mainColours();
    printAt(S().dataBoxTopRow - 2, 4, padded(SenseTexts()[static_cast<std::size_t>(s.sense())], 8));
}

// Draws window rows -2 (small problems only), -1 and 0. Each line is blanked over its full width
// first, since after scrolling or an edit a shorter text would leave part of the old one standing.
void DrawHeaderRows(LpSession& s) {
    xr::ModuleSessionState& st = S();
    mainColours();
    // Every column of the window, whatever row the cursor's limits were set for.
    const int shown = st.columnsPerScreen;
    if (SmallProblem(s)) {
        const int row = WindowRowToScreen(-2);
        printAt(row, 2, std::string(78, ' '));
        printAt(row, ColumnStartOf(0), "Options->");
        const int choices[] = {static_cast<int>(s.display()), static_cast<int>(s.entering()),
                               static_cast<int>(s.printing)};
        const xr::TextArray texts[] = {DisplayTexts(), EnteringTexts(), PrintingTexts()};
        for (int k = 0; k < 3; ++k) {
            // The options occupy grid columns 1 to 3 and scroll with the grid: with
            // leftColumnIndex 1 the first is out of view and the second moves to window column 1.
            const int c = k + 1 - st.leftColumnIndex;
            if (c >= 1 && c <= shown)
                printAt(row, ColumnStartOf(c), optionText(texts[k], choices[k]));
        }
    }
    const int header = WindowRowToScreen(-1);
    printAt(header, 2, std::string(78, ' '));
    for (int c = 1; c <= shown; ++c) {
        const int j = gridColumnOf(c);
        // The window can be wider than the grid. With 3 variables, columns 1 to 3 show names, 4
        // (the sign) stays blank, 5 shows RHS, and 6 to 8 are skipped before their labels are
        // looked up.
        if (j <= s.variables || j == s.rhsColumn())
            printAt(header, ColumnStartOf(c),
                    rightAligned(xr::trimmed(s.columnLabels[static_cast<std::size_t>(j)]), 7));
    }
    const int objective = WindowRowToScreen(0);
    printAt(objective, 2, std::string(78, ' '));
    printAt(objective, ColumnStartOf(0),
            padded(SenseTexts()[static_cast<std::size_t>(s.sense())], 10));
    for (int c = 1; c <= shown; ++c) {
        const int j = gridColumnOf(c);
        // The cells of row 0 past the variables are not drawn, as they hold option codes and not
        // coefficients.
        if (j <= s.variables) drawCoefficient(s, objective, c, s.table(0, j));
    }
}

void DrawDataRow(LpSession& s, int windowRow) {
    const int row = S().topRowIndex + windowRow;
    const int screenRow = WindowRowToScreen(windowRow);
    mainColours();
    printAt(screenRow, 2, std::string(78, ' '));
    // A window row beyond the last constraint stays blank, which also wipes a row that was shown
    // there before.
    if (row < 1 || row > s.constraints()) return;
    printAt(screenRow, ColumnStartOf(0),
            rightAligned(s.rowLabels[static_cast<std::size_t>(row)], 10));
    for (int c = 1; c <= S().columnsPerScreen; ++c) {
        const int j = gridColumnOf(c);
        if (j <= s.variables)
            drawCoefficient(s, screenRow, c, s.table(row, j));
        else if (j == s.signColumn())
            printAt(screenRow, ColumnStartOf(c),
                    padded(SignTexts()[static_cast<std::size_t>(signCode(s, row))], 8));
        else if (j == s.rhsColumn())
            numberAt(screenRow, ColumnStartOf(c), s.table(row, j), "####.##");
    }
}

void DrawDataRows(LpSession& s) {
    for (int r = 1; r <= S().lastRowShown; ++r) DrawDataRow(s, r);
}

void DrawDataScreen(LpSession& s) {
    // The layout comes first because all the drawing below reads its row and column positions; the
    // scroll position is kept.
    SetDataLayout(s, true);
    fr::showDataFrame();
    fr::SizeQuestion size;
    size.noun1 = "constraint";
    size.min1 = kMinConstraints;
    size.max1 = kMaxConstraints;
    size.value1 = s.constraints();
    size.noun2 = "variable";
    size.min2 = kMinVariables;
    size.max2 = kMaxVariables;
    size.value2 = s.variables;
    fr::showSizeLine(size);
    DrawSenseOnFrame(s);
    DrawHeaderRows(s);
    DrawDataRows(s);
}

// Narrows the cursor's range to the row it stands on: 3 options in row -2, the variables in rows
// -1 and 0, and the sign and right-hand side as well in constraint rows. It overwrites the
// lastGridColumn that SetDataLayout set, so it has to be applied again whenever the row changes.
void ApplyCellLimits(LpSession& s) {
    xr::ModuleSessionState& st = S();
    const int row = fr::cursorRow();
    int last = s.variables + 2;
    if (row == -1 || row == 0) last = s.variables;
    if (row == -2) last = 3;
    st.lastGridColumn = static_cast<i16>(last);
    st.lastColumnShown = fr::columnsShown(st.columnsPerScreen, st.lastGridColumn);
    // The options and name rows have nothing to edit in the label column, so their first cell is
    // column 1.
    st.homeColumn = row < 0 ? 1 : 0;
    st.gridOptionFlag = 0;
    st.fieldMaximum = 9999999;
    st.fieldDecimals = 9;
    const int column = fr::cursorColumn();
    // Columns go in and out only at a variable's cells, so the sign and right-hand-side
    // columns stay the last two; rows only from the objective and constraint rows.
    if (row < 0)
        st.dataScreenKind = xr::datakind::Nothing;
    else if (column >= 1 && column <= s.variables)
        st.dataScreenKind = xr::datakind::RowsAndColumns;
    else
        st.dataScreenKind = xr::datakind::Rows;
    // Moving up from a wider row can leave the cursor past the end. With 4 variables, no scrolling
    // and the cursor on the right-hand side (6), going to the objective puts it on column 4.
    // currentColumn counts within the window, hence the subtraction.
    if (column > last) st.currentColumn = static_cast<float>(last - st.leftColumnIndex);
    if (column < st.homeColumn)
        st.currentColumn = static_cast<float>(st.homeColumn - st.leftColumnIndex);
}

namespace {

float editNumber(float& value, i16 cellPrompt, const std::string& picture,
                 const std::string& keys) {
    // legalKeys is shared state that outlasts the call, so it is set anew before each number is
    // edited.
    S().legalKeys = keys;
    return fr::editNumberCell(value, cellPrompt, picture);
}

float locked(const std::string& text, int width) {
    std::string shown = padded(text, static_cast<std::size_t>(width));
    return fr::showLockedCell(shown);
}

// Toggles one of the three options. The display and entering choices are stored in row 0 of the
// table, in the sign and right-hand-side columns, and so go wherever the table goes; the printing
// choice is kept in the session only.
float toggleOption(LpSession& s, int column) {
    xr::TextArray texts = column == 1   ? DisplayTexts()
                          : column == 2 ? EnteringTexts()
                                        : PrintingTexts();
    const i16 promptCode = column == 1   ? prompt::DisplayOption
                           : column == 2 ? prompt::EnteringOption
                                         : prompt::PrintingOption;
    i16 choice = column == 1   ? static_cast<i16>(s.display())
                 : column == 2 ? static_cast<i16>(s.entering())
                               : static_cast<i16>(s.printing);
    bool boxUsed = false;
    const float key = fr::editToggleCell(texts, choice, promptCode, textPicture(7), boxUsed);
    if (column == 1) s.table(0, s.signColumn()) = choice;
    if (column == 2) s.table(0, s.rhsColumn()) = choice;
    if (column == 3) s.printing = static_cast<IterationPrinting>(choice == 2 ? 2 : 1);
    // When the editor has used a box, the whole screen is drawn again and not just the header
    // rows.
    if (boxUsed) DrawDataScreen(s);
    DrawHeaderRows(s);
    return key;
}

} // namespace

namespace {

float editCell(LpSession& s);

} // namespace

// The editor leaves the cell in its own echo; the row is drawn again in the grid's pictures
// (a whole coefficient typed where all were whole keeps the grid without decimals).
float EditLpCell(LpSession& s) {
    const int row = fr::cursorRow();
    const float key = editCell(s);
    // The options, names and objective belong to the header. A constraint is redrawn only if it
    // lies in the window: with topRowIndex 5, row 7 is window row 2.
    if (row <= 0)
        DrawHeaderRows(s);
    else if (row - S().topRowIndex >= 1 && row - S().topRowIndex <= S().lastRowShown)
        DrawDataRow(s, row - S().topRowIndex);
    return key;
}

namespace {

// Picks the editor from the cursor's row, then its column, and returns the key that ended the
// edit.
float editCell(LpSession& s) {
    // This may move the cursor back into the row's range, so the row and column are read only
    // afterwards; the branches below rely on a column that exists in that row.
    ApplyCellLimits(s);
    const int row = fr::cursorRow();
    const int column = fr::cursorColumn();
    if (row == -2) {
        if (column >= 1 && column <= 3) return toggleOption(s, column);
        return locked(column == 0 ? "Options->" : "", column == 0 ? 9 : 7);
    }
    if (row == -1) {
        if (column == 0) return locked("", 10);
        fr::prepareNameCell();
        return fr::editTextCell(s.columnLabels[static_cast<std::size_t>(column)],
                                prompt::VariableName, textPicture(7));
    }
    if (row == 0) {
        if (column == 0) {
            xr::TextArray texts = SenseTexts();
            i16 choice = static_cast<i16>(s.sense());
            bool boxUsed = false;
            const float key =
                fr::editToggleCell(texts, choice, prompt::Sense, textPicture(10), boxUsed);
            // Cell (0, 0) holds the sense: 2 is minimize, and any other choice is stored as 1. The
            // sense appears on the frame and as the label of the objective row, so both are drawn
            // again.
            s.table(0, 0) = choice == 2 ? 2.0f : 1.0f;
            if (boxUsed) DrawDataScreen(s);
            DrawSenseOnFrame(s);
            DrawHeaderRows(s);
            return key;
        }
        return editNumber(s.table(0, column), prompt::Cost, "########", kSignedNumberKeys);
    }
    if (column == 0) {
        fr::prepareNameCell();
        return fr::editTextCell(s.rowLabels[static_cast<std::size_t>(row)], prompt::ConstraintName,
                                textPicture(10));
    }
    if (column <= s.variables)
        return editNumber(s.table(row, column), prompt::Coefficient, "########", kSignedNumberKeys);
    if (column == s.signColumn()) {
        xr::TextArray texts = SignTexts();
        i16 choice = signCode(s, row);
        bool boxUsed = false;
        const float key = fr::editToggleCell(texts, choice, prompt::Sign, textPicture(7), boxUsed);
        // Held to 1 to 3, the codes with an entry in SignTexts(), whatever choice the editor
        // leaves behind.
        s.table(row, column) = std::clamp<i16>(choice, 1, 3);
        if (boxUsed) DrawDataScreen(s);
        return key;
    }
    // Only the right-hand side is left at this point. Its key set has no plus or minus, unlike
    // that of the coefficients.
    return editNumber(s.table(row, column), prompt::RightHandSide, "#########", kNumberKeys);
}

} // namespace

} // namespace linear_programming::screens
