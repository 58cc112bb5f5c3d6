/*
 * Walks a job sequence once, adding each processing time to a running flow and deriving that job's
 * finishing day and tardiness from the sum, while the totals grow in the same pass. Results are
 * stored by job number, not by place in the sequence. The averages follow after the loop, and a
 * divisor of zero leaves them at 0.
 */
#include "one_machine_measures.h"

#include <algorithm>

namespace job_shop {

float CurrentDayInUse(float currentDay) {
    return currentDay < 0.0f ? 0.0f : currentDay;
}

float Tardiness(float currentDay, float dueDate, double flow) {
    // Written as a negation so that a due date that is not a number also gives 0.
    if (!(dueDate > 0.0f)) return 0.0f;
    const double day = CurrentDayInUse(currentDay);
    // On day 5 a flow of 3 finishes on day 5 - 1 + 3 = 7, so a due date of 6 gives a tardiness of
    // 1.
    const double finish = day > 0.0 ? day - 1.0 + flow : flow;
    return static_cast<float>(std::max(0.0, finish - dueDate));
}

OneMachineMeasures MeasureOneMachine(const std::vector<float>& times,
                                     const std::vector<float>& dueDates, const Sequence& sequence,
                                     float currentDay) {
    const std::size_t n = times.size();
    OneMachineMeasures m;
    m.currentDay = CurrentDayInUse(currentDay);
    m.flow.assign(n, 0.0f);
    m.finish.assign(n, 0.0f);
    m.tardiness.assign(n, 0.0f);
    double flow = 0.0;
    for (const i16 job : sequence) {
        const auto j = static_cast<std::size_t>(job - 1);
        flow += times[j];
        m.flow[j] = static_cast<float>(flow);
        m.finish[j] = static_cast<float>(m.currentDay - 1.0 + flow);
        m.tardiness[j] = Tardiness(m.currentDay, dueDates[j], flow);
        m.totalProcessing += times[j];
        m.totalFlow += flow;
        m.totalFinish += m.finish[j];
        m.totalTardiness += m.tardiness[j];
    }
    if (m.totalProcessing > 0.0) {
        m.hasAverageJobsInSystem = true;
        // Times 2 and 4 in that order give flows 2 and 6, so 8 / 6 = 1.33 jobs.
        m.averageJobsInSystem = static_cast<float>(m.totalFlow / m.totalProcessing);
    }
    if (n > 0) {
        m.averageFlow = static_cast<float>(m.totalFlow / static_cast<double>(n));
        m.averageTardiness = static_cast<float>(m.totalTardiness / static_cast<double>(n));
    }
    return m;
}

} // namespace job_shop
