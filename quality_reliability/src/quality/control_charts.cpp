// The control charts: the size question, the grid of up to 36 samples in groups of 12,
// the p chart's limits at four confidence levels and its graph, and the mean and range
// charts.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "qc_session.h"
#include "quality/mean_range_charts.h"
#include "quality/p_chart.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/graph_session.h"
#include "xrrunlib/screen_text.h"

namespace quality::screens {

namespace fr = xr::frame;
using fr::S;
using xr::printAt;

namespace {

// Grid row of the sample-size line. It lies two above row 0, so chartCellDefaults can tell a
// cursor leaving the samples upward (row 0) from one leaving this line downward (row -1).
constexpr int kHeaderRow = -2;
// These three are indexes into the session's cellPrompt table: setPrompts fills the entries and
// editChartCell passes the index of the one to show.
constexpr i16 kValuePrompt = 25;
constexpr i16 kSizePrompt = 26;
constexpr i16 kRangePrompt = 27;
constexpr int kPercentOffset = 10;
constexpr int kSizeLineRow = 2;
constexpr int kSizeValueColumn = 74;
const char* const kNoGraphics = "You do not have a graphics card - you can not draw the graph";

// The column the cursor came from, to pass the number columns in its direction.
int previousColumn = 1;

bool pChart(const QcSession& s) {
    return s.chartKind() == ChartKind::PChart;
}
int samples() {
    return S().rowCount;
}

int screenRow(int gridRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, gridRow);
}

int columnOf(int gridColumn) {
    return S().columnStart[static_cast<std::size_t>(gridColumn)];
}

// Defects are counts and need no decimals, but with one sample the p chart's cell holds the centre
// line, a fraction, and so takes the decimal picture.
std::string valuePicture(const QcSession& s) {
    if (!pChart(s)) return "####.##";
    return samples() == 1 ? "####.##" : "######";
}

// The texts depend on the chart kind and on whether there is one sample, so setChartLayout sets
// them again on each layout. The p chart leaves the range entry as it was, because its cells never
// ask for it.
void setPrompts(const QcSession& s) {
    auto& p = S().cellPrompt;
    const bool one = samples() == 1;
    if (pChart(s)) {
        p[kValuePrompt] = one ? "3center line" : "3number of defects in this sample";
        p[kSizePrompt] = "3sample size (same size for each sample)";
    } else {
        p[kValuePrompt] = one ? "3center line" : "3mean of the observations in this sample(x-bar)";
        p[kSizePrompt] = "3sample size (same size for each sample). It must be at least 2";
        p[kRangePrompt] = one ? "3range" : "3range for this sample(R)";
    }
}

// Describes both sizes with their limits and present values. The same description serves the
// question in askChartSizes and the size line in drawChartScreen, so the two agree.
fr::SizeQuestion sizeQuestion(const QcSession& s) {
    fr::SizeQuestion q;
    q.noun1 = "sample";
    q.min1 = 1;
    q.max1 = kMaxSamples;
    // The present values are clamped into their limits, so a row count of 0 is offered as 1
    // sample.
    q.value1 = static_cast<i16>(std::clamp<int>(samples(), 1, kMaxSamples));
    q.noun2 = "Sample size(n)\\";
    q.min2 = kSmallestChartSampleSize;
    q.max2 = static_cast<i16>(LargestSampleSize(s.chartKind()));
    q.value2 =
        static_cast<i16>(std::clamp<i32>(program().sampleSize, kSmallestChartSampleSize, q.max2));
    return q;
}

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

// The grid columns that hold group g's sample numbers, values and ranges.
int numberColumnOf(const QcSession& s, int group) {
    // Group 1 uses column 0. Later groups advance by the columns a group takes: groups 2 and 3
    // start at 2 and 4 on the p chart (number, value) and at 3 and 6 on the mean and range charts
    // (number, value, range).
    if (group == 1) return 0;
    return pChart(s) ? 2 * group - 2 : 3 * group - 3;
}

// Reads samples 1..N straight down one column, sample 13 from row 13, whereas the grid shows that
// sample in row 1 of group 2. The samples must therefore be packed after the last edit and before
// this call.
std::vector<float> packedValues(QcSession& s, int column) {
    std::vector<float> values;
    for (int i = 1; i <= samples(); ++i) values.push_back(s.table(i, column));
    return values;
}

// Takes absolute grid coordinates and stores them relative to the window's origin. It also records
// the column, so the direction of the next move is judged from here.
void placeCursor(int row, int column) {
    S().currentRow = static_cast<float>(row - S().topRowIndex);
    S().currentColumn = static_cast<float>(column - S().leftColumnIndex);
    previousColumn = column;
}

} // namespace

void packSamples(QcSession& s) {
    PackSamples(s.table, s.chartKind(), samples());
}

bool askChartSizes(QcSession& s) {
    xr::ModuleSessionState& st = S();
    st.maxRows = kMaxSamples;
    fr::SizeQuestion q = sizeQuestion(s);
    // A refused question returns before the counts, the table or the file name change, so the
    // present problem stays as it is.
    if (!fr::askSize(q)) return false;
    st.rowCount = q.value1;
    program().sampleSize = q.value2;
    // The bounds are constants, not N, so the table has the same shape for any number of samples.
    s.table.redim(kChartRowBound, kChartColumnBound);
    s.rowLabels.assign(kTableRowBound + 1, std::string());
    s.columnLabels.assign(kTableRowBound + 1, std::string());
    s.rowLabels[0] = "Sample Number";
    st.dataFileName.clear();
    // The origin is reset before placeCursor, which subtracts it; in the other order an old scroll
    // position would shift the cursor.
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
    placeCursor(1, 1);
    return true;
}

// Rebuilds the whole grid description from the chart kind and the number of samples. With
// keepCursor the layout is reapplied under the present cursor, as a redraw needs; without it the
// cursor starts on the first sample.
void setChartLayout(QcSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    st.maxRows = kMaxSamples;
    setPrompts(s);
    fr::GridLayout g;
    g.gridMode = 1;
    g.dataScreenKind = xr::datakind::Nothing;
    g.gridOptionFlag = 1;
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 2);
    g.rowSpacing = 1;
    // The window is as large as the grid in both directions, so all groups are on screen together.
    g.lastGridRow = static_cast<i16>(GridRows(samples()));
    g.rowsPerScreen = g.lastGridRow;
    g.lastGridColumn = static_cast<i16>(GridColumnCount(s.chartKind(), samples()));
    g.columnsPerScreen = g.lastGridColumn;
    g.homeRow = kHeaderRow;
    g.homeColumn = 1;
    g.columnStarts = GridScreenColumns(s.chartKind(), samples());
    if (keepCursor)
        fr::reapplyGridLayout(g);
    else
        fr::applyGridLayout(g);
    if (!keepCursor) placeCursor(1, 1);
}

void drawChartHeadings(QcSession& s) {
    mainColours();
    const int above = S().firstDataRow - 1, on = S().firstDataRow;
    const bool one = samples() == 1;
    for (int g = 1; g <= GroupCount(samples()); ++g) {
        const int numbers = columnOf(numberColumnOf(s, g));
        printAt(above, numbers, "Sample");
        printAt(on, numbers, "number");
        const int values = columnOf(ValueColumn(s.chartKind(), g));
        if (one) {
            printAt(above, values, "Center");
            printAt(on, values, "line");
        } else if (pChart(s)) {
            printAt(above, values, "Number of");
            printAt(on, values, "Defects  ");
        } else {
            printAt(above, values, "  Sample");
            printAt(on, values, "    Mean");
        }
        if (!pChart(s)) {
            const int ranges = columnOf(RangeColumn(g));
            printAt(above, ranges, "  Sample");
            printAt(on, ranges, "   Range");
        }
    }
}

// One screen row carries one sample from each group: with 30 samples, row 6 shows 6, 18 and 30,
// while row 7 shows 7 and 19 and skips 31.
void drawChartRow(QcSession& s, int windowRow) {
    mainColours();
    const int row = screenRow(windowRow);
    for (int g = 1; g <= GroupCount(samples()); ++g) {
        const int sample = kSamplesPerGroup * (g - 1) + windowRow;
        if (sample > samples()) continue;
        fr::numberAt(row, columnOf(numberColumnOf(s, g)), static_cast<float>(sample), "####");
        fr::numberAt(row, columnOf(ValueColumn(s.chartKind(), g)),
                     s.table(windowRow, ValueColumn(s.chartKind(), g)), valuePicture(s));
        if (!pChart(s))
            fr::numberAt(row, columnOf(RangeColumn(g)), s.table(windowRow, RangeColumn(g)),
                         "####.##");
    }
}

// Redraws everything from the session state. Packing comes before the cells are read, and the
// layout before the headings and rows, which take their screen positions from it.
void drawChartScreen(QcSession& s) {
    packSamples(s);
    setChartLayout(s, true);
    fr::showDataFrame();
    fr::showSizeLine(sizeQuestion(s));
    // Cell (0, 1) of the table carries a copy of the sample size; it is refreshed here and after
    // each edit of the size line.
    s.table(0, 1) = static_cast<float>(program().sampleSize);
    drawChartHeadings(s);
    for (int r = 1; r <= GridRows(samples()); ++r) drawChartRow(s, r);
}

// Corrects the cursor after a move so that it rests on the size line or in an input column of the
// grid.
void chartCellDefaults(QcSession& s) {
    int row = fr::cursorRow();
    int column = fr::cursorColumn();
    // Going up from row 1 gives row 0, which becomes -2, the size line; going down from there
    // gives -1, which becomes 1. The heading rows between are thus passed over both ways.
    if (row == 0) row = kHeaderRow;
    if (row == -1) row = 1;
    if (row == kHeaderRow) {
        column = 1;
    } else {
        // A column greater than the previous one means a move to the right, so a sample-number
        // column is passed in that direction. The clamp comes afterwards because the step can
        // leave the grid.
        column = CursorColumn(s.chartKind(), column, column > previousColumn);
        column = std::clamp(column, 1, GridColumnCount(s.chartKind(), samples()));
    }
    placeCursor(row, column);
}

// Sets the field limits in the session first, since the cell editors take them from there, and
// then edits the size line, a locked cell or a sample cell. The result is the key that ended the
// edit.
float editChartCell(QcSession& s, int, int) {
    xr::ModuleSessionState& st = S();
    const int row = fr::cursorRow();
    const int column = fr::cursorColumn();
    // There is no minus sign among the keys, so a negative count, mean or range cannot be typed.
    st.legalKeys = "0123456789.";
    st.fieldLength = 8;
    st.fieldMaximum = 9999999;
    st.fieldDecimals = 0;
    if (row == kHeaderRow) {
        // The header row is the size line: the sample size is edited where the line shows
        // it (behind its label, at the column the size question writes value 2).
        float size = static_cast<float>(program().sampleSize);
        st.cellScreenRow = kSizeLineRow;
        st.cellScreenColumn = kSizeValueColumn;
        i16 place = 0, prompt = kSizePrompt;
        std::string sizePicture = "####"; // the size line's four digits, inside the frame
        float key = xr::cell::NoKey;
        fr::lib().EditNumberCell(size, place, prompt, sizePicture, key);
        // The sample size typed here is the chart's: checks, graph and file agree.
        program().sampleSize = static_cast<i32>(size);
        s.table(0, 1) = size;
        return key;
    }
    // Cells that belong to no sample, such as those after the last sample of a partly filled
    // group, show eight blanks and take no input.
    if (IsLockedCell(s.chartKind(), samples(), row, column) ||
        SampleOfCell(s.chartKind(), row, column) == 0) {
        std::string blank(8, ' ');
        return fr::showLockedCell(blank);
    }
    // The test for group 0 comes first, so RangeColumn is asked about real groups alone.
    const bool range = !pChart(s) && GroupOfColumn(s.chartKind(), column) != 0 &&
                       column == RangeColumn(GroupOfColumn(s.chartKind(), column));
    if (!pChart(s)) st.fieldDecimals = 9;
    // A single sample's cell takes the centre line, a fraction up to .99 with four decimals.
    // Otherwise it takes a whole number of defects up to n. Lowering n afterwards can leave a
    // larger count in place, which is why runPChart still handles that status.
    if (pChart(s) && samples() == 1) {
        st.fieldMaximum = 0.99f;
        st.fieldDecimals = 4;
    } else if (pChart(s)) {
        st.fieldMaximum = static_cast<float>(program().sampleSize);
    }
    return fr::editNumberCell(s.table(row, column), range ? kRangePrompt : kValuePrompt,
                              valuePicture(s));
}

namespace {

// --- The p chart ----------------------------------------------------------------------

void drawPChartGraph(QcSession& s, const PChartResult& r, int k) {
    const int n = samples();
    const PChartLimits& limits = r.limits[static_cast<std::size_t>(k - 1)];
    const float ymax = PChartGraphYmax(limits.upper);
    plat::setViewport(80, 4, 559, 157);
    // The window spans 0..n by 0..ymax, so samples and fractions are drawn in their own units.
    // ymax is never 0: a UCL of .2 gives .3, and a UCL of 0 gives .1.
    plat::setWindow(0.0, 0.0, n, ymax);
    plat::drawLine(0.0, 0.0, n, 0.0);
    plat::drawLine(0.0, 0.0, 0.0, ymax);
    for (float y : {limits.upper, r.pBar, limits.lower}) plat::drawLine(0.0, y, n, y);
    plat::drawText(21, 9, "0");
    const struct {
        float value;
        const char* name;
    } lines[] = {{limits.upper, "UCL"}, {r.pBar, "pbar"}, {limits.lower, "LCL"}};
    // The labels are placed in text rows, apart from the lines' window units: with UCL .2 and ymax
    // .3 the row is 20 - 13.33, rounded to 7.
    for (const auto& line : lines) {
        const int row = PChartGraphRow(line.value, ymax);
        // A limit clipped to 1 has no room in ".####": it would show its overflow form
        // "%1.0000" across the axis.
        plat::drawText(row, 5,
                       plat::formatUsing(line.value < 1.0f ? ".####" : "#.####", line.value));
        // Padded to the longest name: limits on one row (p-bar 0) leave the last name
        // whole, not "LCLr".
        plat::drawText(row, 72, xr::padded(line.name, 4));
    }
    plat::drawText(22, 28, "sample number");
    plat::drawText(2, 50, plat::numberText(100.0f * ConfidenceLevel(k)) + "% Control Chart");
    // With one sample fractionDefective is empty, so indexing it here would read past its end.
    if (n > 1) {
        for (int i = 1; i <= n; ++i) {
            // Text columns run up to 70 whatever n is: with 36 samples the first number stands at
            // column 12 and the last at 70.
            plat::drawText(21, PChartSampleColumn(i, n),
                           plat::formatUsing("##", static_cast<float>(i)));
            plat::drawCircle(i, r.fractionDefective[static_cast<std::size_t>(i - 1)], 0.1);
        }
    }
}

// Shows the graph until a key other than the toggle ends it. It opens at 99.7 % and the first
// toggle wraps round to 95 %. The drawing refers to k itself, which changes between two showings
// and not during one.
void showPChartGraph(QcSession& s, const PChartResult& r) {
    int k = kGraphConfidenceIndex;
    for (;;) {
        fr::GraphSession graph;
        graph.noGraphicsText = kNoGraphics;
        graph.draw = [&] { drawPChartGraph(s, r, k); };
        graph.footer = "F3=Toggle 95%, 98%, 99%, 99.7% charts";
        std::string key;
        if (!fr::showGraph(graph, &key) || key != "T") return;
        k = NextConfidenceIndex(k);
    }
}

void showPChartResults(const PChartResult& r, int n);

// Computes once, then either reports a refused input or shows the results. On a refusal the cursor
// is left on the field to correct: the size line, or the cell of the first sample with too many
// defects.
void runPChart(QcSession& s) {
    const int n = samples();
    const PChartResult r = ComputePChart(packedValues(s, 1), program().sampleSize);
    if (r.status == qc_message::SampleSizeBelowTwo) {
        fr::messageBox(r.status, "The sample size must be least 2");
        placeCursor(kHeaderRow, 1);
        return;
    }
    if (r.status == qc_message::DefectsAboveSampleSize) {
        fr::messageBox(r.status, "The number of defects in sample" +
                                     plat::numberText(static_cast<float>(r.offendingSample)) +
                                     " is greater than sample size");
        const GridCell cell = CellOfSample(ChartKind::PChart, r.offendingSample);
        placeCursor(cell.row, cell.column);
        return;
    }
    std::string key;
    // The key is empty on the first pass, when the screen is already drawn. After a halted print
    // the grid and frame are drawn again before the same results, which are not recomputed.
    do {
        if (!key.empty()) {
            drawChartScreen(s);
            fr::showSolutionFrame();
        }
        showPChartResults(r, n);
        key = fr::solutionFooter("F2=Graph");
    } while (key == xr::screen::PrintHalted);
    // The graph opens after the loop has ended, so leaving it returns from the run rather than to
    // the results.
    if (key == "G") showPChartGraph(s, r);
}

void showPChartResults(const PChartResult& r, int n) {
    xr::ModuleSessionState& st = S();
    plat::color(st.colorAnswers, st.colorMenuBackground);
    // A single sample has no fraction of its own, so the percent columns are left out and the
    // limits alone are shown.
    if (n > 1) {
        for (int g = 1; g <= GroupCount(n); ++g) {
            const int column = columnOf(ValueColumn(ChartKind::PChart, g)) + kPercentOffset;
            printAt(st.firstDataRow - 1, column, "Percent");
            printAt(st.firstDataRow, column, "Defects");
            for (int row = 1; row <= kSamplesPerGroup; ++row) {
                const int sample = kSamplesPerGroup * (g - 1) + row;
                if (sample > n) break;
                fr::numberAt(screenRow(row), column,
                             r.fractionDefective[static_cast<std::size_t>(sample - 1)], "#.####");
            }
        }
    }
    // The results hang below the last grid row, so they move up when there are few samples.
    const int r0 = GridRows(n);
    printAt(screenRow(r0 + 2), 2, "Upper Control Limit");
    printAt(screenRow(r0 + 3), 2, "Center Line (p-bar)");
    printAt(screenRow(r0 + 4), 2, "Lower Control Limit");
    printAt(screenRow(r0 + 1), 65, "\xB3 Std dev");
    printAt(screenRow(r0 + 2), 65, "\xB3 \xE5p-bar=");
    printAt(screenRow(r0 + 3), 65, "\xB3");
    fr::formatNumber(r.sigmaP, "####.##");
    for (int k = 1; k <= kConfidenceLevels; ++k) {
        // The four confidence levels stand at columns 22, 33, 44 and 55.
        const int column = 11 * (k + 1);
        const PChartLimits& limits = r.limits[static_cast<std::size_t>(k - 1)];
        printAt(screenRow(r0 + 1), column, plat::numberText(100.0f * ConfidenceLevel(k)) + "%");
        fr::numberAt(screenRow(r0 + 2), column, limits.upper, "#.####");
        fr::numberAt(screenRow(r0 + 3), column, r.pBar, "#.####");
        fr::numberAt(screenRow(r0 + 4), column, limits.lower, "#.####");
    }
}

// --- The mean and range charts --------------------------------------------------------

void showMeanRangeResults(const MeanRangeResult& r);

// Column 1 holds the packed means and column 2 the packed ranges. The sample size must lie in
// 2..25, the span of the control-chart factors, so both refusals send the cursor to the size line.
void runMeanRangeCharts(QcSession& s) {
    const MeanRangeResult r =
        ComputeMeanRangeCharts(packedValues(s, 1), packedValues(s, 2), program().sampleSize);
    if (r.status == qc_message::SampleSizeBelowTwo) {
        fr::messageBox(r.status, "The sample size must be least 2");
        placeCursor(kHeaderRow, 1);
        return;
    }
    if (r.status == qc_message::SampleSizeAbove25) {
        fr::messageBox(r.status, "The sample size must be less than 26");
        placeCursor(kHeaderRow, 1);
        return;
    }
    // Works as the loop of runPChart does, with no graph to offer after it.
    std::string key;
    do {
        if (!key.empty()) {
            drawChartScreen(s);
            fr::showSolutionFrame();
        }
        showMeanRangeResults(r);
        key = fr::solutionFooter("");
    } while (key == xr::screen::PrintHalted);
}

void showMeanRangeResults(const MeanRangeResult& r) {
    plat::color(S().colorAnswers, S().colorMenuBackground);
    const int r0 = GridRows(samples());
    printAt(screenRow(r0 + 2), 2, "Upper Control Limit");
    printAt(screenRow(r0 + 3), 2, "Center Line ( ave )");
    printAt(screenRow(r0 + 4), 2, "Lower Control Limit");
    printAt(screenRow(r0 + 1), 26, "Xbar");
    printAt(screenRow(r0 + 1), 36, "Range");
    // The two arrays run in parallel: entry 0 is the mean chart under Xbar, entry 1 the range
    // chart under Range.
    const ChartLimits* charts[] = {&r.mean, &r.range};
    const int columns[] = {22, 32};
    for (int c = 0; c < 2; ++c) {
        fr::numberAt(screenRow(r0 + 2), columns[c], charts[c]->upper, "#####.##");
        fr::numberAt(screenRow(r0 + 3), columns[c], charts[c]->centre, "#####.##");
        fr::numberAt(screenRow(r0 + 4), columns[c], charts[c]->lower, "#####.##");
    }
}

} // namespace

// Packs the samples before either chart reads them, so edits made in groups 2 and 3 reach the
// computation.
void runChart(QcSession& s) {
    fr::showSolutionFrame();
    packSamples(s);
    if (pChart(s))
        runPChart(s);
    else
        runMeanRangeCharts(s);
}

} // namespace quality::screens
