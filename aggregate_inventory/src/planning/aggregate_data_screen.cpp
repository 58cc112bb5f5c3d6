// The aggregate planning data screen: layout, drawing and the editing of one cell.
#include <array>

#include "planning/aggregate_session.h"
#include "platform/screen.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/codes.h"

namespace aggregate::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

namespace {

// The steps leave a blank after each picture: a quantity of five places has at least six columns,
// a cost of six places has seven. The last cost starts at 73 and its picture ends at 78.
constexpr int kColumnStarts[] = {2, 6, 12, 18, 24, 31, 38, 45, 52, 59, 66, 73};
constexpr int kColumnCount = 12;
const char* const kHeadings[] = {"Pd",     "Demnd",  "Regtm",  "Ovrtm",  "Subcn",  "Regtim",
                                 "Ovrtim", "Subcon", "Holdng", "Shortg", "Incres", "Decres"};
// Prompts of the period cells of columns 1..11 (method 4 plans amounts in columns 2..4).
const char* const kPeriodPrompts[] = {"",
                                      "3demand",
                                      "3regular time capacity",
                                      "3overtime capacity",
                                      "3subcontracting capacity",
                                      "3regular time cost/unit",
                                      "3overtime cost/unit",
                                      "3subcontracting cost/unit",
                                      "3holding cost/unit",
                                      "3shortage cost/unit",
                                      "3$/unit of increasing RT production",
                                      "3$/unit of decreasing RT production"};
// Indexed by the column of the "Init" row, 1 to 4, which is also the table row, in table column 0,
// where the value is kept.
const char* const kInitPrompts[] = {
    "", "3initial inventory", "3last period's regular time production",
    "3last period's overtime production", "3last period's subcontracted amount"};
constexpr const char* kPerPeriod = " for this time period";
constexpr const char* kCopied = ". It will be copied to each period in this column";
constexpr const char* kQuantityPicture = "#####";
constexpr const char* kCostPicture = "###.##";
constexpr const char* kTopCostPicture = "$$#.##";
constexpr const char* kDigits = "0123456789";
constexpr const char* kDecimalKeys = "0123456789.";
// The largest whole number the five places of the quantity picture can show, and the value the
// help page names for a capacity that is not to matter.
constexpr float kMaxQuantity = 99999.0f;
constexpr float kMaxTopCost = 9999.0f;
constexpr float kMaxPeriodCost = 99999.0f;
// The one prompt slot the cells of this screen use: each edit words its own prompt.
constexpr i16 kPromptSlot = 3;
constexpr i16 kMethodPromptSlot = 1;
constexpr i16 kShortagePromptSlot = 2;

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

bool userDefined(const AggregateSession& s) {
    return s.method == PlanMethod::UserDefined;
}

// Gives just the start of the prompt; the callers add whether the value is for one period or is
// copied down the column.
std::string periodPrompt(const AggregateSession& s, int column) {
    if (userDefined(s) && column >= column::RegularTime && column <= column::Subcontract)
        return "3production amount";
    return kPeriodPrompts[column];
}

xr::TextArray methodNames() {
    // The empty entry 0 makes the index of each name equal to its PlanMethod value, so editChoice
    // can cast between the two without an offset.
    xr::TextArray names{""};
    for (i16 m = 1; m <= kMethodCount; ++m)
        names.emplace_back(PlanMethodName(static_cast<PlanMethod>(m)));
    return names;
}

xr::TextArray shortageNames() {
    // The same filler as in methodNames, here for the ShortageTreatment values.
    xr::TextArray names{""};
    for (i16 t = 1; t <= kShortageTreatmentCount; ++t)
        names.emplace_back(ShortageTreatmentName(static_cast<ShortageTreatment>(t)));
    return names;
}

// The row is a grid row, in which TopValues is one of the header rows. The top values themselves
// are stored in table row 0, so the two numbers must not be mixed up.
const char* picture(int row, int column) {
    if (column <= column::Subcontract) return kQuantityPicture;
    return row == grid_row::TopValues ? kTopCostPicture : kCostPicture;
}

} // namespace

// The header rows are passed in as their fixed grid_row numbers, without topRowIndex, and so keep
// their place while the periods scroll.
int windowRowToScreen(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

// A column outside the twelve gets 2, the start of column 0, instead of reading past the starts.
int columnStartOf(int column) {
    if (column < 0 || column >= kColumnCount) return 2;
    return S().columnStart[column];
}

void dimensionProblem(AggregateSession& s) {
    s.table.redim(AggregateProblemTable::kRowBound, AggregateProblemTable::kColumnBound);
    // The bounds are highest indexes, not counts, hence the + 1: entry 0 is in use too, for "Init"
    // here and for "Pd" in the column labels.
    s.rowLabels.assign(AggregateProblemTable::kRowBound + 1, std::string());
    s.columnLabels.assign(AggregateProblemTable::kColumnBound + 1, std::string());
    for (int c = 0; c < kColumnCount; ++c) s.columnLabels[c] = kHeadings[c];
}

// Needs the label array made by dimensionProblem. It writes over period names typed by the user,
// and since a label depends on the number of periods, all of them are made again.
void fillPeriodLabels(AggregateSession& s) {
    std::array<std::string_view, 12> months;
    // The frame's month names start at 1 and this array at 0, so months[0] takes monthName[1].
    for (int m = 0; m < 12; ++m) months[m] = S().monthName[m + 1];
    s.rowLabels[0] = "Init";
    for (i16 p = 1; p <= s.periods(); ++p) s.rowLabels[p] = PeriodLabel(p, s.periods(), months);
}

// One more than the data screen's rowsPerScreen, because the message line is counted as well:
// where that screen has room for eleven periods, this gives twelve.
int planRowsWithFooter() {
    return kRowsAboveMessageLine + 1 + S().boxRowOffset;
}

// Tells the frame's grid the size and position of this table. It must run again after a change in
// the number of periods, as lastGridRow and lastRowShown follow from it.
void setDataLayout(AggregateSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    st.maxRows = kMaxPeriods;
    st.minRows = kMinPeriods;
    st.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 6);
    st.rowSpacing = 1;
    st.homeRow = grid_row::Method;
    st.homeColumn = 0;
    st.lastGridRow = s.periods();
    st.lastGridColumn = column::Last;
    // The places past the twelve real columns all get 79, so that no start left from another
    // screen remains in them.
    for (int c = 0; c < 17; ++c)
        st.columnStart[c] = static_cast<i16>(c < kColumnCount ? kColumnStarts[c] : 79);
    st.gridMode = 1;
    st.gridOptionFlag = 0;
    // More than the twelve columns there are, so the table has no need to scroll sideways.
    st.columnsPerScreen = 99;
    // The period rows that fit below "Init" and above the message line, which every cell
    // edit empties: eleven on 25 lines, more on taller screens.
    st.rowsPerScreen = static_cast<i16>(kRowsAboveMessageLine + st.boxRowOffset);
    if (!keepCursor) {
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
    }
    // Worked out last, from the rows that fit and the rows that exist, both of which are set
    // above.
    st.lastRowShown = fr::rowsShown(st.rowsPerScreen, st.lastGridRow);
    st.lastColumnShown = fr::columnsShown(st.columnsPerScreen, st.lastGridColumn);
    st.dataScreenKind = xr::datakind::Rows;
}

void drawHeaderRows(AggregateSession& s) {
    mainColours();
    const int method = windowRowToScreen(grid_row::Method);
    // All header rows are blanked before any text is written, so a shorter text leaves nothing of
    // a longer one behind.
    for (int r = grid_row::Method; r <= grid_row::Init; ++r)
        printAt(windowRowToScreen(r), 2, std::string(78, ' '));
    printAt(method, 2, "METHOD->");
    // The width 41, and 56 for the shortages, are also those of the toggle fields in editChoice,
    // so the drawn text and the edited field cover the same places.
    printAt(method, kChoiceTextColumn, padded(std::string(PlanMethodName(s.method)), 41));
    const int shortage = windowRowToScreen(grid_row::Shortage);
    printAt(shortage, 2, "SHORTAGES:");
    printAt(shortage, kChoiceTextColumn,
            padded(std::string(ShortageTreatmentName(s.treatment)), 56));
    const int top = windowRowToScreen(grid_row::TopValues);
    printAt(top, columnStartOf(0), "All");
    printAt(top, columnStartOf(1), "pds-->");
    // Starts at regular time because demand has no value for all periods; its place on this row
    // holds the "pds-->" label.
    for (int c = column::RegularTime; c <= column::Last; ++c)
        numberAt(top, columnStartOf(c), s.table(0, c), picture(grid_row::TopValues, c));
    const int headings = windowRowToScreen(grid_row::Headings);
    printAt(headings, columnStartOf(column::Overtime), userDefined(s) ? "SCHEDULE" : "CAPACITIES");
    printAt(headings, columnStartOf(column::HoldingCost), "C O S T S");
    drawColumnHeadings(s);
    const int init = windowRowToScreen(grid_row::Init);
    printAt(init, columnStartOf(0), s.rowLabels[0]);
    // The row is stored upright in table column 0: the third column of "Init" shows s.table(3, 0),
    // the last period's overtime production.
    for (int c = 1; c <= scalar_row::LastSubcontract; ++c)
        numberAt(init, columnStartOf(c), s.table(c, 0), kQuantityPicture);
}

void drawColumnHeadings(AggregateSession& s) {
    mainColours();
    const int row = windowRowToScreen(grid_row::Labels);
    printAt(row, 2, std::string(78, ' '));
    // Labels start one column to the right of their cells. "Holdng" then fills 53 to 58, and the
    // next label starts at 60.
    for (int c = 0; c < kColumnCount; ++c) printAt(row, columnStartOf(c) + 1, s.columnLabels[c]);
}

void drawDataRow(AggregateSession& s, int windowRow) {
    // With topRowIndex 5, window row 3 shows period 8.
    const int row = S().topRowIndex + windowRow;
    const int screenRow = windowRowToScreen(windowRow);
    mainColours();
    printAt(screenRow, 2, std::string(78, ' '));
    // The line has been blanked by now, so a window row without a period is left empty and does
    // not keep old numbers.
    if (row < 1 || row > s.periods()) return;
    printAt(screenRow, columnStartOf(0), padded(s.rowLabels[row], 4));
    for (int c = column::Demand; c <= column::Last; ++c)
        numberAt(screenRow, columnStartOf(c), s.table(row, c), picture(row, c));
}

void drawDataRows(AggregateSession& s) {
    for (int r = 1; r <= S().lastRowShown; ++r) drawDataRow(s, r);
}

void drawDataScreen(AggregateSession& s) {
    // The layout comes first because every position below is read from it. The cursor is kept, as
    // editChoice calls this in the middle of an edit and the table must not jump back to the top.
    setDataLayout(s, true);
    fr::showDataFrame();
    fr::SizeQuestion size;
    size.noun1 = "time period";
    size.max1 = kMaxPeriods;
    size.value1 = s.periods();
    fr::showSizeLine(size);
    drawHeaderRows(s);
    drawDataRows(s);
}

namespace {

// The slot is shared, so the text holds until the next edit words its own prompt; the returned
// number is meant for the call made right away.
i16 promptSlot(const std::string& text) {
    S().cellPrompt[kPromptSlot] = text;
    return kPromptSlot;
}

// The limits travel through the session state, so they are set anew before every edit; otherwise
// those of the cell edited before would still apply.
float editNumber(float& value, const std::string& prompt, const char* pic, float maximum,
                 i16 decimals) {
    xr::ModuleSessionState& st = S();
    // Whole numbers do not get the decimal point among their keys, and neither set has a minus
    // sign, so amounts and costs are entered as 0 or more.
    st.legalKeys = decimals > 0 ? kDecimalKeys : kDigits;
    st.fieldMaximum = maximum;
    st.fieldDecimals = decimals;
    return fr::editNumberCell(value, promptSlot(prompt), pic);
}

float locked(const std::string& text) {
    // The cell gets a local copy, so a label passed in, such as s.rowLabels[0], cannot be altered
    // through it.
    std::string shown = text;
    return fr::showLockedCell(shown);
}

// Edits the method or the shortage line. The choice is worked on as a number and goes back to the
// session only when it is one of the known values.
float editChoice(AggregateSession& s, int row) {
    xr::ModuleSessionState& st = S();
    bool boxUsed = false;
    float key;
    bool changed;
    if (row == grid_row::Method) {
        st.cellPrompt[kMethodPromptSlot] = "4method";
        xr::TextArray names = methodNames();
        i16 choice = static_cast<i16>(s.method);
        // The headings above the capacities follow the method: each space ends the edit so
        // that the screen shows the new method's at once.
        key = fr::editToggleCell(names, choice, kMethodPromptSlot, textPicture(41), boxUsed,
                                 s.firstMethodArrival ? fr::ToggleStart::BoxAtOnce
                                                      : fr::ToggleStart::ReturnAfterSpace);
        // Cleared after the first edit, so the box opens by itself once; later visits to the line
        // use the ordinary toggle.
        s.firstMethodArrival = false;
        // Compared before the session takes the new choice; afterwards the two would be equal and
        // the screen would not be redrawn.
        changed = choice != static_cast<i16>(s.method);
        if (choice >= 1 && choice <= kMethodCount) s.method = static_cast<PlanMethod>(choice);
    } else {
        st.cellPrompt[kShortagePromptSlot] = "4method for handling shortages";
        xr::TextArray names = shortageNames();
        i16 choice = static_cast<i16>(s.treatment);
        // Nothing else on the screen depends on the shortage treatment, so this toggle need not
        // end after each space as the method's does.
        key = fr::editToggleCell(names, choice, kShortagePromptSlot, textPicture(56), boxUsed,
                                 fr::ToggleStart::Keys);
        changed = choice != static_cast<i16>(s.treatment);
        if (choice >= 1 && choice <= kShortageTreatmentCount)
            s.treatment = static_cast<ShortageTreatment>(choice);
    }
    // A choice made in the box finishes the line, so the cursor moves on: from the method to the
    // shortages, from there to the top values.
    if (boxUsed) {
        st.currentRow =
            static_cast<float>(row == grid_row::Method ? grid_row::Shortage : grid_row::TopValues);
    }
    // An opened box has covered part of the screen, so it is drawn again even if the choice stayed
    // the same. A new method also changes the heading over the capacities.
    if (boxUsed || changed) drawDataScreen(s);
    return key;
}

float editTopValue(AggregateSession& s, int column) {
    // Kept because the edit writes straight into the table, and the old value is needed to see
    // whether anything changed.
    const float before = s.table(0, column);
    const bool quantity = column <= column::Subcontract;
    const std::string prompt =
        (column <= column::Subcontract ? periodPrompt(s, column)
                                       : std::string(kPeriodPrompts[column])) +
        kCopied;
    const float key = editNumber(s.table(0, column), prompt, picture(grid_row::TopValues, column),
                                 quantity ? kMaxQuantity : kMaxTopCost, quantity ? 0 : 2);
    // Only a changed value is copied down, so passing through the cell keeps what was typed for
    // single periods. With 100 at the top and 80 in period 3, leaving the 100 alone keeps the 80,
    // while typing 120 sets every period to 120.
    if (s.table(0, column) != before) {
        for (int p = 1; p <= s.periods(); ++p) s.table(p, column) = s.table(0, column);
        drawDataRows(s);
    }
    return key;
}

} // namespace

// Handles one visit to a cell: it first moves the cursor off places that cannot be edited, then
// picks the editor by row and column. The returned key is that of the editor used.
float editAggregateCell(AggregateSession& s) {
    xr::ModuleSessionState& st = S();
    int row = fr::cursorRow();
    // The heading rows are passed over: up from "Init" to the top values, down from the
    // top values to "Init".
    if (row == grid_row::Labels) st.currentRow = grid_row::TopValues;
    if (row == grid_row::Headings) st.currentRow = grid_row::Init;
    // Read again, since the cursor may just have been moved off a heading row.
    row = fr::cursorRow();
    // These lines have a single cell, so the cursor is put on it from wherever it came. The offset
    // is taken off because currentColumn counts within the window, and the column must be read
    // after this.
    if (row == grid_row::Method || row == grid_row::Shortage)
        st.currentColumn = static_cast<float>(kChoiceColumn - st.leftColumnIndex);
    const int column = fr::cursorColumn();
    st.dataScreenKind = row >= grid_row::Init ? xr::datakind::Rows : xr::datakind::Nothing;

    if (row == grid_row::Method || row == grid_row::Shortage) return editChoice(s, row);
    if (row == grid_row::TopValues) {
        // The first two cells of this row are labels, with no number behind them to edit.
        if (column <= column::Demand) return locked(column == 0 ? "All" : "pds-->");
        return editTopValue(s, column);
    }
    if (row == grid_row::Init) {
        if (column == 0) return locked(s.rowLabels[0]);
        if (column <= scalar_row::LastSubcontract)
            return editNumber(s.table(column, 0), kInitPrompts[column], kQuantityPicture,
                              kMaxQuantity, 0);
        // The cost columns have no value before period 1; six blanks cover the width of a cost
        // picture.
        return locked(std::string(6, ' '));
    }
    if (column == 0) {
        fr::prepareNameCell();
        // Shown as the row draws it (left-aligned), so that the label looks the same once the
        // cursor has left it.
        return fr::editTextCell(s.rowLabels[row], promptSlot("1period"), textPicture(4), true);
    }
    // The columns up to subcontracting hold whole units; the rest are costs with two decimals. The
    // value goes straight into the table and touches no other period.
    const bool quantity = column <= column::Subcontract;
    return editNumber(s.table(row, column), periodPrompt(s, column) + kPerPeriod,
                      picture(row, column), quantity ? kMaxQuantity : kMaxPeriodCost,
                      quantity ? 0 : 2);
}

} // namespace aggregate::screens
