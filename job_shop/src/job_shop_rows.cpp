/*
 * Turns the session's table and last run into lines of text, one line number at a time.
 * writeAnswerLine sends numbers 1 to n to the job lines and later ones to the summary lines; a job
 * line is the plain data line with the result columns added. Totals and averages are read from
 * table rows n + 1 and n + 2, so the run's table must be back in the session before answers are
 * written.
 */
#include "job_shop_rows.h"

#include "job_shop_data_screen.h"
#include "result_layout.h"

namespace job_shop::screens {

namespace {

constexpr const char* kNumberPicture = "######";
constexpr const char* kOperationsPicture = "####";
constexpr const char* kTotalPicture = "#######";
constexpr const char* kAveragePicture = "####.##";
constexpr int kNameWidth = kJobNameWidth;
constexpr int kPositionWidth = 8;
constexpr int kTextColumn = 2;
// "Average # jobs in system = " and "Makespan (maximum flow time) = " end before these.
constexpr int kAverageJobsValueColumn = 29;
// The text starts in column 2 and has 31 characters, so it ends in column 32 and the number
// follows in 33.
constexpr int kMakespanValueColumn = 33;

int positionColumn(const JobShopSession& s) {
    return s.oneMachine() ? one_machine::kPosition : two_machines::kPosition;
}

void writePosition(const JobShopSession& s, xr::frame::RowWriter& w, int row) {
    const float position = s.table(row, positionColumn(s));
    const int start = columnStartOf(positionColumn(s));
    // Up to this many jobs the position is a word, right-aligned in 8 columns, so "second" gets
    // two leading blanks; beyond it, a plain number.
    if (s.jobs() <= kMaxJobsWithPositionWords) {
        const auto word = PositionWord(static_cast<i16>(xr::cint(position)));
        w.text(start, rightAligned(word, kPositionWidth));
        return;
    }
    w.number(start, position, kNumberPicture);
}

void writeTotals(JobShopSession& s, xr::frame::RowWriter& w) {
    const int n = s.jobs();
    if (!s.oneMachine()) {
        w.text(kTextColumn, "Makespan (maximum flow time) = ");
        w.number(kMakespanValueColumn, s.run.makespan, kTotalPicture);
        return;
    }
    // Flow times of 7 and 3 and tardiness of 18 and 13 show here as 10 and 31.
    w.text(columnStartOf(one_machine::kPosition), "TOTAL  ");
    w.number(columnStartOf(one_machine::kFlow), s.table(n + 1, one_machine::kFlow), kTotalPicture);
    w.number(columnStartOf(one_machine::kTardiness), s.table(n + 1, one_machine::kTardiness),
             kTotalPicture);
}

void writeAverageJobs(JobShopSession& s, xr::frame::RowWriter& w) {
    // Without the average the line stays blank but still counts, so "SEQUENCE" keeps its place at
    // n + 3.
    if (!s.run.measures.hasAverageJobsInSystem) return;
    w.text(kTextColumn, "Average # jobs in system = ");
    w.number(kAverageJobsValueColumn, s.run.measures.averageJobsInSystem, kAveragePicture);
}

void writeSequenceHeading(JobShopSession& s, xr::frame::RowWriter& w) {
    w.text(kTextColumn, "SEQUENCE");
    if (!s.oneMachine()) return;
    const int n = s.jobs();
    w.text(columnStartOf(one_machine::kPosition), "AVERAGE");
    w.number(columnStartOf(one_machine::kFlow), s.table(n + 2, one_machine::kFlow),
             kAveragePicture);
    w.number(columnStartOf(one_machine::kTardiness), s.table(n + 2, one_machine::kTardiness),
             kAveragePicture);
}

void writeSequence(JobShopSession& s, xr::frame::RowWriter& w) {
    const std::string line = SequenceLine(s.run.sequence, jobNames(s));
    if (SequenceLineShown(line)) w.text(kTextColumn, line);
}

} // namespace

int linesAfterJobs(const JobShopSession& s) {
    // These counts must match the branches in writeAnswerLine: a lower one would cut off the
    // sequence, a higher one add blank lines.
    return s.oneMachine() ? 4 : 3;
}

void writeDataLine(JobShopSession& s, xr::frame::RowWriter& w, int row) {
    w.text(columnStartOf(0), padded(s.rowLabels[row], kNameWidth));
    // One time per machine; the due date and the operations are written with one machine only.
    for (int c = 1; c <= s.machines; ++c)
        w.number(columnStartOf(c), s.table(row, c), kNumberPicture);
    if (!s.oneMachine()) return;
    w.number(columnStartOf(one_machine::kDueDate), s.table(row, one_machine::kDueDate),
             kNumberPicture);
    w.number(columnStartOf(one_machine::kOperations), s.table(row, one_machine::kOperations),
             kOperationsPicture);
}

void writeAnswerLine(JobShopSession& s, xr::frame::RowWriter& w, int line) {
    const int n = s.jobs();
    if (line >= 1 && line <= n) {
        writeDataLine(s, w, line);
        for (const i16 c :
             ShownResultColumns(s.machines, s.methodInUse(), s.run.measures.currentDay)) {
            if (c == positionColumn(s))
                writePosition(s, w, line);
            else
                w.number(columnStartOf(c), s.table(line, c), kNumberPicture);
        }
        return;
    }
    const int after = line - n;
    if (after == 1) {
        writeTotals(s, w);
    } else if (s.oneMachine()) {
        if (after == 2) writeAverageJobs(s, w);
        if (after == 3) writeSequenceHeading(s, w);
        if (after == 4) writeSequence(s, w);
    } else {
        if (after == 2) writeSequenceHeading(s, w);
        if (after == 3) writeSequence(s, w);
    }
}

} // namespace job_shop::screens
