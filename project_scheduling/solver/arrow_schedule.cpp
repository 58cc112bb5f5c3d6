// The activity-on-arrow run: events numbered 0..99, each activity an arrow from its start
// event to its end event; an activity follows every activity that ends at its start event.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "activity_network.h"
#include "schedule_runs.h"
#include "schedule_table_io.h"

namespace project_scheduling {

namespace {

struct Arrow {
    i16 start = 0;
    i16 end = 0;
};

// Node numbers are whole numbers 0..99: a fraction would have to be rounded, and two numbers
// that round alike would silently become one event.
i16 nodeNumber(float value) {
    if (!std::isfinite(value) || value < 0.0f || value > kMaxNodeNumber ||
        value != std::floor(value))
        throw std::invalid_argument("arrow schedule: node number not a whole number 0..99");
    return static_cast<i16>(value);
}

std::vector<Arrow> readArrows(const ActivityTable& table, i16 n) {
    std::vector<Arrow> arrows(n + 1);
    for (i16 r = 1; r <= n; ++r)
        arrows[r] = {nodeNumber(table(r, kStartNodeColumn)), nodeNumber(table(r, kEndNodeColumn))};
    return arrows;
}

// The event reachability check, arrow by arrow in row order: R(k, m) = 1 when event m is
// recorded as reachable from event k. Each arrow s -> e is recorded, the events that reach s
// are recorded as reaching e and s as reaching what e reaches; the arrow closes a cycle when
// e is then recorded as reaching s. It records no more than that (not what reaches s to what
// e reaches), so some cycles pass it; the complete ordering finds those.
bool reachabilityAccepts(const std::vector<Arrow>& arrows, i16 n) {
    int last = 0;
    for (i16 r = 1; r <= n; ++r) last = std::max({last, int{arrows[r].start}, int{arrows[r].end}});
    const int size = last + 1;
    std::vector<std::uint8_t> reach(static_cast<std::size_t>(size) * size, 0);
    const auto at = [&](int k, int m) -> std::uint8_t& {
        return reach[static_cast<std::size_t>(k) * size + m];
    };
    for (int k = 0; k < size; ++k) at(k, k) = 1;
    for (i16 r = 1; r <= n; ++r) {
        const int s = arrows[r].start;
        const int e = arrows[r].end;
        at(s, e) = 1;
        for (int k = 0; k < size; ++k)
            if (at(k, s) == 1) at(k, e) = 1;
        for (int k = 0; k < size; ++k)
            if (at(e, k) == 1) at(s, k) = 1;
        if (at(e, s) == 1) return false;
    }
    return true;
}

ActivityNetwork arrowNetwork(const std::vector<Arrow>& arrows, i16 n) {
    ActivityNetwork network(n);
    for (i16 b = 1; b <= n; ++b)
        for (i16 a = 1; a <= n; ++a)
            if (a != b && arrows[a].end == arrows[b].start) network.predecessors[b].push_back(a);
    return network;
}

ScheduleResult refused(i16 status, i16 row = 0, i16 otherRow = 0) {
    ScheduleResult result;
    result.status = status;
    result.row = row;
    result.otherRow = otherRow;
    return result;
}

} // namespace

ScheduleResult RunArrowSchedule(ActivityTable& table, i16 n, ModelVariant variant) {
    if (!IsArrowModel(variant))
        throw std::invalid_argument("arrow schedule: not an activity-on-arrow variant");
    detail::RequireValidTimes(table, n, variant);
    const std::vector<Arrow> arrows = readArrows(table, n);

    for (i16 r = 1; r <= n; ++r) {
        if (arrows[r].start == arrows[r].end) return refused(schedule_message::EqualNodes, r);
        if (detail::RowOutOfOrder(table, variant, r))
            return refused(schedule_message::TimesOutOfOrder, r);
    }
    if (!reachabilityAccepts(arrows, n)) return refused(schedule_message::NodeCycle);
    for (i16 i = 1; i < n; ++i)
        for (i16 j = static_cast<i16>(i + 1); j <= n; ++j)
            if (arrows[i].start == arrows[j].start && arrows[i].end == arrows[j].end)
                return refused(schedule_message::SameNodes, i, j);

    ActivityNetwork network = arrowNetwork(arrows, n);
    const std::vector<i16> order = PrecedenceOrder(network);
    if (order.empty()) return refused(schedule_message::NodeCycle);
    detail::ReadDurations(table, variant, network);
    const NetworkSchedule schedule = ScheduleNetwork(network, order);
    detail::WriteSchedule(table, variant, network, schedule);
    return detail::AcceptedResult(schedule);
}

} // namespace project_scheduling
