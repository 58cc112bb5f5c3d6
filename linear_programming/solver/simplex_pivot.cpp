/*
 * Carries out the parts of a simplex step: picking a column, finding the row that limits it, and
 * exchanging the two in the basis. A column or row of 0 means that nothing was found, so callers
 * test for it before they pivot. Pivot needs valid indices and a non-zero pivot entry, and it
 * updates row 0 like the other rows, which keeps the reduced costs and the objective in step with
 * the basis.
 */
#include "simplex_pivot.h"

#include <cmath>
#include <limits>

namespace linear_programming {

i16 ChooseEnteringColumn(const SimplexTableau& t, PivotRule rule) {
    const int last = t.rhsColumn() - 1;
    const double* costs = t.row(0);
    if (rule == PivotRule::LowestIndex) {
        for (int j = 1; j <= last; ++j)
            if (MayEnter(t, j) && costs[j] >= kTolerance) return static_cast<i16>(j);
        return 0;
    }
    i16 best = 0;
    double largest = 0.0;
    for (int j = 1; j <= last; ++j) {
        if (MayEnter(t, j) && costs[j] > largest) {
            largest = costs[j];
            best = static_cast<i16>(j);
        }
    }
    return largest < kTolerance ? i16{0} : best;
}

LargestReducedCost LargestRowZeroEntry(const SimplexTableau& t) {
    LargestReducedCost result{0, -std::numeric_limits<double>::infinity()};
    for (int j = 1; j < t.rhsColumn(); ++j) {
        if (IsArtificial(t.kind[static_cast<std::size_t>(j)])) continue;
        if (t(0, j) > result.value) result = {static_cast<i16>(j), t(0, j)};
    }
    return result;
}

RatioTestResult RunRatioTest(const SimplexTableau& t, int enteringColumn, PivotRule rule) {
    const int rhs = t.rhsColumn();
    RatioTestResult best{0, std::numeric_limits<float>::infinity(),
                         std::numeric_limits<double>::infinity()};
    for (int i = 1; i <= t.rows(); ++i) {
        const double entry = t(i, enteringColumn);
        if (!(entry > kPivotTolerance)) continue;
        // A basic value a rounding below 0 allows no step at all.
        const double step = std::fmax(t(i, rhs), 0.0) / entry;
        const auto ratio = static_cast<float>(step);
        bool takes = ratio < best.ratio;
        if (!takes && ratio == best.ratio) {
            // Both ratios agree as floats, so the doubles decide. After a step of 1.0, a step of
            // 0.999999999 is the same float but smaller by 1e-9, above the noise of 1e-11, and
            // takes over; the larger step would push this row's value below 0.
            const double noise = kCancellationNoise * best.step;
            if (step < best.step - noise) {
                takes = true;
            } else if (rule == PivotRule::LowestIndex && step <= best.step + noise) {
                takes = t.basis[static_cast<std::size_t>(i)] <
                        t.basis[static_cast<std::size_t>(best.row)];
            }
        }
        if (takes) best = {static_cast<i16>(i), ratio, step};
    }
    if (best.row == 0) return {};
    return best;
}

void Pivot(SimplexTableau& t, int pivotRow, int enteringColumn) {
    const auto l = static_cast<std::size_t>(pivotRow);
    const auto e = static_cast<std::size_t>(enteringColumn);
    const auto leaving = static_cast<std::size_t>(t.basis[l]);
    // A retired column is left out of the updates of later pivots. The artificial of an "=" row
    // becomes non-basic instead, because its column still yields the shadow price and the
    // right-hand-side range.
    t.state[leaving] = t.kind[leaving] == ColumnKind::SurplusArtificial ? ColumnState::Retired
                                                                        : ColumnState::NonBasic;
    t.basis[l] = static_cast<i16>(enteringColumn);
    t.state[e] = ColumnState::Basic;

    // The columns a pivot changes: the non-basic ones other than e, and the right-hand side.
    const int rhs = t.rhsColumn();
    // The states have already changed, so the leaving column is in this list: its 1 in the pivot
    // row must become 1 / pivot.
    std::vector<int> updated;
    updated.reserve(static_cast<std::size_t>(rhs));
    for (int j = 1; j < rhs; ++j)
        if (j != enteringColumn && t.state[static_cast<std::size_t>(j)] == ColumnState::NonBasic)
            updated.push_back(j);
    updated.push_back(rhs);

    double* pivotRowCells = t.row(pivotRow);
    const double pivot = pivotRowCells[e];
    for (const int j : updated) pivotRowCells[j] /= pivot;
    pivotRowCells[e] = 1.0;

    for (int i = 0; i <= t.rows(); ++i) {
        if (i == pivotRow) continue;
        double* cells = t.row(i);
        const double factor = cells[e];
        cells[e] = 0.0;
        if (factor == 0.0) continue;
        for (const int j : updated) {
            const double before = cells[j];
            const double after = before - factor * pivotRowCells[j];
            // With before = 5 and after = 3e-12 the limit is 5e-11, so the cell becomes 0 and is
            // not taken for a tiny real entry.
            cells[j] = std::fabs(after) <= kCancellationNoise * std::fabs(before) ? 0.0 : after;
        }
    }
}

} // namespace linear_programming
