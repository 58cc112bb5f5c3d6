#pragma once
// The waiting-line problem table: single-precision cells, rows 0..10 and columns 0..9, indexed
// (row, column) from 0. Column 1 holds the data form (rows as in form_row and the cost rows
// of queueing_model.h); column 4 rows 2..9 the results of the last run (result_row).
// The screens keep the problem in the library's table type; assignFrom and copyTo move the
// cells across (any table with operator()(row, column), rowBound(), columnBound()).
// A cell outside 0..10 x 0..9 throws std::out_of_range.
#include <array>
#include <stdexcept>

#include "queueing_model.h"

namespace waiting_lines {

inline constexpr i16 kProblemColumn = 1;
inline constexpr i16 kResultColumn = 4;

// Result rows of column 4 (also the rows of the results screen).
namespace result_row {
inline constexpr i16 Utilization = 2;
inline constexpr i16 QueueLength = 3;      // Lq
inline constexpr i16 SystemLength = 4;     // L
inline constexpr i16 QueueTime = 5;        // Wq
inline constexpr i16 SystemTime = 6;       // W
inline constexpr i16 Cost = 7;             // total cost per time unit (models with costs)
inline constexpr i16 EffectiveArrival = 8; // lambda-e (models 6 to 9)
inline constexpr i16 FullOrWaitChance = 9; // P(M) (6, 7) or P(arrival waits) (8, 9)
inline constexpr i16 Last = FullOrWaitChance;
} // namespace result_row

class QueueingProblemTable {
  public:
    static constexpr int kRowBound = 10;
    static constexpr int kColumnBound = 9;

    QueueingProblemTable() { clear(); }

    int rowBound() const { return kRowBound; }
    int columnBound() const { return kColumnBound; }

    float& operator()(int row, int column) { return cells_[index(row, column)]; }
    float operator()(int row, int column) const { return cells_[index(row, column)]; }

    void clear() { cells_.fill(0.0f); }

    // Takes the cells both tables have; the rest are cleared.
    template <typename Table> void assignFrom(const Table& source) {
        clear();
        const int rows = source.rowBound() < kRowBound ? source.rowBound() : kRowBound;
        const int columns =
            source.columnBound() < kColumnBound ? source.columnBound() : kColumnBound;
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) (*this)(r, c) = source(r, c);
    }
    // Gives the cells both tables have; the target's other cells are left alone.
    template <typename Table> void copyTo(Table& target) const {
        const int rows = target.rowBound() < kRowBound ? target.rowBound() : kRowBound;
        const int columns =
            target.columnBound() < kColumnBound ? target.columnBound() : kColumnBound;
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) target(r, c) = (*this)(r, c);
    }

  private:
    static constexpr int kColumns = kColumnBound + 1;
    static int index(int row, int column) {
        if (row < 0 || row > kRowBound || column < 0 || column > kColumnBound)
            throw std::out_of_range("queueing table cell out of range");
        return row * kColumns + column;
    }
    std::array<float, (kRowBound + 1) * kColumns> cells_;
};

} // namespace waiting_lines
