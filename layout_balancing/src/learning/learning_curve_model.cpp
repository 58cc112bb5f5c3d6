// RunLearningCurve: the form, its cells and the commands given on it.
#include "learning/learning_curve_model.h"

#include "help/layout_balancing_help.h"
#include "learning_session.h"
#include "platform/system.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrrunlib/screen_text.h"

namespace layout_balancing {

namespace {

using namespace learning;
using namespace learning::screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// A learning-curve file that names no model is refused with this box.
constexpr i16 kNotALearningFile = -60;

// The indexes are the prompt numbers that editCell and editModel pass on. Prompts 15 and 16 both
// belong to the fourth row; the model decides which one is used.
void setPrompts() {
    auto& p = S().cellPrompt;
    p[12] = "4the model";
    p[13] = "3production time of the first unit";
    p[14] = "3number of the last unit";
    p[15] = "3learning curve coefficient";
    p[16] = "3production time of the last unit";
}

// The form as a grid of one column and kFormRows rows, two screen lines apart. The size is fixed,
// so first and last positions are constants; keepCursor selects reapplying the layout instead of
// starting at the first cell.
void setFormLayout(bool keepCursor) {
    xr::ModuleSessionState& st = S();
    st.rowCount = kFormRows;
    fr::GridLayout layout;
    layout.gridMode = 1;
    layout.dataScreenKind = xr::datakind::Nothing;
    layout.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 2);
    layout.rowSpacing = 2;
    layout.rowsPerScreen = kFormRows;
    layout.columnsPerScreen = 1;
    layout.lastGridRow = kFormRows;
    layout.lastGridColumn = 1;
    layout.homeRow = 1;
    layout.homeColumn = 1;
    layout.columnStarts = {kLabelColumn, kValueColumn};
    layout.startRow = 1;
    layout.startColumn = 1;
    if (keepCursor)
        fr::reapplyGridLayout(layout);
    else
        fr::applyGridLayout(layout);
}

fr::ProblemData problemData(LearningSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.rows = kFormRows;
    p.columns = 1;
    return p;
}

// The session changes only after the outcome is Loaded, so a refused file leaves the form as it
// was. The row labels that came with the file are not used: labelForm writes them anew from the
// model.
fr::LoadOutcome loadForm(LearningSession& s) {
    fr::ProblemData problem = problemData(s);
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [](fr::ProblemData& file, i16) {
        // The bounds are tested before the cell is read. A table too small to hold the model cell
        // yields 0, which the test below refuses just like a wrong model number.
        const float model = file.table.rowBound() >= kModelRow && file.table.columnBound() >= 1
                                ? file.table(kModelRow, 1)
                                : 0.0f;
        if (model == 1.0f || model == 2.0f) return true;
        fr::messageBox(kNotALearningFile, "The file does not hold a learning curve problem",
                       "Its model must be 1 or 2");
        return false;
    });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    // Widening comes before labelForm, which reads the model from this table. The kept results
    // were summed from the previous values and are dropped as well.
    s.table = fr::widenedTable(problem.table, kFormRows, 1);
    labelForm(s);
    s.cache.reset();
    S().currentRow = 1;
    S().currentColumn = 1;
    return outcome;
}

// Connects the shared cell loop to the form. With so few rows, a request to draw one row redraws
// them all, and insert and delete only sound the alert.
class LearningGrid : public fr::SessionGrid<LearningSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { setFormLayout(keepCursor); }
    void drawScreen() override { drawForm(s_); }
    void drawColumnLabels() override {}
    void drawRow(int) override { drawFormRows(s_); }
    void drawWindowRows() override { drawFormRows(s_); }
    void insertDelete(i16) override { lib().PlayAlertSound(); }

    // The cursor row selects the limits, prompt and picture. Numbers are edited in place through a
    // reference into the table. The kept results are not cleared here, because runLearningCurve
    // drops them before it shows a table.
    float editCell(int, int) override {
        xr::ModuleSessionState& st = S();
        const int row = fr::cursorRow();
        st.currentColumn = 1;
        if (row == kModelRow) return editModel();
        fr::prepareNumberCell();
        float& value = s_.table(row, 1);
        switch (row) {
        case kFirstUnitTimeRow:
            st.fieldMaximum = 999999;
            return fr::editNumberCell(value, 13, "####.###");
        case kLastUnitRow:
            // A unit number is whole, so the keys are limited to digits and no decimals are
            // allowed.
            st.legalKeys = "0123456789";
            st.fieldMaximum = 999999;
            st.fieldDecimals = 0;
            return fr::editNumberCell(value, 14, "########");
        default:
            // The fourth row has two meanings: with this model it is the time of the last unit, up
            // to 99999 with two decimals; otherwise it is the coefficient, at most 1.
            if (s_.model() == LearningModel::CoefficientFromLastTime) {
                st.fieldMaximum = 99999;
                st.fieldDecimals = 2;
                return fr::editNumberCell(value, 16, "####.###");
            }
            st.fieldMaximum = 1;
            return fr::editNumberCell(value, 15, "####.###");
        }
    }

  protected:
    void help() override { ShowLearningCurveHelp(); }
    void load() override { loadForm(s_); }
    void save() override {
        fr::ProblemData problem = problemData(s_);
        fr::saveProblem(problem, S().chosenModuleId);
    }
    void run() override { runLearningCurve(s_); }

  private:
    // The model toggle stands at the model text's column, left of the value column.
    float editModel() {
        // The empty entry at index 0 makes the list positions equal the model numbers 1 and 2, so
        // the choice can be stored in the table directly.
        xr::TextArray choices = {"", std::string(ModelText(LearningModel::TimesFromCoefficient)),
                                 std::string(ModelText(LearningModel::CoefficientFromLastTime))};
        i16 choice = static_cast<i16>(s_.model());
        bool boxUsed = false;
        const float key =
            fr::editToggleCellAt(formScreenRow(kModelRow), kModelTextColumn, choices, choice, 12,
                                 xr::textPicture(kModelTextWidth), boxUsed);
        // Compared before the table is written: model() reads that very cell, so afterwards the
        // two would always agree and the labels would keep the old wording.
        const bool changed = choice != static_cast<i16>(s_.model());
        s_.table(kModelRow, 1) = static_cast<float>(choice);
        if (changed) {
            labelForm(s_);
            s_.cache.reset();
        }
        // The choice box may have covered parts of the frame, so its use calls for the whole form;
        // a change without it needs only the rows.
        if (boxUsed)
            drawForm(s_);
        else if (changed)
            drawFormRows(s_);
        return key;
    }
};

class LearningFlow : public fr::ModelFlow {
  public:
    explicit LearningFlow(LearningSession& session) : s_(session) {}

    void help() override { ShowLearningCurveHelp(); }
    // Leaving the title question returns false with the old form intact. After that the order
    // counts: dimensionForm makes the cells, the model is stored, and labelForm reads it to word
    // the rows.
    bool newProblem() override {
        fr::showDataFrame(true);
        // The start option T leaves the title question out.
        if (plat::commandLine().find('T') == std::string::npos && !fr::editTitle(true))
            return false;
        dimensionForm(s_);
        s_.table(kModelRow, 1) = static_cast<float>(LearningModel::TimesFromCoefficient);
        labelForm(s_);
        xr::ModuleSessionState& st = S();
        st.dataFileName.clear();
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
        st.currentRow = 1;
        st.currentColumn = 1;
        return true;
    }
    // Sets up an empty form with model 1 before loading, so that problemData has a full table and
    // labels to pass. Any outcome but Loaded is reported as false.
    bool loadFromSetup() override {
        dimensionForm(s_);
        s_.table(kModelRow, 1) = 1;
        labelForm(s_);
        return loadForm(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        LearningGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    LearningSession& s_;
};

} // namespace

// The form is made usable before the flow starts, so an action that does not pass through
// newProblem or loadFromSetup still finds its rows and a valid model.
void RunLearningCurve(i16& actionCode) {
    setPrompts();
    LearningSession s;
    dimensionForm(s);
    s.table(kModelRow, 1) = 1;
    labelForm(s);
    LearningFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace layout_balancing
