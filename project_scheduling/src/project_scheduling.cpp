// RunProjectScheduling: the model menu, the size of the problem, the data screen and the
// commands given on it, saving and loading.
#include "project_scheduling.h"

#include <algorithm>

#include "platform/numbers.h"
#include "project_data_screen.h"
#include "project_results.h"
#include "project_session.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

namespace project_scheduling {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// The model menu's items by edition: edition 1 offers the activity-on-node models only.
xr::TextArray modelMenuItems(i16 edition) {
    // Entry 0 is blank and stands for no choice: newProblem counts size() - 1 items, 3 for edition
    // 1 and 5 otherwise, with the return item last.
    if (edition == 1)
        return {"", "Single time estimate ", "Triple time estimate ", S().returnItemText};
    return {"",
            "Single time estimate PERT (AOA) network",
            "Triple time estimate PERT (AOA) network",
            "CPM (AON) network - 1 time estimate",
            "CPM (AON) network - 3 time estimate",
            S().returnItemText};
}

// The variant of a menu choice; 0 for the return item.
i16 variantOfChoice(i16 edition, i16 choice) {
    // The return item is choice 3 in edition 1 and 5 otherwise, one past the models, so the range
    // test turns it into 0.
    const i16 models = edition == 1 ? 2 : 4;
    if (choice < 1 || choice > models) return 0;
    // Edition 1 lists the two node models as choices 1 and 2, which are variants 3 and 4; in the
    // longer menu choice and variant agree.
    return edition == 1 ? static_cast<i16>(choice + 2) : choice;
}

// The activity under the cursor is topRowIndex + currentRow, so 0 and 1 give the first one with
// the window unscrolled.
void placeCursorAtStart() {
    S().currentRow = 1;
    S().currentColumn = 1;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

// A false from the menu, the title or the size question ends the procedure before buildNewProblem
// replaces the tables.
bool newProblem(ProjectSession& s) {
    xr::ModuleSessionState& st = S();
    const xr::TextArray items = modelMenuItems(s.edition);
    const int count = static_cast<int>(items.size()) - 1;
    // The box grows with the menu: with boxRowOffset 0 it starts at row 8 and ends at 19 for three
    // items, at 21 for five.
    const int top = plat::cint(st.boxRowOffset / 2.0 + 8);
    const int bottom = top + count + 8;
    const i16 choice =
        fr::boxMenu(items, "Project Time Specification", s.menuChoice, top, 13, bottom, 67);
    plat::color(st.colorMainText, st.colorBackground);
    fr::clearRectangle(top - 1, 12, bottom - 1, 67);
    const i16 variant = variantOfChoice(s.edition, choice);
    if (variant == 0) return false;
    // Stored after the return item is ruled out, so the next boxMenu call gets the last real model
    // choice.
    s.menuChoice = choice;
    s.variant = static_cast<ModelVariant>(variant);
    st.modelVariant = variant;

    fr::showDataFrame(true);
    if (!fr::editTitle(true)) return false;
    setProblemLimits();
    fr::SizeQuestion size;
    size.noun1 = "activitie";
    size.min1 = kMinActivities;
    size.max1 = kMaxActivities;
    // The current count is the proposed size, but it may lie outside the limits (loadFromSetup
    // sets it to 1), so it is clamped first.
    size.value1 = std::clamp<i16>(st.rowCount, kMinActivities, kMaxActivities);
    if (!fr::askSize(size)) return false;
    st.rowCount = size.value1;
    // Needs the variant and the row count set above, since default names and column labels depend
    // on them.
    buildNewProblem(s);
    st.dataFileName.clear();
    placeCursorAtStart();
    setCellPrompts(s);
    return true;
}

// The table size differs by layout: an arrow problem has n rows and 3 or 5 columns (two nodes plus
// one or three times), while a node problem adds kNodeFileExtraRows rows and carries the
// predecessor texts.
fr::ProblemData problemData(ProjectSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = s.predecessors;
    const i16 n = s.activities();
    p.rows = s.arrow() ? n : static_cast<i16>(n + kNodeFileExtraRows);
    p.columns = s.arrow() ? static_cast<i16>(s.timeColumns() + 2) : kLastPredecessorColumn;
    p.withCellTexts = !s.arrow();
    return p;
}

// The Prepare functions work on a copy that must go back into the session before problemData is
// called, because the file is written from the session's table.
void saveProblem(ProjectSession& s) {
    ActivityTable t = activityTable(s);
    if (s.arrow())
        PrepareArrowSave(t);
    else
        PrepareNodeSave(t, s.activities(), S().chosenModuleId, s.keptFileValues);
    takeActivityTable(s, t);
    S().modelVariant = s.variantNumber();
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

// The file menu's load into copies: the file's problem replaces the one on screen only when
// it is a sound problem of one of the four models; it may switch the layout.
fr::LoadOutcome loadProblem(ProjectSession& s) {
    xr::ModuleSessionState& st = S();
    fr::ProblemData problem = problemData(s);
    // The predecessor texts are read whatever the layout on screen: the file may switch to an
    // activity-on-node model (an activity-on-arrow file has none to read).
    problem.withCellTexts = true;
    // Declared outside the callback because the activity count it finds is needed after the load.
    LoadedFileCheck check;
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        ActivityTable cells;
        cells.assignFrom(file.table);
        check = CheckLoadedFile(st.modelVariant, file.rows, file.columns, cells);
        switch (check.status) {
        case LoadedFileStatus::Accepted: return true;
        case LoadedFileStatus::TooManyActivities: fr::showScreen(xr::screen::DataTooLarge); break;
        case LoadedFileStatus::Damaged:
            fr::showScreen(xr::box::DamagedFile, xr::box::DamagedFileText);
            break;
        }
        return false;
    });
    // Up to this point the session's tables and variant are unchanged, so a refused or abandoned
    // load leaves them as they were.
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    // The variant comes first: setColumnLabels and the arrow() test below read it and must see the
    // file's layout.
    s.variant = static_cast<ModelVariant>(st.modelVariant);
    // The file's table may be smaller than the grid works with, so it is brought to the bounds
    // buildNewProblem uses, and the labels likewise.
    s.table = fr::widenedTable(problem.table, kTableRowBound, kTableColumnBound);
    fr::widenLabels(problem.rowLabels, kTableRowBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    setColumnLabels(s);
    // The checked count is used instead of the file's row number, which for a node problem
    // includes the extra rows.
    st.rowCount = check.activityCount;
    // A fresh table drops the previous problem's texts; cells the file does not cover stay empty
    // until shownPredecessor fills them.
    s.predecessors = xr::TextTable(PredecessorCells::kRowBound, PredecessorCells::kColumnBound);
    if (!s.arrow()) {
        const xr::TextTable& texts = problem.cellTexts;
        const int rows = std::min(texts.rowBound(), PredecessorCells::kRowBound);
        const int columns = std::min(texts.columnBound(), PredecessorCells::kColumnBound);
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) s.predecessors(r, c) = texts(r, c);
        ActivityTable t = activityTable(s);
        // The extras taken from the file are kept in the session because PrepareNodeSave needs
        // them at the next save.
        s.keptFileValues = TakeNodeFileExtras(t, check.activityCount);
        takeActivityTable(s, t);
    }
    placeCursorAtStart();
    setCellPrompts(s);
    return fr::LoadOutcome::Loaded;
}

class ProjectGrid : public fr::SessionGrid<ProjectSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { setDataLayout(s_, keepCursor); }
    void drawScreen() override { drawDataScreen(s_); }
    void drawColumnLabels() override { drawColumnHeadings(s_); }
    void drawRow(int windowRow) override { drawDataRow(s_, windowRow); }
    float editCell(int, int) override { return editProjectCell(s_); }

    // Rows are the one thing that can be inserted or deleted; column operations just sound the
    // alert. The library moves numbers and names, and the predecessor texts must follow or they
    // would belong to the wrong activity.
    void insertDelete(i16 op) override {
        if (op != xr::rowcol::InsertRow && op != xr::rowcol::DeleteRow) {
            lib().PlayAlertSound();
            return;
        }
        xr::ModuleSessionState& st = S();
        const int cursor = fr::cursorRow();
        if (cursor < 1 || cursor > st.rowCount) return;
        i16 refused = 0;
        i16 rowsLeft = static_cast<i16>(kMaxActivities - st.rowCount);
        i16 columnsLeft = 0;
        // Every column of an activity moves with its row: an arrow's two nodes and its
        // times, a task's times (the predecessor texts follow below).
        i16 columns = s_.arrow() ? static_cast<i16>(s_.timeColumns() + 2) : kLastPredecessorColumn;
        lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.rowLabels,
                                    s_.columnLabels, rowsLeft, columnsLeft);
        // A refused operation moved nothing, so moving the texts would misalign them.
        if (refused != 0 || s_.arrow()) return;
        movePredecessorCells(op, cursor);
    }

  protected:
    void help() override {
        i16 variant = s_.variantNumber();
        ShowProjectHelp(variant);
    }
    void load() override { loadProblem(s_); }
    void save() override { saveProblem(s_); }
    void print() override { printDataScreen(s_); }
    void run() override { runProjectProblem(s_); }

  private:
    // The predecessor texts move with their rows; an inserted row (below the cursor's)
    // starts with "--" in each cell.
    void movePredecessorCells(i16 op, int cursor) {
        // The count is already the new one. Inserting at row 2 of 5 gives n = 6: rows 6 to 4 take
        // 5 to 3, and row 3 is blanked. Going downward keeps a row from being overwritten before
        // it is copied.
        const int n = S().rowCount;
        auto& cells = s_.predecessors;
        if (op == xr::rowcol::InsertRow) {
            for (int r = n; r >= cursor + 2; --r)
                for (int c = 0; c <= kLastPredecessorColumn; ++c) cells(r, c) = cells(r - 1, c);
            for (int c = 0; c <= kLastPredecessorColumn; ++c) cells(cursor + 1, c) = "--";
        } else {
            // Deleting row 2 of 5 gives n = 4: rows 2 to 4 take 3 to 5 in ascending order, then
            // the vacated row 5 is reset.
            for (int r = cursor; r <= n; ++r)
                for (int c = 0; c <= kLastPredecessorColumn; ++c) cells(r, c) = cells(r + 1, c);
            for (int c = 0; c <= kLastPredecessorColumn; ++c) cells(n + 1, c) = "--";
        }
    }
};

// Connects the frame's model procedure to this module; the session is held by reference and must
// outlive the flow.
class ProjectFlow : public fr::ModelFlow {
  public:
    explicit ProjectFlow(ProjectSession& session) : s_(session) {}

    void help() override {
        // Page 0 is the general page, as no model need be chosen yet.
        i16 page = 0;
        ShowProjectHelp(page);
    }
    bool newProblem() override { return project_scheduling::newProblem(s_); }
    bool loadFromSetup() override {
        S().rowCount = 1;
        return loadProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        // The grid lives for one call; the data persists in the session.
        ProjectGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    ProjectSession& s_;
};

} // namespace

void RunProjectScheduling(i16& actionCode, i16& editionIndex) {
    // Each call starts with a new session, declared before the flow that refers to it.
    ProjectSession s;
    s.edition = editionIndex;
    ProjectFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace project_scheduling
