#pragma once
// Small builders of project problems for the arithmetic's tests.
#include <initializer_list>
#include <string>
#include <vector>

#include "activity_table.h"

namespace project_scheduling::testing {

// One activity-on-arrow row: start node, end node and one or three times.
struct ArrowActivity {
    float start, end;
    std::vector<float> times;
};

inline ActivityTable arrowTable(ModelVariant variant, const std::vector<ArrowActivity>& rows) {
    ActivityTable table;
    i16 r = 0;
    for (const auto& row : rows) {
        ++r;
        table(r, kStartNodeColumn) = row.start;
        table(r, kEndNodeColumn) = row.end;
        for (std::size_t k = 0; k < row.times.size(); ++k)
            table(r, FirstTimeColumn(variant) + static_cast<int>(k)) = row.times[k];
    }
    return table;
}

// One activity-on-node task: its name, one or three times and its predecessors' names.
struct NodeTask {
    std::string name;
    std::vector<float> times;
    std::vector<std::string> predecessors;
};

struct NodeProblem {
    ActivityTable table;
    PredecessorCells cells;
    std::vector<std::string> names;
    i16 n = 0;
};

// Fills every predecessor cell as a new problem does ("--") before the tasks' own entries.
inline NodeProblem nodeProblem(ModelVariant variant, const std::vector<NodeTask>& tasks) {
    NodeProblem p;
    p.n = static_cast<i16>(tasks.size());
    p.names.assign(p.n + 1, "");
    for (i16 r = 1; r <= p.n; ++r) {
        const NodeTask& task = tasks[r - 1];
        p.names[r] = task.name;
        for (std::size_t k = 0; k < task.times.size(); ++k)
            p.table(r, FirstTimeColumn(variant) + static_cast<int>(k)) = task.times[k];
        for (int c = FirstPredecessorColumn(variant); c <= kLastPredecessorColumn; ++c)
            p.cells(r, c) = "--";
        int c = FirstPredecessorColumn(variant);
        for (const auto& predecessor : task.predecessors) p.cells(r, c++) = predecessor;
    }
    return p;
}

inline float result(const ActivityTable& table, ModelVariant variant, int row, ResultField field) {
    return table(row, ResultColumn(variant, field));
}

} // namespace project_scheduling::testing
