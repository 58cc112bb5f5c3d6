#pragma once
// The linear programming problem table: one single-precision table whose spare cells carry the
// objective sense and the two solution options that travel in the problem file, so that the
// table and its name lists are all that a data file holds.
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace linear_programming {

using i16 = std::int16_t;

// Sizes: 2 to 99 constraints and 2 to 99 variables.
inline constexpr i16 kMinConstraints = 2;
inline constexpr i16 kMaxConstraints = 99;
inline constexpr i16 kMinVariables = 2;
inline constexpr i16 kMaxVariables = 99;

// Row 0, column 0.
enum class ObjectiveSense : i16 { Maximize = 1, Minimize = 2 };

// Column n + 1 of rows 1..m.
enum class ConstraintSign : i16 { LessOrEqual = 1, Equal = 2, GreaterOrEqual = 3 };

// Row 0, column n + 1.
enum class IterationDisplay : i16 { FinalAnswerOnly = 1, EveryTableau = 2 };
// Row 0, column n + 2.
enum class EnteringChoice : i16 { Computer = 1, Student = 2 };
// Kept beside the table; not written to the file.
enum class IterationPrinting : i16 { Off = 1, On = 2 };

// LpProblemTable: rows 0..m, columns 0..n + 2, indexed (row, column) from 0.
//   (0, 0) objective sense, (0, 1..n) costs c_j, (0, n + 1) iteration display,
//   (0, n + 2) entering-variable option;
//   (i, 1..n) coefficients a_ij, (i, n + 1) sign code, (i, n + 2) right-hand side b_i.
// A cell outside the table throws std::out_of_range.
class LpProblemTable {
  public:
    LpProblemTable() : LpProblemTable(kMinConstraints, kMinVariables) {}
    // An all-zero table of m constraints and n variables (sense and signs 0 until set).
    LpProblemTable(i16 constraints, i16 variables);

    i16 constraints() const { return constraints_; }
    i16 variables() const { return variables_; }
    int rowBound() const { return constraints_; }
    int columnBound() const { return variables_ + 2; }
    int signColumn() const { return variables_ + 1; }
    int rhsColumn() const { return variables_ + 2; }

    float& operator()(int row, int column) { return cells_[index(row, column)]; }
    float operator()(int row, int column) const { return cells_[index(row, column)]; }

    // The codes as stored; a cell holding something else is read as its nearest code.
    ObjectiveSense sense() const;
    ConstraintSign sign(int row) const;
    IterationDisplay display() const;
    EnteringChoice entering() const;

    void setSense(ObjectiveSense sense) { (*this)(0, 0) = static_cast<float>(sense); }
    void setSign(int row, ConstraintSign sign) {
        (*this)(row, signColumn()) = static_cast<float>(sign);
    }
    void setOptions(IterationDisplay display, EnteringChoice entering) {
        (*this)(0, signColumn()) = static_cast<float>(display);
        (*this)(0, rhsColumn()) = static_cast<float>(entering);
    }

  private:
    int index(int row, int column) const {
        if (row < 0 || row > constraints_ || column < 0 || column > variables_ + 2)
            throw std::out_of_range("linear programming table cell out of range");
        return row * (variables_ + 3) + column;
    }
    i16 constraints_;
    i16 variables_;
    std::vector<float> cells_;
};

// A new problem: the sense in (0, 0), every sign "≤" when maximizing and "≥" when minimizing,
// both options 1, every number 0.
LpProblemTable NewLpProblem(i16 constraints, i16 variables, ObjectiveSense sense);

} // namespace linear_programming
