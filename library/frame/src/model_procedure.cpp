// The model procedure skeleton: dispatch, load into copies, save, the common commands.
#include "xrframe/model_procedure.h"

#include <algorithm>

#include "xrframe/calls.h"
#include "xrframe/program_frame.h"
#include "xrframe/row_writer.h"

namespace xr::frame {

void saveProblem(ProblemData& p, i16 moduleId) {
    i16 op = fileop::Save, module = moduleId, rows = p.rows, columns = p.columns;
    i16 mode = p.withCellTexts ? S().falseConstant : S().trueConstant;
    lib().DataFileMenu(op, module, p.table, p.rowLabels, p.columnLabels, p.cellTexts, rows, columns,
                       mode, S().problemTitle);
}

LoadOutcome loadProblem(ProblemData& problem,
                        const std::function<bool(ProblemData& loaded, i16 moduleId)>& accept) {
    ModuleSessionState& st = S();
    ProblemData copy = problem;
    std::string title = st.problemTitle;
    const std::string fileName = st.dataFileName;
    const i16 variant = st.modelVariant;
    i16 op = fileop::Load, loadedModule = 0;
    i16 mode = copy.withCellTexts ? st.falseConstant : st.trueConstant;
    lib().DataFileMenu(op, loadedModule, copy.table, copy.rowLabels, copy.columnLabels,
                       copy.cellTexts, copy.rows, copy.columns, mode, title);
    if (loadedModule == 0) return LoadOutcome::NothingLoaded;
    if (!accept(copy, loadedModule)) {
        st.dataFileName = fileName;
        st.modelVariant = variant;
        return LoadOutcome::Refused;
    }
    problem = std::move(copy);
    st.problemTitle = title;
    return LoadOutcome::Loaded;
}

RealTable widenedTable(const RealTable& source, int rowBound, int columnBound) {
    RealTable table(std::max(rowBound, source.rowBound()),
                    std::max(columnBound, source.columnBound()));
    for (int r = 0; r <= source.rowBound(); ++r)
        for (int c = 0; c <= source.columnBound(); ++c) table(r, c) = source(r, c);
    return table;
}

void widenLabels(TextArray& labels, std::size_t count) {
    if (labels.size() < count) labels.resize(count);
}

bool step(const std::function<void()>& statement) {
    return underMainTrap(statement);
}

void ModelGrid::print() {
    printWholeScreen();
}

CommandOutcome ModelGrid::command(int code) {
    switch (code) {
    case cell::New: return CommandOutcome::NewProblem;
    case cell::Title: step([] { editTitle(); }); return CommandOutcome::Continue;
    case cell::Help: step([&] { help(); }); break;
    case cell::Load: step([&] { load(); }); break;
    case cell::Util: step([] { showUtilities(); }); break;
    case cell::Save: step([&] { save(); }); break;
    case cell::Print: step([&] { print(); }); break;
    case cell::Run: step([&] { run(); }); break;
    case cell::ModelCommand: step([&] { modelCommand(code); }); break;
    default: return CommandOutcome::Continue;
    }
    if (leaving_) {
        leaving_ = false;
        S().actionCode = action::SetupScreen;
        return CommandOutcome::Leave;
    }
    // A step that failed and was continued from leaves its screen half drawn; the data
    // screen is drawn again in every case.
    step([&] { redraw(); });
    return CommandOutcome::Continue;
}

void ModelFlow::utilities() {
    showUtilities();
}

void runModelProcedure(ModelFlow& procedure, i16& actionCode) {
    bool fresh = true;
    switch (actionCode) {
    case action::Help:
        procedure.help();
        actionCode = action::SetupScreen;
        return;
    case action::New: break;
    case action::Load:
        if (!procedure.loadFromSetup()) {
            actionCode = action::SetupScreen;
            return;
        }
        fresh = false;
        break;
    case action::Util:
        procedure.utilities();
        actionCode = action::SetupScreen;
        return;
    case action::MainMenu:
    case action::Quit:
        // The main menu or the quit question was asked for before the model: it leaves
        // at once with the code as it stands.
        return;
    default:
        if (!procedure.otherAction(actionCode)) {
            actionCode = action::SetupScreen;
            return;
        }
        break;
    }
    for (;;) {
        if (fresh && !procedure.newProblem()) {
            actionCode = action::SetupScreen;
            return;
        }
        const CommandOutcome outcome = procedure.dataScreen();
        if (outcome == CommandOutcome::NewProblem) {
            fresh = true;
            continue;
        }
        // Main or Quit: the cell loop has put 4 or 6 into the action code.
        if (S().actionCode != action::MainMenu && S().actionCode != action::Quit)
            actionCode = action::SetupScreen;
        return;
    }
}

} // namespace xr::frame
