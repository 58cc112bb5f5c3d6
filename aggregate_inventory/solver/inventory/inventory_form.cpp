/*
 * Everything here works from one lookup: RowsOf says which row of the form holds which field of a
 * model, with 0 for a field the model lacks. The defaults, the linked fields and the load check
 * find their rows through it, so moving a field means changing RowsOf alone. The holding cost is
 * handled apart from the grid, as typed text, as an amount with a percent flag, or as one signed
 * number.
 */
#include "inventory/inventory_form.h"

#include <cmath>
#include <string>

namespace inventory {

// The range test comes first because an integer cast to the enum can hold a number that names no
// model. Model 5 in edition 1 gives false, in edition 2 true.
bool ModelOffered(InventoryModel model, i16 editionIndex) {
    const auto number = static_cast<i16>(model);
    if (number < 1 || number > kModelCount) return false;
    return model != InventoryModel::ProductionWithBackorders || editionIndex > 1;
}

FormRows RowsOf(InventoryModel model) {
    FormRows rows;
    switch (model) {
    case InventoryModel::EconomicOrderQuantity:
        rows.unitCost = 4;
        rows.last = 4;
        break;
    case InventoryModel::ProductionOrderQuantity:
        rows.productionRate = 4;
        rows.daysPerYear = 5;
        rows.dailyDemand = 6;
        rows.unitCost = 7;
        rows.last = 7;
        break;
    case InventoryModel::BackorderInventory:
        rows.backorderCost = 4;
        rows.unitCost = 5;
        rows.last = 5;
        break;
    case InventoryModel::QuantityDiscount:
        // Rows 4 and 5 carry the headings, so the ranges start on row 6. unitCost stays 0 because
        // each range has its own price.
        rows.firstRange = 6;
        rows.last = 9;
        break;
    case InventoryModel::ProductionWithBackorders:
        rows.productionRate = 4;
        rows.daysPerYear = 5;
        rows.dailyDemand = 6;
        rows.backorderCost = 7;
        rows.unitCost = 8;
        rows.last = 8;
        break;
    }
    return rows;
}

// Clearing also drops the answers and the model number in cell (0, 0). The daily demand starts at
// 0 and is filled once a demand is entered.
void SetDefaults(InventoryFormTable& form, InventoryModel model) {
    form.clear();
    if (model == InventoryModel::ProductionOrderQuantity)
        form(RowsOf(model).daysPerYear, form_column::Value) = kDefaultDaysPerYear;
    if (model == InventoryModel::QuantityDiscount) {
        const int first = RowsOf(model).firstRange;
        for (int k = 0; k < kRangeCount; ++k) {
            form(first + k, form_column::RangeFrom) = kDefaultRangeFrom;
            form(first + k, form_column::RangeTo) = kDefaultRangeTo;
        }
    }
}

std::optional<HoldingCost> ParseHoldingText(std::string_view text) {
    HoldingCost holding;
    if (!text.empty() && text.back() == '%') {
        holding.percent = true;
        text.remove_suffix(1);
        // A lone "%" is refused, whereas an empty text is accepted below as 0.
        if (text.empty()) return std::nullopt;
    }
    if (text.empty()) return holding;
    int digits = 0;
    int points = 0;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9')
            ++digits;
        else if (ch == '.')
            ++points;
        else
            return std::nullopt;
    }
    // Refuses a lone ".", on which std::stod would throw.
    if (digits == 0 || points > 1) return std::nullopt;
    // At most a few dozen characters reach here (the field's width); the value is exact
    // enough in double to compare with the maximum.
    const double value = std::stod(std::string(text));
    // Compared before narrowing: 999999.01 is refused here, but as a float it would round to
    // 999999 and pass.
    if (value > kMaxHolding) return std::nullopt;
    holding.amount = static_cast<float>(value);
    return holding;
}

// 12.5 percent is stored as -12.5 and an amount of 12.5 as 12.5; HoldingFromFileValue reverses
// this by the sign.
float HoldingFileValue(const HoldingCost& holding) {
    return holding.percent ? -holding.amount : holding.amount;
}

HoldingCost HoldingFromFileValue(float value) {
    if (value < 0.0f) return {-value, true};
    return {value, false};
}

// Call this after the edited value is in the form. It writes cells directly and does not call
// itself, so one edit changes at most one other cell. With 250 days, a demand of 5000 sets the
// daily demand to 20.
void ApplyLinkedFields(InventoryFormTable& form, InventoryModel model, int row, int col) {
    const FormRows rows = RowsOf(model);
    constexpr int v = form_column::Value;
    // A nonzero daysPerYear row marks the two production models.
    if (rows.daysPerYear != 0 && col == v) {
        const float demand = form(rows.demand, v);
        const float days = form(rows.daysPerYear, v);
        const float daily = form(rows.dailyDemand, v);
        if (row == rows.demand)
            form(rows.dailyDemand, v) = days == 0.0f ? 0.0f : demand / days;
        else if (row == rows.daysPerYear && days > 0.0f)
            form(rows.dailyDemand, v) = demand / days;
        else if (row == rows.dailyDemand && daily > 0.0f)
            form(rows.daysPerYear, v) = demand / daily;
    }
    if (rows.firstRange != 0) {
        const int k = row - rows.firstRange; // 0-based range
        // Demand, setup and holding lie above the ranges, so k is negative for them and nothing
        // follows.
        if (k < 0 || k >= kRangeCount) return;
        // The last range has no successor, and without the bound on k the row below the form's
        // data would be written. An end of 99 makes the next start 100.
        if (col == form_column::RangeTo && k < kRangeCount - 1)
            form(row + 1, form_column::RangeFrom) = form(row, form_column::RangeTo) + 1.0f;
        else if (col == form_column::RangeFrom && k > 0)
            form(row - 1, form_column::RangeTo) = form(row, form_column::RangeFrom) - 1.0f;
    }
}

bool LoadedFileLegal(const InventoryFormTable& form, int modelVariant, int rowCount,
                     int columnCount, i16 editionIndex) {
    if (modelVariant < 1 || modelVariant > kModelCount) return false;
    const auto model = static_cast<InventoryModel>(modelVariant);
    if (!ModelOffered(model, editionIndex)) return false;
    // The bounds are the highest indices, so a count equal to a bound still passes.
    if (rowCount < 0 || rowCount > InventoryFormTable::kRowBound || columnCount < 0 ||
        columnCount > InventoryFormTable::kColumnBound)
        return false;
    const float stored = form(0, form_column::Model);
    if (stored != 0.0f && stored != static_cast<float>(modelVariant)) return false;
    const FormRows rows = RowsOf(model);
    const int lastColumn = rows.firstRange != 0 ? form_column::RangePrice : form_column::Value;
    for (int r = 1; r <= rows.last; ++r) {
        for (int c = form_column::Value; c <= lastColumn; ++c) {
            const float value = form(r, c);
            // Tested before the sign because NaN compares false with 0 and would slip through the
            // next test.
            if (!std::isfinite(value)) return false;
            if (value < 0.0f && !(r == rows.holding && c == form_column::Value)) return false;
        }
    }
    return true;
}

} // namespace inventory
