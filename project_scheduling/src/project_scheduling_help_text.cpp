/*
 * Holds the module's help as fixed text and picks a page by number. ShowProjectHelp passes either
 * 0, from the setup screen, or the variant in use, from the data screen, then copies the returned
 * lines into the array it hands to the pager. The pages are compile-time arrays of views on string
 * literals, so a returned span stays valid for the whole run and nobody has to free it. Limits
 * quoted in the text are plain words, not derived from the program's constants: a change to the
 * activity limit or the default naming rule must be repeated here by hand.
 */
#include "project_scheduling_help_text.h"

#include <array>

namespace project_scheduling {

namespace {

using Line = std::string_view;

// Each string is one screen line, broken by hand, and an empty string is a blank line, so the two
// at the end belong to the page's length. The array size must follow any edit: too many strings do
// not compile, while too few compile and leave empty lines at the end. A new line in the middle
// therefore means either dropping a blank one or raising the size.
constexpr std::array<Line, 14> kGeneralPage = {
    "   CPM and PERT estimate how long a project will take and which of its",
    "activities are critical: a delay in any of them delays the whole project.",
    "",
    "   Each activity may be given a single time estimate (the CPM tradition)",
    "or a triplet of times - optimistic, most likely and pessimistic (the PERT",
    "tradition).",
    "",
    "   For every activity the early start, early finish, late start, late",
    "finish and slack are computed. Activities with 0 slack are critical.",
    "",
    "   Further help on the data and on the results is available AFTER",
    "choosing a model.",
    "",
    "",
};

// Activity-on-arrow, single time estimate.
constexpr std::array<Line, 17> kArrowSinglePage = {
    "    This is the single time estimate PERT model. The initial input is the",
    "number of activities which are in the project. The limit is 99.",
    "   The data is a table of tasks and times. Task names are optional",
    "(in addition to the official name given by starting and ending nodes).",
    "   Node numbers are whole numbers from 0 to 99. Any nonnegative numerical",
    "value up to 99999 may be entered as the time of an activity.",
    "   The output gives the early and late start and finish times and the",
    "slack of every activity; activities with 0 slack are critical.",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// Activity-on-arrow, triple time estimate: the single-estimate page with lines 0 and 7 to 9
// replaced.
constexpr std::array<Line, 17> kArrowTriplePage = {
    "    This is the triple time estimate PERT model. The initial input is the",
    "number of activities which are in the project. The limit is 99.",
    "   The data is a table of tasks and times. Task names are optional",
    "(in addition to the official name given by starting and ending nodes).",
    "   Node numbers are whole numbers from 0 to 99. Any nonnegative numerical",
    "value up to 99999 may be entered as the time of an activity.",
    "   The output gives the early and late start and finish times and the",
    "slack of every activity; activities with 0 slack are critical. Up to",
    "99999 may be entered for each of the 3 times - optimistic, pessimistic",
    "and most likely.",
    "   The mean time and the standard deviation of each activity are computed.",
    "The project standard deviation is that of the critical path of largest",
    "variance (one path, not the sum over parallel critical paths).",
    "",
    "",
    "",
    "",
};

// Activity-on-node, single time estimate.
constexpr std::array<Line, 17> kNodeSinglePage = {
    "    This is the single time estimate CPM model. The initial input is the",
    "number of activities/tasks which are in the project. The limit is 99.",
    "   The data is a table with a row for each task. Default task names are",
    "given: alphabetical for 26 tasks or fewer, numerical beyond that. Names",
    "may be changed. THE CASE OF THE LETTER DOES NOT MATTER - the names",
    "START,start,STarT and sTaRt are all the same task.",
    "",
    "   Times: Any nonnegative numerical value up to",
    "99999 may be entered.",
    "",
    "   The immediate predecessors of each task are entered in the columns on",
    "the right. YOU ONLY NEED TO LIST THE IMMEDIATE PREDECESSORS: when A",
    "precedes B and B precedes C, A need not be listed as preceding C.",
    "   Early and late start and finish times are computed; tasks with 0",
    "slack are critical. The start and finish times and the slack times",
    "are presented.",
    "",
};

// Activity-on-node, triple time estimate: the single-estimate page with lines 0, 7, 8, 9, 15
// and 16 replaced, one line longer.
constexpr std::array<Line, 18> kNodeTriplePage = {
    "    This is the triple time estimate CPM model. The initial input is the",
    "number of activities/tasks which are in the project. The limit is 99.",
    "   The data is a table with a row for each task. Default task names are",
    "given: alphabetical for 26 tasks or fewer, numerical beyond that. Names",
    "may be changed. THE CASE OF THE LETTER DOES NOT MATTER - the names",
    "START,start,STarT and sTaRt are all the same task.",
    "",
    "   Times: Any nonnegative numerical value up to",
    "99999 may be entered for each of the 3 times - optimistic, pessimistic",
    "and most likely.",
    "   The immediate predecessors of each task are entered in the columns on",
    "the right. YOU ONLY NEED TO LIST THE IMMEDIATE PREDECESSORS: when A",
    "precedes B and B precedes C, A need not be listed as preceding C.",
    "   Early and late start and finish times are computed; tasks with 0",
    "slack are critical. The start and finish times and the slack times",
    "are presented. In addition, the times for each task, the standard",
    "deviation for each task and the project variance are computed.",
    "The project variance is that of the critical path of largest variance.",
};

} // namespace

// The span carries its own length, which lets pages of 14, 17 and 18 lines share one return type.
// No text is copied here; the caller gets a view of the constant array.
std::span<const std::string_view> ProjectHelpPage(std::int16_t variant) {
    // The numbers must stay in step with the variants variantOfChoice yields: 1 and 2 are the
    // arrow models, 3 and 4 the node models, single before triple. In edition 1 the first menu
    // choice becomes variant 3 and so gets the node page, not the arrow page.
    switch (variant) {
    case 0: return kGeneralPage;
    case 1: return kArrowSinglePage;
    case 2: return kArrowTriplePage;
    case 3: return kNodeSinglePage;
    case 4: return kNodeTriplePage;
    // An empty span is the signal for an unknown number; ShowProjectHelp tests for it and returns
    // without opening the pager.
    default: return {};
    }
}

} // namespace project_scheduling
