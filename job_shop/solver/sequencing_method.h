#pragma once
// The sequencing methods: the rule chosen in the top-left cell of a one-machine problem
// (Johnson's rule for two machines), their toggle texts, and which edition offers which.
#include <cstdint>
#include <string_view>
#include <vector>

namespace job_shop {

using i16 = std::int16_t;

// The method number, as it is stored in row 0, column 0 of a data file.
enum class Method : i16 {
    Johnson = 0, // two machines only
    ShortestTime = 1,
    FirstComeFirstServed = 2,
    Slack = 3,
    SlackPerOperation = 4,
    DueDate = 5,
    Moore = 6,
    LongestTime = 7,
    CriticalRatio = 8,
};

inline constexpr Method kFirstOneMachineMethod = Method::ShortestTime;
inline constexpr Method kLastOneMachineMethod = Method::CriticalRatio;
// A new one-machine problem starts with this rule.
inline constexpr Method kNewProblemMethod = Method::ShortestTime;

// The text of a method in the toggle list (edition 1 names the due-date rule "EDD").
std::string_view MethodText(Method method, i16 edition);

// Whether the one-machine toggle list of the edition holds the method: editions 2 and 3
// every rule 1..8; edition 1 SPT, FCFS, due date, LPT and the critical ratio.
bool IsOfferedInEdition(Method method, i16 edition);

// The one-machine methods of the edition in the order of its toggle list; choice k of the
// list (1-based) is element k - 1.
std::vector<Method> OneMachineMethods(i16 edition);

// The toggle choice (1-based) of a method in the edition's list; 0 when the list lacks it.
i16 ChoiceOfMethod(Method method, i16 edition);
// The method of a toggle choice (1-based); SPT for a choice outside the list.
Method MethodOfChoice(i16 choice, i16 edition);

// Whether the method's key is the slack (column 4 heading "  slack") or the critical ratio
// (" critrat"), and whether the results show column 4 and column 5.
bool ShowsSlackColumn(Method method);       // Slack, slack/op, critical ratio
bool ShowsSlackPerOperation(Method method); // slack/op only

} // namespace job_shop
