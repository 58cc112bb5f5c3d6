#include "matrix.h"

#include <cfloat>
#include <cmath>
#include <new>
#include <utility>

namespace forecasting {

namespace {

// An error raised inside a matrix routine; each routine turns it into its status.
struct MatrixFailure {
    MatrixStatus number;
};

MatrixStatus mappedStatus(int number) {
    return static_cast<MatrixStatus>((number + 5) % 200 - 5);
}

double finiteOrOverflow(double value) {
    if (!std::isfinite(value)) throw MatrixFailure{matrix_error::Overflow};
    return value;
}

// A scaled pivot no larger than the rounding that elimination leaves in an entry that is 0
// in exact arithmetic counts as 0: dividing by it would only amplify that rounding. Such
// remnants are a few units of the last place of the row's scale; a matrix that is merely
// ill-conditioned keeps larger pivots and is left to its caller's checks.
double pivotTolerance(int lo, int hi) {
    return DBL_EPSILON * (hi - lo + 1);
}

} // namespace

Matrix::Matrix(int rowLow, int rowHigh, int columnLow, int columnHigh)
    : rowLow_(rowLow), rowHigh_(rowHigh), columnLow_(columnLow), columnHigh_(columnHigh) {
    const int rows = rowHigh >= rowLow ? rowHigh - rowLow + 1 : 0;
    const int columns = columnHigh >= columnLow ? columnHigh - columnLow + 1 : 0;
    columns_ = static_cast<std::size_t>(columns);
    data_.assign(static_cast<std::size_t>(rows) * columns_, 0.0);
}

BoundedVector::BoundedVector(int low, int high) : low_(low), high_(high) {
    data_.assign(high >= low ? static_cast<std::size_t>(high - low + 1) : 0, 0.0);
}

void LUPivots::prepareFor(const Matrix& a) {
    lo = a.rowLow();
    hi = a.rowHigh();
    const std::size_t size = hi >= lo ? static_cast<std::size_t>(hi - lo + 1) : 0;
    rowPivot.assign(size, 0);
    columnPivot.assign(size, 0);
}

MatrixStatus MatrixMultiply(const Matrix& a, const Matrix& b, Matrix& c) {
    try {
        if (a.columnLow() != b.rowLow() || a.columnHigh() != b.rowHigh())
            throw MatrixFailure{matrix_error::InnerDiffer};
        if (a.rowLow() != c.rowLow() || a.rowHigh() != c.rowHigh() ||
            b.columnLow() != c.columnLow() || b.columnHigh() != c.columnHigh())
            throw MatrixFailure{matrix_error::WrongResult};
        for (int i = c.rowLow(); i <= c.rowHigh(); ++i) {
            for (int j = c.columnLow(); j <= c.columnHigh(); ++j) {
                double sum = 0.0;
                for (int k = a.columnLow(); k <= a.columnHigh(); ++k) sum = a(i, k) * b(k, j) + sum;
                c(i, j) = finiteOrOverflow(sum);
            }
        }
        return matrix_status::Success;
    } catch (const MatrixFailure& failure) {
        return mappedStatus(failure.number);
    } catch (const std::bad_alloc&) {
        return mappedStatus(matrix_error::OutOfMemory);
    } catch (const std::out_of_range&) {
        return mappedStatus(matrix_error::SubscriptOutOfRange);
    }
}

MatrixStatus MatrixLUDecompose(Matrix& a, LUPivots& pivots) {
    const int lo = pivots.lo;
    const int hi = pivots.hi;
    try {
        if (a.columnLow() != lo || a.columnHigh() != hi)
            throw MatrixFailure{matrix_error::NotSquare};
        pivots.exchangeCount = 0;
        pivots.canContinue = true;

        // Row scales: each row's pivot candidates are judged relative to the row's size.
        BoundedVector scale(lo, hi);
        for (int r = lo; r <= hi; ++r) {
            pivots.row(r) = static_cast<std::int16_t>(r);
            pivots.column(r) = static_cast<std::int16_t>(r);
            double sum = 0.0;
            for (int c = lo; c <= hi; ++c) sum += std::fabs(a(r, c));
            scale(r) = finiteOrOverflow(sum);
            if (sum == 0.0) {
                pivots.canContinue = false;
                throw MatrixFailure{matrix_error::Singular};
            }
        }

        const double tolerance = pivotTolerance(lo, hi);
        for (int p = lo; p < hi; ++p) {
            double best = 0.0;
            int bestRow = p;
            int bestColumn = p;
            for (int i = p; i <= hi; ++i) {
                const int ri = pivots.row(i);
                for (int j = p; j <= hi; ++j) {
                    const double candidate = std::fabs(a(ri, pivots.column(j))) / scale(ri);
                    if (candidate > best) {
                        best = candidate;
                        bestRow = i;
                        bestColumn = j;
                    }
                }
            }
            if (best <= tolerance) {
                pivots.canContinue = false;
                throw MatrixFailure{matrix_error::Singular};
            }
            if (bestRow != p) {
                std::swap(pivots.row(p), pivots.row(bestRow));
                ++pivots.exchangeCount;
            }
            if (bestColumn != p) {
                std::swap(pivots.column(p), pivots.column(bestColumn));
                ++pivots.exchangeCount;
            }
            const int pr = pivots.row(p);
            const int pc = pivots.column(p);
            for (int i = p + 1; i <= hi; ++i) {
                const int ri = pivots.row(i);
                a(ri, pc) = finiteOrOverflow(-a(ri, pc) / a(pr, pc));
                for (int j = p + 1; j <= hi; ++j) {
                    const int cj = pivots.column(j);
                    a(ri, cj) = finiteOrOverflow(a(ri, cj) + a(ri, pc) * a(pr, cj));
                }
            }
        }
        const int last = pivots.row(hi);
        if (std::fabs(a(last, pivots.column(hi))) / scale(last) <= tolerance) {
            pivots.canContinue = false;
            throw MatrixFailure{matrix_error::Singular};
        }
        return 0;
    } catch (const MatrixFailure& failure) {
        if (failure.number < matrix_error::Singular) pivots.canContinue = false;
        return failure.number;
    } catch (const std::bad_alloc&) {
        pivots.canContinue = false;
        return matrix_error::OutOfMemory;
    } catch (const std::out_of_range&) {
        pivots.canContinue = false;
        return matrix_error::SubscriptOutOfRange;
    }
}

MatrixStatus MatrixLUSolve(const Matrix& a, const LUPivots& pivots, BoundedVector& b,
                           BoundedVector& x) {
    const int lo = pivots.lo;
    const int hi = pivots.hi;
    try {
        for (int p = lo; p < hi; ++p) {
            const int pc = pivots.column(p);
            for (int i = p + 1; i <= hi; ++i) {
                const int ri = pivots.row(i);
                b(ri) = finiteOrOverflow(b(ri) + a(ri, pc) * b(pivots.row(p)));
            }
        }
        for (int p = hi; p >= lo; --p) {
            const int pc = pivots.column(p);
            const int pr = pivots.row(p);
            double value = b(pr);
            for (int j = p + 1; j <= hi; ++j) {
                const int cj = pivots.column(j);
                value = value - a(pr, cj) * x(cj);
            }
            if (a(pr, pc) == 0.0) throw MatrixFailure{11}; // division by zero
            x(pc) = finiteOrOverflow(value / a(pr, pc));
        }
        return 0;
    } catch (const MatrixFailure& failure) {
        return failure.number;
    } catch (const std::out_of_range&) {
        return matrix_error::SubscriptOutOfRange;
    }
}

MatrixStatus MatrixInvert(Matrix& a) {
    try {
        LUPivots pivots;
        pivots.prepareFor(a);
        const int lo = pivots.lo;
        const int hi = pivots.hi;
        Matrix work = a;
        Matrix inverse(lo, hi, lo, hi);
        BoundedVector unit(lo, hi);
        BoundedVector solution(lo, hi);

        const MatrixStatus status = MatrixLUDecompose(work, pivots);
        if (!pivots.canContinue) throw MatrixFailure{status};
        for (int c = lo; c <= hi; ++c) {
            unit(c) = 1.0;
            const MatrixStatus solved = MatrixLUSolve(work, pivots, unit, solution);
            if (solved != 0) throw MatrixFailure{solved};
            // The solve changes the right-hand side; clearing all of it gives the next unit
            // column a clean start.
            for (int r = lo; r <= hi; ++r) {
                inverse(r, c) = solution(r);
                unit(r) = 0.0;
            }
        }
        if (status != 0) throw MatrixFailure{status};
        a = std::move(inverse);
        return matrix_status::Success;
    } catch (const MatrixFailure& failure) {
        return mappedStatus(failure.number);
    } catch (const std::bad_alloc&) {
        return mappedStatus(matrix_error::OutOfMemory);
    } catch (const std::out_of_range&) {
        return mappedStatus(matrix_error::SubscriptOutOfRange);
    }
}

} // namespace forecasting
