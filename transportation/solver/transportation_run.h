#pragma once
// One run of the MODI method on a balanced problem: the starting solution, then iterations of
// u and v, improvement indices, the entering cell and the stepping-stone pivot. The screens
// drive it one iteration at a time (stepping, the student's choice) or let SolveToOptimum
// run it through.
#include <optional>
#include <vector>

#include "basis_tree.h"
#include "starting_methods.h"

namespace transportation {

// Far more iterations than any problem of 99 x 99 needs; reaching it ends the run with a
// message instead of a hang.
inline constexpr i16 kIterationLimit = 30000;

struct PivotOutcome {
    Cell entering;
    Cell leaving;
    double theta = 0.0;
    int pathLength = 0;
};

class TransportationRun {
  public:
    TransportationRun(BalancedProblem problem, StartingMethod method);
    // From a given basis (M + N - 1 occupied cells forming a tree; fewer are joined by 0s).
    TransportationRun(BalancedProblem problem, Allocation start);

    // Iteration count += 1; u, v, the indices and the total of the current allocation.
    void beginIteration();

    i16 iteration() const { return iteration_; }
    // No index is negative (within the rounding that u and v carry).
    bool optimal() const { return !mostNegative_.has_value(); }
    // The computer's entering cell: the first, row by row, of the most negative index; after
    // a run of pivots that move nothing, the first negative index (and the first - cell of
    // least allocation, row by row, leaves) until a pivot moves, so no sequence of
    // degenerate pivots repeats. Empty when optimal.
    std::optional<Cell> computerChoice() const;

    // Pivots on any empty cell (the computer's or a student's choice). Requires
    // beginIteration since the last pivot.
    PivotOutcome pivot(Cell entering);

    const BalancedProblem& problem() const { return problem_; }
    const Allocation& allocation() const { return x_; }
    bool occupied(int i, int j) const { return x_.occupied(i, j); }
    double u(int i) const { return u_[i]; }
    double v(int j) const { return v_[j]; }
    // I_ij = f c_ij - u_i - v_j of an empty cell, 0 for an occupied one; values within the
    // rounding of u and v are exactly 0.
    double index(int i, int j) const;
    // Sum of X_ij c_ij f over occupied cells; the true cost or profit is f times it.
    double senseTotal() const { return senseTotal_; }
    double total() const { return problem_.senseFactor * senseTotal_; }
    // Whether entering this empty cell would move a positive amount (its theta > 0).
    bool wouldMove(Cell cell) const;
    // An empty cell of index 0 whose pivot would move: another optimum exists.
    bool alternateOptimumExists() const;

    long pivots() const { return pivots_; }
    long degeneratePivots() const { return degeneratePivots_; }
    int joinedCells() const { return joinedCells_; }

  private:
    BalancedProblem problem_;
    Allocation x_;
    BasisTree tree_;
    std::vector<double> u_;
    std::vector<double> v_;
    std::vector<double> index_;
    double senseTotal_ = 0.0;
    double tolerance_ = 0.0;
    std::optional<Cell> mostNegative_;
    std::optional<Cell> firstNegative_;
    i16 iteration_ = 0;
    long pivots_ = 0;
    long degeneratePivots_ = 0;
    int degenerateRun_ = 0;
    int joinedCells_ = 0;

    bool smallestIndexRule() const;
};

} // namespace transportation
