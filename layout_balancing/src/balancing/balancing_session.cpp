/*
 * Keeps a line-balancing problem in the session's tables and turns it into a LineBalancingProblem
 * or into the form that is saved. Row 0 of the number table holds the header values: the cycle
 * time in column 0, the demand units in 1 and the time amount in 3; tasks start at row 1.
 * dimensionBalancing has to run first, since the other functions index the arrays it sizes.
 * storeSettings and restoreSettings mirror each other, so a cell changed in one must change in the
 * other.
 */
#include "balancing/balancing_session.h"

#include "platform/numbers.h"
#include "xrframe/program_frame.h"

namespace layout_balancing::balancing::screens {

namespace fr = xr::frame;
using fr::S;

LineBalancingProblem BalancingSession::problem() const {
    LineBalancingProblem p;
    const int n = tasks();
    p.tasks.resize(static_cast<std::size_t>(n));
    // Session rows count from 1 and the problem's tasks from 0, so row 1 becomes tasks[0]; its
    // predecessor texts start at column 2.
    for (int i = 1; i <= n; ++i) {
        Task& task = p.tasks[static_cast<std::size_t>(i - 1)];
        task.name = rowLabels[static_cast<std::size_t>(i)];
        task.time = table(i, 1);
        for (int k = 0; k < kPredecessorCells; ++k)
            task.predecessors[static_cast<std::size_t>(k)] = predecessors(i, k + 2);
    }
    p.cycleTime = table(0, 0);
    p.demandUnits = table(0, 1);
    p.demandTimeAmount = table(0, 3);
    p.rule = rule;
    p.taskTimeUnit = taskUnit;
    p.demandTimeUnit = demandUnit;
    return p;
}

bool dimensionBalancing(BalancingSession& s) {
    return fr::underSizeReductionTrap([&] {
        // Computed inside the lambda, so that each attempt uses the maxRows of that moment. The
        // extra rows give storeSettings room below the last task.
        const int rows = S().maxRows + 3;
        s.table.redim(rows, 5);
        s.rowLabels.assign(static_cast<std::size_t>(rows) + 1, std::string());
        s.columnLabels.assign(3, std::string());
        s.predecessors.redim(rows, kLastColumn);
    });
}

void newBalancingProblem(BalancingSession& s) {
    const int n = s.tasks();
    s.rule = BalancingRule::LongestOperationTime;
    s.taskUnit = TimeUnit::Seconds;
    s.demandUnit = TimeUnit::Seconds;
    s.ruleMenuShown = false;
    for (int i = 1; i <= n; ++i) {
        s.rowLabels[static_cast<std::size_t>(i)] = DefaultTaskName(i, n);
        for (int c = 2; c <= kLastColumn; ++c) s.predecessors(i, c) = kEmptyPredecessor;
    }
    s.predecessors(0, kUnitsPerColumn) = "units per";
    s.columnLabels = {"Task", std::string(TimeUnitName(s.taskUnit)), "Predecessors"};
}

void storeSettings(BalancingSession& s) {
    const int n = s.tasks();
    // With 5 tasks the cycle time goes to row 6 and the demand units to row 7. Column 0 of rows 1
    // to 4 takes the rest, so even a one-task problem needs row 4.
    s.table(n + 1, 1) = s.table(0, 0);
    s.table(n + 2, 1) = s.table(0, 1);
    s.table(1, 0) = static_cast<float>(s.rule);
    s.table(2, 0) = static_cast<float>(s.taskUnit);
    s.table(3, 0) = static_cast<float>(s.demandUnit);
    s.table(4, 0) = s.table(0, 3);
}

void restoreSettings(BalancingSession& s) {
    const int n = s.tasks();
    // The casts do not check the numbers; loadBalancing tests their ranges before it calls this.
    s.rule = static_cast<BalancingRule>(static_cast<i16>(s.table(1, 0)));
    s.taskUnit = static_cast<TimeUnit>(static_cast<i16>(s.table(2, 0)));
    s.demandUnit = static_cast<TimeUnit>(static_cast<i16>(s.table(3, 0)));
    s.table(0, 0) = s.table(n + 1, 1);
    s.table(0, 1) = s.table(n + 2, 1);
    s.table(0, 3) = s.table(4, 0);
    s.table(n + 2, 1) = 0.0f;
    s.predecessors(0, kUnitsPerColumn) = "units per";
    s.columnLabels = {"Task", std::string(TimeUnitName(s.taskUnit)), "Predecessors"};
    // A loaded problem has its rule: the menu does not open by itself.
    s.ruleMenuShown = true;
}

std::string cycleBelowTaskText(float cycleTime, const std::string& name, float taskTime) {
    std::string text = "Cycle time = " + plat::numberText(cycleTime) +
                       " which is < time for task named " + name + " with time of" +
                       plat::numberText(taskTime);
    if (text.size() > 72) text.resize(72);
    return text;
}

} // namespace layout_balancing::balancing::screens
