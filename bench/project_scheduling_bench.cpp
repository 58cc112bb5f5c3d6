// Project scheduling arithmetic at the largest problems: 99 activities. A run, from Run to the
// figures of the result screen (the checks, the passes, the critical path), must stay well
// under a millisecond. bench/project_scheduling_vs_networkx.py times networkx's topological
// passes on the same networks in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "schedule_runs.h"

namespace {

using project_scheduling::ActivityTable;
using project_scheduling::i16;
using project_scheduling::ModelVariant;
using project_scheduling::PredecessorCells;

constexpr i16 kTasks = 99;
constexpr int kNamed = 7; // predecessors each task names

struct NodeProblem {
    ActivityTable table;
    PredecessorCells cells;
    std::vector<std::string> names;
};

enum NodeNetwork : int {
    Forward = 0,      // task r names r - 1 .. r - 7
    Reverse = 1,      // task r names r + 1 .. r + 7: the check carries the most
    ForwardCycle = 2, // Forward, tasks 97..99 in a cycle only the complete check finds
    ReverseCycle = 3, // Reverse, tasks 1..3 in such a cycle
};

NodeProblem nodeProblem(NodeNetwork kind) {
    NodeProblem p;
    p.names.assign(kTasks + 1, "");
    const bool reverse = kind == Reverse || kind == ReverseCycle;
    for (int r = 1; r <= kTasks; ++r) {
        p.names[r] = std::to_string(r);
        p.table(r, 1) = static_cast<float>((r * 37) % 23 + 1);
        for (int c = 2; c <= 8; ++c) p.cells(r, c) = "    --";
        for (int k = 1; k <= kNamed; ++k) {
            const int q = reverse ? r + k : r - k;
            if (q >= 1 && q <= kTasks) p.cells(r, 1 + k) = std::to_string(q);
        }
    }
    // a needs b, b needs c, c needs a, and nothing else: the check's own steps pass it.
    const auto cycle = [&](int a, int b, int c) {
        for (int r : {a, b, c})
            for (int col = 2; col <= 8; ++col) p.cells(r, col) = "    --";
        p.cells(a, 2) = std::to_string(b);
        p.cells(b, 2) = std::to_string(c);
        p.cells(c, 2) = std::to_string(a);
    };
    if (kind == ForwardCycle) cycle(97, 98, 99);
    if (kind == ReverseCycle) cycle(1, 2, 3);
    return p;
}

void BM_ProjectNodeNetwork(benchmark::State& state) {
    const NodeProblem problem = nodeProblem(static_cast<NodeNetwork>(state.range(0)));
    for (auto _ : state) {
        ActivityTable table = problem.table;
        auto result = project_scheduling::RunNodeSchedule(table, problem.names, problem.cells,
                                                          kTasks, ModelVariant::NodeSingle);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ProjectNodeNetwork)
    ->ArgName("network")
    ->DenseRange(Forward, ReverseCycle)
    ->Unit(benchmark::kMicrosecond);

enum ArrowNetwork : int {
    ReverseChain = 0,   // row r is (99 - r) -> (100 - r): the last row starts the chain
    FourArrowCycle = 1, // 1->3, 2->4, 3->2, 4->1 (passes the reachability check), then a chain
};

ActivityTable arrowProblem(ArrowNetwork kind) {
    ActivityTable table;
    for (int r = 1; r <= kTasks; ++r) {
        table(r, 3) = static_cast<float>((r * 37) % 23 + 1);
        if (kind == ReverseChain) {
            table(r, 1) = static_cast<float>(99 - r);
            table(r, 2) = static_cast<float>(100 - r);
        } else {
            const int cycle[4][2] = {{1, 3}, {2, 4}, {3, 2}, {4, 1}};
            const int start = r <= 4 ? cycle[r - 1][0] : r == 5 ? 0 : r - 1;
            const int end = r <= 4 ? cycle[r - 1][1] : r == 5 ? 5 : r;
            table(r, 1) = static_cast<float>(start);
            table(r, 2) = static_cast<float>(end);
        }
    }
    return table;
}

void BM_ProjectArrowNetwork(benchmark::State& state) {
    const ActivityTable problem = arrowProblem(static_cast<ArrowNetwork>(state.range(0)));
    for (auto _ : state) {
        ActivityTable table = problem;
        auto result =
            project_scheduling::RunArrowSchedule(table, kTasks, ModelVariant::ArrowSingle);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ProjectArrowNetwork)
    ->ArgName("network")
    ->DenseRange(ReverseChain, FourArrowCycle)
    ->Unit(benchmark::kMicrosecond);

} // namespace
