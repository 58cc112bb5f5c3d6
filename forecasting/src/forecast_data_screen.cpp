// The forecasting data screen: layout, drawing and the editing of one cell.
#include "forecast_data_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "xrframe/data_grid.h"

namespace forecasting::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

namespace {

constexpr int kTimeSeriesColumnStarts[] = {2, 11, 21, 32, 43, 54, 65, 70};
constexpr int kColumnStartSlots = xr::frame::ColumnStartSlots;
const std::string kAllNumberKeys = "0123456789+-.";

float& cell(ForecastSession& s, int row, int column) {
    return s.table(row, column);
}

// The periods of the moving average or the seasons, as typed (rounded).
int parameterCount(const ForecastSession& s) {
    const float p = s.table(1, 0);
    if (!(p > 0.0f) || p > 99.0f) return 0;
    return plat::cint(p);
}

// Weights shown on the weights row: 1..P, at most 7.
int weightsShown(const ForecastSession& s) {
    return std::clamp(parameterCount(s), 1, 7);
}

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

bool startForecastShown(const ForecastSession& s) {
    return !s.regression() && (s.method == 3 || s.method == 4);
}

std::string methodText(const ForecastSession& s) {
    if (s.regression()) return "Least Squares - Simple and Multiple Regression";
    return std::string(ForecastMethodName(s.forecastMethod()));
}

std::string parameterLabel(int method) {
    switch (method) {
    case 1:
    case 2: return "n pds-->";
    case 6: return "# Seasns";
    case 3:
    case 4: return "alpha(\xE0)";
    default: return "";
    }
}

std::string optionLabel(int method) {
    if (method == 2) return "Weights->";
    if (method == 4) return "beta(\xE1) ";
    return "";
}

void showSumOfWeights(ForecastSession& s) {
    mainColours();
    float sum = 0.0f;
    for (int k = 1; k <= weightsShown(s); ++k) sum += s.table(0, k);
    // On the parameter row, two screen rows above the headings when the rows stand one
    // line apart; with a blank line between rows that is the weights row itself, where
    // the sum would cover the fourth to seventh weights.
    const int row = windowRowToScreen(-2);
    printAt(row, 40, "Sum of weights = ");
    numberAt(row, 57, sum, "####.####");
}

void drawWeightsRow(ForecastSession& s) {
    const int row = windowRowToScreen(-1);
    mainColours();
    printAt(row, 2, std::string(78, ' '));
    printAt(row, columnStartOf(0), padded(optionLabel(s.method), 9));
    if (s.method == 2) {
        for (int k = 1; k <= weightsShown(s); ++k)
            numberAt(row, columnStartOf(k), s.table(0, k), "#.##");
        showSumOfWeights(s);
    } else if (s.method == 4) {
        numberAt(row, columnStartOf(1), s.table(0, 1), "###.###");
    }
}

} // namespace

xr::frame::SizeQuestion sizeQuestion(const ForecastSession& s, const std::string& periodNoun) {
    fr::SizeQuestion size;
    size.noun1 = periodNoun;
    size.min1 = 2;
    size.max1 = S().maxRows;
    size.value1 = S().rowCount;
    if (s.regression()) {
        size.noun2 = "independ. variable";
        size.max2 = 6;
        size.value2 = s.variables;
    }
    return size;
}

int windowRowToScreen(int windowRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, windowRow);
}

void setProblemLimits() {
    xr::ModuleSessionState& st = S();
    st.columnsPerScreen = 8;
    st.maxRows = forecasting::kMaxPeriods;
    st.minRows = 2;
    st.maxColumns = 7;
    st.minColumns = 2;
}

int columnStartOf(int column) {
    if (column < 0 || column >= kColumnStartSlots) return 2;
    return S().columnStart[column];
}

void setCellPrompts(const ForecastSession& session) {
    auto& p = S().cellPrompt;
    p[4] = session.regression() ? "1observation" : "1time period";
    p[5] = "3data value for this time period";
    p[6] = "3x value for this time period (for regression only)";
    p[7] = "3number of periods in the moving average";
    p[8] = "3weights - most recent to oldest from left to right";
    p[9] = "3value of \xE0 for exponential smoothing";
    p[10] = "3value of \xE1 for exponential smoothing - with trend";
    p[11] = "4the forecasting method";
    p[12] = "This column can only be changed for regression";
    p[13] = "3value for this independent variable for this observation";
    p[14] = "3data value for this observation";
    p[15] = "1dependent variable";
    p[16] = "1independent variable";
    p[17] = "3number of seasons to be used";
    p[24] = "1independent variable (x)";
    p[25] = "1variable to be forecasted(y)";
    p[26] = "3starting forecast";
    p[27] = "3initial trend - must be in same row as initial forecast";
}

void setDataLayout(ForecastSession& session, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    const int n = session.periods();
    setProblemLimits();
    fr::GridLayout g;
    g.gridMode = 1;
    // What Ins and Del may do and the Enter direction follow the cell (applyCellLimits).
    g.dataScreenKind = st.dataScreenKind;
    g.gridOptionFlag = st.gridOptionFlag;
    g.rowSpacing = session.compactRows ? 1.0f : fr::rowSpacingFor(n, st.boxRowOffset / 2 + 1);
    g.rowsPerScreen = fr::rowsPerScreenFor(13, st.boxRowOffset);
    g.columnsPerScreen = st.columnsPerScreen;
    g.lastGridRow = static_cast<i16>(n);
    g.lastGridColumn = static_cast<i16>(session.variables + 1);
    g.firstDataRow = static_cast<i16>(fr::screenRowOf(st.dataBoxTopRow, g.rowSpacing, 4));
    g.homeRow = static_cast<i16>(session.regression() ? 0 : -3);
    g.homeColumn = 0;
    for (int k = 0; k < kColumnStartSlots; ++k) {
        int start;
        if (session.regression())
            start = k == 0 ? 2 : 11 + 8 * (k - 1);
        else
            start = k < 8 ? kTimeSeriesColumnStarts[k] : 70 + 5 * (k - 7);
        g.columnStarts.push_back(static_cast<i16>(std::min(start, 79)));
    }
    // The cursor is the caller's; a new window starts at the top left.
    fr::setGridLayout(g, keepCursor);
}

int lastDataColumnShown(const ForecastSession& s) {
    if (s.regression()) return s.variables + 1;
    switch (s.method) {
    case 3: return 3;
    case 4: return 4;
    case 5: return 2;
    default: return 1;
    }
}

void drawHeaderRows(ForecastSession& s) {
    mainColours();
    const int methodRow = windowRowToScreen(-3);
    printAt(methodRow, 2, std::string(78, ' '));
    printAt(methodRow, columnStartOf(0), "Method-->");
    printAt(methodRow, columnStartOf(1),
            padded(methodText(s), std::max<std::size_t>(41, methodText(s).size())));
    if (s.regression()) return;
    const int parameterRow = windowRowToScreen(-2);
    printAt(parameterRow, 2, std::string(78, ' '));
    printAt(parameterRow, columnStartOf(0), padded(parameterLabel(s.method), 9));
    // Printed with the picture as it stands, without the formatter's leading blank: the
    // field is one character wider than the editor's picture, so the value stands in the
    // same columns as the editor's echo and its own display of the value.
    if (s.method != 5)
        printAt(parameterRow, columnStartOf(1),
                plat::formatUsing(s.method == 3 || s.method == 4 ? "####.###" : "########",
                                  s.table(1, 0)));
    drawWeightsRow(s);
}

void drawColumnHeadings(ForecastSession& s) {
    mainColours();
    const int row = S().firstDataRow;
    printAt(row, 2, std::string(78, ' '));
    const int width = s.regression() ? 8 : 9;
    const int last = lastDataColumnShown(s);
    for (int c = 1; c <= last && c <= 2 + (s.regression() ? 6 : 0); ++c)
        printAt(row, columnStartOf(c), rightAligned(s.columnLabels[c], width));
    if (startForecastShown(s)) {
        printAt(row, columnStartOf(3), "Forecast");
        if (s.method == 4) printAt(row, columnStartOf(4), "   Trend");
    }
}

void drawDataRow(ForecastSession& s, int windowRow) {
    const int row = S().topRowIndex + windowRow;
    const int screenRow = windowRowToScreen(windowRow);
    mainColours();
    printAt(screenRow, 2, std::string(78, ' '));
    if (row < 1 || row > s.periods()) return;
    printAt(screenRow, columnStartOf(0), rightAligned(s.rowLabels[row], 7));
    const int last = std::min(lastDataColumnShown(s), 2 + (s.regression() ? 6 : 0));
    for (int c = 1; c <= last; ++c) {
        const bool x = !s.regression() && c == 2;
        numberAt(screenRow, columnStartOf(c), s.table(row, c),
                 x && s.method == 5 ? "#######" : "####.##");
    }
    if (startForecastShown(s)) {
        if (s.table(row, 3) != 0.0f)
            numberAt(screenRow, columnStartOf(3), s.table(row, 3), "####.##");
        if (s.method == 4 && row == s.startRow)
            numberAt(screenRow, columnStartOf(4), s.table(row, 4), "####.##");
    }
}

void drawDataRows(ForecastSession& s) {
    for (int r = 1; r <= S().lastRowShown; ++r) drawDataRow(s, r);
}

void drawDataScreen(ForecastSession& s) {
    setDataLayout(s, true);
    fr::showDataFrame();
    fr::showSizeLine(sizeQuestion(s, "past data period"));
    drawHeaderRows(s);
    drawColumnHeadings(s);
    drawDataRows(s);
}

void applyCellLimits(ForecastSession& s) {
    xr::ModuleSessionState& st = S();
    const int row = fr::cursorRow();
    int lastColumn;
    if (s.regression())
        lastColumn = s.variables + 1;
    else if (row < 0)
        lastColumn = row == -1 && s.method == 2 ? weightsShown(s) : 1;
    else
        lastColumn = lastDataColumnShown(s);
    st.lastGridColumn = static_cast<i16>(lastColumn);
    st.lastColumnShown = fr::columnsShown(st.columnsPerScreen, st.lastGridColumn);
    st.homeRow = s.regression() ? 0 : -3;
    st.homeColumn = !s.regression() && row == -1 ? 1 : 0;
    if (s.regression())
        st.gridOptionFlag = 0;
    else
        st.gridOptionFlag = s.method != 5 && (s.method != 2 || row > 0) ? 1 : 0;
    // Columns are inserted and deleted only from a variable's cells: from the row labels a
    // new column would push the dependent variable out of column 1.
    const int column = fr::cursorColumn();
    if (s.regression())
        st.dataScreenKind = column >= 1 ? xr::datakind::RowsAndColumns : xr::datakind::Rows;
    else
        st.dataScreenKind = row < 0 ? xr::datakind::Nothing : xr::datakind::Rows;
    st.fieldMaximum = 9999999;
    st.fieldDecimals = 9;
    // A row change never moves the cursor sideways; a row with fewer cells than the one
    // it came from would leave it on a cell that does not exist there.
    if (column > lastColumn) st.currentColumn = static_cast<float>(lastColumn - st.leftColumnIndex);
    if (column < st.homeColumn) st.currentColumn = static_cast<float>(st.homeColumn);
}

namespace {

float editNumber(float& value, i16 prompt, const std::string& picture, const std::string& keys) {
    S().legalKeys = keys;
    return fr::editNumberCell(value, prompt, picture);
}

float lockedCell(const std::string& text) {
    std::string shown = text.empty() ? std::string(8, ' ') : text;
    return fr::showLockedCell(shown);
}

// A starting forecast typed into `row`: a non-zero one makes its row the start row and
// clears every other row's; 0 in the start row leaves no starting forecast (row 1 starts).
// The other rows are not searched for one: after a run they hold its forecasts.
void startingForecastChanged(ForecastSession& s, int row) {
    const int n = s.periods();
    if (s.table(row, 3) != 0.0f) {
        for (int i = 1; i <= n; ++i)
            if (i != row) s.table(i, 3) = 0.0f;
        s.startRow = static_cast<i16>(row);
    } else if (row == s.startRow) {
        s.startRow = 1;
    }
    drawDataRows(s);
}

void methodChanged(ForecastSession& s) {
    ForecastProblemTable t;
    t.assignFrom(s.table);
    ClearOnMethodChange(t, s.periods());
    t.copyTo(s.table);
    s.startRow = 1;
}

float editTimeSeriesHeader(ForecastSession& s, int row, int column) {
    xr::ModuleSessionState& st = S();
    if (row == -3 && column == 1) {
        xr::TextArray names = methodNames();
        i16 choice = s.method;
        bool boxUsed = false;
        // The space bar changes the method's rows at once.
        const float key = fr::editToggleCell(names, choice, 11, textPicture(41), boxUsed,
                                             fr::ToggleStart::ReturnAfterSpace);
        const bool changed = choice != s.method;
        s.method = choice;
        if (changed) methodChanged(s);
        if (boxUsed) {
            st.currentRow = -2;
            st.currentColumn = 1;
        }
        if (changed || boxUsed) drawDataScreen(s);
        return key;
    }
    if (row == -2 && column == 1 && s.method != 5) {
        st.fieldDecimals = 0;
        const int n = s.periods();
        float key;
        if (s.method == 3 || s.method == 4) {
            st.fieldMaximum = 1.0f;
            st.fieldDecimals = 9;
            key = editNumber(cell(s, 1, 0), 9, "###.###", kAllNumberKeys);
        } else if (s.method == 6) {
            st.fieldMaximum = static_cast<float>(n / 2);
            key = editNumber(cell(s, 1, 0), 17, "#######", "0123456789");
        } else {
            st.fieldMaximum = static_cast<float>(s.method == 2 && n > 7 ? 7 : n);
            key = editNumber(cell(s, 1, 0), 7, "#######", "0123456789");
        }
        if (s.method == 2) drawWeightsRow(s);
        return key;
    }
    if (row == -1 && s.method == 2 && column >= 1) {
        st.fieldMaximum = 999;
        const float key = editNumber(cell(s, 0, column), 8, "#.##", "0123456789.");
        showSumOfWeights(s);
        return key;
    }
    if (row == -1 && s.method == 4 && column == 1)
        return editNumber(cell(s, 0, 1), 10, "###.###", "0123456789.");
    if (row == 0 && (column == 1 || column == 2)) {
        fr::prepareNameCell();
        return fr::editTextCell(s.columnLabels[column], column == 1 ? 25 : 24, textPicture(9));
    }
    if (row == -3 && column == 0) return lockedCell("Method-->");
    if (row == -2 && column == 0) return lockedCell(parameterLabel(s.method));
    if (row == -1 && column == 0) return lockedCell(optionLabel(s.method));
    if (row == 0 && column == 3 && startForecastShown(s)) return lockedCell("Forecast");
    if (row == 0 && column == 4 && s.method == 4) return lockedCell("   Trend");
    return lockedCell("");
}

float editTimeSeriesData(ForecastSession& s, int row, int column) {
    if (column == 0) {
        S().cellPrompt[4] = "1time period";
        fr::prepareNameCell();
        return fr::editTextCell(s.rowLabels[row], 4, textPicture(7));
    }
    if (column == 1) return editNumber(cell(s, row, 1), 5, "####.##", kAllNumberKeys);
    if (column == 2)
        return editNumber(cell(s, row, 2), 6, s.method == 5 ? "#######" : "####.##",
                          kAllNumberKeys);
    if (column == 3 && startForecastShown(s)) {
        const float key = editNumber(cell(s, row, 3), 26, "####.##", kAllNumberKeys);
        startingForecastChanged(s, row);
        return key;
    }
    if (column == 4 && s.method == 4 && row == s.startRow)
        return editNumber(cell(s, row, 4), 27, "####.##", kAllNumberKeys);
    return lockedCell("");
}

float editRegressionCell(ForecastSession& s, int row, int column) {
    if (row == 0 && column == 0) return lockedCell("");
    if (row == 0) {
        fr::prepareNameCell();
        return fr::editTextCell(s.columnLabels[column], column == 1 ? 15 : 16, textPicture(8));
    }
    if (column == 0) {
        S().cellPrompt[4] = "1observation";
        fr::prepareNameCell();
        return fr::editTextCell(s.rowLabels[row], 4, textPicture(7));
    }
    return editNumber(cell(s, row, column), column == 1 ? 14 : 13, "####.##", kAllNumberKeys);
}

} // namespace

float editForecastCell(ForecastSession& s, int row, int column) {
    applyCellLimits(s);
    row = fr::cursorRow();
    column = fr::cursorColumn();
    if (s.regression()) return editRegressionCell(s, row, column);
    if (row <= 0) return editTimeSeriesHeader(s, row, column);
    return editTimeSeriesData(s, row, column);
}

} // namespace forecasting::screens
