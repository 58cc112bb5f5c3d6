// RunLotSizing: a new problem or a loaded one, the data screen and the commands given on it.
#include "lotsizing/lot_sizing.h"

#include "lotsizing/lot_sizing_file_check.h"
#include "lotsizing/lot_sizing_grid.h"
#include "lotsizing/lot_sizing_screens.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

namespace lot_sizing {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// The file message box of a refused load.
constexpr i16 kDamagedFileBox = -40;

// Sizes the table and labels to the table's full bounds, not to the current problem, and blanks
// all labels. fillLabels and fillColumnLabels index the labels unchecked, so they need this first.
void dimensionProblem(LotSizingSession& s) {
    s.table.redim(LotSizingTable::kRowBound, LotSizingTable::kColumnBound);
    s.rowLabels.assign(LotSizingTable::kRowBound + 1, std::string());
    s.columnLabels.assign(LotSizingTable::kColumnBound + 1, std::string());
}

void fillColumnLabels(LotSizingSession& s) {
    const char* headings[] = {"PERIOD", "DEMAND", "PRODUCE", "Inventory", "Holding $", "Setup $"};
    for (int c = 0; c < 6; ++c) s.columnLabels[static_cast<std::size_t>(c)] = headings[c];
}

void fillLabels(LotSizingSession& s) {
    const int n = s.periods();
    for (int i = 1; i <= n; ++i) s.rowLabels[static_cast<std::size_t>(i)] = periodLabel(n, i);
    fillColumnLabels(s);
}

// Resets the scroll position along with the cursor, so that a new or loaded problem does not open
// where the last one was left.
void placeCursorOnMethod() {
    xr::ModuleSessionState& st = S();
    st.currentRow = kMethodRow;
    st.currentColumn = 1;
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
}

// False when the title or the size question returns false, before that round has touched the table
// or the labels.
bool newProblem(LotSizingSession& s) {
    xr::ModuleSessionState& st = S();
    for (;;) {
        fr::showDataFrame(true);
        if (!fr::editTitle(true)) return false;
        st.maxRows = kMaxPeriods;
        fr::SizeQuestion size;
        size.noun1 = "time period";
        size.min1 = 1;
        size.max1 = st.maxRows;
        size.value1 = st.rowCount >= 1 && st.rowCount <= st.maxRows ? st.rowCount : 1;
        if (!fr::askSize(size)) return false;
        st.rowCount = size.value1;
        st.errorFlag = 0;
        // Failing to get the memory starts over at the title question instead of leaving the
        // procedure.
        if (!fr::underOutOfMemoryTrap([&] { dimensionProblem(s); })) continue;
        fillLabels(s);
        setCellPrompts();
        st.dataFileName.clear();
        s.openMethodBox = true;
        placeCursorOnMethod();
        return true;
    }
}

fr::ProblemData problemData(LotSizingSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.rows = s.periods();
    p.columns = kFileColumns;
    return p;
}

bool loadedProblemFits(const fr::ProblemData& file) {
    // The count is tested first because CheckLoadedLotSizing is given it below as the problem's
    // number of periods.
    if (file.rows < 1 || file.rows > kMaxPeriods) {
        xr::frame::messageBox(kDamagedFileBox, "This data file does not hold a lot-sizing problem",
                              "It holds" + plat::numberText(static_cast<float>(file.rows)) +
                                  " periods; 1 to 98 can be used");
        return false;
    }
    LotSizingTable t;
    t.assignFrom(file.table);
    if (!CheckLoadedLotSizing(t, file.rows).passed()) {
        xr::frame::messageBox(kDamagedFileBox, "This data file does not hold a lot-sizing problem",
                              "It is damaged");
        return false;
    }
    return true;
}

// The session's table, labels and method are replaced only after loadedProblemFits has accepted
// the file and the outcome is Loaded; on any other outcome they keep the current problem.
fr::LoadOutcome loadProblem(LotSizingSession& s) {
    fr::ProblemData problem = problemData(s);
    const fr::LoadOutcome outcome = fr::loadProblem(
        problem, [&](fr::ProblemData& file, i16) { return loadedProblemFits(file); });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    // Gives the table and row labels the bounds dimensionProblem uses, whatever size loading left
    // them, so that later code can index them the same way.
    s.table =
        fr::widenedTable(problem.table, LotSizingTable::kRowBound, LotSizingTable::kColumnBound);
    fr::widenLabels(problem.rowLabels, LotSizingTable::kRowBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    S().rowCount = problem.rows;
    // The method travels as a float in a table cell, put there by saveProblem, so it must be read
    // after the table is replaced.
    s.method =
        static_cast<i16>(plat::roundHalfEven(s.table(lot_cell::MethodRow, lot_cell::DemandColumn)));
    // Reverses the one-period step of saveProblem; without it the holding cost would be lost,
    // since its own row is not in such a file.
    if (problem.rows == 1)
        s.scalar(lot_cell::HoldingCostRow) = s.table(kOnePeriodHoldingRow, kOnePeriodHoldingColumn);
    // The period labels are the file's; the headings are the model's.
    fillColumnLabels(s);
    s.openMethodBox = true;
    setCellPrompts();
    placeCursorOnMethod();
    return fr::LoadOutcome::Loaded;
}

void saveProblem(LotSizingSession& s) {
    s.table(lot_cell::MethodRow, lot_cell::DemandColumn) = static_cast<float>(s.method);
    // A one-period problem saves rows 0 and 1 only: its holding cost goes into row 0 too.
    if (s.periods() == 1)
        s.table(kOnePeriodHoldingRow, kOnePeriodHoldingColumn) = s.scalar(lot_cell::HoldingCostRow);
    // Built after the writes above, so that the method and the one-period holding cost reach the
    // file.
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

} // namespace

void screens::LotSizingGrid::setLayout(bool keepCursor) {
    setLotSizingLayout(s_, keepCursor);
}
void screens::LotSizingGrid::drawScreen() {
    drawLotSizingScreen(s_);
}
void screens::LotSizingGrid::drawColumnLabels() {
    drawColumnHeadings(s_);
}
void screens::LotSizingGrid::drawRow(int windowRow) {
    drawPeriodRow(s_, windowRow);
}
void screens::LotSizingGrid::cellDefaults() {
    applyCellLimits(s_);
}
float screens::LotSizingGrid::editCell(int, int) {
    return editLotSizingCell(s_);
}

void screens::LotSizingGrid::insertDelete(i16 op) {
    // Rows are periods and may be inserted or deleted. The columns are fixed, so a column
    // operation, or a cursor above the first period, only sounds the alert.
    if (fr::cursorRow() < 1 || op == xr::rowcol::InsertColumn || op == xr::rowcol::DeleteColumn) {
        lib().PlayAlertSound();
        return;
    }
    xr::ModuleSessionState& st = S();
    i16 refused = 0;
    i16 rowsLeft = static_cast<i16>(99 - s_.periods());
    i16 columnsLeft = 0;
    i16 columns = kFileColumns;
    lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.rowLabels,
                                s_.columnLabels, rowsLeft, columnsLeft);
}

void screens::LotSizingGrid::help() {
    ShowLotSizingHelp();
}
void screens::LotSizingGrid::load() {
    loadProblem(s_);
}
void screens::LotSizingGrid::save() {
    saveProblem(s_);
}
void screens::LotSizingGrid::print() {
    printLotSizingData(s_);
}
void screens::LotSizingGrid::run() {
    runLotSizingProblem(s_);
}

namespace {

// Ties the model procedure to one session: its steps work on the same s_, and the grid is made
// anew on each visit to the data screen.
class LotSizingFlow : public fr::ModelFlow {
  public:
    explicit LotSizingFlow(LotSizingSession& session) : s_(session) {}

    void help() override { ShowLotSizingHelp(); }
    bool newProblem() override { return lot_sizing::newProblem(s_); }
    bool loadFromSetup() override {
        // This load may come before newProblem has sized anything, and problemData takes the
        // table, labels and period count from the session, so they are given a minimal state
        // first.
        dimensionProblem(s_);
        S().rowCount = 1;
        return loadProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        LotSizingGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    LotSizingSession& s_;
};

} // namespace

// The session lives for this call only and must be declared before flow, which keeps a reference
// to it.
void RunLotSizing(i16& actionCode, i16& editionIndex) {
    LotSizingSession s;
    s.edition = editionIndex;
    LotSizingFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace lot_sizing
