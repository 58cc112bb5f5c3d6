#pragma once
// The deterministic inventory models: the economic order quantity, with a production rate,
// with backorders, with both, and with quantity discounts over up to four price ranges.
#include <array>
#include <string_view>

#include "inventory/inventory_form.h"

namespace inventory {

// Message boxes with which a run is abandoned (0: solved).
namespace inventory_message {
inline constexpr i16 None = 0;
inline constexpr i16 DemandNotPositive = -10;
inline constexpr i16 SetupNotPositive = -20;
inline constexpr i16 HoldingNotPositive = -30;
inline constexpr i16 PercentOfZeroPrice = -40;
inline constexpr i16 ProductionNotAboveDemand = -50;
inline constexpr i16 NoDailyDemand = -60;
inline constexpr i16 OrderQuantityZero = -70;
inline constexpr i16 AllPricesZero = -80;
inline constexpr i16 RangesInconsistent = -90;
inline constexpr i16 RangesOutOfOrder = -95; // increasing prices, or Q* above the last range
} // namespace inventory_message

// Answer rows of column 4.
namespace answer_row {
inline constexpr int OrderQuantity = 1;
inline constexpr int MaximumInventory = 2;
inline constexpr int MaximumShortage = 3;
inline constexpr int OrdersPerYear = 4;
inline constexpr int InventoryCost = 5;
inline constexpr int UnitCosts = 6;
inline constexpr int TotalCost = 7;
} // namespace answer_row

struct InventoryResult {
    i16 messageCode = inventory_message::None;
    // The box's lines (the second may be empty), and the cell the form returns to.
    std::array<std::string_view, 2> messageLines{};
    int cursorRow = 0;
    int cursorColumn = form_column::Value;

    // Production models with a production rate of 0: solved without production, with the note
    // "NOTE:Since production rate = 0, program has solved for the EOQ without prod.".
    bool productionRateZeroNote = false;
    // A backorder cost was given: the maximum shortage is one of the answers.
    bool shortageShown = false;

    float holdingCost = 0.0f; // H as used (quantity discount: of the chosen range)
    float orderQuantity = 0.0f;
    float maximumInventory = 0.0f;
    float maximumShortage = 0.0f;
    float ordersPerYear = 0.0f;
    float inventoryCost = 0.0f; // holding, setup and shortage
    float unitCosts = 0.0f;     // price x demand
    float totalCost = 0.0f;

    // Quantity discount: ranges priced 0, marked "<--- This price range was not used"; and
    // the range (1..4) whose total is the answer.
    std::array<bool, kRangeCount> rangeUnused{};
    int chosenRange = 0;
};

inline constexpr std::string_view kRangeUnusedText = "<--- This price range was not used";
inline constexpr std::string_view kProductionRateZeroNote =
    "NOTE:Since production rate = 0, program has solved for the EOQ without prod.";

// Solves `model` on the form's values with the holding cost as typed. On success writes the
// seven answers into column 4, rows 1..7, and nothing else. An abandoned run writes nothing;
// the quantity discount's rangeUnused marks are set as far as the ranges were read.
// Arithmetic in double precision; the answers are single precision.
InventoryResult SolveInventoryModel(InventoryFormTable& form, InventoryModel model,
                                    const HoldingCost& holding);

// The inventory cost (holding, setup and shortage) per year of an order quantity Q with the
// maximum shortage b. p = 0 means no production, B = 0 no backorders:
//   p = 0, B = 0:  D S / Q + H Q / 2
//   p > 0, B = 0:  D S / Q + H Q (p - d) / (2 p)
//   p = 0, B > 0:  D S / Q + H (Q - b)^2 / (2 Q) + B b^2 / (2 Q)
//   p > 0, B > 0:  with M = Q (p - d) / p:  H (M - b)^2 / (2 M) + B b^2 / (2 M) + D S / Q
double InventoryCostOf(double q, double demand, double setup, double holding, double backorder,
                       double productionRate, double dailyDemand, double maximumShortage);

} // namespace inventory
