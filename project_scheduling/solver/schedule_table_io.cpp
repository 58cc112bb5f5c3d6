/*
 * Carries numbers between the activity table and the network structures that the scheduling passes
 * use. Incoming times are validated, tested for order and turned into doubles; outgoing results
 * are narrowed to float cells. The reading functions do not repeat the tests of RequireValidTimes,
 * so they rely on it having passed.
 */
#include "schedule_table_io.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "pert_estimates.h"

namespace project_scheduling::detail {

double TypedTime(float cell) {
    // Whole numbers below 2^24 are held exactly; most times are whole.
    constexpr float kExactWholeNumbers = 16777216.0f;
    // From 2^24 on even whole numbers take the text route: 16777216 prints as 1.677722e+07 and
    // comes back as 16777220.
    if (cell == std::floor(cell) && std::fabs(cell) < kExactWholeNumbers) return cell;
    char text[32];
    // The cell for 0.1 widens to about 0.10000000149; seven digits print it as 0.1, and strtod
    // returns the double nearest to that.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(cell));
    return std::strtod(text, nullptr);
}

void RequireValidTimes(const ActivityTable& table, i16 n, ModelVariant variant) {
    if (n < kMinActivities || n > kMaxActivities)
        throw std::invalid_argument("schedule: activity count outside 1..99");
    const i16 first = FirstTimeColumn(variant);
    const i16 last = static_cast<i16>(first + TimeColumnCount(variant) - 1);
    for (i16 r = 1; r <= n; ++r)
        for (i16 c = first; c <= last; ++c) {
            const float time = table(r, c);
            if (!std::isfinite(time) || time < 0.0f)
                throw std::invalid_argument("schedule: a time is negative or not a number");
        }
}

bool RowOutOfOrder(const ActivityTable& table, ModelVariant variant, i16 row) {
    return HasTripleTimes(variant) && !InOrder(ReadTripleEstimate(table, variant, row));
}

i16 FirstRowOutOfOrder(const ActivityTable& table, i16 n, ModelVariant variant) {
    for (i16 r = 1; r <= n; ++r)
        if (RowOutOfOrder(table, variant, r)) return r;
    // Rows start at 1, so 0 cannot be mistaken for a row.
    return 0;
}

void ReadDurations(const ActivityTable& table, ModelVariant variant, ActivityNetwork& network) {
    // The caller sets activityCount beforehand, and duration and variance must already have an
    // entry at that index.
    for (i16 r = 1; r <= network.activityCount; ++r) {
        if (HasTripleTimes(variant)) {
            TripleEstimate times = ReadTripleEstimate(table, variant, r);
            // All three estimates are converted before the mean and variance are formed, so both
            // rest on the typed decimals.
            times.optimistic = TypedTime(static_cast<float>(times.optimistic));
            times.mostLikely = TypedTime(static_cast<float>(times.mostLikely));
            times.pessimistic = TypedTime(static_cast<float>(times.pessimistic));
            network.duration[r] = PertMean(times);
            network.variance[r] = PertVariance(times);
        } else {
            network.duration[r] = TypedTime(table(r, ActivityTimeColumn(variant)));
            network.variance[r] = 0.0;
        }
    }
}

void WriteSchedule(ActivityTable& table, ModelVariant variant, const ActivityNetwork& network,
                   const NetworkSchedule& schedule) {
    const auto put = [&](i16 row, ResultField field, double value) {
        table(row, ResultColumn(variant, field)) = static_cast<float>(value);
    };
    for (i16 r = 1; r <= network.activityCount; ++r) {
        if (HasTripleTimes(variant)) {
            // With triple estimates this column is an output beside the three typed times. With
            // single times it is the typed input itself, so it is left untouched.
            table(r, ActivityTimeColumn(variant)) = static_cast<float>(network.duration[r]);
            put(r, ResultField::StandardDeviation, std::sqrt(network.variance[r]));
        }
        put(r, ResultField::EarlyStart, schedule.earlyStart[r]);
        put(r, ResultField::EarlyFinish, schedule.earlyFinish[r]);
        put(r, ResultField::LateStart, schedule.lateStart[r]);
        put(r, ResultField::LateFinish, schedule.lateFinish[r]);
        put(r, ResultField::Slack, schedule.slack[r]);
    }
}

ScheduleResult AcceptedResult(const NetworkSchedule& schedule) {
    ScheduleResult result;
    result.projectTime = static_cast<float>(schedule.projectTime);
    // Variances add along a path, deviations do not: activities with variances 4 and 5 give 3, not
    // 2 + 2.24.
    result.projectStandardDeviation = static_cast<float>(std::sqrt(schedule.criticalPathVariance));
    result.criticalPath = schedule.criticalPath;
    result.critical = schedule.critical;
    return result;
}

} // namespace project_scheduling::detail
