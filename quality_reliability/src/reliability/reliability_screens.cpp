// The reliability module: the size of the system, the grid of component reliabilities,
// the solution below it, and the commands of the data screen.
#include <string>

#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "reliability/reliability.h"
#include "reliability/reliability_help_text.h"
#include "reliability/system_reliability.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrrunlib/screen_text.h"

namespace reliability {

namespace {

namespace fr = xr::frame;
using fr::lib;
using fr::S;
using xr::i16;
using xr::printAt;

// These are highest indexes, not counts. Grid rows and stages are numbered from 1, so a label
// array needs one element more than the bound.
constexpr int kTableRowBound = 43;
constexpr int kTableColumnBound = 15;
// The same index stores the prompt text in setLimits and selects it in editCell.
constexpr i16 kComponentPrompt = 15;
const std::string kCellPicture = "#.####";
// Equals the distance between two stage columns, so the blanks cover the six characters of the
// picture and the gap after them without touching the next stage.
constexpr int kBlankCell = 7;
// Rows and columns left for an insertion: the limits are the module's maxRows and
// maxColumns, which the insertion itself enforces.
constexpr i16 kInsertionBudget = 99;

// The problem being worked on, except for its number of components: that lives in the shared
// module state, and code that changes the size has to set both stages here and rowCount there.
struct ReliabilitySession {
    xr::RealTable table;
    xr::TextArray rowLabels;
    xr::TextArray columnLabels;
    xr::TextTable cellTexts;
    i16 stages = 1;
    bool gridShown = false;

    i16 components() const { return S().rowCount; }
};

// The row limit depends on the height of the screen through boxRowOffset. The size question reads
// maxRows, so this has to run before a problem is asked for.
void setLimits() {
    xr::ModuleSessionState& st = S();
    st.minRows = 1;
    st.minColumns = 1;
    st.maxRows = static_cast<i16>(MaxComponents(st.boxRowOffset));
    st.maxColumns = kMaxStages;
    st.gridOptionFlag = 1;
    st.cellPrompt[kComponentPrompt] = "3reliability of this component";
}

// Gives the problem its full capacity, whatever size is in use, and empties the labels. It leaves
// stages and rowCount alone; those are the caller's to set.
void dimensionProblem(ReliabilitySession& s) {
    s.table.redim(kTableRowBound, kTableColumnBound);
    s.rowLabels.assign(kTableRowBound + 1, std::string());
    s.columnLabels.assign(kTableRowBound + 1, std::string());
    s.cellTexts = xr::TextTable();
}

// Stage 1 starts in column 3, stage 2 in column 10 and stage 3 in column 17: six characters for a
// number and one blank between neighbours.
int stageColumn(int stage) {
    return 7 * stage - 4;
}

// Names follow the position and are rebuilt whenever the grid is drawn, so after an insertion or
// deletion the stages are numbered without gaps, and names read from a file are replaced.
void labelStages(ReliabilitySession& s) {
    for (int k = 1; k <= s.stages; ++k)
        s.columnLabels[k] = "Sys" + plat::numberText(static_cast<float>(k));
}

void setLayout(ReliabilitySession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    fr::GridLayout g;
    g.gridMode = 1;
    g.dataScreenKind = xr::datakind::RowsAndColumns;
    g.gridOptionFlag = 1;
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 2);
    // Components stand on consecutive lines when SingleSpaced says so, otherwise on every second
    // line.
    g.rowSpacing = SingleSpaced(s.components(), st.boxRowOffset) ? 1.0f : 2.0f;
    g.rowsPerScreen = s.components();
    g.columnsPerScreen = s.stages;
    g.lastGridRow = s.components();
    g.lastGridColumn = s.stages;
    g.homeRow = 1;
    g.homeColumn = 1;
    // A filler for index 0, so that the start of stage k is found at index k.
    g.columnStarts.push_back(1);
    for (int k = 1; k <= kMaxStages; ++k)
        g.columnStarts.push_back(static_cast<i16>(stageColumn(k)));
    if (keepCursor)
        fr::reapplyGridLayout(g);
    else
        fr::applyGridLayout(g);
    // Every stage and component is on the screen: the window never scrolls. An insertion
    // past the old window (the cursor moves onto the new column or row) would leave it
    // scrolled, and the cells would be edited one stage away from where they are drawn.
    st.currentRow += static_cast<float>(st.topRowIndex);
    // Window column 2 with a left offset of 1 means stage 3; it becomes current column 3 with
    // offset 0. The offsets must be added before they are cleared below, or the cursor would jump
    // to another cell.
    st.currentColumn += static_cast<float>(st.leftColumnIndex);
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
}

// Takes rows beyond the last component too: solve uses the next two for its results.
int screenRow(int gridRow) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, gridRow);
}

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

// Serves both for asking the size and for the size line above the grid, so the two show the same
// limits.
fr::SizeQuestion sizeQuestion(const ReliabilitySession& s) {
    fr::SizeQuestion q;
    q.noun1 = "systems in serie";
    q.min1 = 1;
    q.max1 = kMaxStages;
    q.value1 = s.stages;
    q.noun2 = "Max # of parallel components\\";
    q.min2 = 1;
    q.max2 = S().maxRows;
    q.value2 = S().rowCount;
    return q;
}

// Labels begin two columns inside the cell: the stage 1 number starts in column 3, its label fills
// columns from 5 on.
void drawStageLabels(ReliabilitySession& s) {
    mainColours();
    for (int k = 1; k <= s.stages; ++k) {
        printAt(S().firstDataRow - 1, stageColumn(k) + 2, "Parll");
        printAt(S().firstDataRow, stageColumn(k) + 2, s.columnLabels[k]);
    }
}

void drawComponentRow(ReliabilitySession& s, int row) {
    mainColours();
    for (int k = 1; k <= s.stages; ++k)
        fr::numberAt(screenRow(row), stageColumn(k), s.table(row, k), kCellPicture);
}

// The layout comes first because the row positions used below depend on its spacing, which can
// change with the number of components. The cursor is kept, so a redraw does not move it.
void drawGrid(ReliabilitySession& s) {
    setLayout(s, true);
    labelStages(s);
    fr::showDataFrame();
    fr::showSizeLine(sizeQuestion(s));
    drawStageLabels(s);
    for (int i = 1; i <= s.components(); ++i) drawComponentRow(s, i);
}

// The stage reliabilities under the grid and the system's below them, the cells of the
// components that are not there blanked, until a key other than a halted print's.
void solve(ReliabilitySession& s) {
    xr::ModuleSessionState& st = S();
    do {
        // Drawn anew on each pass, since the previous one blanked cells and wrote the results on
        // the screen.
        drawGrid(s);
        fr::showSolutionFrame();
        // A stage fails only if its parallel components all fail, and the system needs each stage.
        // With .9 and .8 in stage 1 and .7 in stage 2 this gives 1 - .1 * .2 = .98, and .98 * .7 =
        // .686.
        const SystemReliability r = ComputeSystemReliability(s.table, s.components(), s.stages);
        plat::color(st.colorAnswers, st.colorMenuBackground);
        const int stageRow = screenRow(s.components() + 1);
        // The results are indexed from 0, the stages and the table from 1.
        for (int k = 1; k <= s.stages; ++k)
            fr::numberAt(stageRow, stageColumn(k), r.stage[k - 1], kCellPicture);
        const int systemRow = screenRow(s.components() + 2);
        printAt(systemRow, stageColumn(1), "System reliability = ");
        fr::formatNumber(r.system, kCellPicture);
        mainColours();
        // A reliability of exactly 0 marks a component that does not exist. It is blanked on the
        // screen only; the table keeps its zero, and the next drawGrid shows it again.
        for (int i = 1; i <= s.components(); ++i)
            for (int k = 1; k <= s.stages; ++k)
                if (s.table(i, k) == 0.0f)
                    printAt(screenRow(i), stageColumn(k), std::string(kBlankCell, ' '));
    } while (fr::solutionFooter("") == xr::screen::PrintHalted);
}

fr::ProblemData problemData(ReliabilitySession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = s.cellTexts;
    p.rows = s.components();
    p.columns = s.stages;
    return p;
}

// The file's problem, when its sizes fit the screen; a file made for more screen lines
// than there are now is named as such.
enum class Loaded { Nothing, Problem, TooTall };

// Reads into a separate ProblemData and assigns the session's members only after the file was
// accepted, so a refused file leaves the stages and the row count as they were.
Loaded load(ReliabilitySession& s) {
    fr::ProblemData problem = problemData(s);
    bool tooTall = false;
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        const LoadVerdict verdict = CheckLoadedSizes(file.columns, file.rows, S().boxRowOffset);
        if (verdict == LoadVerdict::TooTallForScreen) {
            // The callback can only accept or refuse, so the reason for this refusal is carried
            // out through the captured flag.
            tooTall = true;
            fr::showScreen(xr::screen::DataTooLarge);
            return false;
        }
        bool fits = verdict == LoadVerdict::Accept;
        // Limited by the sizes the file states and by the bounds of its table, so a table smaller
        // than its stated sizes is not read past its end. Row 0 and column 0 hold no components
        // and are not checked.
        for (int i = 1; fits && i <= file.rows && i <= file.table.rowBound(); ++i)
            for (int k = 1; fits && k <= file.columns && k <= file.table.columnBound(); ++k)
                fits = ComponentCellFits(file.table(i, k));
        if (!fits) fr::beep();
        return fits;
    });
    if (tooTall) return Loaded::TooTall;
    if (outcome != fr::LoadOutcome::Loaded) return Loaded::Nothing;
    // Back to full capacity: the file's table may be just as large as its own problem, while later
    // insertions need room.
    s.table = fr::widenedTable(problem.table, kTableRowBound, kTableColumnBound);
    fr::widenLabels(problem.rowLabels, kTableRowBound + 1);
    fr::widenLabels(problem.columnLabels, kTableRowBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    s.columnLabels = std::move(problem.columnLabels);
    s.stages = problem.columns;
    S().rowCount = problem.rows;
    // Needs the new stages and rowCount, so it follows both assignments. The cursor is not kept,
    // as it belonged to the previous problem.
    setLayout(s, false);
    return Loaded::Problem;
}

void save(ReliabilitySession& s) {
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

void help() {
    xr::TextArray lines;
    for (const char* line : ReliabilityHelpPage()) lines.emplace_back(line);
    fr::showHelpPage(lines);
}

// Connects the cell loop to the functions above. Members named like those functions hide them, so
// the calls are qualified with the namespace; an unqualified help() or save() would call itself.
class ReliabilityGrid : public fr::SessionGrid<ReliabilitySession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { reliability::setLayout(s_, keepCursor); }
    void drawScreen() override { drawGrid(s_); }
    void drawColumnLabels() override { drawStageLabels(s_); }
    void drawRow(int windowRow) override { drawComponentRow(s_, S().topRowIndex + windowRow); }

    void insertDelete(i16 op) override {
        i16 refused = 0, rowsLeft = kInsertionBudget, columnsLeft = kInsertionBudget;
        lib().InsertDeleteRowColumn(op, refused, s_.table, S().rowCount, s_.stages, s_.rowLabels,
                                    s_.columnLabels, rowsLeft, columnsLeft);
    }

    // The entry rules are placed in the shared state before the editor is called. With no minus
    // sign among the legal keys and a maximum of 1, what is typed stays a probability.
    float editCell(int row, int column) override {
        xr::ModuleSessionState& st = S();
        st.legalKeys = "0123456789.";
        st.fieldLength = 5;
        st.fieldDecimals = 6;
        st.fieldMaximum = 1;
        return fr::editNumberCell(s_.table(row, column), kComponentPrompt, kCellPicture);
    }

  protected:
    void help() override { reliability::help(); }
    void run() override { solve(s_); }
    // A file made for more screen lines than there are: after its message the module
    // starts again from the setup screen.
    void load() override {
        if (reliability::load(s_) == Loaded::TooTall) leaveToSetupScreen();
    }
    void save() override { reliability::save(s_); }
};

// A capital T at any position in the command line text counts, not just a separate switch.
bool titleSkipped() {
    return plat::commandLine().find('T') != std::string::npos;
}

class ReliabilityFlow : public fr::ModelFlow {
  public:
    explicit ReliabilityFlow(ReliabilitySession& session) : s_(session) {}

    void help() override { reliability::help(); }

    // Giving up the title or the size returns before the session is changed. Once both are
    // answered the sizes are set, the tables are made anew and the file name is cleared, since the
    // new problem belongs to no file yet.
    bool newProblem() override {
        fr::showDataFrame(true);
        if (!titleSkipped() && !fr::editTitle(true)) return false;
        fr::SizeQuestion q = sizeQuestion(s_);
        if (!fr::askSize(q)) return false;
        s_.stages = q.value1;
        S().rowCount = q.value2;
        dimensionProblem(s_);
        S().dataFileName.clear();
        return true;
    }

    // Here a file that is too tall and one that was not loaded both return false; the grid's load
    // tells them apart because it has a data screen to leave.
    bool loadFromSetup() override {
        dimensionProblem(s_);
        return load(s_) == Loaded::Problem;
    }

    // The grid object lasts for one visit to the data screen; the problem itself stays in the
    // session.
    fr::CommandOutcome dataScreen() override {
        ReliabilityGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    // Not owned: the session must outlive the flow, which RunSystemReliability ensures by
    // declaring it first.
    ReliabilitySession& s_;
};

} // namespace

void RunSystemReliability(i16& actionCode, i16& /*editionIndex*/) {
    setLimits();
    ReliabilitySession s;
    dimensionProblem(s);
    ReliabilityFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace reliability
