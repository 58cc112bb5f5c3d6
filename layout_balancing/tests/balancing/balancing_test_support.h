/*
 * Turns short literal tables into balancing problems and flattens results into strings, so that a
 * test can compare a whole assignment at once. Tasks come from makeTasks and go into
 * problemWithCycleTime; assignmentOrder and stationsInOrder then read the rows of the solver's
 * result. The task list given to assignmentOrder must be the one that was solved, because rows
 * refer to tasks by position.
 */
#pragma once
// Small builders for balancing problems written as tables in the tests.
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "balancing/line_balancing.h"

namespace layout_balancing::balancing::testing {

struct TaskLine {
    const char* name;
    float time;
    const char* predecessors; // names separated by blanks
};

inline std::vector<Task> makeTasks(std::initializer_list<TaskLine> lines) {
    std::vector<Task> tasks;
    for (const TaskLine& line : lines) {
        Task task;
        task.name = line.name;
        task.time = line.time;
        std::istringstream words(line.predecessors);
        std::string word;
        // Once the words run out, extraction keeps failing and the remaining cells get "--": "c d"
        // fills two cells with names and the rest with dashes. Words beyond the last cell are not
        // read.
        for (std::size_t k = 0; k < task.predecessors.size(); ++k)
            task.predecessors[k] = (words >> word) ? word : "--";
        tasks.push_back(task);
    }
    return tasks;
}

inline LineBalancingProblem problemWithCycleTime(std::vector<Task> tasks, float cycleTime,
                                                 BalancingRule rule) {
    LineBalancingProblem problem;
    problem.tasks = std::move(tasks);
    problem.cycleTime = cycleTime;
    problem.rule = rule;
    return problem;
}

// The names of the tasks in assignment order, "a b c".
inline std::string assignmentOrder(const LineBalancingResult& result,
                                   const std::vector<Task>& tasks) {
    std::string order;
    for (const StationRow& row : result.rows) {
        if (!order.empty()) order += ' ';
        // Row task numbers start at 1, so task 3 is tasks[2].
        order += tasks[static_cast<std::size_t>(row.task - 1)].name;
    }
    return order;
}

// The station of each assignment, "1 2 2 3".
inline std::string stationsInOrder(const LineBalancingResult& result) {
    std::string text;
    for (const StationRow& row : result.rows) {
        if (!text.empty()) text += ' ';
        text += std::to_string(row.station);
    }
    return text;
}

} // namespace layout_balancing::balancing::testing
