#pragma once
// A dimensioned array of singles, as the old language's DIM t(rows, columns) gave it:
// indexes 0..RowBound and 0..ColumnBound, every cell 0 at first. The models' arithmetic
// keeps a problem in one, apart from the library's resizable table type; assignFrom and
// copyTo move the cells both have across (any table with operator()(row, column),
// rowBound() and columnBound()). A cell outside the bounds throws std::out_of_range.
#include <array>
#include <stdexcept>

namespace plat {

template <int RowBound, int ColumnBound> class DimTable {
  public:
    static constexpr int kRowBound = RowBound;
    static constexpr int kColumnBound = ColumnBound;

    DimTable() { clear(); }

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
            throw std::out_of_range("table cell out of range");
        return row * kColumns + column;
    }
    std::array<float, (kRowBound + 1) * kColumns> cells_;
};

} // namespace plat
