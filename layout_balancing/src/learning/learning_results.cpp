// Run of the learning-curve form: the checks, the table of unit and cumulative times with
// its progress line, and the two curves.
#include <string>

#include "learning/learning_graph.h"
#include "learning_session.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/graph_session.h"
#include "xrframe/solution_view.h"
#include "xrrunlib/screen_text.h"

namespace layout_balancing::learning::screens {

namespace fr = xr::frame;
using fr::S;
using xr::printAt;

namespace {

constexpr const char* kEsc = "\x1b";
constexpr const char* kTableFooter = "F1=Display graph F2=Character graph";
constexpr const char* kCurveFooter = "F1=Display table";
constexpr const char* kNoGraphics = "You do not have a graphics card - you can not draw the graph";
constexpr int kTableRowOffset = 7;
constexpr char kAxisTee = static_cast<char>(195);
constexpr char kAxisCorner = static_cast<char>(192);
constexpr char kAxisLine = static_cast<char>(196);
constexpr char kAxisTick = static_cast<char>(194);

void answerColours() {
    plat::color(S().colorAnswers, S().colorMenuBackground);
}

// The bottom line while the units are summed; Esc ends the sums.
bool progress(i32 unit) {
    plat::color(15, S().colorFunctionKeyBar);
    printAt(S().screenLines, 1,
            "Press <Esc> key to quit...Computing unit # =" +
                plat::formatUsing("##########", static_cast<float>(unit)));
    return plat::pollKey() == kEsc;
}

void drawCoefficient(const LearningCurve& curve) {
    const int row = fr::screenRowOf(S().firstDataRow, S().rowSpacing, 5);
    answerColours();
    printAt(row, 2, "Coefficient");
    fr::numberAt(row, kValueColumn, curve.coefficient, ".####");
}

// The cumulative time in its eleven columns 68 to 78. Y1 and N near their limits give up
// to 13 whole digits: such a time starts further left, in the blanks after the production
// time, so that it keeps every digit and still ends at column 78 (an overflowing field
// would be cut at the frame and read as a number a hundred times too small).
void drawCumulative(int screenRow, float cumulative) {
    constexpr int kColumn = 68;
    constexpr int kWidth = 11;
    int digits = 1;
    for (double limit = 10.0; digits < 15 && static_cast<double>(cumulative) >= limit;
         limit *= 10.0)
        ++digits;
    if (digits <= kWidth) {
        fr::numberAt(screenRow, kColumn, cumulative, "#######.###");
        return;
    }
    fr::numberAt(screenRow, kColumn - (digits - kWidth), cumulative,
                 std::string(static_cast<std::size_t>(digits), '#'));
}

void drawTable(const LearningTable& table) {
    xr::ModuleSessionState& st = S();
    answerColours();
    const int heading = st.dataBoxTopRow + 1;
    printAt(heading, 45, "Unit");
    printAt(heading + 1, 43, "Number");
    printAt(heading, 53, "Production");
    printAt(heading + 1, 59, "Time");
    printAt(heading, 70, "Cumulative");
    printAt(heading + 1, 76, "Time");
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const LearningTableRow& row = table.rows[k];
        const int screenRow = static_cast<int>(k) + kTableRowOffset;
        // The unit's picture as it stands (columns 41 to 48), so that the skip mark in
        // column 49 does not cover its last digit.
        printAt(screenRow, 41, plat::formatUsing("########", static_cast<float>(row.unit)));
        if (row.skipped) printAt(screenRow, 49, "*");
        fr::numberAt(screenRow, 53, row.time, "#####.###");
        drawCumulative(screenRow, static_cast<float>(row.cumulative));
    }
    if (table.unitsSkipped) printAt(st.screenLines - 3, 2, "* unit numbers have been skipped");
}

// The form with its model line blanked, the coefficient (model 2) and the table; the sums
// are taken again only when there is no whole table of this Run yet.
void showResults(LearningSession& s) {
    drawFormRows(s);
    plat::color(S().colorMainText, S().colorMenuBackground);
    printAt(formScreenRow(kModelRow), kModelTextColumn, std::string(kModelTextWidth, ' '));
    const LearningCurve curve = MakeLearningCurve(s.problem());
    if (s.model() == LearningModel::CoefficientFromLastTime) drawCoefficient(curve);
    LearningTable table;
    if (s.cache) {
        table = *s.cache;
    } else {
        table = BuildLearningTable(curve, TableRowsAvailable(S().boxRowOffset), progress);
        if (!table.stopped) s.cache = table;
    }
    drawTable(table);
}

i32 lastTableUnit(const LearningSession& s, const LearningCurve& curve) {
    if (s.cache && !s.cache->rows.empty()) return s.cache->rows.back().unit;
    return curve.lastUnit;
}

// Unit labels stand five columns apart, so units of five digits or more would run into
// the next label and show a cut number. A label that would touch the text before it, or
// reach `stopColumn`, is left out: every number shown is whole. `separated`: the texts
// carry no blank of their own, so one column is kept free between them.
template <class Print>
void printUnitLabels(const std::vector<UnitLabel>& labels, bool separated, int stopColumn,
                     bool trim, Print print) {
    int lastEnd = 0;
    for (const UnitLabel& label : labels) {
        std::string text = plat::numberText(static_cast<float>(label.unit));
        if (trim) text = xr::trimmed(text);
        const int end = label.column + static_cast<int>(text.size()) - 1;
        if (label.column <= lastEnd + (separated ? 1 : 0) || end >= stopColumn) continue;
        print(label, text);
        lastEnd = end;
    }
}

// The vertical labels of the character curve in columns 4 to 11: two decimals while the
// first unit's time has room for them, whole numbers above.
std::string axisLabel(double value, double top) {
    const char* picture = top < 9999.995 ? "####.##" : "########";
    return plat::formatUsing(picture, static_cast<float>(value));
}

void drawGraphicCurve(const LearningCurve& curve) {
    const GraphicCurve g = GraphicCurvePoints(curve);
    plat::setViewport(80, 24, 559, 167);
    plat::setWindow(0.0, 0.0, static_cast<double>(curve.lastUnit), curve.firstUnitTime);
    plat::drawLine(0.0, 0.0, static_cast<double>(curve.lastUnit), 0.0);
    plat::drawLine(0.0, 0.0, 0.0, curve.firstUnitTime);
    plat::drawText(22, 9, "0");
    plat::drawText(21, 8, "0");
    plat::drawText(22, 70, plat::numberText(static_cast<float>(curve.lastUnit)));
    plat::drawText(3, 9, plat::numberText(static_cast<float>(curve.firstUnitTime)));
    plat::drawText(23, 35, "Unit Number");
    const char* time = "TIME";
    for (int k = 0; k < 4; ++k) plat::drawText(10 + k, 8, std::string(1, time[k]));
    plat::drawText(3, 40,
                   "Learning curve coefficient = " + plat::formatUsing(".####", curve.coefficient));
    for (std::size_t k = 1; k < g.units.size(); ++k)
        plat::drawLine(static_cast<double>(g.units[k - 1]), g.times[k - 1],
                       static_cast<double>(g.units[k]), g.times[k]);
    // N stands at column 70 of the same row.
    printUnitLabels(g.labels, false, 70, false,
                    [](const UnitLabel& label, const std::string& text) {
                        plat::drawText(label.row, label.column, text);
                    });
}

void drawCharacterCurve(const LearningCurve& curve, i32 lastUnit) {
    const CharacterCurve c = CharacterCurvePoints(curve, lastUnit);
    plat::color(S().colorMainText, S().colorMenuBackground);
    fr::clearRectangle(2, 2, 22, 79);
    answerColours();
    printAt(3, 40, "Learning curve coefficient = " + plat::formatUsing(".####", curve.coefficient));
    for (int row = kCharacterTopRow; row <= kCharacterBottomRow; ++row) {
        printAt(row, 4,
                axisLabel(c.axisValues[static_cast<std::size_t>(row - 3)], c.axisValues[0]));
        printAt(row, 12, std::string(1, kAxisTee));
    }
    printAt(20, 12, std::string(1, kAxisCorner) + std::string(60, kAxisLine));
    printAt(22, 35, "Unit Number");
    for (const CharacterMark& mark : c.marks) printAt(mark.row, mark.column, "*");
    printUnitLabels(c.labels, true, 80, true, [](const UnitLabel& label, const std::string& text) {
        printAt(label.row, label.column, text);
    });
    for (int column : c.tickColumns) printAt(20, column, std::string(1, kAxisTick));
}

enum class Next { Form, Table, Graph, CharacterCurve };

Next characterCurve(LearningSession& s) {
    const LearningCurve curve = MakeLearningCurve(s.problem());
    for (;;) {
        drawCharacterCurve(curve, lastTableUnit(s, curve));
        const std::string key = fr::solutionFooter(kCurveFooter);
        if (key == xr::screen::PrintHalted) continue;
        return key == "D" ? Next::Table : Next::Form;
    }
}

Next graphicCurve(LearningSession& s) {
    const LearningCurve curve = MakeLearningCurve(s.problem());
    fr::GraphSession graph;
    graph.noGraphicsText = kNoGraphics;
    graph.quietFallback = true;
    graph.draw = [&] { drawGraphicCurve(curve); };
    if (!fr::showGraph(graph)) return Next::CharacterCurve;
    fr::showDataFrame();
    fr::showSolutionFrame();
    return Next::Table;
}

} // namespace

void runLearningCurve(LearningSession& s) {
    xr::ModuleSessionState& st = S();
    fr::showSolutionFrame();
    const LearningCheck check = CheckLearningInput(s.problem());
    if (check.messageCode != learning_message::None) {
        fr::messageBox(check.messageCode, std::string(LearningMessageText(check.messageCode)));
        st.currentRow = static_cast<float>(check.formRow);
        st.currentColumn = 1;
        return;
    }
    s.cache.reset();
    fr::KeptGridPosition kept;
    Next next = Next::Table;
    for (;;) {
        switch (next) {
        case Next::Form: return;
        case Next::Table: {
            showResults(s);
            const std::string key = fr::solutionFooter(kTableFooter);
            if (key == xr::screen::PrintHalted)
                next = Next::Table;
            else if (key == "D")
                next = Next::Graph;
            else if (key == "C")
                next = Next::CharacterCurve;
            else
                next = Next::Form;
            break;
        }
        case Next::Graph: next = graphicCurve(s); break;
        case Next::CharacterCurve:
            next = characterCurve(s);
            if (next == Next::Table) {
                fr::showDataFrame();
                fr::showSolutionFrame();
            }
            break;
        }
    }
}

} // namespace layout_balancing::learning::screens
