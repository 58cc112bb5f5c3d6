// RunLocationModels: the model menu, the size of the problem, the data screen and the
// commands given on it.
#include "location.h"

#include "location_data_screen.h"
#include "location_files.h"
#include "location_grid.h"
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

// The model menu: the items by edition, and the model each item is.
struct ModelMenu {
    xr::TextArray items;
    int top = 9;
    // The number of entries, the blank one at index 0 included, tells the menus apart: four for
    // edition 1, five otherwise.
    LocationModel modelOf(i16 item) const {
        if (items.size() == 4) // edition 1: weighting, center of gravity, return
            return item == 1   ? LocationModel::Weighting
                   : item == 2 ? LocationModel::TwoDimensional
                               : LocationModel::None;
        // The cast relies on items 1 to 3 standing in the order of the enum's values; item 4, the
        // return text, gives None.
        return item >= 1 && item <= 3 ? static_cast<LocationModel>(item) : LocationModel::None;
    }
    // The inverse of modelOf, so that the menu is handed the item of the session's present model;
    // None falls back to item 1.
    i16 itemOf(LocationModel model) const {
        if (items.size() == 4) return model == LocationModel::TwoDimensional ? 2 : 1;
        return model == LocationModel::None ? 1 : static_cast<i16>(model);
    }
};

ModelMenu modelMenu(i16 edition) {
    const std::string& back = S().returnItemText;
    // The blank first entry makes the item numbers start at 1, as modelOf expects.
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
    // Leaving here keeps the session's model and table as they were.
    if (model == LocationModel::None) return false;
    s.model = model;
    st.modelVariant = static_cast<i16>(model);
    fr::showDataFrame(true);
    if (!fr::editTitle(true)) return false;
    // The model must be stored in the session by now: sizeQuestion takes its noun from it and asks
    // for a second number only for the weighting method.
    setProblemLimits(s);
    fr::SizeQuestion size = sizeQuestion(s);
    if (!fr::askSize(size)) return false;
    st.rowCount = size.value1;
    // value2 is filled only for the weighting method, so the siting models get a fixed 1.
    s.locations = s.weighting() ? size.value2 : 1;
    buildNewProblem(s);
    // The new problem has not come from a file, so the name of an earlier one must not stay
    // attached to it.
    st.dataFileName.clear();
    placeCursorAtStart();
    setCellPrompts(s);
    return true;
}

// Connects runModelProcedure to the location code. The session is held by reference and must
// outlive the flow; RunLocationModels declares it first for that reason.
class LocationFlow : public fr::ModelFlow {
  public:
    explicit LocationFlow(LocationSession& session) : s_(session) {}

    void help() override {
        // Variant 0 is the general page, since a model need not be chosen yet; the data grid
        // passes the session's model instead.
        i16 variant = 0;
        ShowLocationHelp(variant, s_.edition);
    }
    bool newProblem() override { return location::newProblem(s_); }
    bool loadFromSetup() override {
        // No size question comes before a load from the setup screen, so the session gets its
        // dimensions here, before loadLocationProblem copies its table and labels.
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
    // Returns before a session is built, with actionCode and the shared state untouched.
    if (actionCode == xr::action::MainMenu || actionCode == xr::action::Quit) return;
    LocationSession s;
    s.edition = editionIndex;
    LocationFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
    // The state block outlives this call, so the model number is cleared instead of being left for
    // whatever runs next.
    S().modelVariant = 0;
}

} // namespace location
