#pragma once
// The allocation of a run: X_ij for every cell of the balanced problem, with kEmpty marking an
// empty (non-basic) cell and 0 or more an occupied (basic) one, 0 being a degenerate occupied
// cell that keeps the basis at M + N - 1 cells.
#include <vector>

#include "balanced_problem.h"

namespace transportation {

inline constexpr double kEmpty = -1.0;

class Allocation {
  public:
    Allocation() = default;
    Allocation(int rows, int columns)
        : rows_(rows), columns_(columns), x_(static_cast<std::size_t>(rows) * columns, kEmpty) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    double& operator()(int i, int j) { return x_[static_cast<std::size_t>(i) * columns_ + j]; }
    double operator()(int i, int j) const { return x_[static_cast<std::size_t>(i) * columns_ + j]; }
    bool occupied(int i, int j) const { return (*this)(i, j) >= 0.0; }
    int occupiedCount() const {
        int count = 0;
        for (double x : x_) count += x >= 0.0 ? 1 : 0;
        return count;
    }
    const std::vector<double>& values() const { return x_; }

  private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<double> x_;
};

} // namespace transportation
