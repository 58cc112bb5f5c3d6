#pragma once
// The assignment model: a transportation problem in which every job supplies 1 and every
// machine demands 1, so unequal numbers of jobs and machines get one dummy line that takes
// all the surplus. Its bottleneck variant finds, for a minimization, an assignment whose
// largest single cost is as small as possible.
#include <vector>

#include "transportation_solve.h"

namespace transportation {

// The problem with unit supplies and demands, whatever the table's supply column and demand
// row hold (the assignment grid never shows them).
TransportProblem AsAssignment(TransportProblem problem);

struct BottleneckResult {
    RunStatus status = RunStatus::Optimal; // Cancelled or IterationLimit stop the passes
    float bottleneck = 0.0f;               // B of the assignment kept
    Allocation assignment;                 // the last assignment whose B was reached
    int passes = 0;                        // solves with forbidden cells that succeeded
    int forbidAttempts = 0;                // times cells were forbidden (passes + the last)
};

// The largest cost c_ij among the problem's own cells (the dummy line has no cost to speak
// of) with an allocation above 0; 0 when there is none.
float LargestUsedCost(const BalancedProblem& problem, const Allocation& x);

// Whether the jobs can be matched to the machines through allowed cells of the problem's own
// rows and columns: every job when there are no more jobs than machines, else every
// machine. `allowed` is M x N of the balanced problem.
bool CanAssignAvoiding(const BalancedProblem& problem, const std::vector<char>& allowed);

// From the assignment on the screen: forbid its bottleneck cell and every cell at least as
// costly, solve again from the start (the same starting method), and repeat while the jobs
// can still be assigned around the forbidden cells. The problem's costs are never changed:
// forbidden cells carry a penalty in the working costs of each pass only. `lookIn` sees
// every iteration of every pass.
BottleneckResult SolveBottleneck(const BalancedProblem& problem, const Allocation& current,
                                 StartingMethod method, const IterationLookIn& lookIn = {});

} // namespace transportation
