#pragma once
// A lot-sizing Run: the cost checks, the chosen method's production and the evaluation of the
// plan, period by period and in total.
#include <vector>

#include "lotsizing/lot_sizing_methods.h"
#include "lotsizing/lot_sizing_table.h"

namespace lot_sizing {

// Message boxes with which a Run is abandoned (0: the run succeeded).
namespace lot_message {
inline constexpr i16 None = 0;
inline constexpr i16 HoldingCostNotPositive = -10; // "Holding cost must be positive"
inline constexpr i16 NoDemands = -20; // "There are no demands (greater than initial inventory)"
inline constexpr i16 SetupCostNotPositive = -30; // "Set-up cost must be positive to use EOQ"
} // namespace lot_message

// The first line of a Run's message box (the second is empty); empty for other codes.
std::string_view LotSizingMessage(i16 code);

// Rows of the data screen above the period rows (a box puts the cursor there).
namespace lot_row {
inline constexpr i16 Method = -4;
inline constexpr i16 HoldingCost = -3;
inline constexpr i16 SetupCost = -2;
inline constexpr i16 InitialInventory = -1;
inline constexpr i16 Headings = 0;
} // namespace lot_row

struct LotSizingResult {
    LotSizingMethod method = LotSizingMethod::WagnerWhitin;
    // 0, or the box that abandons the run and the cell the cursor goes to: -10 the
    // holding-cost row, column 2; -30 the setup-cost row, column 2; -20 row 1, column 1.
    // With a box, nothing below is meaningful.
    i16 messageCode = lot_message::None;
    i16 cursorRow = 0;
    i16 cursorColumn = 0;

    // EOQ only: the lot produced ("EOQ = ") and the square root it was rounded from.
    double eoq = 0.0;
    double unroundedEoq = 0.0;

    // Periods 0..n; inventory[0] is the initial inventory, the costs of period 0 are 0.
    // Holding counts positive inventories only; setup is S in periods with production.
    std::vector<double> demand;
    std::vector<double> production;
    std::vector<double> inventory;
    std::vector<double> holdingCost;
    std::vector<double> setupCost;

    // Sums over periods 1..n (the inventory total includes negative inventories).
    double totalDemand = 0.0;
    double totalProduction = 0.0;
    double totalInventory = 0.0;
    double totalHolding = 0.0;
    double totalSetup = 0.0;
    double totalCost = 0.0; // holding + setup

    // Some period ends below 0: "WARNING: There is a shortage" and the alert sound.
    bool shortage = false;
};

// Runs `method` on periods 1..n of the table (1 <= n <= kMaxPeriods, a method 1..5;
// std::invalid_argument otherwise). The edition index chooses part period balancing's rule.
// Reads the table only.
LotSizingResult SolveLotSizing(const LotSizingTable& table, i16 periods, LotSizingMethod method,
                               i16 editionIndex);

// The evaluation of a production plan (periods 1..n of `production`) against the input.
void EvaluateLotSizingPlan(const LotSizingInput& input, std::vector<double> production,
                           LotSizingResult& result);

} // namespace lot_sizing
