// Run: the solve, the outcome in words, the answers on the data grid, the solution and
// constraint tables with their ranging, and the graph of a two-variable problem.
#include "lp_results.h"

#include <cctype>

#include "lp_data_screen.h"
#include "lp_graph_geometry.h"
#include "lp_stepping.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrframe/data_grid.h"
#include "xrframe/graph_session.h"
#include "xrframe/program_frame.h"
#include "xrframe/row_writer.h"
#include "xrframe/solution_view.h"

namespace linear_programming::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr const char* kNoGraphics =
    "You do not have a graphics card - you can not display the LP graph";
// drawTableRow puts its three numbers at indexes 1 to 3, and lowerLimit and upperLimit use 4 and
// 5. The headings in tables are fixed texts starting at column 19, so a column moved here needs
// the same shift there.
constexpr int kTabs[] = {4, 16, 28, 40, 52, 64};

enum class Table { Solution, Constraints };

void answersColours() {
    plat::color(S().colorAnswers, S().colorMenuBackground);
}
void instructionColours() {
    plat::color(S().colorInstructions, S().colorMenuBackground);
}

// An empty or multi-character key gives an empty string, which optimalResult turns into choice 0.
// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string upperLetter(const std::string& key) {
    if (key.size() != 1) return {};
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
}

// The answers on the data grid (the whole grid fits on one screen): values under their
// columns, the objective under the right-hand side and the shadow prices beside it.
// `redraw`: tableaus, tables or the graph covered the grid.
std::string gridResult(LpSession& s, bool redraw) {
    xr::ModuleSessionState& st = S();
    const LpSolution& sol = *s.solution;
    // Without tableaus the grid still stands; its header rows are drawn again as the
    // solution frame covered parts of them.
    if (redraw)
        DrawDataScreen(s);
    else
        DrawHeaderRows(s);
    if (sol.multipleOptima) {
        instructionColours();
        printAt(st.dataBoxTopRow + 1, 40, "Multiple Optimal Solutions Exist");
    }
    plat::color(0, st.colorDataLabel);
    printAt(1, 65, "   Solution    ");
    answersColours();
    const int m = s.constraints();
    // Window rows count from st.topRowIndex, and the values go one row below the last constraint:
    // with m = 3 and topRowIndex 0 that is window row 4.
    const int valuesRow = WindowRowToScreen(m + 1 - st.topRowIndex);
    printAt(valuesRow, ColumnStartOf(0), "Values ->");
    for (int j = 1; j <= s.variables; ++j) {
        plat::locate(valuesRow, ColumnStartOf(j));
        fr::formatNumber(sol.value[static_cast<std::size_t>(j)], "###.##", xr::numfmt::FittedToo);
    }
    // This picture is 11 characters wide against 6 for the variable values, so it starts three
    // columns further left.
    plat::locate(valuesRow, ColumnStartOf(s.rhsColumn()) - 3);
    fr::formatNumber(sol.objective, "$$#####,.##", xr::numfmt::FittedToo);
    // rhsColumn() is n + 2, so two variables put the right-hand side in window column 4 and the
    // prices in 5.
    const int priceColumn = ColumnStartOf(s.rhsColumn() + 1);
    printAt(WindowRowToScreen(0), priceColumn + 4, "Shadow");
    for (int i = 1; i <= m; ++i) {
        plat::locate(WindowRowToScreen(i - st.topRowIndex), priceColumn + 1);
        fr::formatNumber(sol.shadowPrice[static_cast<std::size_t>(i)], "####.##",
                         xr::numfmt::FittedToo);
    }
    std::string footer = "F1=Display solution table";
    if (s.variables == 2) footer += " F3=Graph";
    return upperLetter(fr::solutionFooter(footer));
}

// The flag is tested before r.lower is read, so an infinite limit appears as text and its number
// is not formatted.
void lowerLimit(fr::RowWriter& w, const Range& r) {
    if (r.lowerInfinite)
        w.text(kTabs[4], "-Infinity");
    else
        w.number(kTabs[4], r.lower, "#####.##");
}

void upperLimit(fr::RowWriter& w, const Range& r, const char* infinite) {
    if (r.upperInfinite)
        w.text(kTabs[5], infinite);
    else
        w.number(kTabs[5], r.upper, "#####.##");
}

// The row is a variable number in the solution table and a constraint number in the other, so the
// same k indexes different arrays. The original figure comes from s.solved, the copy made for the
// solve: row 0 holds the objective coefficients, and the right-hand-side column holds the
// constraint limits.
void drawTableRow(LpSession& s, Table table, fr::RowWriter& w, int row) {
    const LpSolution& sol = *s.solution;
    const auto k = static_cast<std::size_t>(row);
    if (table == Table::Solution) {
        w.text(2, xr::trimmed(s.columnLabels[k]));
        w.number(kTabs[1], sol.value[k], "#####.##");
        w.number(kTabs[2], sol.reducedCost[k], "####.##");
        w.number(kTabs[3], s.solved(0, row), "#####.##");
        lowerLimit(w, sol.costRange[k]);
        upperLimit(w, sol.costRange[k], " Infinity");
        return;
    }
    w.text(2, xr::trimmed(s.rowLabels[k]));
    w.number(kTabs[1], sol.shadowPrice[k], "#####.##");
    w.number(kTabs[2], sol.slackOrSurplus[k], "####.##");
    w.number(kTabs[3], s.solved(row, s.solved.rhsColumn()), "#####.##");
    lowerLimit(w, sol.rhsRange[k]);
    upperLimit(w, sol.rhsRange[k], " infinity");
}

// The solution table or the constraint table; gives back the letter chosen (D, G or 0).
char tables(LpSession& s, Table& table) {
    xr::ModuleSessionState& st = S();
    fr::SolutionView view;
    view.lastRow = table == Table::Solution ? s.variables : s.constraints();
    // The callbacks capture s, st and table by reference, so the view must not outlive this call.
    view.drawRow = [&](fr::RowWriter& w, int row) { drawTableRow(s, table, w, row); };
    view.setLayout = [&](bool) {
        // These fields are shared session state: otherOutcome places text by firstDataRow and
        // RunLpProblem hands rowsPerScreen to the solver. With screenLines 25 and dataBoxTopRow 5,
        // the first data row is 8 and 25 - 4 - 8 = 13 rows fit.
        st.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 3);
        st.rowSpacing = 1.0f;
        st.rowsPerScreen = static_cast<i16>(st.screenLines - 4 - st.firstDataRow);
        st.columnStart[0] = 2;
    };
    view.drawBackground = [&] {
        fr::clearRectangle(st.dataBoxTopRow + 2, 2, st.screenLines - 3, 79);
        answersColours();
        // This row lies above the rectangle just cleared, so the padding to 78 characters is what
        // wipes older text, from column 2 to 79.
        printAt(st.dataBoxTopRow + 1, 2,
                padded("Solution value =" + plat::numberText(s.solution->objective), 78));
    };
    view.drawHeadings = [&] {
        answersColours();
        const bool solution = table == Table::Solution;
        printAt(st.dataBoxTopRow + 2, 19,
                solution ? "Optimal   Reduced     Original       Lower       Upper"
                         : "Shadow   Slack or     Original       Lower       Upper");
        printAt(st.dataBoxTopRow + 3, 19,
                solution ? "  Value      Cost     Coeficnt       Limit       Limit"
                         : "Prices    Surplus          RHS       Limit       Limit");
    };
    // F1 swaps the tables, so the text names the other one. Both texts are 27 characters long, and
    // 18 spaces stand in for the graph key below, which keeps F9=Print in one place.
    const std::string function =
        table == Table::Solution ? "F1=Display shadow prices   " : "F1=Display solution table  ";
    view.keyLine = function +
                   (s.variables == 2 ? "F3=Graph" + std::string(10, ' ') : std::string(18, ' ')) +
                   "F9=Print";
    view.offered = [&](char letter) { return letter != 'G' || s.variables == 2; };
    view.arrowHintColumn = 60;
    view.scrollPrompt =
        "Use \x18, \x19, PageUP or PageDown to scroll; F9 or P to print;     or Esc "
        "to end";
    // The cursor's cell shows the name as the line shows it, from column 2: its key set
    // takes only the command letters, so the name itself is never changed there.
    view.labelWidth = 8;
    return fr::runSolutionView(view);
}

void drawGraph(LpSession& s) {
    const LpSolution& sol = *s.solution;
    const LpGraphGeometry g = ComputeLpGraph(s.solved, sol.value[1], sol.value[2]);
    // After these two calls the lines, the fill and the circle take problem units, up to the two
    // axis maxima, while drawText still takes text rows and columns.
    plat::setViewport(81, 14, 560, 157);
    plat::setWindow(0.0, 0.0, g.xMaximum, g.yMaximum);
    plat::drawText(21, 9, "0");
    plat::drawText(20, 8, "0");
    plat::drawText(21, 70, plat::numberText(static_cast<float>(g.xMaximum)));
    plat::drawText(2, 9, plat::numberText(static_cast<float>(g.yMaximum)));
    plat::drawText(22, 40, xr::trimmed(s.columnLabels[1]));
    const std::string second = xr::trimmed(s.columnLabels[2]);
    // The second variable's name runs downwards, one letter per row: a three-letter name takes
    // rows 7, 8 and 9.
    for (std::size_t k = 0; k < second.size(); ++k)
        plat::drawText(7 + static_cast<int>(k), 6, second.substr(k, 1));
    for (const GraphSegment& line : g.lines)
        plat::drawLine(line.from.x, line.from.y, line.to.x, line.to.y);
    plat::drawLine(0.0, 0.0, g.xMaximum, 0.0);
    plat::drawLine(0.0, 0.0, 0.0, g.yMaximum);
    // The fill spreads from a seed point, so the constraint lines and both axes are drawn before
    // it, and the circle and its label after it.
    if (g.fillRegion) plat::fillRegion(g.fillSeed.x, g.fillSeed.y);
    plat::drawCircle(g.optimum.x, g.optimum.y, g.circleRadius);
    plat::drawText(g.optimalRow, g.optimalColumn, "Optimal");
    for (const GraphText& t : g.yLabels) plat::drawText(t.row, t.column, plat::numberText(t.value));
    for (const GraphText& t : g.xLabels) plat::drawText(t.row, t.column, plat::numberText(t.value));
}

void showLpGraph(LpSession& s) {
    fr::GraphSession graph;
    graph.noGraphicsText = kNoGraphics;
    graph.beepFirst = true;
    graph.draw = [&] { drawGraph(s); };
    fr::showGraph(graph);
}

// Moves between grid, tables and graph until a choice other than D or a usable G ends it. A grid
// that does not fit is skipped and the tables open directly. Since table lives outside the loop, a
// visit to the graph does not reset it: D on the grid shows the solution table, D again the
// constraints, G the graph, and a later D on the grid the constraints once more.
void optimalResult(LpSession& s) {
    const bool fits = GridFitsOneScreen(s);
    Table table = Table::Solution;
    char choice = 0;
    bool redraw = s.outcome->display == IterationDisplay::EveryTableau;
    for (;;) {
        if (fits) {
            fr::KeptGridPosition kept;
            const std::string key = gridResult(s, redraw);
            redraw = true;
            choice = key.empty() ? 0 : key[0];
        } else {
            choice = 'D';
        }
        if (choice == 'D') {
            for (;;) {
                fr::KeptGridPosition kept;
                choice = tables(s, table);
                if (choice != 'D') break;
                table = table == Table::Solution ? Table::Constraints : Table::Solution;
            }
        }
        if (choice == 'G' && s.variables == 2) {
            showLpGraph(s);
            // When the grid fits, leaving the graph returns to it; otherwise the next pass opens
            // the tables again.
            if (fits) continue;
            choice = 'D';
            continue;
        }
        return;
    }
}

void otherOutcome(SimplexStatus status) {
    xr::ModuleSessionState& st = S();
    if (status == SimplexStatus::Unbounded) {
        answersColours();
        // The cast drops the fraction: with firstDataRow 9 and rowSpacing 1.25, 2.5 becomes 2 and
        // the text goes on row 7.
        printAt(st.firstDataRow - static_cast<int>(2 * st.rowSpacing), 40,
                "The solution is unbounded");
    } else {
        answersColours();
        printAt(st.screenLines - 3, 12,
                status == SimplexStatus::Infeasible ? "No feasible region exists"
                                                    : "Problem stopped in middle");
    }
    // A halted print brings the footer up again; any other result ends the wait.
    while (fr::solutionFooter("") == xr::screen::PrintHalted) {
    }
}

} // namespace

// Copies the problem, solves the copy and picks the result screen by status. s.outcome and
// s.solution stay filled after an optimal run and are cleared at the start of the next.
void RunLpProblem(LpSession& s) {
    xr::ModuleSessionState& st = S();
    fr::showSolutionFrame();
    s.solved = s.problem();
    SimplexSettings settings;
    settings.display = s.display();
    settings.entering = s.entering();
    settings.columnsPerScreen = st.columnsPerScreen;
    settings.rowsPerScreen = st.rowsPerScreen;
    // One extra element lets names be indexed by variable number from 1; element 0 stays empty.
    settings.variableNames.assign(static_cast<std::size_t>(s.variables + 1), std::string());
    for (int j = 1; j <= s.variables; ++j)
        settings.variableNames[static_cast<std::size_t>(j)] =
            xr::trimmed(s.columnLabels[static_cast<std::size_t>(j)]);
    ScreenHooks hooks(s, plat::secondsSinceMidnight());
    // Old answers are dropped before the solve, so a return for lack of memory leaves both empty.
    s.outcome.reset();
    s.solution.reset();
    st.errorFlag = 0;
    // Without the memory for the tableau the data screen comes back with the problem kept.
    if (!fr::underOutOfMemoryTrap([&] { s.outcome = SolveSimplex(s.solved, settings, &hooks); }))
        return;
    const SimplexOutcome& outcome = *s.outcome;
    // The option is written back to the cell that display() reads, so the next run starts without
    // stepping.
    if (outcome.steppingRefused) {
        s.table(0, s.signColumn()) = static_cast<float>(IterationDisplay::FinalAnswerOnly);
        instructionColours();
        printAt(st.screenLines - 3, 2, "Can not step - too many columns");
    }
    if (outcome.status == SimplexStatus::StoppedWithEsc) return;
    if (outcome.status != SimplexStatus::Optimal) {
        otherOutcome(outcome.status);
        return;
    }
    // optimalResult and the drawing functions dereference s.solution without a test, so it must be
    // set first, and only from an optimal tableau.
    s.solution = ComputeLpSolution(s.solved, outcome.tableau);
    optimalResult(s);
}

} // namespace linear_programming::screens
