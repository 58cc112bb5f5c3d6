// Matrix product, inversion and the LU decomposition against hand computations.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "matrix.h"

namespace forecasting {
namespace {

// A matrix with rows from `rowLow` and columns from `columnLow`, filled row by row.
Matrix matrixOf(int rowLow, int columnLow,
                std::initializer_list<std::initializer_list<double>> rows) {
    const int rowCount = static_cast<int>(rows.size());
    const int columnCount = static_cast<int>(rows.begin()->size());
    Matrix m(rowLow, rowLow + rowCount - 1, columnLow, columnLow + columnCount - 1);
    int r = rowLow;
    for (const auto& row : rows) {
        int c = columnLow;
        for (double value : row) m(r, c++) = value;
        ++r;
    }
    return m;
}

void expectMatrixNear(const Matrix& actual, const Matrix& expected, double tolerance) {
    ASSERT_EQ(actual.rowLow(), expected.rowLow());
    ASSERT_EQ(actual.rowHigh(), expected.rowHigh());
    ASSERT_EQ(actual.columnLow(), expected.columnLow());
    ASSERT_EQ(actual.columnHigh(), expected.columnHigh());
    for (int r = expected.rowLow(); r <= expected.rowHigh(); ++r)
        for (int c = expected.columnLow(); c <= expected.columnHigh(); ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << "(" << r << ", " << c << ")";
}

// Sign of a permutation given as the pivot vector lo..hi.
int permutationSign(std::vector<std::int16_t> order, int lo) {
    int sign = 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        while (order[i] - lo != static_cast<int>(i)) {
            std::swap(order[i], order[static_cast<std::size_t>(order[i] - lo)]);
            sign = -sign;
        }
    }
    return sign;
}

TEST(MatrixMultiply, TwoByThreeTimesThreeByTwoByHand) {
    const Matrix a = matrixOf(1, 1, {{1, 2, 3}, {4, 5, 6}});
    const Matrix b = matrixOf(1, 1, {{7, 8}, {9, 10}, {11, 12}});
    Matrix c(1, 2, 1, 2);
    EXPECT_EQ(MatrixMultiply(a, b, c), 0);
    // 1*7 + 2*9 + 3*11 = 58, 1*8 + 2*10 + 3*12 = 64, 4*7 + 5*9 + 6*11 = 139, 154.
    expectMatrixNear(c, matrixOf(1, 1, {{58, 64}, {139, 154}}), 0);
}

TEST(MatrixMultiply, BoundsOfTheDimensionsMustAgree) {
    const Matrix a = matrixOf(0, 0, {{1, 2, 3}, {4, 5, 6}});
    Matrix c(0, 1, 0, 2);
    EXPECT_EQ(MatrixMultiply(a, a, c), matrix_status::InnerDimensionsDiffer);
    const Matrix b = matrixOf(0, 0, {{1, 0}, {0, 1}, {1, 1}});
    Matrix wrong(0, 1, 0, 2);
    EXPECT_EQ(MatrixMultiply(a, b, wrong), matrix_status::WrongResultDimensions);
    // Same sizes but other bounds: the inner bounds 0..2 and 1..3 differ.
    const Matrix shifted = matrixOf(1, 0, {{1, 0}, {0, 1}, {1, 1}});
    Matrix result(0, 1, 0, 1);
    EXPECT_EQ(MatrixMultiply(a, shifted, result), matrix_status::InnerDimensionsDiffer);
}

TEST(MatrixMultiply, OverflowIsAStatusNotACrash) {
    const Matrix a = matrixOf(0, 0, {{1e300, 1e300}});
    const Matrix b = matrixOf(0, 0, {{1e300}, {1e300}});
    Matrix c(0, 0, 0, 0);
    EXPECT_EQ(MatrixMultiply(a, b, c), matrix_error::Overflow);
}

TEST(MatrixInvert, ThreeByThreeByCofactors) {
    // det = 4 (18 - 5) - 7 (9 - 2) + 2 (15 - 12) = 9; inverse = adjugate / 9.
    Matrix a = matrixOf(0, 0, {{4, 7, 2}, {3, 6, 1}, {2, 5, 3}});
    const Matrix original = a;
    ASSERT_EQ(MatrixInvert(a), 0);
    expectMatrixNear(a,
                     matrixOf(0, 0,
                              {{13 / 9.0, -11 / 9.0, -5 / 9.0},
                               {-7 / 9.0, 8 / 9.0, 2 / 9.0},
                               {3 / 9.0, -6 / 9.0, 3 / 9.0}}),
                     1e-12);
    Matrix identity(0, 2, 0, 2);
    ASSERT_EQ(MatrixMultiply(original, a, identity), 0);
    expectMatrixNear(identity, matrixOf(0, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), 1e-12);
}

TEST(MatrixLUDecompose, PivotsGiveTheDeterminant) {
    Matrix a = matrixOf(1, 1, {{4, 7, 2}, {3, 6, 1}, {2, 5, 3}});
    LUPivots pivots;
    pivots.prepareFor(a);
    ASSERT_EQ(MatrixLUDecompose(a, pivots), 0);
    EXPECT_TRUE(pivots.canContinue);
    double determinant =
        permutationSign(pivots.rowPivot, 1) * permutationSign(pivots.columnPivot, 1);
    for (int p = 1; p <= 3; ++p) determinant *= a(pivots.row(p), pivots.column(p));
    EXPECT_NEAR(determinant, 9.0, 1e-12);

    // The decomposition solves A x = b: x = (1, -1, 2) gives b = (1, -1, 3).
    BoundedVector b(1, 3), x(1, 3);
    b(1) = 1;
    b(2) = -1;
    b(3) = 3;
    ASSERT_EQ(MatrixLUSolve(a, pivots, b, x), 0);
    EXPECT_NEAR(x(1), 1.0, 1e-12);
    EXPECT_NEAR(x(2), -1.0, 1e-12);
    EXPECT_NEAR(x(3), 2.0, 1e-12);
}

TEST(MatrixLUDecompose, PivotsAcrossColumnsWhenTheLargestIsOffTheDiagonal) {
    // Scaled pivots: row 1 |1|/1 = 1 in column 2 beats everything else.
    Matrix a = matrixOf(1, 1, {{0, 1}, {2, 3}});
    LUPivots pivots;
    pivots.prepareFor(a);
    ASSERT_EQ(MatrixLUDecompose(a, pivots), 0);
    EXPECT_EQ(pivots.row(1), 1);
    EXPECT_EQ(pivots.column(1), 2);
    EXPECT_EQ(pivots.exchangeCount, 1);
}

TEST(MatrixInvert, NonZeroLowerBounds) {
    Matrix a = matrixOf(1, 1, {{2, 1}, {5, 3}}); // det 1: inverse [[3, -1], [-5, 2]]
    ASSERT_EQ(MatrixInvert(a), 0);
    expectMatrixNear(a, matrixOf(1, 1, {{3, -1}, {-5, 2}}), 1e-12);
}

TEST(MatrixInvert, EdgeCases) {
    Matrix four = matrixOf(0, 0, {{4}});
    EXPECT_EQ(MatrixInvert(four), 0);
    EXPECT_DOUBLE_EQ(four(0, 0), 0.25);

    Matrix zero = matrixOf(0, 0, {{0}});
    EXPECT_EQ(MatrixInvert(zero), matrix_status::Singular);

    Matrix zeroRow = matrixOf(0, 0, {{1, 2, 3}, {0, 0, 0}, {4, 5, 7}});
    EXPECT_EQ(MatrixInvert(zeroRow), matrix_status::Singular);

    Matrix notSquare(0, 2, 0, 3);
    notSquare(0, 0) = notSquare(1, 1) = notSquare(2, 2) = 1;
    EXPECT_EQ(MatrixInvert(notSquare), matrix_status::NotSquare);

    Matrix swap = matrixOf(0, 0, {{0, 1}, {1, 0}});
    ASSERT_EQ(MatrixInvert(swap), 0);
    expectMatrixNear(swap, matrixOf(0, 0, {{0, 1}, {1, 0}}), 0);
}

TEST(MatrixInvert, DependentRowsAreSingularAndLeaveTheMatrixAlone) {
    // Row 3 = row 1 + row 2; and a case with 1/10 steps whose elimination leaves only a
    // rounding remainder where exact arithmetic gives 0.
    for (const Matrix& start :
         {matrixOf(0, 0, {{1, 2, 3}, {4, 5, 6}, {5, 7, 9}}),
          matrixOf(0, 0, {{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}})}) {
        Matrix a = start;
        EXPECT_EQ(MatrixInvert(a), matrix_status::Singular);
        expectMatrixNear(a, start, 0);
    }
}

TEST(MatrixStatusMapping, LUDecomposeReportsRawNumbers) {
    Matrix a(0, 1, 0, 2);
    LUPivots pivots;
    pivots.prepareFor(a);
    EXPECT_EQ(MatrixLUDecompose(a, pivots), matrix_error::NotSquare);
    EXPECT_FALSE(pivots.canContinue);

    Matrix zero(0, 1, 0, 1);
    pivots.prepareFor(zero);
    EXPECT_EQ(MatrixLUDecompose(zero, pivots), matrix_error::Singular);
    EXPECT_FALSE(pivots.canContinue);
}

} // namespace
} // namespace forecasting
