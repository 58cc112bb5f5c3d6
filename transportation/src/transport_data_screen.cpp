// The data screen: names, costs or profits, supplies and demands, and the options row.
#include "transport_data_screen.h"

#include <algorithm>

#include "platform/numbers.h"
#include "xrframe/data_grid.h"

namespace transportation::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr int kColumnStartSlots = xr::frame::ColumnStartSlots;
constexpr float kFieldMaximum = 1E30f;
constexpr i16 kFieldDecimals = 9;
// Costs may carry a sign and a decimal point; amounts list digits alone, so supplies and demands
// are entered as whole, unsigned numbers.
const std::string kCostKeys = "0123456789.-";
const std::string kAmountKeys = "0123456789";
const std::string kAmountPicture = "#######";

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

float lockedCell(const std::string& text) {
    std::string shown = text.empty() ? std::string(8, ' ') : text;
    return fr::showLockedCell(shown);
}

// S() is shared by all cells, so the keys, maximum and decimals are set again for each edit, after
// prepareNumberCell and before editNumberCell reads the number.
float editNumber(float& value, i16 promptCode, const std::string& picture,
                 const std::string& keys) {
    fr::prepareNumberCell();
    S().legalKeys = keys;
    S().fieldMaximum = kFieldMaximum;
    S().fieldDecimals = kFieldDecimals;
    return fr::editNumberCell(value, promptCode, picture);
}

float editName(std::string& name, i16 promptCode) {
    fr::prepareNameCell();
    S().fieldMaximum = kFieldMaximum;
    S().fieldDecimals = kFieldDecimals;
    return fr::editTextCell(name, promptCode, textPicture(8));
}

// An option toggle of the options row: its choice is the session's option.
template <typename Option>
float editOption(TransportSession& s, Option& option, xr::TextArray choices, i16 promptCode) {
    // The toggle works on this i16 copy. The cast back is unchecked, so the entries of choices
    // must stand at the indices of their enumerators, which begin at 1.
    i16 choice = static_cast<i16>(option);
    bool boxUsed = false;
    const float key = fr::editToggleCell(choices, choice, promptCode, textPicture(8), boxUsed);
    option = static_cast<Option>(choice);
    // The option is stored before this redraw, so the options row already shows the new choice.
    if (boxUsed) DrawDataScreen(s);
    return key;
}

} // namespace

void SetProblemLimits() {
    xr::ModuleSessionState& st = S();
    st.columnsPerScreen = kColumnsPerScreen;
    // Grid limits count the supply or demand line as well: kMaxLines 99 + 1 gives 100, and
    // kMinLines 2 + 1 gives 3.
    st.maxRows = 100;
    st.maxColumns = 100;
    st.minRows = 3;
    st.minColumns = 3;
}

void SetCellPrompts(const TransportSession& s) {
    auto& p = S().cellPrompt;
    p[prompt::Objective] = "4maximum/minimum";
    p[prompt::StartingMethod] = "4initialization method";
    p[prompt::EnteringCell] = "4who selects entering cell";
    p[prompt::Printing] = "4whether all iterations are sent to printer";
    p[prompt::RowName] = "1" + s.rowNoun();
    p[prompt::ColumnName] = "1" + s.columnNoun();
    p[prompt::Cost] = "2" + s.rowNoun() + "/" + s.columnNoun() + " combination";
    p[prompt::Supply] = "3supply at this source";
    p[prompt::Demand] = "3demand for this destination";
    p[prompt::SupplyOrDemand] = "1supply or demand";
}

// A column outside the table of starts gets 2, the start of the label column, instead of an
// out-of-bounds read.
int ColumnStartOf(int windowColumn) {
    if (windowColumn < 0 || windowColumn >= kColumnStartSlots) return 2;
    return S().columnStart[windowColumn];
}

int WindowRowToScreen(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

// Recomputes the shared layout from the problem size. The drawing functions take their positions
// and counts from it, so it has to run after a change of m or n and before they do; keepCursor
// false also scrolls back to the first row and column.
void SetDataLayout(TransportSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    SetProblemLimits();
    const int m = s.m;
    // Small problems are double spaced. With a boxRowOffset of 0, 4 rows get spacing 2 and 5 rows
    // spacing 1.
    st.rowSpacing = m < st.boxRowOffset / 2 + 5 ? 2.0f : 1.0f;
    st.rowsPerScreen = static_cast<i16>(RowsPerScreen());
    st.gridMode = 1;
    st.lastGridRow = static_cast<i16>(s.lastGridRow());
    st.lastGridColumn = static_cast<i16>(s.lastGridColumn());
    int first = st.dataBoxTopRow + 4;
    if (m >= st.boxRowOffset / 2 + 4) first = st.dataBoxTopRow + 3;
    if (m >= st.boxRowOffset + 19) first = st.dataBoxTopRow + 3;
    // Without the options row the labels and data move up two lines, and the home row is the label
    // row 0 instead of the options row -1.
    if (!s.optionsRowShown()) first -= 2;
    st.firstDataRow = static_cast<i16>(first);
    st.homeRow = s.optionsRowShown() ? -1 : 0;
    st.homeColumn = 0;
    // The label column starts at 2 and the others at 12, 20, 28 and so on, 8 apart; slot 9 gives
    // 76, and slot 10 would give 84 and is held at 79, inside the screen.
    for (int k = 0; k < kColumnStartSlots; ++k)
        st.columnStart[k] = static_cast<i16>(std::min(k == 0 ? 2 : 12 + 8 * (k - 1), 79));
    if (!keepCursor) {
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
    }
    // These counts depend on the screen and grid sizes stored above, so they come last.
    st.lastRowShown = fr::rowsShown(st.rowsPerScreen, st.lastGridRow);
    st.lastColumnShown = fr::columnsShown(st.columnsPerScreen, st.lastGridColumn);
}

void DrawSense(TransportSession& s) {
    mainColours();
    printAt(S().dataBoxTopRow - 2, 4, SenseText(s.sense));
}

void DrawOptionsRow(TransportSession& s) {
    if (!s.optionsRowShown()) return;
    const int row = WindowRowToScreen(-1);
    mainColours();
    printAt(row, 2, std::string(78, ' '));
    printAt(row, ColumnStartOf(0), "Options->");
    const xr::TextArray texts[] = {StartingMethodTexts(), EnteringCellTexts(), PrintingTexts()};
    const i16 chosen[] = {static_cast<i16>(s.options.startingMethod),
                          static_cast<i16>(s.options.enteringCell),
                          static_cast<i16>(s.options.printing)};
    // The enumerator value is the index into its texts. Cutting and padding to 8 keeps each text
    // inside its column.
    for (int k = 0; k < 3; ++k)
        printAt(row, ColumnStartOf(k + 1), padded(texts[k][chosen[k]].substr(0, 8), 8));
}

void DrawColumnLabels(TransportSession& s) {
    mainColours();
    const int row = WindowRowToScreen(0);
    printAt(row, 2, std::string(78, ' '));
    // Label 0 is a stored copy of the sense's text, refreshed here so that it can't lag behind
    // s.sense.
    s.columnLabels[0] = SenseText(s.sense);
    printAt(row, ColumnStartOf(0), padded(s.columnLabels[0], 8));
    for (int k = 1; k <= S().lastColumnShown; ++k) {
        const int j = S().leftColumnIndex + k;
        if (j > s.lastGridColumn()) break;
        printAt(row, ColumnStartOf(k), rightAligned(s.columnLabels[j], 8));
    }
}

// Window rows count from 1 below the labels; with topRowIndex 5, window row 1 shows grid row 6.
// Row m + 1 holds the demands and column n + 1 the supplies.
void DrawDataRow(TransportSession& s, int windowRow) {
    const int i = S().topRowIndex + windowRow;
    const int screenRow = WindowRowToScreen(windowRow);
    mainColours();
    printAt(screenRow, 2, std::string(78, ' '));
    // The line is blanked before this test, so a window row past the end of the grid is left empty
    // rather than showing old numbers.
    if (i < 1 || i > s.lastGridRow()) return;
    printAt(screenRow, ColumnStartOf(0), rightAligned(s.rowLabels[i], 8));
    const std::string costPicture = s.costPicture();
    for (int k = 1; k <= S().lastColumnShown; ++k) {
        const int j = S().leftColumnIndex + k;
        if (j > s.lastGridColumn()) break;
        // The corner where the supply column meets the demand row holds no value of the problem
        // and stays blank.
        if (i == s.m + 1 && j == s.n + 1) continue;
        const bool amount = i == s.m + 1 || j == s.n + 1;
        numberAt(screenRow, ColumnStartOf(k), s.table(i, j), amount ? kAmountPicture : costPicture);
    }
}

// Layout comes first because every later step places its text by it, and the frame is drawn before
// the contents that go inside it. The scroll position is kept.
void DrawDataScreen(TransportSession& s) {
    SetDataLayout(s, true);
    SetCellPrompts(s);
    fr::showDataFrame();
    fr::SizeQuestion size;
    size.noun1 = s.rowNoun();
    size.min1 = kMinLines;
    size.max1 = kMaxLines;
    size.value1 = static_cast<i16>(s.m);
    size.noun2 = s.columnNoun();
    size.min2 = kMinLines;
    size.max2 = kMaxLines;
    size.value2 = static_cast<i16>(s.n);
    fr::showSizeLine(size);
    DrawSense(s);
    DrawOptionsRow(s);
    DrawColumnLabels(s);
    for (int r = 1; r <= S().lastRowShown; ++r) DrawDataRow(s, r);
}

void ApplyCellDefaults(TransportSession& s) {
    xr::ModuleSessionState& st = S();
    SetDataLayout(s, true);
    const int row = fr::cursorRow();
    const int column = fr::cursorColumn();
    using namespace xr::datakind;
    // Picks the kind from the cursor cell. With m = 3 and n = 4, cell (2, 2) gives RowsAndColumns,
    // (4, 2) Columns, (2, 5) Rows and (4, 5) Nothing; the corner is tested first because it would
    // otherwise match Columns.
    i16 kind = RowsAndColumns;
    if (row < 0 || (row == s.m + 1 && column == s.n + 1))
        kind = Nothing;
    else if (row == 0 && column == s.n + 1)
        kind = Rows;
    else if (row == s.m + 1)
        kind = Columns;
    else if (column == s.n + 1)
        kind = Rows;
    st.dataScreenKind = kind;
    st.fieldMaximum = kFieldMaximum;
    st.fieldDecimals = kFieldDecimals;
}

// Edits the cell under the frame's cursor, not one named by the two unused arguments, and returns
// the key value of that edit. The tests narrow step by step: options row, sense, labels, corner,
// demands, supplies; what remains is a cost with i in 1..m and j in 1..n.
float EditTransportCell(TransportSession& s, int, int) {
    ApplyCellDefaults(s);
    const int i = fr::cursorRow();
    const int j = fr::cursorColumn();
    if (i == -1) {
        if (j == 1)
            return editOption(s, s.options.startingMethod, StartingMethodTexts(),
                              prompt::StartingMethod);
        if (j == 2)
            return editOption(s, s.options.enteringCell, EnteringCellTexts(), prompt::EnteringCell);
        if (j == 3) return editOption(s, s.options.printing, PrintingTexts(), prompt::Printing);
        return lockedCell(j == 0 ? "Options->" : "");
    }
    if (i == 0 && j == 0) {
        xr::TextArray senses = SenseTexts();
        i16 choice = static_cast<i16>(s.sense);
        bool boxUsed = false;
        const float key =
            fr::editToggleCell(senses, choice, prompt::Objective, textPicture(8), boxUsed);
        // Unlike the options, the sense goes through SenseFromValue, so a choice other than 1 or 2
        // becomes Minimize.
        s.sense = SenseFromValue(choice);
        s.columnLabels[0] = SenseText(s.sense);
        if (boxUsed)
            DrawDataScreen(s);
        else
            DrawSense(s);
        return key;
    }
    if (i == 0)
        return editName(s.columnLabels[j],
                        j == s.n + 1 ? prompt::SupplyOrDemand : prompt::ColumnName);
    if (j == 0)
        return editName(s.rowLabels[i], i == s.m + 1 ? prompt::SupplyOrDemand : prompt::RowName);
    if (i == s.m + 1 && j == s.n + 1) return lockedCell("");
    if (i == s.m + 1) return editNumber(s.table(i, j), prompt::Demand, kAmountPicture, kAmountKeys);
    if (j == s.n + 1) return editNumber(s.table(i, j), prompt::Supply, kAmountPicture, kAmountKeys);
    // Read before the edit, which writes straight into s.table. If 2.5 replaces the 2 in a table
    // of whole costs, the answer turns from true to false and the shown rows are redrawn.
    const bool wasWhole = s.costsWhole();
    const float key = editNumber(s.table(i, j), prompt::Cost, s.costPicture(), kCostKeys);
    // A fraction typed in (or the last one taken out) changes every cost's picture.
    if (s.costsWhole() != wasWhole)
        for (int r = 1; r <= S().lastRowShown; ++r) DrawDataRow(s, r);
    return key;
}

} // namespace transportation::screens
