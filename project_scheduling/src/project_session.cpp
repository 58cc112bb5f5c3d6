/*
 * Builds the session's data for a new problem and converts between its tables and the types the
 * schedule code works on. Those conversions are copies, so a change made to an ActivityTable
 * reaches the session through takeActivityTable alone.
 */
#include "project_session.h"

#include "platform/numbers.h"

namespace project_scheduling::screens {

namespace {
constexpr int kLetters = 26;
const std::string kEmptyPredecessor = "    --";
} // namespace

// Row 1 of 26 or fewer is "A" (arrow) or "a" (node); with 30 activities row 5 is "tk5" or "5".
std::string defaultActivityName(bool arrow, int activities, int row) {
    if (activities <= kLetters) return std::string(1, static_cast<char>((arrow ? 64 : 96) + row));
    const std::string number = plat::numberTextTrimmed(static_cast<float>(row));
    return arrow ? "tk" + number : number;
}

// The variant and activity count must be set beforehand.
void buildNewProblem(ProjectSession& s) {
    const int n = s.activities();
    s.table = xr::RealTable(kTableRowBound, kTableColumnBound);
    s.rowLabels.assign(kTableRowBound + 1, std::string());
    s.predecessors = xr::TextTable(PredecessorCells::kRowBound, PredecessorCells::kColumnBound);
    s.keptFileValues = {};
    for (int r = 1; r <= n; ++r) s.rowLabels[r] = defaultActivityName(s.arrow(), n, r);
    setColumnLabels(s);
    for (int r = 0; r <= PredecessorCells::kRowBound; ++r)
        for (int col = 2; col <= 7; ++col) s.predecessors(r, col) = "--";
}

void setColumnLabels(ProjectSession& s) {
    // Clearing everything first keeps labels of another layout from surviving a switch.
    s.columnLabels.assign(kTableColumnBound + 1, std::string());
    auto& c = s.columnLabels;
    if (s.arrow()) {
        c[1] = "node";
        c[2] = "node";
        c[3] = s.triple() ? "  opt" : "  likely";
        c[4] = "  likely";
        c[5] = "  pess";
        c[6] = "   Time";
    } else if (s.triple()) {
        c[0] = "Task";
        c[1] = "  opt";
        c[2] = "  lik";
        c[3] = "  pes";
        c[5] = "Immediate Predecessors";
    } else {
        c[0] = "Task";
        c[1] = "    Time";
        c[3] = "Immediate Predecessors";
    }
}

const std::string& shownPredecessor(ProjectSession& s, int row, int column) {
    std::string& text = s.predecessors(row, column);
    // The placeholder is stored in the session, not just shown, hence the non-const parameter.
    if (text.empty()) text = kEmptyPredecessor;
    return text;
}

ActivityTable activityTable(const ProjectSession& s) {
    ActivityTable t;
    t.assignFrom(s.table);
    return t;
}

void takeActivityTable(ProjectSession& s, const ActivityTable& t) {
    t.copyTo(s.table);
}

PredecessorCells predecessorCells(const ProjectSession& s) {
    PredecessorCells cells;
    // Copies the area both tables have, so differing bounds are never overrun.
    const int rows = std::min(s.predecessors.rowBound(), PredecessorCells::kRowBound);
    const int columns = std::min(s.predecessors.columnBound(), PredecessorCells::kColumnBound);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) cells(r, c) = s.predecessors(r, c);
    return cells;
}

} // namespace project_scheduling::screens
