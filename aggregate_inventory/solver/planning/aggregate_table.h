#pragma once
// The aggregate planning problem table, its named rows and columns, the method and shortage
// choices, the period labels and the layout of a problem data file.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace aggregate {

using i16 = std::int16_t;

// Planning horizon: 1 to 99 periods.
inline constexpr i16 kMinPeriods = 1;
inline constexpr i16 kMaxPeriods = 99;

// PlanMethod: the production methods, numbered as they are stored in cell (0, 0).
enum class PlanMethod : i16 {
    SmoothProduction = 1,
    ProduceToDemand = 2,
    ConstantRegularTime = 3,
    UserDefined = 4,
};
inline constexpr i16 kMethodCount = 4;

// ShortageTreatment: how a period's unmet demand is treated, stored in cell (5, 0).
enum class ShortageTreatment : i16 {
    LostSales = 1,
    Backorders = 2,
};
inline constexpr i16 kShortageTreatmentCount = 2;

// Columns of the problem table. Rows 1..n hold one period each; row 0 holds the value typed
// at the top of columns 2..11.
namespace column {
inline constexpr int Label = 0; // period rows: unused (the label is a row label)
inline constexpr int Demand = 1;
inline constexpr int RegularTime = 2; // capacity; user-defined method: the planned amount
inline constexpr int Overtime = 3;
inline constexpr int Subcontract = 4;
inline constexpr int RegularTimeCost = 5;
inline constexpr int OvertimeCost = 6;
inline constexpr int SubcontractCost = 7;
inline constexpr int HoldingCost = 8;
inline constexpr int ShortageCost = 9;
inline constexpr int IncreaseCost = 10;
inline constexpr int DecreaseCost = 11;
inline constexpr int Last = 11;
} // namespace column

// The scalar cells of column 0, whose period rows are otherwise free.
namespace scalar_row {
inline constexpr int Method = 0;
inline constexpr int InitialInventory = 1;
inline constexpr int LastRegularTime = 2;
inline constexpr int LastOvertime = 3;
inline constexpr int LastSubcontract = 4;
inline constexpr int Shortage = 5;
inline constexpr int Last = 5;
} // namespace scalar_row

// AggregateProblemTable: single-precision cells, rows 0..116 and columns 0..11, indexed
// (row, column) from 0, whatever the number of periods n. Row n + 1 receives the working
// totals of a run. A cell outside the bounds throws std::out_of_range.
class AggregateProblemTable {
  public:
    static constexpr int kRowBound = 116;
    static constexpr int kColumnBound = column::Last;

    AggregateProblemTable() { clear(); }

    int rowBound() const { return kRowBound; }
    int columnBound() const { return kColumnBound; }

    float& operator()(int row, int col) { return cells_[index(row, col)]; }
    float operator()(int row, int col) const { return cells_[index(row, col)]; }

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
    static int index(int row, int col) {
        if (row < 0 || row > kRowBound || col < 0 || col > kColumnBound)
            throw std::out_of_range("aggregate table cell out of range");
        return row * kColumns + col;
    }
    std::array<float, (kRowBound + 1) * kColumns> cells_;
};

// The name of a method or shortage treatment as its toggle lists it; empty outside the range.
std::string_view PlanMethodName(PlanMethod method);
std::string_view ShortageTreatmentName(ShortageTreatment treatment);

// The shortage treatment of a new problem: lost sales in edition 1, backorders from edition 2.
ShortageTreatment DefaultShortageTreatment(i16 editionIndex);

// The label of period p (1..n): "Pd" and the number, or when n is exactly 12 the first three
// letters of the month name of p (monthNames[p - 1]).
std::string PeriodLabel(i16 period, i16 periods,
                        const std::array<std::string_view, 12>& monthNames);

// Problem data file layout. A file holds rows 0..SavedRowCount(n) of the table, so that the
// six scalar cells of column 0 (rows 0..5) are always in it, however few the periods. The
// period count is kept in the spare cell (0, 1) (the demand column has no top value), since
// the row count of a short plan's file no longer tells it.
inline constexpr int kPeriodCountRow = 0;
inline constexpr int kPeriodCountColumn = column::Demand;
i16 SavedRowCount(i16 periods);

// Copies the method and shortage treatment into column 0 and the period count into the spare
// cell, just before a save.
void StoreChoicesForSave(AggregateProblemTable& table, i16 periods, PlanMethod method,
                         ShortageTreatment treatment);

// What a loaded file holds, or why it is refused. A file is legal when its column count is 11,
// its period count is a whole number from 1 up to its row count - 1 (the count cell when it is
// set, else the row count - 1, as files without the cell have it), its method is 1..4 and its
// shortage treatment 1..2. A file too short to hold row 5 has no shortage treatment stored:
// it takes `fallback`. periodsTooMany: legal, but more periods than the data screen holds
// (above 99): the screen's too-large warning, then the module starts again.
struct LoadedAggregateProblem {
    bool legal = false;
    bool periodsTooMany = false;
    i16 periods = 0;
    PlanMethod method = PlanMethod::SmoothProduction;
    ShortageTreatment treatment = ShortageTreatment::LostSales;
};

// The whole number a cell holds when it lies in lo..hi; 0 otherwise (fractions, NaN, range).
int WholeNumberIn(float value, int lo, int hi);

// `table` is the loaded table (any table with operator()(row, column) reaching row 5 and
// column 1); rowCount and columnCount are the last row and column the file held.
template <typename Table>
LoadedAggregateProblem ReadLoadedChoices(const Table& table, int rowCount, int columnCount,
                                         ShortageTreatment fallback) {
    LoadedAggregateProblem loaded;
    if (columnCount != column::Last || rowCount < 1) return loaded;
    int periods = rowCount - 1;
    const float count = table(kPeriodCountRow, kPeriodCountColumn);
    if (count != 0.0f) periods = WholeNumberIn(count, 1, rowCount - 1);
    const int method = WholeNumberIn(table(scalar_row::Method, 0), 1, kMethodCount);
    int shortage = static_cast<int>(fallback);
    if (rowCount >= scalar_row::Shortage)
        shortage = WholeNumberIn(table(scalar_row::Shortage, 0), 1, kShortageTreatmentCount);
    if (periods < 1 || method == 0 || shortage == 0) return loaded;
    loaded.legal = true;
    loaded.periodsTooMany = periods > kMaxPeriods;
    loaded.periods = static_cast<i16>(periods);
    loaded.method = static_cast<PlanMethod>(method);
    loaded.treatment = static_cast<ShortageTreatment>(shortage);
    return loaded;
}

} // namespace aggregate
