/*
 * Sets up and relabels the problem table that the screens share, and moves it to and from the
 * arithmetic. A new problem gets its machine headings once, while the headings to their right can
 * be renewed later without touching them. Runs work on a separate JobTable, copied out and back.
 */
#include "job_shop_session.h"

#include "result_layout.h"

namespace job_shop::screens {

float JobShopSession::currentDay() const {
    return oneMachine() ? table(jobs() + 1, kCurrentDayColumn) : 0.0f;
}

float& JobShopSession::currentDayCell() {
    // The day sits in the row after the last job: with 12 jobs, row 13.
    return table(jobs() + 1, kCurrentDayColumn);
}

void buildNewProblem(JobShopSession& s) {
    const int n = s.jobs();
    s.table = xr::RealTable(kTableRowBound, kTableColumnBound);
    s.rowLabels.assign(kTableRowBound + 1, std::string());
    s.columnLabels.assign(kTableColumnBound + 1, std::string());
    for (int r = 1; r <= n; ++r) s.rowLabels[r] = JobName(static_cast<i16>(r));
    for (int c = 1; c <= s.machines; ++c)
        s.columnLabels[c] = ColumnHeading(static_cast<i16>(c), s.machines, s.method, s.edition);
    setFixedHeadings(s);
    s.hasAnswers = false;
}

void setFixedHeadings(JobShopSession& s) {
    // Starts past the machine columns, at column 2 with one machine and column 3 with two.
    for (int c = s.machines + 1; c <= kTableColumnBound; ++c)
        s.columnLabels[c] =
            ColumnHeading(static_cast<i16>(c), s.machines, s.methodInUse(), s.edition);
}

JobTable jobTable(const JobShopSession& s) {
    JobTable t;
    t.assignFrom(s.table);
    return t;
}

void takeJobTable(JobShopSession& s, const JobTable& t) {
    t.copyTo(s.table);
}

std::vector<std::string> jobNames(const JobShopSession& s) {
    std::vector<std::string> names;
    for (int r = 1; r <= s.jobs(); ++r) names.push_back(s.rowLabels[r]);
    return names;
}

} // namespace job_shop::screens
