#pragma once
// The location problem table and the facts about it that the arithmetic and the screens share:
// the three models, the limits, and which columns hold what.
#include <array>
#include <cstdint>
#include <stdexcept>

namespace location {

using i16 = std::int16_t;

// LocationModel: the models, numbered as the session's model variant holds them.
enum class LocationModel : i16 {
    None = 0,
    Weighting = 1,
    OneDimensional = 2,
    TwoDimensional = 3,
};

inline constexpr int kMaxRows = 99; // factors or sites
inline constexpr int kMinRows = 1;
inline constexpr int kMaxLocations = 6; // weighting model
inline constexpr float kLargestNumber = 9999999.0f;

// Columns of the table.
namespace col {
inline constexpr int Label = 0;
inline constexpr int Weight = 1;     // every model
inline constexpr int FirstScore = 2; // weighting: location k in column k + 1
inline constexpr int Coordinate = 2; // one-dimensional
inline constexpr int X = 2;          // two-dimensional
inline constexpr int Y = 3;
inline constexpr int WeightedX = 4; // two-dimensional working columns; or the distance sum
inline constexpr int WeightedY = 5; // or the weighted distance sum
} // namespace col

// The number of data columns (the grid's last column) of a model: locations + 1 for the
// weighting model, 2 and 3 for the siting models.
int DataColumnsOf(LocationModel model, int locations);

// LocationTable: single-precision cells, rows 0..104 and columns 0..7, indexed (row, column)
// from 0. Rows 1..n hold the factors or sites, row n + 1 the weighted scores (weighting) or
// the sums of columns 1..5 (two-dimensional). A cell outside the bounds throws
// std::out_of_range. assignFrom and copyTo move the cells both tables have (any table with
// operator()(row, column), rowBound(), columnBound()).
class LocationTable {
  public:
    static constexpr int kRowBound = 104;
    static constexpr int kColumnBound = 7;

    LocationTable() { clear(); }

    int rowBound() const { return kRowBound; }
    int columnBound() const { return kColumnBound; }

    float& operator()(int row, int column) { return cells_[index(row, column)]; }
    float operator()(int row, int column) const { return cells_[index(row, column)]; }

    void clear() { cells_.fill(0.0f); }

    template <typename Table> void assignFrom(const Table& source) {
        clear();
        const int rows = source.rowBound() < kRowBound ? source.rowBound() : kRowBound;
        const int columns =
            source.columnBound() < kColumnBound ? source.columnBound() : kColumnBound;
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) (*this)(r, c) = source(r, c);
    }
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
            throw std::out_of_range("location table cell out of range");
        return row * kColumns + column;
    }
    std::array<float, (kRowBound + 1) * kColumns> cells_;
};

} // namespace location
