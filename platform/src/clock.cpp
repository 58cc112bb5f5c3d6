#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace plat {

namespace {
// XRVUD_CLOCK=YYYY-MM-DDTHH:MM:SS stops the clock at that moment, for repeatable screens.
bool fixedClock(DateTime& t) {
    const char* text = std::getenv("XRVUD_CLOCK");
    if (!text || !*text) return false;
    DateTime d;
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d", &d.year, &d.month, &d.day, &d.hour, &d.minute,
                    &d.second) != 6)
        return false;
    t = d;
    return true;
}
} // namespace

DateTime now() {
    DateTime t;
    if (fixedClock(t)) return t;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

double secondsSinceMidnight() {
    DateTime t;
    if (fixedClock(t)) return t.hour * 3600.0 + t.minute * 60.0 + t.second;
    using namespace std::chrono;
    const auto stamp = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(stamp);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction =
        duration<double>(stamp.time_since_epoch()).count() - static_cast<double>(seconds);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

} // namespace plat
