// RunLinearProgramming: the size and sense of a new problem, the data screen and the
// commands given on it.
#include "linear_programming.h"

#include <algorithm>

#include "linear_programming_help_text.h"
#include "loaded_problem_check.h"
#include "lp_data_screen.h"
#include "lp_results.h"
#include "lp_session.h"
#include "platform/numbers.h"
#include "platform/system.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"
#include "xrframe/row_writer.h"

namespace linear_programming {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// Messages of a data file that no data screen could have written.
namespace message {
inline constexpr i16 FileSize = -10;
inline constexpr i16 FileSense = -20;
inline constexpr i16 FileSign = -30;
inline constexpr i16 FileNumber = -40;
} // namespace message

// Sizes the session for m by n with room for later insertions. The table needs n + 2 columns for
// the sign and the right-hand side; the label lists are one longer than the last index because
// entry 0 is not a row or column name.
void dimensionProblem(LpSession& s, int m, int n) {
    s.table.redim(m + kInsertionAllowance, n + 2 + kInsertionAllowance);
    s.rowLabels.assign(static_cast<std::size_t>(m + kInsertionAllowance + 1), std::string());
    s.columnLabels.assign(static_cast<std::size_t>(n + 3 + kInsertionAllowance), std::string());
    s.cellTexts = xr::TextTable();
}

void placeCursorAtStart() {
    S().currentRow = 0;
    S().currentColumn = 0;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

// The names of rows and columns that have none (new ones, and the fixed columns).
void fillMissingNames(LpSession& s) {
    for (int i = 1; i <= s.constraints(); ++i)
        if (s.rowLabels[static_cast<std::size_t>(i)].empty())
            s.rowLabels[static_cast<std::size_t>(i)] = DefaultConstraintName(i);
    for (int j = 1; j <= s.variables; ++j)
        if (s.columnLabels[static_cast<std::size_t>(j)].empty())
            s.columnLabels[static_cast<std::size_t>(j)] = DefaultVariableName(j);
    // The sign and right-hand-side columns move whenever the number of variables changes, so their
    // headings are set on each call and not only when empty.
    s.columnLabels[static_cast<std::size_t>(s.signColumn())].clear();
    s.columnLabels[static_cast<std::size_t>(s.rhsColumn())] = "RHS";
}

// An upper-case T anywhere on the command line counts, also inside a longer word.
bool commandLineAsksNoTitle() {
    return plat::commandLine().find('T') != std::string::npos;
}

// Asks for title, size and sense, then fills the session with a fresh problem. Returns false when
// the title or the size question is given up; if memory runs out, the loop starts again from the
// title.
bool newProblem(LpSession& s) {
    xr::ModuleSessionState& st = S();
    for (;;) {
        fr::showDataFrame(true);
        if (!commandLineAsksNoTitle() && !fr::editTitle(true)) return false;
        fr::SizeQuestion size;
        size.noun1 = "constraint";
        size.min1 = kMinConstraints;
        size.max1 = kMaxConstraints;
        // The size now in the session is offered as the default; a count outside the range, such
        // as 0, is brought to the nearest limit first.
        size.value1 = std::clamp<i16>(st.rowCount, kMinConstraints, kMaxConstraints);
        size.noun2 = "variable";
        size.min2 = kMinVariables;
        size.max2 = kMaxVariables;
        size.value2 = std::clamp<i16>(s.variables, kMinVariables, kMaxVariables);
        if (!fr::askSize(size)) return false;
        const i16 sense = fr::boxMenu({"", "maximize", "minimize"}, "Objective", 1, 10, 20, 16, 35);
        st.dataFileName.clear();
        placeCursorAtStart();
        s.rowsLeft = kInsertionAllowance;
        s.columnsLeft = kInsertionAllowance;
        st.errorFlag = 0;
        // The counts are stored only after the dimensioning has succeeded, so a failed attempt
        // offers the previous size again on the next round.
        if (!fr::underOutOfMemoryTrap([&] { dimensionProblem(s, size.value1, size.value2); }))
            continue;
        st.rowCount = size.value1;
        s.variables = size.value2;
        const LpProblemTable fresh =
            NewLpProblem(size.value1, size.value2,
                         sense == 2 ? ObjectiveSense::Minimize : ObjectiveSense::Maximize);
        // The fresh problem is copied cell by cell, not assigned, so that s.table keeps the spare
        // rows and columns dimensioned above.
        for (int i = 0; i <= fresh.rowBound(); ++i)
            for (int j = 0; j <= fresh.columnBound(); ++j) s.table(i, j) = fresh(i, j);
        s.printing = IterationPrinting::Off;
        fillMissingNames(s);
        return true;
    }
}

// Packs the session in the form the frame's load and save take. There the columns include the sign
// and the right-hand side: 3 variables give columns = 5, and readers of the record subtract 2
// again.
fr::ProblemData problemData(LpSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = s.cellTexts;
    p.rows = s.constraints();
    p.columns = static_cast<i16>(s.variables + 2);
    return p;
}

// Decides whether a problem read from a file may replace the one in the session. A refusal shows
// its message and returns false; an accepted file gets a table that covers rows 0 to m and columns
// 0 to n + 2.
bool fileFits(fr::ProblemData& file) {
    const int m = file.rows;
    const int n = file.columns - 2;
    // The size is tested before t is built, so the table is dimensioned, and m and n narrowed to
    // i16, only for an allowed size.
    if (!ProblemSizeAllowed(m, n)) {
        fr::messageBox(message::FileSize, "The file's problem is not 2 to 99 constraints",
                       "by 2 to 99 variables");
        return false;
    }
    LpProblemTable t(static_cast<i16>(m), static_cast<i16>(n));
    // The file's table may be smaller than its stated size; cells beyond its bounds count as 0
    // instead of being read.
    for (int i = 0; i <= m; ++i)
        for (int j = 0; j <= n + 2; ++j)
            t(i, j) = i <= file.table.rowBound() && j <= file.table.columnBound() ? file.table(i, j)
                                                                                  : 0.0f;
    const LoadedProblemCheck check = CheckLoadedProblem(t);
    switch (check.fault) {
    case LoadedProblemFault::None: break;
    case LoadedProblemFault::SizeOutOfRange:
        fr::messageBox(message::FileSize, "The file's problem is not 2 to 99 constraints",
                       "by 2 to 99 variables");
        return false;
    case LoadedProblemFault::SenseOutOfRange:
        fr::messageBox(message::FileSense, "The file's objective is neither maximize nor minimize");
        return false;
    case LoadedProblemFault::SignOutOfRange:
        fr::messageBox(message::FileSign, "The file's constraint" + plat::numberText(check.row) +
                                              " has no sign \xF3, = or \xF2");
        return false;
    case LoadedProblemFault::NotANumber:
        fr::messageBox(message::FileNumber, "The file's row" + plat::numberText(check.row) +
                                                " holds a value that is not a number");
        return false;
    }
    file.table = fr::widenedTable(file.table, m, n + 2);
    for (int i = 0; i <= m; ++i)
        for (int j = 0; j <= n + 2; ++j) file.table(i, j) = t(i, j);
    return true;
}

// Loads into a separate record and touches the session only when the outcome is Loaded, so after a
// cancelled or refused load the present problem, its names and its cursor are as before.
fr::LoadOutcome loadProblem(LpSession& s) {
    fr::ProblemData problem = problemData(s);
    const fr::LoadOutcome outcome =
        fr::loadProblem(problem, [&](fr::ProblemData& file, i16) { return fileFits(file); });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    const int m = problem.rows;
    const int n = problem.columns - 2;
    s.table = fr::widenedTable(problem.table, m + kInsertionAllowance, n + 2 + kInsertionAllowance);
    fr::widenLabels(problem.rowLabels, static_cast<std::size_t>(m + kInsertionAllowance + 1));
    fr::widenLabels(problem.columnLabels, static_cast<std::size_t>(n + 3 + kInsertionAllowance));
    s.rowLabels = std::move(problem.rowLabels);
    s.columnLabels = std::move(problem.columnLabels);
    S().rowCount = static_cast<i16>(m);
    s.variables = static_cast<i16>(n);
    s.printing = IterationPrinting::Off;
    // The table and labels were just widened by the full allowance, so both counters of free lines
    // start again from it.
    s.rowsLeft = kInsertionAllowance;
    s.columnsLeft = kInsertionAllowance;
    fillMissingNames(s);
    placeCursorAtStart();
    return fr::LoadOutcome::Loaded;
}

void saveProblem(LpSession& s) {
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

// One term of an equation line: "+ 2x1 " and the like.
std::string termText(float coefficient, const std::string& name) {
    const float size = coefficient < 0.0f ? -coefficient : coefficient;
    return std::string(coefficient < 0.0f ? "- " : "+ ") + plat::numberTextTrimmed(size) + name +
           " ";
}

void printEquations(LpSession& s) {
    const int m = s.constraints();
    fr::printReport(
        4, m + 1,
        [&](fr::RowWriter& w, int line) {
            const int i = line - 1;
            std::string text = i == 0 ? " " : s.rowLabels[static_cast<std::size_t>(i)] + ":";
            auto append = [&](const std::string& term) {
                // Keeps a printed line within 80 characters without splitting a term: with 75
                // characters collected, a term of 6 would make 81, so the text so far is written
                // and the term opens the next line.
                if (text.size() + term.size() > 80) {
                    w.text(1, text);
                    w.endLine();
                    text.clear();
                }
                text += term;
            };
            // The objective stops at the last variable, because the sign and right-hand-side cells
            // of row 0 hold the display and entering options.
            const int last = i == 0 ? s.variables : s.rhsColumn();
            for (int j = 1; j <= last; ++j) {
                const float a = s.table(i, j);
                if (j <= s.variables) {
                    // Variables with a zero coefficient are left out; the right-hand side further
                    // down is printed even when it is 0.
                    if (a != 0.0f)
                        append(
                            termText(a, xr::trimmed(s.columnLabels[static_cast<std::size_t>(j)])));
                } else if (j == s.signColumn()) {
                    // Codes outside 1 to 3 go to the nearer end: 0 prints as "<" and 5 as ">".
                    const int code = std::clamp(static_cast<int>(plat::roundHalfEven(a)), 1, 3);
                    append(code == 1 ? "<" : code == 2 ? "=" : ">");
                } else {
                    append(plat::numberText(a));
                }
            }
            w.text(1, text);
            if (line == m + 1) {
                w.endLine();
                w.endLine();
                w.endLine();
            }
        },
        5);
}

// Connects the frame's cell loop to this program's data screen. The overrides hold no state of
// their own: they work on the session s_ and on the shared S(), which keeps the cursor, the scroll
// position and the row count.
class LpGrid : public fr::SessionGrid<LpSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { SetDataLayout(s_, keepCursor); }
    void drawScreen() override { DrawDataScreen(s_); }
    void drawColumnLabels() override { DrawHeaderRows(s_); }
    void drawRow(int windowRow) override { DrawDataRow(s_, windowRow); }
    void cellDefaults() override { ApplyCellLimits(s_); }
    float editCell(int, int) override { return EditLpCell(s_); }

    void insertDelete(i16 op) override {
        const int row = fr::cursorRow();
        // The objective row and the headings stay: deleting there would take the objective.
        if (row < 0 || (op == xr::rowcol::DeleteRow && row < 1)) {
            lib().PlayAlertSound();
            return;
        }
        i16 refused = 0;
        i16 columns = static_cast<i16>(s_.variables + 2);
        i16 rows = S().rowCount;
        // At the largest number of constraints a row insertion is turned down before the library
        // has changed anything.
        if (op == xr::rowcol::InsertRow && rows >= kMaxConstraints) {
            lib().PlayAlertSound();
            return;
        }
        // The column count handed over includes the sign and the right-hand side, so both shift
        // along with the variables. On a refusal s_.variables, the names and the layout stay as
        // they were.
        lib().InsertDeleteRowColumn(op, refused, s_.table, rows, columns, s_.rowLabels,
                                    s_.columnLabels, s_.rowsLeft, s_.columnsLeft);
        S().rowCount = rows;
        if (refused != 0) return;
        s_.variables = static_cast<i16>(columns - 2);
        // The inserted row or column keeps the label the library gives it ("NURO" or "col"
        // and its number): a default name of its number would repeat the name of the line
        // that moved down or right.
        if (op == xr::rowcol::InsertRow) {
            // The new row lies under the cursor row: with the cursor on the objective (0) it is
            // constraint 1. It needs a sign of its own, since the sign cell takes the codes 1 to
            // 3.
            const int inserted = row + 1;
            if (inserted >= 1 && inserted <= rows)
                s_.table(inserted, s_.signColumn()) =
                    static_cast<float>(ConstraintSign::LessOrEqual);
        }
        fillMissingNames(s_);
        // The number of lines decides the row spacing and whether the options row is shown, so the
        // layout is worked out again, with the scroll position kept.
        SetDataLayout(s_, true);
    }

  protected:
    void help() override { ShowLinearProgrammingHelp(); }
    void load() override { loadProblem(s_); }
    void save() override { saveProblem(s_); }
    void print() override {
        if (GridFitsOneScreen(s_))
            fr::printWholeScreen();
        else
            printEquations(s_);
    }
    // Each model command number has the same effect here.
    void modelCommand(int) override { printEquations(s_); }
    void run() override { RunLpProblem(s_); }
};

// Supplies the steps that runModelProcedure calls: help, new problem, load and data screen. All of
// them share one session, so a problem entered or loaded in one step is there for the next.
class LpFlow : public fr::ModelFlow {
  public:
    explicit LpFlow(LpSession& session) : s_(session) {}

    void help() override { ShowLinearProgrammingHelp(); }
    bool newProblem() override { return linear_programming::newProblem(s_); }
    bool loadFromSetup() override {
        // loadProblem begins by packing the session's present problem, so a problem of the minimum
        // size is set up first to give it a valid table and labels.
        dimensionProblem(s_, kMinConstraints, kMinVariables);
        S().rowCount = kMinConstraints;
        s_.variables = kMinVariables;
        return loadProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        LpGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    // Held by reference: the session must outlive the flow, which is why RunLinearProgramming
    // declares it first.
    LpSession& s_;
};

} // namespace

void ShowLinearProgrammingHelp() {
    xr::TextArray lines;
    for (const char* line : LinearProgrammingHelpLines()) lines.emplace_back(line);
    fr::showHelpPage(lines);
}

// The problem lives in the local session for one call and is gone on return unless it was saved.
// The frame reads and sets actionCode; the second argument is not used.
void RunLinearProgramming(i16& actionCode, i16& /*editionIndex*/) {
    LpSession s;
    LpFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace linear_programming
