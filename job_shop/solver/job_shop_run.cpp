/*
 * Turns the input columns of a job table into a schedule and writes the schedule back into the
 * result columns of the same table. The inputs are first copied into vectors where job j sits at
 * index j - 1, and the sequencing and timing work on those copies. Two machines branch off early
 * to Johnson's rule; one machine goes through keys, sequence and measures. In both branches the
 * results are cleared only once the schedule is known, and then filled in.
 */
#include "job_shop_run.h"

#include "adjacent_pass_sort.h"
#include "johnson_rule.h"

namespace job_shop {

namespace {

std::vector<float> column(const JobTable& table, i16 jobCount, i16 c) {
    std::vector<float> values;
    for (i16 j = 1; j <= jobCount; ++j) values.push_back(table(j, c));
    return values;
}

// The first cleared column is 4 with one machine and 3 with two, so the inputs to its left
// survive, as does the current day in column 1 of row n + 1.
void clearResults(JobTable& table, i16 jobCount, i16 machines) {
    const i16 first = machines == 1 ? one_machine::kSlack : two_machines::kPosition;
    for (i16 r = 1; r <= jobCount + kSpareRows; ++r)
        for (int c = first; c <= JobTable::kColumnBound; ++c) table(r, c) = 0.0f;
}

// Inverts the sequence: the row is the job and the cell its place. Sequence 3, 1, 2 writes 1 in
// row 3, 2 in row 1 and 3 in row 2.
void writePositions(JobTable& table, const Sequence& sequence, i16 positionColumn) {
    for (std::size_t p = 0; p < sequence.size(); ++p)
        table(sequence[p], positionColumn) = static_cast<float>(p + 1);
}

// Takes the run by value with the job and machine counts already set, and replaces whatever method
// was asked for.
JobShopRun runTwoMachines(JobTable& table, i16 n, JobShopRun run) {
    using namespace two_machines;
    const JohnsonSchedule schedule =
        JohnsonRule(column(table, n, kTime1), column(table, n, kTime2));
    run.method = Method::Johnson;
    run.sequence = schedule.sequence;
    run.makespan = schedule.makespan;
    clearResults(table, n, 2);
    writePositions(table, schedule.sequence, kPosition);
    for (i16 j = 1; j <= n; ++j) {
        table(j, kDone1) = schedule.done1[static_cast<std::size_t>(j - 1)];
        table(j, kDone2) = schedule.done2[static_cast<std::size_t>(j - 1)];
    }
    // Only the makespan goes below the jobs here; the other result cells of rows n + 1 and n + 2
    // keep their cleared zeros.
    table(n + 1, kDone2) = schedule.makespan;
    return run;
}

} // namespace

float CurrentDayOf(const JobTable& table, i16 jobCount, i16 machines) {
    return machines == 1 ? table(jobCount + 1, kCurrentDayColumn) : 0.0f;
}

// Due date 10, day 4 and time 3 give 2. A due date already passed gives a negative ratio, which
// sorts ahead of the positive ones. The arithmetic runs in double and is rounded to float once.
float CriticalRatio(float dueDate, float currentDay, float time) {
    if (time == 0.0f) return kZeroTimeCriticalRatio;
    return static_cast<float>((static_cast<double>(dueDate) - currentDay) / time);
}

JobShopRun RunJobShop(JobTable& table, i16 n, i16 machines, Method method) {
    using namespace one_machine;
    JobShopRun run;
    run.jobCount = n;
    run.machines = machines;
    run.method = method;
    if (machines == 2) return runTwoMachines(table, n, run);

    const std::vector<float> times = column(table, n, kTime);
    const std::vector<float> dues = column(table, n, kDueDate);
    const std::vector<float> operations = column(table, n, kOperations);
    const float day = CurrentDayInUse(CurrentDayOf(table, n, machines));

    // This must come before the division by operations below and before any write to the table.
    // Only the first offending row is reported.
    if (method == Method::SlackPerOperation) {
        for (i16 j = 1; j <= n; ++j) {
            if (operations[static_cast<std::size_t>(j - 1)] == 0.0f) {
                run.status = run_message::NoOperations;
                run.row = j;
                run.column = kOperations;
                return run;
            }
        }
    }

    // The keys of the rules that show them (column 4, and column 5 for slack/op).
    std::vector<float> slack(static_cast<std::size_t>(n), 0.0f);
    std::vector<float> slackPerOperation(static_cast<std::size_t>(n), 0.0f);
    for (std::size_t j = 0; j < times.size(); ++j) {
        // Under this rule the slack vector holds the ratios instead, which is why both rules share
        // one sort below and one table column.
        if (method == Method::CriticalRatio) {
            slack[j] = CriticalRatio(dues[j], day, times[j]);
        } else {
            // The current day plays no part in slack: due date 12 and time 5 give 7, and with 2
            // operations 3.5 per operation.
            slack[j] = static_cast<float>(static_cast<double>(dues[j]) - times[j]);
            // Only slack/op divides: the other rules allow 0 operations.
            if (method == Method::SlackPerOperation)
                slackPerOperation[j] =
                    static_cast<float>(static_cast<double>(slack[j]) / operations[j]);
        }
    }

    switch (method) {
    case Method::ShortestTime:
        run.sequence = AdjacentPassSequence(times, SortOrder::Ascending);
        break;
    case Method::LongestTime:
        run.sequence = AdjacentPassSequence(times, SortOrder::Descending);
        break;
    case Method::Slack:
    case Method::CriticalRatio:
        run.sequence = AdjacentPassSequence(slack, SortOrder::Ascending);
        break;
    case Method::SlackPerOperation:
        run.sequence = AdjacentPassSequence(slackPerOperation, SortOrder::Ascending);
        break;
    case Method::DueDate: run.sequence = AdjacentPassSequence(dues, SortOrder::Ascending); break;
    // Only this rule sets onTimeCount; under the others it stays 0.
    case Method::Moore: {
        const MooreSequence moore = MooreMethod(times, dues);
        run.sequence = moore.sequence;
        run.onTimeCount = moore.onTimeCount;
        break;
    }
    case Method::FirstComeFirstServed:
    case Method::Johnson:
    default:
        // Johnson's rule needs two machines, so with one it is reported as first come, first
        // served. A value outside the known methods also gets row order but is reported unchanged.
        run.method = method == Method::Johnson ? Method::FirstComeFirstServed : method;
        run.sequence = RowOrder(n);
        break;
    }

    run.measures = MeasureOneMachine(times, dues, run.sequence, day);
    // Clearing has to precede every write below, since it covers the position column and both rows
    // under the jobs.
    clearResults(table, n, 1);
    writePositions(table, run.sequence, kPosition);
    const bool showsSlack = ShowsSlackColumn(method);
    const bool showsPerOperation = ShowsSlackPerOperation(method);
    // With a day of 0 the finish column is left at its cleared zeros, total included.
    const bool showsFinish = day != 0.0f;
    // Totals build up in double and are rounded to float only when stored, so rounding does not
    // accumulate from job to job.
    double totalSlack = 0.0;
    double totalPerOperation = 0.0;
    for (i16 j = 1; j <= n; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        if (showsSlack) {
            table(j, kSlack) = slack[k];
            totalSlack += slack[k];
        }
        if (showsPerOperation) {
            table(j, kSlackPerOperation) = slackPerOperation[k];
            totalPerOperation += slackPerOperation[k];
        }
        table(j, kFlow) = run.measures.flow[k];
        if (showsFinish) table(j, kFinish) = run.measures.finish[k];
        table(j, kTardiness) = run.measures.tardiness[k];
    }
    // Row n + 1: the totals of the result columns shown; row n + 2: the averages.
    if (showsSlack) table(n + 1, kSlack) = static_cast<float>(totalSlack);
    if (showsPerOperation) table(n + 1, kSlackPerOperation) = static_cast<float>(totalPerOperation);
    table(n + 1, kFlow) = static_cast<float>(run.measures.totalFlow);
    if (showsFinish) table(n + 1, kFinish) = static_cast<float>(run.measures.totalFinish);
    table(n + 1, kTardiness) = static_cast<float>(run.measures.totalTardiness);
    // Only flow and tardiness get an average; the other result cells of this row stay 0.
    table(n + 2, kFlow) = run.measures.averageFlow;
    table(n + 2, kTardiness) = run.measures.averageTardiness;
    return run;
}

} // namespace job_shop
