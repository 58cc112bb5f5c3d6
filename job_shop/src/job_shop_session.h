#pragma once
// What the job shop procedure keeps while one call of it runs: the number of machines, the
// method, the problem table with its labels, and the last run's answers. The screens share
// it; the arithmetic gets the table's cells for a run.
#include <string>
#include <vector>

#include "job_shop_run.h"
#include "job_table.h"
#include "sequencing_method.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"

namespace job_shop::screens {

using xr::i16;
using xr::padded;
using xr::printAt;
using xr::rightAligned;
using xr::textPicture;
using xr::frame::numberAt;

inline constexpr int kTableRowBound = JobTable::kRowBound;
inline constexpr int kTableColumnBound = JobTable::kColumnBound;

struct JobShopSession {
    i16 edition = 1;
    i16 machines = 1;
    Method method = kNewProblemMethod;

    xr::RealTable table{kTableRowBound, kTableColumnBound};
    xr::TextArray rowLabels = xr::TextArray(kTableRowBound + 1);
    xr::TextArray columnLabels = xr::TextArray(kTableColumnBound + 1);

    // The answers of the last run while they match the data (any change of the data or
    // of the method drops them); the data screen's printout then carries them.
    bool hasAnswers = false;
    JobShopRun run;

    i16 jobs() const { return xr::frame::S().rowCount; }
    bool oneMachine() const { return machines == 1; }
    // The method in use: Johnson's rule with two machines.
    Method methodInUse() const { return oneMachine() ? method : Method::Johnson; }
    // The current day of the "Today #" row (0 with two machines).
    float currentDay() const;
    float& currentDayCell();
};

// A new problem of S().rowCount jobs on the session's machines: default names, all 0.
void buildNewProblem(JobShopSession& session);

// The column headings: the machine names are kept, the others set from the method and the
// edition (a data file does not decide them).
void setFixedHeadings(JobShopSession& session);

// The table's cells for the arithmetic, and back.
JobTable jobTable(const JobShopSession& session);
void takeJobTable(JobShopSession& session, const JobTable& table);

// The job names in row order (for the sequence line).
std::vector<std::string> jobNames(const JobShopSession& session);

} // namespace job_shop::screens
