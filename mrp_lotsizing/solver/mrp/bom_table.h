#pragma once
// The material requirements problem as the data screen keeps it: one single-precision table of
// bill-of-materials lines and the item names beside it.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mrp {

using i16 = std::int16_t;

// Lines and periods the table can hold (the size question asks for fewer; insertion may add
// lines up to the table's last row and periods up to its last column).
inline constexpr int kMaxLines = 99;
inline constexpr int kMaxPeriods = 26;
// Every numeric cell is a whole number from 0 to this.
inline constexpr int kLargestCell = 9999;

// Columns of a line.
namespace bom_column {
inline constexpr int Item = 0; // unused: the name is in the row labels
inline constexpr int Level = 1;
inline constexpr int LeadTime = 2;
inline constexpr int NumberPer = 3;
inline constexpr int OnHand = 4;
inline constexpr int LotSize = 5;
// Period w (1..P) is column LotSize + w.
inline constexpr int period(int w) {
    return LotSize + w;
}
} // namespace bom_column

// BomTable: single-precision cells, rows 0..99 and columns 0..31, indexed (row, column).
// Row i (1..n) is line i of the indented bill; row 0 and column 0 are unused.
// A cell outside the table throws std::out_of_range.
class BomTable {
  public:
    static constexpr int kRowBound = 99;
    static constexpr int kColumnBound = 31;

    BomTable() { clear(); }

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

  private:
    static constexpr int kColumns = kColumnBound + 1;
    static int index(int row, int column) {
        if (row < 0 || row > kRowBound || column < 0 || column > kColumnBound)
            throw std::out_of_range("bill-of-materials cell out of range");
        return row * kColumns + column;
    }
    std::array<float, (kRowBound + 1) * kColumns> cells_;
};

// One problem: n lines, P periods, the table and the names of lines 1..n (names[0] unused).
struct BomProblem {
    i16 lines = 0;
    i16 periods = 0;
    BomTable table;
    std::vector<std::string> names = std::vector<std::string>(kMaxLines + 1);

    const std::string& name(int line) const { return names.at(line); }
    // A numeric cell of a line as the whole number it holds (cells are whole 0..9999; a
    // damaged value is rounded, halves to even).
    std::int64_t whole(int line, int column) const;
    i16 level(int line) const { return static_cast<i16>(whole(line, bom_column::Level)); }
    i16 leadTime(int line) const { return static_cast<i16>(whole(line, bom_column::LeadTime)); }
};

// Two names are one item when they agree but for blanks on the right (a text cell pads).
bool SameItemName(const std::string& a, const std::string& b);

// The new-problem defaults: every line "?nam", level 1, lead time 1, number per 1; line 1
// "Endi" at level 0. Other cells 0.
BomProblem DefaultBomProblem(i16 lines, i16 periods);

} // namespace mrp
