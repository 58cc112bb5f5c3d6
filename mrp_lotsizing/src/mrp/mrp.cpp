// RunMaterialsPlanning: the size of a new problem or a loaded one, the data screen and the
// commands given on it.
#include "mrp/mrp.h"

#include "mrp/bom_file_check.h"
#include "mrp/mrp_grid.h"
#include "mrp/mrp_screens.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

namespace mrp {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// The message box of a refused load.
constexpr i16 kDamagedFileBox = -80;

// Sizes the table and labels for the largest problem, not the present one, so lines and periods
// can be inserted later without a new allocation. The labels get one item more because they are
// indexed from 1.
void dimensionProblem(MrpSession& s) {
    s.table.redim(BomTable::kRowBound, BomTable::kColumnBound);
    s.names.assign(BomTable::kRowBound + 1, std::string());
    s.columnLabels.assign(BomTable::kColumnBound + 1, std::string());
}

void placeCursorAtStart() {
    xr::ModuleSessionState& st = S();
    st.currentRow = 1;
    st.currentColumn = 0;
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
}

// Copies the names and the columns from Level through NumberPer; the remaining columns keep what
// the dimensioning left in them.
void fillDefaults(MrpSession& s) {
    const BomProblem defaults = DefaultBomProblem(s.lines(), s.periods);
    for (int i = 1; i <= s.lines(); ++i) {
        s.names[static_cast<std::size_t>(i)] = defaults.name(i);
        for (int c = bom_column::Level; c <= bom_column::NumberPer; ++c)
            s.table(i, c) = defaults.table(i, c);
    }
    fillColumnLabels(s);
}

// Asks for the title and the size until the tables can be allocated. Leaving either question
// returns false before the tables are touched.
bool newProblem(MrpSession& s) {
    xr::ModuleSessionState& st = S();
    for (;;) {
        fr::showDataFrame(true);
        if (!fr::editTitle(true)) return false;
        fr::SizeQuestion size;
        size.noun1 = "BOM line";
        size.min1 = 1;
        size.max1 = st.maxRows;
        // Proposes the former number of lines if it is still allowed, else 1. After maxRows is
        // halved from 100 to 50, a former 80 is no longer proposed.
        size.value1 = st.rowCount >= 1 && st.rowCount <= st.maxRows ? st.rowCount : 1;
        size.noun2 = "demand period";
        size.min2 = 1;
        size.max2 = kScreenPeriods;
        size.value2 = s.periods;
        if (!fr::askSize(size)) return false;
        st.rowCount = size.value1;
        s.periods = size.value2;
        st.errorFlag = 0;
        if (!fr::underOutOfMemoryTrap([&] { dimensionProblem(s); })) {
            // Without the memory for the tables the question comes again with half the lines.
            st.maxRows = static_cast<i16>(std::max(1, st.maxRows / 2));
            continue;
        }
        fillDefaults(s);
        setCellPrompts();
        // A new problem must not stay tied to the file of the one before.
        st.dataFileName.clear();
        placeCursorAtStart();
        return true;
    }
}

// Hands over copies of the table and labels. The column count includes the fixed columns beside
// the periods; loadProblem takes the same number off again.
fr::ProblemData problemData(MrpSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.names;
    p.columnLabels = s.columnLabels;
    p.rows = s.lines();
    p.columns = static_cast<i16>(s.periods + kSavedColumnsBeyondPeriods);
    return p;
}

// Checks a file before it replaces the problem. The row limit comes first, with its own screen, as
// maxRows may have been halved for want of memory.
bool loadedProblemFits(const fr::ProblemData& file) {
    if (file.rows > S().maxRows) {
        fr::showScreen(xr::screen::DataTooLarge);
        return false;
    }
    BomTable t;
    t.assignFrom(file.table);
    // The row bound is tested before CheckLoadedBom, so that check never runs on more rows than
    // the table can hold.
    if (file.rows > BomTable::kRowBound || !CheckLoadedBom(t, file.rows, file.columns).passed()) {
        fr::messageBox(kDamagedFileBox, "This data file does not hold a bill of materials",
                       "It is damaged");
        return false;
    }
    return true;
}

// Loads into a copy; the session's table and names are replaced after a load that succeeded, so a
// refused file leaves them as they were.
fr::LoadOutcome loadProblem(MrpSession& s) {
    fr::ProblemData problem = problemData(s);
    const fr::LoadOutcome outcome = fr::loadProblem(
        problem, [&](fr::ProblemData& file, i16) { return loadedProblemFits(file); });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    // The loaded table and names are widened to the full bounds, as dimensionProblem does, to
    // leave room for insertions.
    s.table = fr::widenedTable(problem.table, BomTable::kRowBound, BomTable::kColumnBound);
    fr::widenLabels(problem.rowLabels, BomTable::kRowBound + 1);
    s.names = std::move(problem.rowLabels);
    S().rowCount = problem.rows;
    s.periods = static_cast<i16>(problem.columns - kSavedColumnsBeyondPeriods);
    fillColumnLabels(s);
    setCellPrompts();
    placeCursorAtStart();
    return fr::LoadOutcome::Loaded;
}

void saveProblem(MrpSession& s) {
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

} // namespace

void screens::MrpGrid::setLayout(bool keepCursor) {
    setMrpLayout(s_, keepCursor);
}
void screens::MrpGrid::drawScreen() {
    drawMrpScreen(s_);
}
void screens::MrpGrid::drawColumnLabels() {
    drawColumnHeadings(s_);
}
void screens::MrpGrid::drawRow(int windowRow) {
    drawBomRow(s_, windowRow);
}
void screens::MrpGrid::cellDefaults() {
    applyCellLimits(s_);
}
// The row and column are not used, since editMrpCell works from the session.
float screens::MrpGrid::editCell(int, int) {
    return editMrpCell(s_);
}

// Inserts or deletes a line or a period at the cursor, then brings the period count and headings
// into line with the table.
void screens::MrpGrid::insertDelete(i16 op) {
    const int column = fr::cursorColumn();
    // Only a period column may go: the lot sizes would take period 1's entries.
    const bool columnOp = op == xr::rowcol::InsertColumn || op == xr::rowcol::DeleteColumn;
    // The two limits differ by one column: at LotSize itself an insertion passes and a deletion
    // does not.
    if ((op == xr::rowcol::DeleteColumn && column <= bom_column::LotSize) ||
        (op == xr::rowcol::InsertColumn && column < bom_column::LotSize)) {
        lib().PlayAlertSound();
        return;
    }
    xr::ModuleSessionState& st = S();
    i16 refused = 0;
    i16 rowsLeft = static_cast<i16>(BomTable::kRowBound - s_.lines());
    // The room left for more periods: with 10 of them, 15.
    i16 columnsLeft = static_cast<i16>(25 - s_.periods);
    i16 columns = s_.dataColumns();
    lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.names,
                                s_.columnLabels, rowsLeft, columnsLeft);
    // A line operation needs nothing more, because st.rowCount was passed to the call directly.
    if (refused != 0 || !columnOp) return;
    // The columns up to LotSize are not periods, so they are taken off the new column count.
    s_.periods = static_cast<i16>(columns - bom_column::LotSize);
    fillColumnLabels(s_);
}

void screens::MrpGrid::help() {
    ShowMaterialsPlanningHelp();
}
void screens::MrpGrid::load() {
    loadProblem(s_);
}
void screens::MrpGrid::save() {
    saveProblem(s_);
}
void screens::MrpGrid::print() {
    printInputListing(s_);
}
void screens::MrpGrid::run() {
    runMaterialsPlan(s_);
}

namespace {

// Connects the session to the model procedure. It holds a reference, so the session must outlive
// it; each visit to the data screen gets a new grid over the same session.
class MrpFlow : public fr::ModelFlow {
  public:
    explicit MrpFlow(MrpSession& session) : s_(session) {}

    void help() override { ShowMaterialsPlanningHelp(); }
    bool newProblem() override { return mrp::newProblem(s_); }
    bool loadFromSetup() override {
        // The tables are dimensioned before the load because loadProblem starts by copying them.
        dimensionProblem(s_);
        S().rowCount = 1;
        return loadProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        MrpGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    MrpSession& s_;
};

} // namespace

void RunMaterialsPlanning(i16& actionCode, i16&) {
    // Set on each call, so a limit halved by an earlier shortage of memory does not last. The
    // session is local, and its problem ends with the call.
    S().maxRows = kMostLines;
    MrpSession s;
    MrpFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace mrp
