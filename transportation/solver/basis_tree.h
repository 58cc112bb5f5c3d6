#pragma once
// The occupied cells of a run seen as a tree over the M rows and N columns (row i is node i,
// column j node M + j). Walking it from row 1 gives u and v in one sweep, the same values the
// passes over all rows and columns give, since each value has one path to row 1; and the
// stepping-stone cycle of an entering cell is the tree's path between its column and its row.
#include <vector>

#include "allocation.h"

namespace transportation {

struct PathCell {
    Cell cell;
    int sign = 1; // +1 gains theta, -1 gives it up
};

class BasisTree {
  public:
    BasisTree() = default;
    explicit BasisTree(const Allocation& x);

    void add(Cell cell);
    void remove(Cell cell);

    // u_1 := 0, then v_j := f c_ij - u_i and u_i := f c_ij - v_j along the occupied cells.
    // When the occupied cells do not reach every line, a 0 cell joins the first line not
    // reached (rows first) to the reached line across it where the new u or v is least (first
    // on ties); x receives those cells (0 allocations) and the tree grows by them, so the
    // values are always all set. Returns how many cells were joined.
    int solveDuals(const BalancedProblem& problem, Allocation& x, std::vector<double>& u,
                   std::vector<double>& v);

    // The stepping-stone cycle of an empty cell, as the search along the column first finds
    // it: the entering cell (+), then a cell in its column (-), then one in that cell's row
    // (+) and so on, ending with a cell in the entering row (-). Valid after solveDuals on
    // the current tree.
    std::vector<PathCell> cycle(Cell entering) const;

    // The nodes joined to a node by occupied cells (for row i, M + the columns).
    const std::vector<int>& neighbours(int node) const { return neighbours_[node]; }

  private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::vector<int>> neighbours_; // per node, the nodes joined by occupied cells
    std::vector<int> parent_;                  // towards row 1, after solveDuals
    std::vector<int> depth_;
    std::vector<int> queue_;

    void walkFrom(int node, const BalancedProblem& problem, std::vector<double>& u,
                  std::vector<double>& v, std::vector<char>& reached);
    Cell cellOf(int a, int b) const;
};

} // namespace transportation
