#pragma once
// The measures of a one-machine sequence: each job's flow time, finishing day and
// tardiness, their totals and averages, and the average number of jobs in the system.
#include <vector>

#include "sequence.h"

namespace job_shop {

struct OneMachineMeasures {
    // The current day in use: the one given, 0 when it is negative.
    float currentDay = 0.0f;
    // Per job (index j - 1).
    std::vector<float> flow;
    std::vector<float> finish;
    std::vector<float> tardiness;
    // Sums over the jobs, and total processing time.
    double totalProcessing = 0.0;
    double totalFlow = 0.0;
    double totalFinish = 0.0;
    double totalTardiness = 0.0;
    // Total flow / total processing time; only when the total processing time is positive.
    bool hasAverageJobsInSystem = false;
    float averageJobsInSystem = 0.0f;
    float averageFlow = 0.0f;
    float averageTardiness = 0.0f;
};

// The day before the current day D is the last one done, so a job of flow time f finishes
// on day D - 1 + f (day f when D is 0, the current day ignored).
float CurrentDayInUse(float currentDay);

// Tardiness of a job: how many days its finishing day lies past its due date; never
// negative, and 0 for a job whose due date is 0 (no due date).
float Tardiness(float currentDay, float dueDate, double flow);

// times[j - 1] and dueDates[j - 1] belong to job j; the sequence holds jobs 1..n once each.
OneMachineMeasures MeasureOneMachine(const std::vector<float>& times,
                                     const std::vector<float>& dueDates, const Sequence& sequence,
                                     float currentDay);

} // namespace job_shop
