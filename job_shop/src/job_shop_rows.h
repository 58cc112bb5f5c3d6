#pragma once
// The lines of the answers, the same on the screen and in a printout: one per job (its
// name, its data and its results), then the totals, the average number of jobs in the
// system, the averages with "SEQUENCE", and the sequence of job names.
#include "job_shop_session.h"
#include "xrframe/row_writer.h"

namespace job_shop::screens {

// The field of a job's name at the start of its line.
inline constexpr int kJobNameWidth = 8;

// The answer lines after the n job lines: one machine 4, two machines 3.
int linesAfterJobs(const JobShopSession& session);

// Line `line` (1 to n + linesAfterJobs) of the answers of the session's last run.
void writeAnswerLine(JobShopSession& session, xr::frame::RowWriter& writer, int line);

// A job's line without answers (the data only).
void writeDataLine(JobShopSession& session, xr::frame::RowWriter& writer, int row);

} // namespace job_shop::screens
