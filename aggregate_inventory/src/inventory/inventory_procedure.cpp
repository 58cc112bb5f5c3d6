// RunInventoryModels: the model menu, the form of the chosen model and the commands given
// on it; ShowInventoryHelp.
#include "inventory/inventory_procedure.h"

#include "inventory/inventory_help_text.h"
#include "inventory/inventory_session.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrframe/program_frame.h"
#include "xrframe/row_writer.h"
#include "xrrunlib/codes.h"

namespace inventory {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::lib;
using fr::S;

// The form takes the same 9 by 3 block of the table whichever model is chosen, so these serve as
// row count for the session and as file size in problemData.
constexpr int kFileRows = 9;
constexpr int kFileColumns = 3;

// The scroll offsets go back to 0 together with the cursor. The cursor is a place in the window,
// so an offset left from an earlier form would put it on another table cell.
void placeCursorAtStart() {
    S().currentRow = 1;
    S().currentColumn = 1;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

// The way back from saveForm: a file holds the holding cost as one number, and the screen wants it
// as typed, so an amount of 20 becomes "20%" when it is a percentage and "20" when it is not.
std::string holdingTextOf(float fileValue) {
    const HoldingCost h = HoldingFromFileValue(fileValue);
    return plat::numberTextTrimmed(h.amount) + (h.percent ? "%" : "");
}

// Keeps the three records of the chosen model in step: the session's model, the name shown above
// the form and the frame's modelVariant.
void takeModel(InventorySession& s, InventoryModel model) {
    s.model = model;
    const xr::TextArray items = modelMenuItems(s.edition);
    // The name is looked up by menu position, not by model number, because the position of a model
    // depends on the edition.
    s.modelName = items[static_cast<std::size_t>(menuPositionOf(model, s.edition))];
    S().modelVariant = static_cast<i16>(model);
}

// The model menu: false for its return item.
bool chooseModel(InventorySession& s) {
    xr::ModuleSessionState& st = S();
    xr::TextArray items = modelMenuItems(s.edition);
    // Entry 0 is not an item, so count is also the position of the last one, the return item. With
    // four models the list has six entries and count is 5: choices 1 to 4 take a model, 5 goes
    // back.
    const int count = static_cast<int>(items.size()) - 1;
    plat::color(st.colorMainText, 0);
    printAt(st.screenLines - 1, 1, std::string(80, ' '));
    // One blank fewer than above leaves the bottom right corner unwritten, where a character can
    // make a text screen scroll.
    printAt(st.screenLines, 1, std::string(79, ' '));
    const i16 choice = fr::boxMenu(items, "Inventory Models", menuPositionOf(s.model, s.edition),
                                   14 - count, 15, 19, 70);
    if (choice < 1 || choice >= count) return false;
    takeModel(s, modelAtMenuPosition(choice, s.edition));
    return true;
}

// Returns false when the menu's return item is taken or the title entry is given up, and true with
// a form of defaults ready to edit.
bool newProblem(InventorySession& s) {
    xr::ModuleSessionState& st = S();
    for (;;) {
        fr::showDataFrame(true);
        if (!chooseModel(s)) return false;
        plat::color(st.colorMainText, st.colorMenuBackground);
        printAt(st.dataBoxTopRow - 2, 2, s.modelName);
        if (!fr::editTitle(true)) return false;
        st.rowCount = kFileRows;
        placeCursorAtStart();
        // A new problem has no file yet, so the name of one loaded earlier must not stay with it.
        st.dataFileName.clear();
        st.errorFlag = 0;
        // Without the memory for the form the model menu comes again.
        if (!fr::underOutOfMemoryTrap([&] { dimensionForm(s); })) continue;
        InventoryFormTable form;
        // The defaults depend on the model, so this follows the menu. They are built in a typed
        // form and then copied to s.table, which drawing, saving and running work from.
        SetDefaults(form, s.model);
        form.copyTo(s.table);
        // The holding cost is kept as text beside the table, out of reach of SetDefaults, and gets
        // its own start value here.
        s.holdingText.assign(1, '0');
        return true;
    }
}

fr::ProblemData problemData(InventorySession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.rows = kFileRows;
    p.columns = kFileColumns;
    return p;
}

// An outcome other than Loaded returns before the session's table, model and holding text are
// replaced, so a refused file leaves the form as it was.
fr::LoadOutcome loadForm(InventorySession& s) {
    xr::ModuleSessionState& st = S();
    fr::ProblemData problem = problemData(s);
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        InventoryFormTable form;
        form.assignFrom(file.table);
        // The model to check against is st.modelVariant, since s.model still holds the one from
        // before the load until takeModel runs.
        if (!LoadedFileLegal(form, st.modelVariant, file.rows, file.columns, s.edition)) {
            fr::messageBox(kNotLegalFile, "This is not a legal file");
            return false;
        }
        return true;
    });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    // The form reads and writes up to its own bounds, the answers included, so the table from the
    // file is brought to that size first.
    s.table = fr::widenedTable(problem.table, InventoryFormTable::kRowBound,
                               InventoryFormTable::kColumnBound);
    takeModel(s, static_cast<InventoryModel>(st.modelVariant));
    // The row of the holding cost differs by model, so this needs both the widened table and the
    // model set by takeModel.
    s.holdingText = holdingTextOf(s.table(RowsOf(s.model).holding, form_column::Value));
    st.rowCount = kFileRows;
    placeCursorAtStart();
    return fr::LoadOutcome::Loaded;
}

// The typed holding cost and the model number go into table cells first, because the table is what
// problemData packs. Text that does not parse is stored as a default HoldingCost, as the run
// treats it too.
void saveForm(InventorySession& s) {
    const auto holding = ParseHoldingText(s.holdingText).value_or(HoldingCost{});
    s.table(RowsOf(s.model).holding, form_column::Value) = HoldingFileValue(holding);
    s.table(0, form_column::Model) = static_cast<float>(s.model);
    S().modelVariant = static_cast<i16>(s.model);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

// Ties the frame's cell loop to the form's functions. It adds no state of its own: what the user
// enters lies in the session, so a new grid can be made for each visit.
class InventoryForm : public fr::SessionGrid<InventorySession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { setFormLayout(s_, keepCursor); }
    void drawScreen() override { drawFormScreen(s_); }
    void drawColumnLabels() override {}
    void drawRow(int windowRow) override { drawFormRow(s_, windowRow); }
    float editCell(int, int) override { return editFormCell(s_); }
    // The form has no rows or columns to insert or delete.
    void insertDelete(i16) override {
        for (int i = 0; i < 3; ++i) lib().PlayAlertSound();
    }

  protected:
    void help() override {
        // ShowInventoryHelp takes a reference to i16, which the enum member cannot bind to, hence
        // the local variable.
        i16 model = static_cast<i16>(s_.model);
        ShowInventoryHelp(model, s_.edition);
    }
    void load() override { loadForm(s_); }
    void save() override { saveForm(s_); }
    void print() override { fr::printWholeScreen(); }
    void run() override { runInventoryModel(s_); }
};

// Gives the frame the steps of this module. It refers to the session without owning it, so the
// session must outlive it, as it does in RunInventoryModels.
class InventoryFlow : public fr::ModelFlow {
  public:
    explicit InventoryFlow(InventorySession& session) : s_(session) {}

    void help() override {
        // 0 asks for the overview page. The session's model would not do, as it names a model by
        // default even before a choice.
        i16 model = 0;
        ShowInventoryHelp(model, s_.edition);
    }
    // The qualified name is needed: inside the class a plain newProblem finds this member and
    // hides the function that takes the session.
    bool newProblem() override { return inventory::newProblem(s_); }
    bool loadFromSetup() override {
        // A load from the setup can come before any form exists, so the form is dimensioned before
        // loadForm packs its table and labels.
        dimensionForm(s_);
        return loadForm(s_) == fr::LoadOutcome::Loaded;
    }
    fr::CommandOutcome dataScreen() override {
        InventoryForm form(s_);
        return fr::runCellLoop(form);
    }

  private:
    InventorySession& s_;
};

} // namespace

void ShowInventoryHelp(i16& model, i16& editionIndex) {
    const std::vector<std::string> page = InventoryHelpPage(model, editionIndex);
    fr::showHelpPage(xr::TextArray(page.begin(), page.end()));
}

void RunInventoryModels(i16& actionCode, i16& editionIndex) {
    // Main and Quit leave at once with their code; a code the procedure does not know goes
    // to the main menu.
    if (actionCode == xr::action::MainMenu || actionCode == xr::action::Quit) return;
    if (actionCode != xr::action::Help && actionCode != xr::action::New &&
        actionCode != xr::action::Load && actionCode != xr::action::Util) {
        actionCode = xr::action::MainMenu;
        return;
    }
    InventorySession s;
    // Set before the flow is run, because the menu texts, the menu positions and the check of a
    // loaded file depend on the edition.
    s.edition = editionIndex;
    InventoryFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace inventory
