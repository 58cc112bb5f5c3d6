#pragma once
// The lot-sizing problem as the data screen keeps it, and the five methods that decide when
// to produce and how much.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace lot_sizing {

using i16 = std::int16_t;

// Largest number of periods.
inline constexpr int kMaxPeriods = 98;
// Largest demand or production amount of a period (whole numbers).
inline constexpr double kLargestAmount = 999999.0;
// Largest setup cost, holding cost (two decimals) and initial inventory (whole).
inline constexpr double kLargestScalar = 99999.0;

// Cells of the table.
namespace lot_cell {
inline constexpr int ScalarColumn = 0;
inline constexpr int InitialInventoryRow = 0;
inline constexpr int SetupCostRow = 1;
inline constexpr int HoldingCostRow = 2;
inline constexpr int MethodRow = 0; // of DemandColumn, written just before a save
inline constexpr int DemandColumn = 1;
inline constexpr int ProductionColumn = 2;
} // namespace lot_cell

// LotSizingTable: single-precision cells, rows 0..105 and columns 0..15, indexed
// (row, column). With n periods: (i, 1) the demand and (i, 2) the production of period i
// (user-defined method only); (0, 0) the initial inventory, (1, 0) the setup cost per order,
// (2, 0) the holding cost per unit per period; (0, 1) the method number in a saved file.
// A cell outside the table throws std::out_of_range.
class LotSizingTable {
  public:
    static constexpr int kRowBound = 105;
    static constexpr int kColumnBound = 15;

    LotSizingTable() { clear(); }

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
            throw std::out_of_range("lot-sizing cell out of range");
        return row * kColumns + column;
    }
    std::array<float, (kRowBound + 1) * kColumns> cells_;
};

// LotSizingMethod: the methods as the toggle lists them and a saved file numbers them.
enum class LotSizingMethod : i16 {
    WagnerWhitin = 1,
    LotForLot = 2,
    EconomicOrderQuantity = 3,
    PartPeriodBalancing = 4,
    UserDefined = 5,
};
inline constexpr i16 kMethodCount = 5;

// The toggle's name of a method; empty for a number outside 1..5.
std::string_view LotSizingMethodName(LotSizingMethod method);

// The figures the methods work on, taken from the table. Vectors are indexed by period
// 1..n ([0] unused). Amounts are whole numbers, kept in double: the sum of 98 demands of
// 999999 is past the whole numbers a single-precision value holds exactly.
struct LotSizingInput {
    i16 periods = 0;
    std::vector<double> demand;
    std::vector<double> userProduction;
    double initialInventory = 0.0;
    double setupCost = 0.0;
    double holdingCost = 0.0;
};
// Reads rows 1..n of columns 1 and 2 and the scalars. Requires 1 <= n <= kMaxPeriods
// (std::invalid_argument otherwise).
LotSizingInput ReadLotSizingInput(const LotSizingTable& table, i16 periods);

} // namespace lot_sizing
