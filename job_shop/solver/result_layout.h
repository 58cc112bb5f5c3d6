#pragma once
// What the result screens and the printout show of a run, as text decisions that need no
// screen: the column headings, which result columns appear, the position words and the
// sequence line.
#include <string>
#include <string_view>
#include <vector>

#include "job_table.h"
#include "sequence.h"
#include "sequencing_method.h"

namespace job_shop {

// Positions are words ("first" ... "tenth") for problems of at most this many jobs.
inline constexpr i16 kMaxJobsWithPositionWords = 10;
// The sequence line is shown only when shorter than this.
inline constexpr std::size_t kSequenceLineLimit = 78;

// The heading of a column: 1..m "mach. k", then the fixed headings of the model's columns.
// Column 4 of one machine is " critrat" under the critical ratio, "  slack" otherwise;
// column 3 is " Todays#" in edition 1, "#OPNS " otherwise. Empty past the last column.
std::string ColumnHeading(i16 column, i16 machines, Method method, i16 edition);

// The default job name: "job" + STR$(j), e.g. "job 1".
std::string JobName(i16 job);

// The result columns shown, left to right: one machine: slack (Slack, slack/op, critical
// ratio), slack per operation (slack/op), position, flow, finish (only when the current day
// in use is not 0), tardiness; two machines: position, Done 1, Done 2.
std::vector<i16> ShownResultColumns(i16 machines, Method method, float currentDay);

// The word of a position 1..10; empty for any other.
std::string_view PositionWord(i16 position);

// The job names of the sequence joined by ","; `names[j - 1]` is job j's name, taken without
// trailing blanks.
std::string SequenceLine(const Sequence& sequence, const std::vector<std::string>& names);
bool SequenceLineShown(const std::string& line);

} // namespace job_shop
