/*
 * Holds two fixed help pages and picks one by edition number. Both are constant arrays, and the
 * selector hands out a view of one of them, so no text is copied and callers own nothing. The
 * pages have the same length, so a pager can treat them alike.
 */
#include "job_shop_help_text.h"

#include <array>

namespace job_shop {

namespace {

using Page = std::array<std::string_view, kHelpLineCount>;

// The array has a fixed size: a line too many does not compile, but a line too few leaves an empty
// line at the end without an error.
constexpr Page kFirstEditionPage = {
    "   This is the JOB SHOP SCHEDULING module. A number of jobs are to be",
    "sequenced on either 1 or 2 machines. The initial input requests the",
    "number of jobs and the number of machines.",
    "   For 1 machine scheduling, the upper left cell first asks for the method",
    "to be used for scheduling. The available methods are",
    "     Shortest Processing Time(SPT)",
    "     First Come First Serve (FCFS)",
    "     Earliest Due date",
    "     Longest processing times",
    "     Critical ratio",
    "",
    "",
    "",
    "   You may return to the upper left cell and change the method in order",
    "to compare the schedules of the different rules.",
    "   The output gives the position of each job in the schedule, its flow",
    "time (completion time) and its tardiness (flow - due date, if this is",
    "more than 0).",
    "   For 2 machine scheduling, Johnson's method is used to determine the",
    "schedule which finishes the soonest (minimizes the makespan)",
};

// Eight rules fill indices 5 to 12 here, so a further rule needs another line dropped or
// kHelpLineCount raised for both pages.
constexpr Page kLaterEditionPage = {
    "   This is the JOB SHOP SCHEDULING module. A number of jobs are to be",
    "sequenced on either 1 or 2 machines. The initial input requests the",
    "number of jobs and the number of machines.",
    "   For 1 machine scheduling, the upper left cell first asks for the method",
    "to be used for scheduling. The available methods are",
    "     Shortest Processing Time(SPT)",
    "     First Come First Serve (FCFS)",
    "     Least Slack Time",
    "     Least slack time per operation",
    "     Earliest Due date",
    "     Longest processing times",
    "     Critical ratio",
    "     Moore's method (minimize number of late jobs)",
    "   You may return to the upper left cell and change the method in order",
    "to compare the schedules of the different rules.",
    "   The output gives the position of each job in the schedule, its flow",
    "time (completion time) and its tardiness (flow - due date, if this is",
    "more than 0).",
    "   For 2 machine scheduling, Johnson's method is used to determine the",
    "schedule which finishes the soonest (minimizes the makespan)",
};

} // namespace

std::span<const std::string_view, kHelpLineCount> JobShopHelpPage(std::int16_t edition) {
    // An edition of 0 or below also gets the first page. The view stays valid for the whole run
    // because it points at static arrays; a page built inside the function would leave it
    // dangling.
    return edition <= 1 ? kFirstEditionPage : kLaterEditionPage;
}

} // namespace job_shop
