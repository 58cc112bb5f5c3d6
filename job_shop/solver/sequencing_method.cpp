/*
 * Holds the method texts and translates between methods and the 1-based choices of an edition's
 * toggle list. OneMachineMethods builds that list, and ChoiceOfMethod, MethodOfChoice and
 * IsOfferedInEdition work from it, so they agree on what an edition offers. An edition number of 1
 * or below counts as the first edition.
 */
#include "sequencing_method.h"

#include <array>

namespace job_shop {

namespace {

// Element k is the text of method number k, so the order must follow the Method values.
constexpr std::array<std::string_view, 9> kMethodTexts = {
    "Johnson",
    "SPT      - Shortest Processing Time ",
    "FCFS     - First Come First Serve",
    "Slack    - Due date minus processing time",
    "slack/op - Due-process divided by # oper",
    "Due Date - Due date; earliest to latest date",
    "Moore    - Minimize the number of late jobs",
    "LPT      - Longest processing time",
    "Crit rat - (due date-today)/processing time",
};
constexpr std::string_view kFirstEditionDueDateText =
    "EDD      - Due Date, earliest to latest date";

// The order sets the choice numbers: the critical ratio is choice 5 here but choice 8 in the later
// editions.
constexpr std::array<Method, 5> kFirstEditionList = {Method::ShortestTime,
                                                     Method::FirstComeFirstServed, Method::DueDate,
                                                     Method::LongestTime, Method::CriticalRatio};

bool isFirstEdition(i16 edition) {
    return edition <= 1;
}

} // namespace

std::string_view MethodText(Method method, i16 edition) {
    // A negative method number becomes a huge index, so the one bound test rejects it too.
    const auto index = static_cast<std::size_t>(method);
    if (index >= kMethodTexts.size()) return {};
    if (method == Method::DueDate && isFirstEdition(edition)) return kFirstEditionDueDateText;
    return kMethodTexts[index];
}

std::vector<Method> OneMachineMethods(i16 edition) {
    if (isFirstEdition(edition)) return {kFirstEditionList.begin(), kFirstEditionList.end()};
    std::vector<Method> all;
    // Relies on the method numbers running from first to last without a gap.
    for (auto m = static_cast<i16>(kFirstOneMachineMethod);
         m <= static_cast<i16>(kLastOneMachineMethod); ++m)
        all.push_back(static_cast<Method>(m));
    return all;
}

i16 ChoiceOfMethod(Method method, i16 edition) {
    const auto list = OneMachineMethods(edition);
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k] == method) return static_cast<i16>(k + 1);
    // Johnson stands in neither list, so it gives 0 in every edition.
    return 0;
}

Method MethodOfChoice(i16 choice, i16 edition) {
    const auto list = OneMachineMethods(edition);
    if (choice < 1 || choice > static_cast<i16>(list.size())) return kNewProblemMethod;
    return list[static_cast<std::size_t>(choice - 1)];
}

bool IsOfferedInEdition(Method method, i16 edition) {
    return ChoiceOfMethod(method, edition) != 0;
}

bool ShowsSlackColumn(Method method) {
    return method == Method::Slack || method == Method::SlackPerOperation ||
           method == Method::CriticalRatio;
}

bool ShowsSlackPerOperation(Method method) {
    return method == Method::SlackPerOperation;
}

} // namespace job_shop
