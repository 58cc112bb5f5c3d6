#pragma once
// The inventory form: the five models, the rows each model's form uses, the holding cost
// (an amount or a percentage of the price), the defaults of a new problem, the fields that
// follow from one another, and the checks on a loaded file.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace inventory {

using i16 = std::int16_t;

// InventoryModel: numbered as kept in the module's model variant and in cell (0, 0).
enum class InventoryModel : i16 {
    EconomicOrderQuantity = 1,
    ProductionOrderQuantity = 2,
    BackorderInventory = 3,
    QuantityDiscount = 4,
    ProductionWithBackorders = 5,
};
inline constexpr i16 kModelCount = 5;

// Whether an edition offers a model: model 5 only from edition 2 on.
bool ModelOffered(InventoryModel model, i16 editionIndex);

// InventoryFormTable: single-precision cells, rows 0..43 and columns 0..15, indexed
// (row, column) from 0. The form's values are in column 1 (the price ranges of the quantity
// discount in columns 1..3 of rows 6..9), the answers in column 4, the model in (0, 0) for a
// save. A cell outside the bounds throws std::out_of_range.
class InventoryFormTable {
  public:
    static constexpr int kRowBound = 43;
    static constexpr int kColumnBound = 15;

    InventoryFormTable() { clear(); }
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
            throw std::out_of_range("inventory form cell out of range");
        return row * kColumns + col;
    }
    std::array<float, (kRowBound + 1) * kColumns> cells_;
};

// Where a model keeps its values. 0 for a field the model does not have.
struct FormRows {
    int demand = 1;
    int setup = 2;
    int holding = 3;
    int productionRate = 0;
    int backorderCost = 0;
    int daysPerYear = 0;
    int dailyDemand = 0;
    int unitCost = 0;
    int firstRange = 0; // quantity discount: ranges on rows firstRange..firstRange + 3
    int last = 0;       // the last data row
};
FormRows RowsOf(InventoryModel model);

// Columns of the form.
namespace form_column {
inline constexpr int Model = 0; // row 0 only
inline constexpr int Value = 1;
inline constexpr int RangeFrom = 1;
inline constexpr int RangeTo = 2;
inline constexpr int RangePrice = 3;
inline constexpr int Answer = 4;
} // namespace form_column

inline constexpr int kRangeCount = 4;
inline constexpr int kRangeHeadingRow = 4; // "Price Ranges"
inline constexpr int kRangeColumnsRow = 5; // " From", " To", " Price"

// Field maxima.
inline constexpr float kMaxDemand = 9999999.0f;
inline constexpr float kMaxHolding = 999999.0f;
inline constexpr float kMaxOtherField = 1000000.0f;
inline constexpr float kMaxRangeQuantity = 9999998.0f;
inline constexpr float kMaxRangePrice = 100000.0f;

// Defaults of a new problem.
inline constexpr float kDefaultDaysPerYear = 250.0f; // production order quantity
inline constexpr float kDefaultRangeFrom = 1.0f;
inline constexpr float kDefaultRangeTo = 999999.0f;

// Clears the form and sets the model's defaults.
void SetDefaults(InventoryFormTable& form, InventoryModel model);

// The holding cost: an amount per unit and time, or a percentage of the unit price.
struct HoldingCost {
    float amount = 0.0f;
    bool percent = false;
};

// The holding text as typed: digits with at most one ".", optionally followed by one "%" at
// the end, at most 999999. Empty text is 0. Anything else (a second "%", a "%" inside the
// number, a number above the maximum, a "%" without digits) is refused.
std::optional<HoldingCost> ParseHoldingText(std::string_view text);

// In a data file the holding cost is one number, negative for a percentage.
float HoldingFileValue(const HoldingCost& holding);
HoldingCost HoldingFromFileValue(float value);

// Fields that follow the one just edited (row, column). Production models: a new demand
// sets the daily demand to demand / days per year (0 when there are no days); days per year
// above 0 sets the daily demand; a daily demand above 0 sets the days per year. Quantity
// discount: a range's ending quantity sets the next range's starting quantity one above it,
// a starting quantity the previous range's ending one below it.
void ApplyLinkedFields(InventoryFormTable& form, InventoryModel model, int row, int col);

// A loaded file: the model (the file's model variant), the rows and columns it held and the
// edition. Legal when the model is 1..5 and offered by the edition, the file fits the form,
// cell (0, 0) holds the same model (or 0, as a file without it has), and no value of the
// model's form but the holding cost (negative for a percentage) is negative or not a finite number.
inline constexpr i16 kNotLegalFile = -99; // "This is not a legal file"
bool LoadedFileLegal(const InventoryFormTable& form, int modelVariant, int rowCount,
                     int columnCount, i16 editionIndex);

} // namespace inventory
