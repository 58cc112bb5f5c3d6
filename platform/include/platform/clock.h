#pragma once
// Date and time. XRVUD_CLOCK=YYYY-MM-DDTHH:MM:SS makes the clock stand still.
namespace plat {

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

DateTime now();
// Seconds since midnight, with fractions (the old TIMER).
double secondsSinceMidnight();

} // namespace plat
