#pragma once
// The dense simplex tableau in double precision: rows 0..m, columns 1..K, with the kind, name
// and state of every column and the basis of every row. The result screens and the ranging
// read the tableau the solver leaves behind.
#include <string>
#include <vector>

#include "lp_problem_table.h"

namespace linear_programming {

enum class ColumnKind : i16 {
    Decision = 0,
    Slack = 1,
    Surplus = 2,
    EqualityArtificial = 3, // the artificial of an "=" row
    SurplusArtificial = 4,  // the artificial of a "≥" row
};

inline bool IsArtificial(ColumnKind kind) {
    return kind == ColumnKind::EqualityArtificial || kind == ColumnKind::SurplusArtificial;
}

enum class ColumnState : i16 {
    NonBasic = 0,
    Basic = 1,
    // The artificial of a "≥" row after it left the basis: no longer updated, never enters.
    Retired = 2,
};

class SimplexTableau {
  public:
    SimplexTableau() = default;
    SimplexTableau(i16 rows, i16 rhsColumn);

    i16 rows() const { return rows_; }           // m
    i16 rhsColumn() const { return rhsColumn_; } // K

    double& operator()(int row, int column) { return cells_[index(row, column)]; }
    double operator()(int row, int column) const { return cells_[index(row, column)]; }
    // Row i, columns 0..K (column 0 unused), for the inner loops.
    double* row(int i) { return &cells_[index(i, 0)]; }
    const double* row(int i) const { return &cells_[index(i, 0)]; }

    // Per column 1..K (index 0 unused).
    std::vector<ColumnKind> kind;
    std::vector<ColumnState> state;
    std::vector<std::string> name;
    // Per row 1..m (index 0 unused): the basic column, and the column whose row-0 entry gives
    // the row's dual value (its slack, the artificial of an "=" row, the surplus of a "≥" row).
    std::vector<i16> basis;
    std::vector<i16> ownColumn;
    // Row i was given with b_i < 0 and is held negated, its sign flipped (see BuildTableau).
    std::vector<bool> negatedRow;
    bool needsPhaseOne = false;

  private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(rhsColumn_ + 1) +
               static_cast<std::size_t>(column);
    }
    i16 rows_ = 0;
    i16 rhsColumn_ = 0;
    std::vector<double> cells_;
};

// The starting tableau of the table's problem: decision columns 1..n, then per row in order
// its slack ("≤"), its artificial ("="), or its artificial and the surplus after it ("≥");
// column K holds b. Row 0 holds the artificials' -1 (phase 1 sets up the rest).
// Added columns are named "slk", "art" or "surp" and the row number with its leading blank
// ("slk 1"); column K is "RHS". A row with b_i < 0 is taken negated with its sign flipped, so
// that the starting basis is feasible; negatedRow records it.
SimplexTableau BuildTableau(const LpProblemTable& problem);

// Number-to-text of a row number as the names use it: a leading blank for a number that is
// not negative (" 1").
std::string RowNumberText(int number);

} // namespace linear_programming
