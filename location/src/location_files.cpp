/*
 * Moves a location problem between the session and the kit's ProblemData. Saving and loading both
 * start from problemData, which copies the table and labels. A load works on that copy, judges the
 * file in a callback and changes the session only once the outcome is Loaded.
 */
#include "location_files.h"

#include "loaded_problem.h"
#include "xrrunlib/codes.h"

namespace location::screens {

namespace fr = xr::frame;

namespace {

fr::ProblemData problemData(const LocationSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = xr::TextTable();
    p.rows = static_cast<i16>(s.rows() + 1);
    p.columns = static_cast<i16>(s.dataColumns() + 1);
    p.withCellTexts = false;
    return p;
}

} // namespace

void saveLocationProblem(LocationSession& s) {
    // The model is not part of ProblemData, so it is put into the state block before the save.
    S().modelVariant = static_cast<i16>(s.model);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

fr::LoadOutcome loadLocationProblem(LocationSession& s, bool* tooLarge) {
    xr::ModuleSessionState& st = S();
    fr::ProblemData problem = problemData(s);
    LoadedProblemCheck check;
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
        // The result is kept outside the callback because the accepted model and sizes are needed
        // again after loadProblem returns.
        check = CheckLoadedProblem(st.modelVariant, s.edition, file.rows, file.columns);
        switch (check.verdict) {
        case LoadVerdict::Accepted: return true;
        case LoadVerdict::TooManyRows:
            fr::showScreen(xr::screen::DataTooLarge);
            if (tooLarge) *tooLarge = true;
            return false;
        case LoadVerdict::Refused:
            fr::messageBox(kIllegalFileBox, "You have an illegal file", "It can not be loaded");
            return false;
        }
        return false;
    });
    if (outcome != fr::LoadOutcome::Loaded) return outcome;
    // The table takes the session's fixed bounds whatever the size of the file; the label blocks
    // get one slot more, as index 0 counts too.
    s.table = fr::widenedTable(problem.table, kTableRowBound, kTableColumnBound);
    fr::widenLabels(problem.rowLabels, kTableRowBound + 1);
    fr::widenLabels(problem.columnLabels, kTableColumnBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    s.columnLabels = std::move(problem.columnLabels);
    s.model = check.model;
    s.locations = static_cast<i16>(check.model == LocationModel::Weighting ? check.locations : 1);
    st.rowCount = static_cast<i16>(check.rows);
    // Set from the accepted model, so that the state block and the session name the same one.
    st.modelVariant = static_cast<i16>(s.model);
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
    st.currentRow = 1;
    st.currentColumn = 0;
    return fr::LoadOutcome::Loaded;
}

} // namespace location::screens
