#pragma once
// The dynamic arrays that model programs hand to the library by reference: a
// two-dimensional table of singles or texts indexed (row, column) from 0, re-sized
// (REDIM) by the library on load, and string arrays indexed from 0.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/runtime_error.h"

namespace xr {

template <typename T> class Table2D {
  public:
    Table2D() = default;
    // Upper bounds, as DIM t(rowBound, columnBound): indices 0..rowBound, 0..columnBound.
    Table2D(int rowBound, int columnBound) { redim(rowBound, columnBound); }

    // REDIM: new bounds, every element cleared.
    void redim(int rowBound, int columnBound) {
        if (rowBound < 0 || columnBound < 0) plat::raise(plat::err::SubscriptOutOfRange);
        rows_ = rowBound + 1;
        columns_ = columnBound + 1;
        data_.assign(static_cast<std::size_t>(rows_) * columns_, T{});
    }
    int rowBound() const { return rows_ - 1; }
    int columnBound() const { return columns_ - 1; }

    T& operator()(int row, int column) { return data_[index(row, column)]; }
    const T& operator()(int row, int column) const { return data_[index(row, column)]; }

  private:
    std::size_t index(int row, int column) const {
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
            plat::raise(plat::err::SubscriptOutOfRange);
        return static_cast<std::size_t>(row) * columns_ + column;
    }
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> data_;
};

using RealTable = Table2D<float>;
using TextTable = Table2D<std::string>;
// A string array indexed from 0; its upper bound is size() - 1.
using TextArray = std::vector<std::string>;

} // namespace xr
