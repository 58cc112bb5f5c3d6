/*
 * Gives a problem unit amounts and lowers the largest cost an assignment uses by solving again and
 * again. Each pass of SolveBottleneck takes the largest used cost as a bar, forbids the problem's
 * own cells at or above it, and solves a penalized copy only if Matching still finds a full
 * assignment through the other cells. A pass counts only when it strictly lowers the bar, which
 * can take no values but the table's costs, so the loop ends.
 */
#include "assignment.h"

#include <algorithm>

namespace transportation {

TransportProblem AsAssignment(TransportProblem problem) {
    std::fill(problem.supply.begin(), problem.supply.end(), 1.0f);
    std::fill(problem.demand.begin(), problem.demand.end(), 1.0f);
    return problem;
}

float LargestUsedCost(const BalancedProblem& problem, const Allocation& x) {
    // Lets the first used cost replace the initial 0: with used costs -5 and -3 the result is -3,
    // not 0.
    bool found = false;
    float largest = 0.0f;
    for (int i = 0; i < problem.problemRows; ++i)
        for (int j = 0; j < problem.problemColumns; ++j)
            if (x(i, j) > 0.0 && (!found || problem.c(i, j) > largest)) {
                largest = problem.c(i, j);
                found = true;
            }
    return largest;
}

namespace {

// Kuhn's augmenting paths from the jobs (or the machines, when there are more jobs).
class Matching {
  public:
    // The search starts from the shorter side; partner_ has one entry per line of the longer side,
    // holding the line matched to it or -1 while it is free.
    Matching(const BalancedProblem& p, const std::vector<char>& allowed)
        : p_(p), allowed_(allowed), byJobs_(p.problemRows <= p.problemColumns),
          partner_(byJobs_ ? p.problemColumns : p.problemRows, -1) {}

    bool complete() {
        const int sides = byJobs_ ? p_.problemRows : p_.problemColumns;
        for (int s = 0; s < sides; ++s) {
            // Cleared for each start, so one search tries a line of the longer side at most once
            // and the recursion ends.
            seen_.assign(partner_.size(), 0);
            // A line with no augmenting path now gets none after later augmentations either, so
            // one failure settles the answer.
            if (!augment(s)) return false;
        }
        return true;
    }

  private:
    bool edge(int from, int to) const {
        return byJobs_ ? allowed_[p_.at(from, to)] : allowed_[p_.at(to, from)];
    }
    bool augment(int from) {
        for (int to = 0; to < static_cast<int>(partner_.size()); ++to) {
            if (seen_[to] || !edge(from, to)) continue;
            seen_[to] = 1;
            if (partner_[to] < 0 || augment(partner_[to])) {
                partner_[to] = from;
                return true;
            }
        }
        return false;
    }

    const BalancedProblem& p_;
    const std::vector<char>& allowed_;
    // Must stay declared before partner_, whose size depends on it, because members are
    // initialized in declaration order.
    bool byJobs_;
    std::vector<int> partner_;
    std::vector<char> seen_;
};

} // namespace

bool CanAssignAvoiding(const BalancedProblem& problem, const std::vector<char>& allowed) {
    return Matching(problem, allowed).complete();
}

BottleneckResult SolveBottleneck(const BalancedProblem& problem, const Allocation& current,
                                 StartingMethod method, const IterationLookIn& lookIn) {
    BottleneckResult result;
    result.assignment = current;
    result.bottleneck = LargestUsedCost(problem, current);
    std::vector<char> forbidden(problem.working.size(), 0);
    std::vector<char> allowed(problem.working.size(), 0);
    for (;;) {
        for (int i = 0; i < problem.rows; ++i)
            for (int j = 0; j < problem.columns; ++j) {
                const std::size_t k = problem.at(i, j);
                // Dummy cells stay open whatever the bar, even when it is 0 or less.
                forbidden[k] = !problem.isDummyCell(i, j) && problem.c(i, j) >= result.bottleneck;
                allowed[k] = !forbidden[k];
            }
        ++result.forbidAttempts;
        if (!CanAssignAvoiding(problem, allowed)) return result;
        // Built from the original problem each time, so penalties do not add up from pass to pass.
        TransportationRun run(WithForbiddenCells(problem, forbidden), method);
        const RunStatus status = SolveToOptimum(run, lookIn);
        // A stopped pass leaves the assignment and bottleneck of the last completed one in the
        // result.
        if (status != RunStatus::Optimal) {
            result.status = status;
            return result;
        }
        const float next = LargestUsedCost(problem, run.allocation());
        // A way around the forbidden cells exists, so the optimum takes it.
        if (!(next < result.bottleneck)) return result;
        result.assignment = run.allocation();
        result.bottleneck = next;
        ++result.passes;
    }
}

} // namespace transportation
