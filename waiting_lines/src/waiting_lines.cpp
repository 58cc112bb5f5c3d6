// RunWaitingLines: the model and cost menus, the title, the data form and its commands.
#include "waiting_lines.h"

#include "queue_files.h"
#include "queue_form.h"
#include "queue_results.h"
#include "queue_session.h"
#include "queue_texts.h"
#include "waiting_lines_help.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"

namespace waiting_lines {

namespace {

using namespace screens;
namespace fr = xr::frame;
using fr::S;

// The "Model" menu's box: rows 6 to 21 under edition index 1 (four items), else 5 to 18.
struct MenuBox {
    int top, bottom;
};
MenuBox modelMenuBox(i16 edition) {
    return edition == 1 ? MenuBox{6, 21} : MenuBox{5, 18};
}
constexpr int kModelMenuLeft = 10, kModelMenuRight = 72;
constexpr int kCostsTop = 15, kCostsLeft = 25, kCostsBottom = 21, kCostsRight = 45;

// Asks for model, costs and title before touching the problem. If the title is given up, the old
// model number and table remain, while the menus remember the new picks.
bool newProblem(QueueSession& s) {
    const MenuBox box = modelMenuBox(s.edition);
    s.menuItem = fr::boxMenu(ModelMenuItems(s.edition), "Model", s.menuItem, box.top,
                             kModelMenuLeft, box.bottom, kModelMenuRight);
    s.costsItem = fr::boxMenu(CostsMenuItems(), "Costs", s.costsItem, kCostsTop, kCostsLeft,
                              kCostsBottom, kCostsRight);
    const i16 modelNumber =
        ModelNumberOf(ModelOfMenuItem(s.menuItem, s.edition), s.costsItem == kIncludeCostsItem);
    fr::showDataFrame(true);
    if (!fr::editTitle(true)) return false;

    // From here on the old problem is replaced.
    s.modelNumber = modelNumber;
    s.table.redim(QueueingProblemTable::kRowBound, QueueingProblemTable::kColumnBound);
    xr::ModuleSessionState& st = S();
    // Drops the name of the previous problem's file, which does not belong to the new one.
    st.dataFileName.clear();
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
    st.currentRow = form_row::ArrivalRate;
    st.currentColumn = 1;
    // The toggle needs its value before PrepareForm, which reads it.
    if (HasCosts(modelNumber))
        s.table(ChargeRow(modelNumber), kProblemColumn) =
            static_cast<float>(ChargeAgainst::SystemTime);
    PrepareForm(s);
    return true;
}

// Connects the library's cell loop to this form: each hook passes the session to a function of the
// form, results, files or help.
class QueueForm : public fr::SessionGrid<QueueSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { SetFormLayout(s_, keepCursor); }
    void drawScreen() override { DrawForm(s_); }
    void drawColumnLabels() override {}
    // The loop counts rows within the window; adding the top index gives the form row.
    void drawRow(int windowRow) override { DrawFormRow(s_, S().topRowIndex + windowRow); }
    // The form has no rows or columns to insert or delete (the grid's kind says so).
    void insertDelete(i16) override {}
    // The arguments are unused because EditFormCell takes the cursor from the state block, where
    // it can also correct it.
    float editCell(int, int) override { return EditFormCell(s_); }

  protected:
    void help() override { ShowWaitingLineHelp(s_.modelNumber, s_.edition); }
    void run() override { RunQueueProblem(s_); }
    // The outcome can be dropped, since the form is redrawn after the command either way.
    void load() override { LoadQueueProblem(s_); }
    void save() override { SaveQueueProblem(s_); }
    // After every command: a load may have brought another model, with other rows.
    void redraw() override {
        // Layout before drawing, as the screen rows depend on it. The cursor is kept so that a
        // failed check leaves it on the row it named.
        SetFormLayout(s_, true);
        DrawForm(s_);
    }
};

class QueueFlow : public fr::ModelFlow {
  public:
    explicit QueueFlow(QueueSession& session) : s_(session) {}

    void help() override {
        // The help call takes its arguments by reference, so the zero needs a variable. Zero asks
        // for the general page.
        i16 noProblem = 0;
        ShowWaitingLineHelp(noProblem, s_.edition);
    }
    // The qualified name is needed; a bare newProblem would be this method itself.
    bool newProblem() override { return waiting_lines::newProblem(s_); }
    bool loadFromSetup() override { return LoadQueueProblem(s_) == fr::LoadOutcome::Loaded; }
    fr::CommandOutcome dataScreen() override {
        // The form is built anew on each visit; the problem lives in the session and survives.
        QueueForm form(s_);
        return fr::runCellLoop(form);
    }

  private:
    QueueSession& s_;
};

} // namespace

void RunWaitingLines(std::int16_t& actionCode, std::int16_t& editionIndex) {
    if (actionCode == xr::action::MainMenu || actionCode == xr::action::Quit) return;
    // The session belongs to this one call, so the problem in it is gone on return. flow refers to
    // it and must be declared after it.
    QueueSession s;
    s.edition = editionIndex;
    QueueFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace waiting_lines
