// RunTransportationAssignment: the size and sense of a problem, the data screen and the
// commands given on it, for both models of the program.
#include "transportation.h"

#include "problem_checks.h"
#include "transport_data_screen.h"
#include "transport_procedure.h"
#include "transport_run.h"
#include "transport_session.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"
#include "xrframe/row_writer.h"

namespace transportation {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// Message box of a file whose problem the model refuses (sizes or amounts).
constexpr i16 kRefusedFileBox = -10;

// Gives the session an empty table and labels for s.m by s.n, so both sizes must be set first. Row
// m + 1 holds the demands and column n + 1 the supplies; kSpareLines more of each leave room for
// inserted lines.
void dimensionProblem(TransportSession& s) {
    const int rows = s.m + 1 + kSpareLines;
    const int columns = s.n + 1 + kSpareLines;
    s.table.redim(rows, columns);
    // One label more than the last row index, because index 0 is used too: with m = 3 the Demand
    // label sits at 4 and the vector holds 5 + kSpareLines strings.
    s.rowLabels.assign(rows + 1, std::string());
    s.columnLabels.assign(columns + 1, std::string());
    s.cellTexts = xr::TextTable();
    s.rowsLeft = kSpareLines;
    s.columnsLeft = kSpareLines;
}

// Needs the table and labels from dimensionProblem and the sense already chosen, since the corner
// label is made from it.
void fillDefaults(TransportSession& s) {
    for (int i = 1; i <= s.m; ++i) {
        s.rowLabels[i] = DefaultRowName(s, i);
        // Every supply and demand starts at 1, which is what an assignment needs without any
        // typing.
        s.table(i, s.n + 1) = 1.0f;
    }
    for (int j = 1; j <= s.n; ++j) {
        s.columnLabels[j] = DefaultColumnName(s, j);
        s.table(s.m + 1, j) = 1.0f;
    }
    s.rowLabels[s.m + 1] = "Demand";
    s.columnLabels[s.n + 1] = "Supply";
    s.columnLabels[0] = SenseText(s.sense);
    // Options left from an earlier problem in the same session must not carry over to the new one.
    s.options = SolutionOptions{};
}

// The cursor lives in the frame's shared state, not in the session, so a position left by a larger
// problem could lie outside the new one.
void placeCursorAtStart() {
    S().currentRow = 1;
    S().currentColumn = 1;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

} // namespace

// Asks for title, sizes and sense, then builds the default problem. Returns false when the title
// or size question is abandoned; the session's sizes and table are still untouched at that point.
bool screens::NewTransportProblem(TransportSession& s) {
    xr::ModuleSessionState& st = S();
    for (;;) {
        fr::showDataFrame(true);
        if (!fr::editTitle(true)) return false;
        SetProblemLimits();
        fr::SizeQuestion size;
        size.noun1 = s.rowNoun();
        size.min1 = kMinLines;
        size.max1 = kMaxLines;
        size.value1 = static_cast<i16>(s.m);
        size.noun2 = s.columnNoun();
        size.min2 = kMinLines;
        size.max2 = kMaxLines;
        size.value2 = static_cast<i16>(s.n);
        if (!fr::askSize(size)) return false;
        s.m = size.value1;
        s.n = size.value2;
        // The empty entry takes index 0, so minimize is 1 and maximize 2; SenseFromValue also
        // reads the value stored in a problem file.
        const i16 sense = fr::boxMenu({"", "minimize", "maximize"}, "Objective", 1, 10, 20, 16, 35);
        s.sense = SenseFromValue(sense);
        st.dataFileName.clear();
        st.errorFlag = 0;
        // When memory runs out the questions start again from the title, and the size question
        // then offers the sizes just entered.
        if (!fr::underOutOfMemoryTrap([&] { dimensionProblem(s); })) continue;
        fillDefaults(s);
        placeCursorAtStart();
        SetCellPrompts(s);
        return true;
    }
}

namespace {

// Copies the problem for the file menu. The counts include the Demand row and the Supply column,
// so 3 sources by 4 destinations go out as 4 rows by 5 columns.
fr::ProblemData problemData(TransportSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = s.cellTexts;
    p.rows = static_cast<i16>(s.m + 1);
    p.columns = static_cast<i16>(s.n + 1);
    return p;
}

// Puts the sense and the options into cells of the table itself, so they travel with the saved
// problem; loadProblem reads them back from there.
void storeOptions(TransportSession& s) {
    using namespace table_cell;
    s.table(kSenseRow, kSenseColumn) = static_cast<float>(s.sense);
    s.table(kOptionRow, kStartingMethodColumn) = static_cast<float>(s.options.startingMethod);
    s.table(kOptionRow, kEnteringCellColumn) = static_cast<float>(s.options.enteringCell);
    s.table(kOptionRow, kPrintingColumn) = static_cast<float>(s.options.printing);
}

// The file menu's load into copies; a file whose sizes lie outside 2 to 99 or whose
// supplies or demands are negative is refused and the problem on screen stays.
fr::LoadOutcome loadProblem(TransportSession& s) {
    fr::ProblemData problem = problemData(s);
    const bool assignment = s.assignment;
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        const LoadedProblemCheck check =
            CheckLoadedProblem(file.table, file.rows, file.columns, !assignment);
        if (check == LoadedProblemCheck::Accepted) return true;
        if (check == LoadedProblemCheck::SizeOutOfRange)
            fr::messageBox(kRefusedFileBox, "The file's problem has fewer than 2 or more than 99",
                           "rows or columns");
        else
            fr::messageBox(kRefusedFileBox, "The file's problem has a negative supply or demand");
        return false;
    });
    // Only the local copy has been changed up to here, so a cancelled or refused load can return
    // without restoring anything.
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    s.m = problem.rows - 1;
    s.n = problem.columns - 1;
    // The table gets its spare lines back, in the same dimensions as dimensionProblem gives; the
    // labels need one more entry for index 0.
    s.table = fr::widenedTable(problem.table, s.m + 1 + kSpareLines, s.n + 1 + kSpareLines);
    fr::widenLabels(problem.rowLabels, s.m + 2 + kSpareLines);
    fr::widenLabels(problem.columnLabels, s.n + 2 + kSpareLines);
    s.rowLabels = std::move(problem.rowLabels);
    s.columnLabels = std::move(problem.columnLabels);
    // The sense and options come from the table just taken over, so these reads must follow its
    // assignment. The corner label is then rebuilt from the sense, whatever text the file had
    // there.
    s.sense = SenseFromValue(s.table(table_cell::kSenseRow, table_cell::kSenseColumn));
    s.options = OptionsFromTable(s.table);
    s.columnLabels[0] = SenseText(s.sense);
    s.rowsLeft = kSpareLines;
    s.columnsLeft = kSpareLines;
    placeCursorAtStart();
    SetCellPrompts(s);
    return fr::LoadOutcome::Loaded;
}

void saveProblem(TransportSession& s) {
    // Must come before problemData, which copies the table; otherwise the file would get the old
    // option cells.
    storeOptions(s);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

void showHelp(const TransportSession& s) {
    if (s.assignment)
        ShowAssignmentHelp();
    else
        ShowTransportationHelp();
}

} // namespace

// Works on counts that include the Demand row and the Supply column, and takes the sizes back only
// if the library did not refuse.
void screens::TransportGrid::insertDelete(i16 op) {
    i16 refused = 0;
    i16 rows = static_cast<i16>(s_.m + 1);
    i16 columns = static_cast<i16>(s_.n + 1);
    lib().InsertDeleteRowColumn(op, refused, s_.table, rows, columns, s_.rowLabels, s_.columnLabels,
                                s_.rowsLeft, s_.columnsLeft);
    if (refused != 0) return;
    s_.m = rows - 1;
    s_.n = columns - 1;
    // A new row or column ships or takes 1, so an assignment needs no entry.
    if (op == xr::rowcol::InsertRow) {
        const int row = fr::cursorRow();
        // The test uses the new m and leaves out the Demand row: inserting at row 2 of 3 makes m 4
        // and sets the supply of row 2 to 1.
        if (row >= 1 && row <= s_.m) s_.table(row, s_.n + 1) = 1.0f;
    }
    if (op == xr::rowcol::InsertColumn) {
        const int column = fr::cursorColumn();
        if (column >= 1 && column <= s_.n) s_.table(s_.m + 1, column) = 1.0f;
    }
    SetDataLayout(s_, true);
}

void screens::TransportGrid::help() {
    showHelp(s_);
}
void screens::TransportGrid::load() {
    // The outcome can be dropped, because the session changes only when a file was loaded.
    loadProblem(s_);
}
void screens::TransportGrid::save() {
    saveProblem(s_);
}
void screens::TransportGrid::print() {
    // The strict comparison leaves a line for the Demand row: m sources take m + 1 rows.
    if (s_.m < RowsPerScreen() && s_.n <= kColumnsPerScreen)
        fr::printWholeScreen();
    else
        PrintProblemTable(s_);
}
void screens::TransportGrid::run() {
    RunTransportProblem(s_);
}

namespace {

// Connects the frame's model procedure to one session. It keeps only a reference, so the session
// must outlive it.
class TransportFlow : public fr::ModelFlow {
  public:
    explicit TransportFlow(TransportSession& session) : s_(session) {}

    void help() override { showHelp(s_); }
    bool newProblem() override { return NewTransportProblem(s_); }
    bool loadFromSetup() override {
        // loadProblem starts by copying the current problem, so a small one is dimensioned first;
        // a successful load replaces it.
        s_.m = 2;
        s_.n = 2;
        dimensionProblem(s_);
        return loadProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        TransportGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    TransportSession& s_;
};

} // namespace

void RunTransportationAssignment(i16& actionCode, i16& editionIndex) {
    TransportSession s;
    s.edition = editionIndex;
    // Any module code other than ASS runs as transportation.
    s.assignment = S().moduleCode == "ASS";
    TransportFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace transportation
