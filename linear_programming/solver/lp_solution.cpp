/*
 * Turns a finished tableau into result figures with the signs of the problem as entered. The
 * tableau holds a maximisation form in which rows may be negated, so signs are turned back
 * according to the sense, the kind of a row's own column and the negated flag. ComputeLpSolution
 * fills the basis flags and column values first; the two ranging helpers run last because they
 * read them.
 */
#include "lp_solution.h"

#include <algorithm>
#include <cmath>

#include "simplex_pivot.h"

namespace linear_programming {

float ShownValue(double value) {
    if (std::fabs(value) <= kTolerance) return 0.0f;
    return static_cast<float>(value);
}

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// Limits of `value` from the decrease and increase; the sentinel stays infinite.
Range MakeRange(double value, double decrease, double increase) {
    Range range;
    // The test is exact because kNoLimit widens to the same double on both sides. For a value of
    // 10 with decrease 3 and no limit above, lower is 7, upper is kNoLimit and upperInfinite is
    // set.
    range.lowerInfinite = decrease >= static_cast<double>(kNoLimit);
    range.upperInfinite = increase >= static_cast<double>(kNoLimit);
    range.decrease = range.lowerInfinite ? kNoLimit : static_cast<float>(decrease);
    range.increase = range.upperInfinite ? kNoLimit : static_cast<float>(increase);
    range.lower = range.lowerInfinite ? -kNoLimit : ShownValue(value - decrease);
    range.upper = range.upperInfinite ? kNoLimit : ShownValue(value + increase);
    return range;
}

// Cost ranging of the decision variables.
void RangeCosts(const LpProblemTable& problem, const SimplexTableau& t, LpSolution& s) {
    const int n = problem.variables();
    const bool maximizing = problem.sense() == ObjectiveSense::Maximize;
    std::vector<double> decrease(at(n + 1), static_cast<double>(kNoLimit));
    std::vector<double> increase(at(n + 1), static_cast<double>(kNoLimit));
    for (int j = 1; j <= n; ++j) {
        // A non-basic cost is limited on one side: upwards when maximizing, downwards when
        // minimizing. For a maximisation with cost 5 and T(0, j) = -3, the range has no lower
        // limit and ends at 8.
        if (s.basic[at(j)]) continue;
        // How far the cost may move before the variable would enter.
        const double r = -t(0, j);
        (maximizing ? increase : decrease)[at(j)] = std::fmax(r, 0.0);
    }
    for (int i = 1; i <= t.rows(); ++i) {
        const int b = t.basis[at(i)];
        if (b > n || t.kind[at(b)] != ColumnKind::Decision) continue;
        double down = static_cast<double>(kNoLimit);
        double up = static_cast<double>(kNoLimit);
        for (int k = 1; k < t.rhsColumn(); ++k) {
            if (!MayEnter(t, k)) continue;
            // Raising this cost by d changes T(0, k) by -d * T(i, k) when maximizing, and T(0, k)
            // must not rise above 0. With T(0, k) = -4 and T(i, k) = 2, a is -2 and the cost may
            // fall by 2. When minimizing, the tableau holds the negated cost, so the sides flip.
            const double r = -t(0, k);
            double a = -t(i, k);
            if (!maximizing) a = -a;
            // A ratio limits only the side its sign selects, a ratio of 0 included.
            if (a < 0.0) down = std::min(down, std::fabs(r / a));
            if (a > 0.0) up = std::min(up, std::fabs(r / a));
        }
        decrease[at(b)] = down;
        increase[at(b)] = up;
    }
    for (int j = 1; j <= n; ++j)
        s.costRange[at(j)] =
            MakeRange(static_cast<double>(problem(0, j)), decrease[at(j)], increase[at(j)]);
}

// Activities, slack or surplus and right-hand-side ranging of the constraints.
void RangeRightHandSides(const LpProblemTable& problem, const SimplexTableau& t, LpSolution& s) {
    const int m = t.rows();
    const int n = problem.variables();
    const int rhs = t.rhsColumn();
    std::vector<double> activity(at(m + 1), 0.0);
    for (int i = 1; i <= m; ++i) {
        const int b = t.basis[at(i)];
        if (b > n || t.kind[at(b)] != ColumnKind::Decision) continue;
        for (int k = 1; k <= m; ++k)
            activity[at(k)] += static_cast<double>(problem(k, b)) * t(i, rhs);
    }
    for (int i = 1; i <= m; ++i) {
        const int own = t.ownColumn[at(i)];
        const bool surplus = t.kind[at(own)] == ColumnKind::Surplus;
        double down = static_cast<double>(kNoLimit);
        double up = static_cast<double>(kNoLimit);
        for (int k = 1; k <= m; ++k) {
            // Raising b_i by d adds d * T(k, own) to the value basic in row k, which must not fall
            // below 0; a surplus column carries the opposite sign. For a slack with T(k, own) = 2
            // and a basic value of 6, the decrease is limited to 3.
            const double r = -t(k, rhs);
            const double a = -t(k, own);
            const double direction = surplus ? -a : a;
            if (direction < 0.0) down = std::min(down, std::fabs(r / a));
            if (direction > 0.0) up = std::min(up, std::fabs(r / a));
        }
        // A row held negated ranges its negated right-hand side: the sides swap.
        if (t.negatedRow[at(i)]) std::swap(down, up);
        const double b = static_cast<double>(problem(i, problem.rhsColumn()));
        s.activity[at(i)] = ShownValue(activity[at(i)]);
        // The exact comparison works because ShownValue has already turned small values into 0. It
        // keeps rounding in the activity sum from showing as slack on a tight row.
        const bool ownAtZero = s.columnValue[at(own)] == 0.0f;
        s.slackOrSurplus[at(i)] = ownAtZero ? 0.0f : ShownValue(std::fabs(b - activity[at(i)]));
        s.rhsRange[at(i)] = MakeRange(b, down, up);
    }
}

} // namespace

LpSolution ComputeLpSolution(const LpProblemTable& problem, const SimplexTableau& t) {
    LpSolution s;
    const int m = t.rows();
    const int n = problem.variables();
    const int rhs = t.rhsColumn();
    const bool maximizing = problem.sense() == ObjectiveSense::Maximize;
    // The right-hand cell of row 0 holds minus the maximisation form's objective. A minimum cost
    // of 12 is -12 in that form and 12 in the cell, so it needs no sign change.
    s.objective = ShownValue(maximizing ? -t(0, rhs) : t(0, rhs));

    s.columnValue.assign(at(rhs), 0.0f);
    s.basic.assign(at(rhs), false);
    for (int i = 1; i <= m; ++i) {
        const int b = t.basis[at(i)];
        s.basic[at(b)] = true;
        s.columnValue[at(b)] = ShownValue(t(i, rhs));
    }

    for (int j = 1; j < rhs; ++j) {
        if (!MayEnter(t, j) || std::fabs(t(0, j)) > kTolerance) continue;
        const RatioTestResult ratio = RunRatioTest(t, j, PivotRule::LargestCoefficient);
        // Row 0 means that nothing limits the column, so optimal solutions run on along it without
        // end. A step at zero level stays at the same point, and the search goes on to the next
        // column.
        if (ratio.row == 0 || ratio.step > kTolerance) {
            s.multipleOptima = true;
            s.alternativeColumn = static_cast<i16>(j);
            break;
        }
    }

    s.value.assign(at(n + 1), 0.0f);
    s.reducedCost.assign(at(n + 1), 0.0f);
    s.costRange.assign(at(n + 1), Range{});
    for (int j = 1; j <= n; ++j) {
        s.value[at(j)] = s.columnValue[at(j)];
        s.reducedCost[at(j)] = s.value[at(j)] > 0.0f ? 0.0f : ShownValue(-t(0, j));
    }

    s.shadowPrice.assign(at(m + 1), 0.0f);
    s.activity.assign(at(m + 1), 0.0f);
    s.slackOrSurplus.assign(at(m + 1), 0.0f);
    s.rhsRange.assign(at(m + 1), Range{});
    for (int i = 1; i <= m; ++i) {
        const int own = t.ownColumn[at(i)];
        const double entry = t(0, own);
        double price = t.kind[at(own)] == ColumnKind::Surplus ? entry : -entry;
        if (t.negatedRow[at(i)]) price = -price;
        s.shadowPrice[at(i)] = ShownValue(price);
    }

    RangeCosts(problem, t, s);
    RangeRightHandSides(problem, t, s);
    return s;
}

} // namespace linear_programming
