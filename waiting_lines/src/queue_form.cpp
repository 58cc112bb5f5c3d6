// The waiting-line data form: one column of values beside their labels, a row per input.
#include "queue_form.h"

#include <cmath>
#include <iterator>

#include "queue_texts.h"
#include "xrframe/data_grid.h"

namespace waiting_lines::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr const char* kRatePicture = "####.##";
constexpr const char* kCountPicture = "#######";
constexpr const char* kSingleServerText = "       1";
constexpr int kChargeWidth = 12;
// Neither set holds a minus sign, and the digit set also leaves out the decimal point, for the
// rows that hold whole numbers.
constexpr const char* kRealKeys = "0123456789.";
constexpr const char* kDigitKeys = "0123456789";

// Returns a reference into the session's table, so an edit through it changes the problem itself
// and no copy back is needed.
float& cell(QueueSession& s, int row) {
    return s.table(row, kProblemColumn);
}

// HasCosts is tested first because the cost rows mean something only for a model number that
// includes costs.
bool isCostValueRow(const QueueSession& s, int row) {
    return HasCosts(s.modelNumber) &&
           (row == LaborCostRow(s.modelNumber) || row == WaitingCostRow(s.modelNumber));
}

bool isChargeRow(const QueueSession& s, int row) {
    return HasCosts(s.modelNumber) && row == ChargeRow(s.modelNumber);
}

// The picture a row's value is shown and edited with. Row 5 of M/G/1 is the standard
// deviation, a real number: it keeps its decimals like the rates.
const char* pictureOf(const QueueSession& s, int row) {
    // The server count is settled before the extra row is looked at; rates and costs fall through
    // to the two-decimal picture at the end.
    if (row == form_row::Servers) return kCountPicture;
    if (row == form_row::Extra && ExtraRowOf(s.model()) != ExtraRow::None)
        return ExtraRowOf(s.model()) == ExtraRow::StandardDeviation ? kRatePicture : kCountPicture;
    return kRatePicture;
}

// Reads the toggle from a float cell by rounding it. What does not round to the waiting-time
// choice counts as system time, so the result can index ChargeChoices: 1.8 gives 2, waiting time,
// while 0 or 7 gives 1, system time.
i16 chargeChoice(const QueueSession& s) {
    const float v = s.table(ChargeRow(s.modelNumber), kProblemColumn);
    return std::nearbyint(v) == static_cast<float>(ChargeAgainst::WaitingTime)
               ? static_cast<i16>(ChargeAgainst::WaitingTime)
               : static_cast<i16>(ChargeAgainst::SystemTime);
}

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

float editNumber(float& value, int row, const char* picture, const char* keys, float maximum,
                 i16 decimals) {
    // The cell editor takes only the value, prompt slot and picture as arguments; keys, maximum
    // and decimals travel through the shared state block. All three are set on each call so that
    // no limit of the cell edited before stays in force.
    xr::ModuleSessionState& st = S();
    st.legalKeys = keys;
    st.fieldMaximum = maximum;
    st.fieldDecimals = decimals;
    return fr::editNumberCell(value, PromptSlotOf(static_cast<i16>(row)), picture);
}

} // namespace

// Needs modelNumber and the table's values in place first, since the labels, the forced cells and
// the prompts all depend on them.
void PrepareForm(QueueSession& s) {
    s.rowLabels = FormRowLabels(s.modelNumber);
    s.columnLabels = ResultLabels(s.modelNumber, s.edition);
    // The form shows a fixed 1 here and never edits the cell, so the table has to be given the
    // value that the run will read.
    if (IsSingleServer(s.model())) cell(s, form_row::Servers) = 1.0f;
    // Writes the toggle back as a clean 1 or 2, whatever number the cell held.
    if (HasCosts(s.modelNumber))
        cell(s, ChargeRow(s.modelNumber)) = static_cast<float>(chargeChoice(s));
    SetCellPrompts(s.modelNumber);
}

// Results use this same mapping, so result row r stands on the same screen line as form row r.
int ScreenRowOf(int row) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, row);
}

void SetFormLayout(const QueueSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    // Read before the new layout is applied, because applyGridLayout is handed the starting row
    // and the old cursor is wanted when keepCursor is set.
    const float row = st.currentRow;
    fr::GridLayout g;
    g.gridMode = 1;
    g.dataScreenKind = xr::datakind::Nothing;
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow - 1);
    g.rowSpacing = kRowSpacing;
    g.lastGridRow = LastCursorRow(s.modelNumber);
    // The window is as tall as the last cursor row, so the whole form fits in it without
    // scrolling.
    g.rowsPerScreen = g.lastGridRow;
    g.columnsPerScreen = 1;
    g.lastGridColumn = 1;
    g.homeRow = form_row::ArrivalRate;
    g.homeColumn = 1;
    g.columnStarts.assign(std::begin(kColumnStarts), std::end(kColumnStarts));
    g.startRow = keepCursor ? row : form_row::ArrivalRate;
    g.startColumn = 1;
    fr::applyGridLayout(g);
}

void DrawFormRow(QueueSession& s, int row) {
    // Row 1, the model, has a label but no line on the form. It and rows past the end are ignored,
    // so a caller may pass a window row unchecked.
    if (row < form_row::ArrivalRate || row > s.formRows()) return;
    const int screenRow = ScreenRowOf(row);
    mainColours();
    // Twenty characters from column 2 fill columns 2 to 21, right up to the values at column 22.
    printAt(screenRow, kColumnStarts[0], padded(s.rowLabels[row], 20));
    // A value fitted to its size takes up to 12 columns, as wide as the charge toggle's text.
    printAt(screenRow, kColumnStarts[1], std::string(12, ' '));
    if (row == form_row::Servers && IsSingleServer(s.model())) {
        printAt(screenRow, kColumnStarts[1], kSingleServerText);
        return;
    }
    if (isChargeRow(s, row)) {
        printAt(screenRow, kColumnStarts[1],
                padded(ChargeChoices()[chargeChoice(s)], kChargeWidth));
        return;
    }
    numberAt(screenRow, kColumnStarts[1], cell(s, row), pictureOf(s, row));
}

void DrawForm(QueueSession& s) {
    // The frame comes first, since the title and rows are written on top of it.
    fr::showDataFrame();
    mainColours();
    printAt(S().dataBoxTopRow - 2, 2, FormTitle(s.modelNumber, s.edition));
    for (int row = form_row::ArrivalRate; row <= s.formRows(); ++row) DrawFormRow(s, row);
}

float EditFormCell(QueueSession& s) {
    xr::ModuleSessionState& st = S();
    // A pick from the charge toggle's menu moves the cursor a row down, past the form's end:
    // it wraps to the first row as Down does.
    if (fr::cursorRow() > LastCursorRow(s.modelNumber) || fr::cursorRow() < st.homeRow) {
        // Window rows count from topRowIndex, so both fields are reset to bring the cursor to the
        // first input row.
        st.topRowIndex = 0;
        st.currentRow = form_row::ArrivalRate;
    }
    st.currentColumn = 1;
    // Taken after the wrap above, so it names the corrected row.
    const int row = fr::cursorRow();
    const QueueingModel model = s.model();
    if (row == form_row::ArrivalRate || row == form_row::ServiceRate || isCostValueRow(s, row))
        return editNumber(cell(s, row), row, kRatePicture, kRealKeys, kMaxRealEntry, 9);
    if (row == form_row::Servers) {
        // Nothing is stored for a locked cell; PrepareForm has already put 1 in the table.
        if (IsSingleServer(model)) {
            std::string text = kSingleServerText;
            return fr::showLockedCell(text);
        }
        return editNumber(cell(s, row), row, kCountPicture, kDigitKeys, kMaxServers, 0);
    }
    if (isChargeRow(s, row)) {
        xr::TextArray choices = ChargeChoices();
        i16 choice = chargeChoice(s);
        bool boxUsed = false;
        const float key = fr::editToggleCell(choices, choice, PromptSlotOf(static_cast<i16>(row)),
                                             textPicture(kChargeWidth), boxUsed);
        // Stored whichever key ended the edit, and before the redraw below, which reads the toggle
        // from the table.
        cell(s, row) = static_cast<float>(choice);
        // The menu box covered part of the form, so the whole form is drawn again.
        if (boxUsed) DrawForm(s);
        return key;
    }
    // The rates, servers and cost rows have returned by now, which leaves the model's extra input.
    // Its kind decides the picture, the keys and the upper limit.
    switch (ExtraRowOf(model)) {
    case ExtraRow::StandardDeviation:
        return editNumber(cell(s, row), row, kRatePicture, kRealKeys, kMaxRealEntry, 9);
    case ExtraRow::ErlangK:
        return editNumber(cell(s, row), row, kCountPicture, kDigitKeys, kMaxErlangK, 0);
    case ExtraRow::MaximumSystemSize:
        return editNumber(cell(s, row), row, kCountPicture, kDigitKeys, kMaxSystemSize, 0);
    case ExtraRow::PopulationSize:
        return editNumber(cell(s, row), row, kCountPicture, kDigitKeys, kMaxPopulation, 0);
    case ExtraRow::None: break;
    }
    // A row without an input of its own gets an empty locked cell, so the caller still receives an
    // exit code.
    std::string none;
    return fr::showLockedCell(none);
}

} // namespace waiting_lines::screens
