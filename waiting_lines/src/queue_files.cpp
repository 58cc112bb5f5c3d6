/*
 * Moves the session's problem to and from a file through the frame. Saving first puts the model
 * number into row 1, where the check on loading looks for it. Loading fills a separate copy and
 * changes the session only once the outcome is Loaded, so any other outcome leaves the session's
 * problem as it was.
 */
#include "queue_files.h"

#include "loaded_problem.h"
#include "queue_form.h"
#include "queue_texts.h"

namespace waiting_lines::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

fr::ProblemData problemData(QueueSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = xr::TextTable();
    // Model number 0 names no model, so one row is given instead of the form's count.
    p.rows = s.modelNumber == 0 ? 1 : s.formRows();
    p.columns = 1;
    p.withCellTexts = false;
    return p;
}

} // namespace

void SaveQueueProblem(QueueSession& s) {
    s.table(form_row::Model, kProblemColumn) = static_cast<float>(s.modelNumber);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

fr::LoadOutcome LoadQueueProblem(QueueSession& s) {
    fr::ProblemData problem = problemData(s);
    // Filled by the callback below and kept outside it, so that the rounded model number is at
    // hand after loading.
    LoadedProblemCheck accepted;
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        QueueingProblemTable table;
        table.assignFrom(file.table);
        accepted = CheckLoadedProblem(table, s.edition);
        if (!accepted.accepted)
            fr::messageBox(kIllegalFileBox, "You have an illegal file", "It can not be loaded");
        return accepted.accepted;
    });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    s.table = fr::widenedTable(problem.table, QueueingProblemTable::kRowBound,
                               QueueingProblemTable::kColumnBound);
    // Set before the menu items, which are worked out from the model.
    s.modelNumber = accepted.modelNumber;
    s.menuItem = MenuItemOfModel(s.model(), s.edition);
    s.costsItem = HasCosts(s.modelNumber) ? kIncludeCostsItem : kWithoutCostsItem;
    PrepareForm(s);
    xr::ModuleSessionState& st = S();
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
    // Row 1 holds the model number, so the cursor starts on the first data row.
    st.currentRow = form_row::ArrivalRate;
    st.currentColumn = 1;
    return fr::LoadOutcome::Loaded;
}

} // namespace waiting_lines::screens
