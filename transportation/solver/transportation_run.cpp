#include "transportation_run.h"

#include <cfloat>
#include <cmath>

namespace transportation {

namespace {
// An index whose magnitude is within the rounding it carries is 0. u and v are sums along
// paths of up to M + N cells, rounded in double. Costs with fractions carry more: 0.1, 0.2
// and 0.3 are stored to single precision, so 0.1 + 0.5 and 0.2 + 0.4 differ by 1.5e-8 where
// the problem as typed has a tie; such a difference is of the size of the costs' own
// rounding, a few FLT_EPSILON of the largest cost, and is not an improvement.
double indexTolerance(const BalancedProblem& p) {
    const double summed = 8.0 * (p.rows + p.columns) * DBL_EPSILON * p.workingScale();
    const double stored = p.wholeCosts ? 0.0 : 8.0 * FLT_EPSILON * p.costScale();
    return summed > stored ? summed : stored;
}
} // namespace

TransportationRun::TransportationRun(BalancedProblem problem, StartingMethod method)
    : TransportationRun(problem, StartingSolution(problem, method)) {}

TransportationRun::TransportationRun(BalancedProblem problem, Allocation start)
    : problem_(std::move(problem)), x_(std::move(start)), tree_(x_),
      index_(problem_.working.size(), 0.0), tolerance_(indexTolerance(problem_)) {}

namespace {
// The least of n values, in four lanes so the loop runs at the speed of the loads.
double leastOf(const double* values, int n) {
    double lane[4] = {values[0], values[0], values[0], values[0]};
    int j = 0;
    for (; j + 4 <= n; j += 4)
        for (int k = 0; k < 4; ++k) lane[k] = values[j + k] < lane[k] ? values[j + k] : lane[k];
    double least = lane[0];
    for (int k = 1; k < 4; ++k) least = lane[k] < least ? lane[k] : least;
    for (; j < n; ++j) least = values[j] < least ? values[j] : least;
    return least;
}
} // namespace

void TransportationRun::beginIteration() {
    ++iteration_;
    joinedCells_ += tree_.solveDuals(problem_, x_, u_, v_);
    mostNegative_.reset();
    firstNegative_.reset();
    const int m = problem_.rows;
    const int n = problem_.columns;
    const double tolerance = tolerance_;
    const double f = problem_.senseFactor;
    const double* v = v_.data();
    double best = 0.0;
    double total = 0.0;
    for (int i = 0; i < m; ++i) {
        const std::size_t rowStart = problem_.at(i, 0);
        const double* w = problem_.working.data() + rowStart;
        double* out = index_.data() + rowStart;
        const double ui = u_[i];
        for (int j = 0; j < n; ++j) out[j] = w[j] - ui - v[j];
        for (int node : tree_.neighbours(i)) {
            const int j = node - m;
            out[j] = 0.0;
            total += x_(i, j) * problem_.cost[rowStart + j] * f;
        }
        // Most rows hold no index below the rounding; only those are searched cell by cell.
        const double least = leastOf(out, n);
        if (!(least < -tolerance)) continue;
        int j = 0;
        while (!(out[j] < -tolerance)) ++j;
        if (!firstNegative_) firstNegative_ = Cell{i, j};
        if (least < best) {
            while (out[j] != least) ++j;
            best = least;
            mostNegative_ = Cell{i, j};
        }
    }
    senseTotal_ = total;
}

double TransportationRun::index(int i, int j) const {
    const double value = index_[problem_.at(i, j)];
    return std::fabs(value) <= tolerance_ ? 0.0 : value;
}

bool TransportationRun::smallestIndexRule() const {
    return degenerateRun_ >= problem_.rows + problem_.columns;
}

std::optional<Cell> TransportationRun::computerChoice() const {
    if (!mostNegative_) return std::nullopt;
    return smallestIndexRule() ? firstNegative_ : mostNegative_;
}

PivotOutcome TransportationRun::pivot(Cell entering) {
    const std::vector<PathCell> path = tree_.cycle(entering);
    const bool bland = smallestIndexRule();
    // Theta: the least allocation of the - cells. The first such cell on the path leaves
    // on a tie; under the smallest-index rule the first row by row.
    int leavingAt = -1;
    for (std::size_t k = 1; k < path.size(); ++k) {
        if (path[k].sign > 0) continue;
        const Cell c = path[k].cell;
        if (leavingAt < 0) {
            leavingAt = static_cast<int>(k);
            continue;
        }
        const Cell l = path[leavingAt].cell;
        const double xc = x_(c.row, c.column);
        const double xl = x_(l.row, l.column);
        const bool earlierCell = c.row < l.row || (c.row == l.row && c.column < l.column);
        if (xc < xl || (bland && xc == xl && earlierCell)) leavingAt = static_cast<int>(k);
    }
    const Cell leaving = path[leavingAt].cell;
    const double theta = x_(leaving.row, leaving.column);
    for (std::size_t k = 1; k < path.size(); ++k) {
        const Cell c = path[k].cell;
        x_(c.row, c.column) += path[k].sign * theta;
    }
    x_(leaving.row, leaving.column) = kEmpty;
    x_(entering.row, entering.column) = theta;
    tree_.remove(leaving);
    tree_.add(entering);
    ++pivots_;
    if (theta > 0.0) {
        degenerateRun_ = 0;
    } else {
        ++degeneratePivots_;
        ++degenerateRun_;
    }
    return {entering, leaving, theta, static_cast<int>(path.size())};
}

bool TransportationRun::wouldMove(Cell cell) const {
    if (x_.occupied(cell.row, cell.column)) return false;
    for (const PathCell& p : tree_.cycle(cell))
        if (p.sign < 0 && !(x_(p.cell.row, p.cell.column) > 0.0)) return false;
    return true;
}

bool TransportationRun::alternateOptimumExists() const {
    for (int i = 0; i < problem_.rows; ++i)
        for (int j = 0; j < problem_.columns; ++j)
            if (!x_.occupied(i, j) && index(i, j) == 0.0 && wouldMove({i, j})) return true;
    return false;
}

} // namespace transportation
