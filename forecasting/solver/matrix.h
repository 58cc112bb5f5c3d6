#pragma once
// Double-precision matrix routines of the regression: product, inversion, and the LU
// decomposition with scaled complete pivoting and the solve that the inversion rests on.
// No routine throws: every failure comes back as a status.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace forecasting {

// MatrixStatus: 0 on success. MatrixMultiply and MatrixInvert report a failure with number e
// as (e + 5) MOD 200 - 5, so their own checks give -1..-5 and any other error its own number;
// MatrixLUDecompose and MatrixLUSolve return the number e itself.
using MatrixStatus = std::int16_t;

namespace matrix_error {
inline constexpr MatrixStatus Overflow = 6;    // a result too large for a double
inline constexpr MatrixStatus OutOfMemory = 7; // no room for the work arrays
inline constexpr MatrixStatus SubscriptOutOfRange = 9;
inline constexpr MatrixStatus WrongResult = 195; // result matrix of the wrong dimensions
inline constexpr MatrixStatus InnerDiffer = 197; // inner dimensions of a product differ
inline constexpr MatrixStatus NotSquare = 198;
inline constexpr MatrixStatus Singular = 199;
} // namespace matrix_error

namespace matrix_status {
inline constexpr MatrixStatus Success = 0;
inline constexpr MatrixStatus Singular = -1;
inline constexpr MatrixStatus NotSquare = -2;
inline constexpr MatrixStatus InnerDimensionsDiffer = -3;
inline constexpr MatrixStatus WrongResultDimensions = -5;
} // namespace matrix_status

// A matrix of doubles whose two dimensions have their own lower and upper bounds (0..K,
// 1..n, ...), as the regression lays out its work arrays. Elements start at 0.
class Matrix {
  public:
    Matrix() = default;
    Matrix(int rowLow, int rowHigh, int columnLow, int columnHigh);

    int rowLow() const { return rowLow_; }
    int rowHigh() const { return rowHigh_; }
    int columnLow() const { return columnLow_; }
    int columnHigh() const { return columnHigh_; }

    double& operator()(int row, int column) { return data_[offset(row, column)]; }
    double operator()(int row, int column) const { return data_[offset(row, column)]; }

  private:
    std::size_t offset(int row, int column) const {
        if (row < rowLow_ || row > rowHigh_ || column < columnLow_ || column > columnHigh_)
            throw std::out_of_range("matrix subscript out of range");
        return static_cast<std::size_t>(row - rowLow_) * columns_ +
               static_cast<std::size_t>(column - columnLow_);
    }
    int rowLow_ = 0, rowHigh_ = -1, columnLow_ = 0, columnHigh_ = -1;
    std::size_t columns_ = 0;
    std::vector<double> data_;
};

// A vector of doubles indexed low..high.
class BoundedVector {
  public:
    BoundedVector() = default;
    BoundedVector(int low, int high);
    int low() const { return low_; }
    int high() const { return high_; }
    double& operator()(int i) { return data_[offset(i)]; }
    double operator()(int i) const { return data_[offset(i)]; }

  private:
    std::size_t offset(int i) const {
        if (i < low_ || i > high_) throw std::out_of_range("vector subscript out of range");
        return static_cast<std::size_t>(i - low_);
    }
    int low_ = 0, high_ = -1;
    std::vector<double> data_;
};

// What the decomposition leaves for the solve: the bounds lo..hi of the matrix, the row and
// column pivot vectors (the logical pivot order onto the stored rows and columns; the matrix
// itself is never rearranged), whether the decomposition can be used, and the number of
// pivot exchanges.
struct LUPivots {
    int lo = 0;
    int hi = 0;
    std::vector<std::int16_t> rowPivot = {0};
    std::vector<std::int16_t> columnPivot = {0};
    bool canContinue = false;
    int exchangeCount = 0;

    // Sets the bounds from the first dimension of `a` and sizes the pivot vectors lo..hi.
    void prepareFor(const Matrix& a);
    std::int16_t& row(int p) { return rowPivot.at(slot(p)); }
    std::int16_t row(int p) const { return rowPivot.at(slot(p)); }
    std::int16_t& column(int p) { return columnPivot.at(slot(p)); }
    std::int16_t column(int p) const { return columnPivot.at(slot(p)); }

  private:
    std::size_t slot(int p) const {
        if (p < lo) throw std::out_of_range("pivot subscript out of range");
        return static_cast<std::size_t>(p - lo);
    }
};

// C = A x B. C must already have A's row bounds and B's column bounds and must not be A or B
// itself. Reads A and B; writes every element of C (on success).
MatrixStatus MatrixMultiply(const Matrix& a, const Matrix& b, Matrix& c);

// Replaces the square matrix A by its inverse. The decomposition works on a copy, so a
// failure leaves A as it was. A scaled pivot within rounding of 0 counts as 0 (singular).
MatrixStatus MatrixInvert(Matrix& a);

// Decomposes A in place with the bounds and pivot vectors prepared in `pivots`.
// Returns 0, 198 (not square), 199 (singular) or another error number.
MatrixStatus MatrixLUDecompose(Matrix& a, LUPivots& pivots);

// Solves with the decomposed A for the right-hand side b (overwritten) into x.
MatrixStatus MatrixLUSolve(const Matrix& a, const LUPivots& pivots, BoundedVector& b,
                           BoundedVector& x);

} // namespace forecasting
