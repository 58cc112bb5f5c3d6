#pragma once
// The steps of one simplex iteration on the tableau: the choice of the entering column, the
// ratio test and the pivot, with the tolerances they share.
#include "simplex_tableau.h"

namespace linear_programming {

// The optimality and zero-level tolerance: the single-precision 0.00001 widened to double.
inline const double kTolerance = static_cast<double>(0.00001f);
// No pivot is taken on an entry below this: dividing by it would turn rounding into values.
inline constexpr double kPivotTolerance = 1e-9;
// An updated entry no larger than this share of what it was is what is left of a cancellation
// that is exact in exact arithmetic; it is set to 0 so zero tests and degeneracy see a zero.
inline constexpr double kCancellationNoise = 1e-11;

// Which entering column and which of the tied leaving rows.
enum class PivotRule : i16 {
    // The largest T(0, j) enters (lowest column on ties); the lowest of the tied rows leaves.
    LargestCoefficient = 0,
    // The lowest column with T(0, j) above the tolerance enters; of the tied rows, the one
    // whose basic column is lowest leaves. It cannot cycle.
    LowestIndex = 1,
};

// A column that may enter: not artificial and not basic.
inline bool MayEnter(const SimplexTableau& t, int column) {
    const auto c = static_cast<std::size_t>(column);
    return !IsArtificial(t.kind[c]) && t.state[c] == ColumnState::NonBasic;
}

// The entering column by `rule` among columns 1..K - 1 that may enter and whose T(0, j) is
// above the tolerance; 0 when there is none (the phase is optimal).
i16 ChooseEnteringColumn(const SimplexTableau& t, PivotRule rule);

// The largest T(0, j) of the columns that are not artificial, and its first column, whatever
// its sign: the student's suggested column. Column 0 and -infinity when there is none.
struct LargestReducedCost {
    i16 column = 0;
    double value = 0.0;
};
LargestReducedCost LargestRowZeroEntry(const SimplexTableau& t);

struct RatioTestResult {
    i16 row = 0;        // 0: no row qualifies (the column is unbounded)
    float ratio = 0.0f; // T(row, K) / T(row, e), as compared
    double step = 0.0;  // the same in double
};

// Ratio test for column e over rows 1..m with T(i, e) above the pivot tolerance. Ratios are
// compared in single precision (strictly smaller wins, so the upper row wins a tie); of the
// rows tied in single precision, one whose ratio is smaller in double beyond rounding wins,
// so that the pivot never takes a larger step than a row allows. Under LowestIndex, the tied
// row whose basic column is lowest wins.
RatioTestResult RunRatioTest(const SimplexTableau& t, int enteringColumn, PivotRule rule);

// Pivot on row l, column e: the leaving column becomes non-basic (retired when it is the
// artificial of a "≥" row), row l is divided by the pivot, every non-basic column and the
// right-hand side of every other row are updated, and column e becomes a unit column.
void Pivot(SimplexTableau& t, int pivotRow, int enteringColumn);

} // namespace linear_programming
