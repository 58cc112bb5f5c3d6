// RunLocationModels: the model menu, the size of the problem, the data screen and the
// commands given on it.
#include "location.h"

#include "location_data_screen.h"
#include "location_files.h"
#include "location_results.h"
#include "location_session.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

namespace location {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;

// Budgets of the row and column editor: the limits alone decide.
constexpr i16 kNoInsertBudget = 999;

// The model menu: the items by edition, and the model each item is.
struct ModelMenu {
    xr::TextArray items;
    int top = 9;
    LocationModel modelOf(i16 item) const {
        if (items.size() == 4) // edition 1: weighting, center of gravity, return
            return item == 1   ? LocationModel::Weighting
                   : item == 2 ? LocationModel::TwoDimensional
                               : LocationModel::None;
        return item >= 1 && item <= 3 ? static_cast<LocationModel>(item) : LocationModel::None;
    }
    i16 itemOf(LocationModel model) const {
        if (items.size() == 4) return model == LocationModel::TwoDimensional ? 2 : 1;
        return model == LocationModel::None ? 1 : static_cast<i16>(model);
    }
};

ModelMenu modelMenu(i16 edition) {
    const std::string& back = S().returnItemText;
    if (edition == 1) return {{"", "Weighting Method", "Center of Gravity Method", back}, 11};
    return {{"", "Weighting Method", "One dimensional siting", "Two dimensional siting", back}, 9};
}

void placeCursorAtStart() {
    xr::ModuleSessionState& st = S();
    st.currentRow = 1;
    st.currentColumn = 0;
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
}

// The model menu, the title and the size. False when the user left.
bool newProblem(LocationSession& s) {
    xr::ModuleSessionState& st = S();
    const ModelMenu menu = modelMenu(s.edition);
    const i16 choice =
        fr::boxMenu(menu.items, "Location Models", menu.itemOf(s.model), menu.top, 15, 22, 67);
    const LocationModel model = menu.modelOf(choice);
    if (model == LocationModel::None) return false;
    s.model = model;
    st.modelVariant = static_cast<i16>(model);
    fr::showDataFrame(true);
    if (!fr::editTitle(true)) return false;
    setProblemLimits(s);
    fr::SizeQuestion size = sizeQuestion(s);
    if (!fr::askSize(size)) return false;
    st.rowCount = size.value1;
    s.locations = s.weighting() ? size.value2 : 1;
    buildNewProblem(s);
    st.dataFileName.clear();
    placeCursorAtStart();
    setCellPrompts(s);
    return true;
}

class LocationGrid : public fr::ModelGrid {
  public:
    explicit LocationGrid(LocationSession& session) : s_(session) {}

    void setLayout(bool keepCursor) override {
        setDataLayout(s_, keepCursor);
        setCellPrompts(s_);
    }
    void drawScreen() override { drawDataScreen(s_); }
    void drawColumnLabels() override { drawColumnHeadings(s_); }
    void drawRow(int windowRow) override { drawDataRow(s_, windowRow); }
    void cellDefaults() override { applyCellLimits(s_); }
    float editCell(int row, int column) override { return editLocationCell(s_, row, column); }

    void insertDelete(i16 op) override {
        // Deleting the weight column would make the first location's scores the weights.
        if (op == xr::rowcol::DeleteColumn && fr::cursorColumn() <= col::Weight) {
            lib().PlayAlertSound();
            return;
        }
        xr::ModuleSessionState& st = S();
        i16 refused = 0;
        i16 columns = static_cast<i16>(s_.dataColumns());
        i16 rowsLeft = kNoInsertBudget, columnsLeft = kNoInsertBudget;
        lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.rowLabels,
                                    s_.columnLabels, rowsLeft, columnsLeft);
        if (refused != 0) return;
        if (s_.weighting()) s_.locations = static_cast<i16>(columns - 1);
        // A new site is visited once, as the sites of a new problem are.
        if (op == xr::rowcol::InsertRow && !s_.weighting()) {
            const int row = fr::cursorRow();
            if (row >= 1 && row <= st.rowCount) s_.table(row, col::Weight) = 1.0f;
        }
    }

  protected:
    void help() override {
        i16 variant = static_cast<i16>(s_.model);
        ShowLocationHelp(variant, s_.edition);
    }
    void load() override { loadLocationProblem(s_); }
    void save() override { saveLocationProblem(s_); }
    void print() override { printDataScreen(s_); }
    void run() override { runLocationProblem(s_); }

  private:
    LocationSession& s_;
};

class LocationFlow : public fr::ModelFlow {
  public:
    explicit LocationFlow(LocationSession& session) : s_(session) {}

    void help() override {
        i16 variant = 0;
        ShowLocationHelp(variant, s_.edition);
    }
    bool newProblem() override { return location::newProblem(s_); }
    bool loadFromSetup() override {
        dimensionProblem(s_);
        S().rowCount = 1;
        return loadLocationProblem(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        LocationGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    LocationSession& s_;
};

} // namespace

void RunLocationModels(i16& actionCode, i16& editionIndex) {
    if (actionCode == xr::action::MainMenu || actionCode == xr::action::Quit) return;
    LocationSession s;
    s.edition = editionIndex;
    LocationFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
    S().modelVariant = 0;
}

} // namespace location
