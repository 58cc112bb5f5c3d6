// The five lot-sizing methods and the evaluation against hand computations and the textbook
// example of Silver and Meal's data (figures worked out with exact fractions outside the test).
#include <gtest/gtest.h>

#include <string>

#include "lot_sizing_builder.h"
#include "lotsizing/lot_sizing_run.h"

namespace lot_sizing {
namespace {

using test::makeProblem;
using test::periods;
using Plan = std::vector<double>;

// Twelve demands that add up to 1200, an average of 100 a period; the EOQ figure and the
// production totals below depend on that sum.
const Plan kSilverMeal = {10, 62, 12, 130, 154, 129, 88, 52, 124, 160, 238, 41};

// The edition matters to the part period balancing tests, which pass it explicitly; the others run
// with edition 1.
LotSizingResult solve(const LotSizingTable& table, std::size_t n, LotSizingMethod method,
                      i16 edition = 1) {
    return SolveLotSizing(table, static_cast<i16>(n), method, edition);
}

TEST(WagnerWhitin, FourPeriodExampleCosts360) {
    const auto table = makeProblem({50, 60, 70, 180}, 100, 1);
    const LotSizingResult r = solve(table, 4, LotSizingMethod::WagnerWhitin);
    ASSERT_EQ(r.messageCode, lot_message::None);
    // Holding 60 for one period costs 60 and saves a setup of 100, so periods 1 and 2 share an
    // order. Adding the 70 would cost 140 for two periods, and holding the 180 for one costs 180,
    // so both get orders of their own.
    EXPECT_EQ(periods(r.production), (Plan{110, 0, 70, 180}));
    EXPECT_EQ(periods(r.inventory), (Plan{60, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(r.totalHolding, 60.0);
    EXPECT_DOUBLE_EQ(r.totalSetup, 300.0);
    EXPECT_DOUBLE_EQ(r.totalCost, 360.0);
    EXPECT_FALSE(r.shortage);
}

TEST(WagnerWhitin, SilverMealDataWithFractionalHoldingCost) {
    // S = 54, H = 0.4: the optimal plan costs 501.20 (brute force over all 2048 order sets).
    const auto table = makeProblem(kSilverMeal, 54, 0.4f);
    const LotSizingResult r = solve(table, 12, LotSizingMethod::WagnerWhitin);
    ASSERT_EQ(r.messageCode, lot_message::None);
    EXPECT_EQ(periods(r.production), (Plan{84, 0, 0, 130, 283, 0, 140, 0, 124, 160, 279, 0}));
    // Seven orders cost 378 and the 308 units held cost 123.20. The tolerance is there because 0.4
    // has no exact single-precision value.
    EXPECT_NEAR(r.totalCost, 501.2, 1e-4);
    EXPECT_DOUBLE_EQ(r.totalProduction, 1200.0);
}

TEST(WagnerWhitin, EqualCostsTakeTheLaterOrder) {
    // 10 and 10 with S = 10, H = 1: one order (10 + 10 held) or two (10 + 10) both cost 20.
    const LotSizingResult r = solve(makeProblem({10, 10}, 10, 1), 2, LotSizingMethod::WagnerWhitin);
    EXPECT_EQ(periods(r.production), (Plan{10, 10}));
    // S = 7, H = 0.7: 7 + 7 against 14 is a tie in the decimals typed, though 0.7 in single
    // precision is a little below 0.7; the later order still wins.
    const LotSizingResult d =
        solve(makeProblem({10, 10}, 7, 0.7f), 2, LotSizingMethod::WagnerWhitin);
    // Compared exactly, holding 10 at 0.7f costs slightly less than 7 and a single order of 20
    // would win. The expected plan needs near-equal costs to be treated as equal.
    EXPECT_EQ(periods(d.production), (Plan{10, 10}));
}

TEST(WagnerWhitin, InitialInventoryCoversTheFirstDemandsFirst) {
    // 45 on hand covers 30 and 15 of 20; optimal net plan 55 in period 2, 110 in period 5:
    // 210 for the net demands, 217.5 with the 15 held at the end of period 1.
    const auto table = makeProblem({30, 20, 40, 10, 50, 60}, 75, 0.5f, 45);
    const LotSizingResult r = solve(table, 6, LotSizingMethod::WagnerWhitin);
    EXPECT_EQ(periods(r.production), (Plan{0, 55, 0, 0, 110, 0}));
    EXPECT_EQ(periods(r.inventory), (Plan{15, 50, 10, 0, 60, 0}));
    EXPECT_DOUBLE_EQ(r.totalCost, 217.5);
    // The plan is made for net demands, so leastCost leaves out the stock carried over: 2 x 75 +
    // 0.5 x (50 + 10 + 60) = 210. The evaluation adds 15 x 0.5 = 7.5, which no choice of orders
    // can change.
    const WagnerWhitinPlan plan = WagnerWhitinOptimalPlan(ReadLotSizingInput(table, 6));
    EXPECT_DOUBLE_EQ(plan.leastCost, 210.0);
    EXPECT_EQ(periods(plan.netDemand), (Plan{0, 5, 40, 10, 50, 60}));
}

// The stock of 5 uses up period 1 exactly and period 2 asks for nothing, so the first order falls
// in the last period: one setup of 10 and nothing held.
TEST(WagnerWhitin, OnlyTheLastPeriodHasNetDemand) {
    const LotSizingResult r =
        solve(makeProblem({5, 0, 7}, 10, 1, 5), 3, LotSizingMethod::WagnerWhitin);
    EXPECT_EQ(periods(r.production), (Plan{0, 0, 7}));
    EXPECT_DOUBLE_EQ(r.totalCost, 10.0);
}

TEST(WagnerWhitin, PeriodsWithoutDemandNeverOrder) {
    // Orders {1, 3, 6} cost 150; 1 with 3 and then 6: 110 + 50; 1, then 3 with 6: 100 + 120.
    const LotSizingResult r =
        solve(makeProblem({20, 0, 30, 0, 0, 40}, 50, 1), 6, LotSizingMethod::WagnerWhitin);
    // Ordering the 40 in period 4 or 5 would save no setup and add 40 of holding for each period.
    // The three orders at 50 make up the whole cost.
    EXPECT_EQ(periods(r.production), (Plan{20, 0, 30, 0, 0, 40}));
    EXPECT_DOUBLE_EQ(r.totalCost, 150.0);
}

// Each case gives the message code and the cell the cursor must go to. The first one has both
// costs at 0 with EOQ, so it also fixes the order: holding cost is checked before setup cost. In
// the stock case 30 on hand equals 10 + 20, so stock that just matches the demand already counts
// as covering it.
TEST(LotSizingBoxes, CheckedInOrderWithTheCursorCell) {
    struct Case {
        const char* what;
        LotSizingTable table;
        i16 periods;
        LotSizingMethod method;
        i16 code;
        i16 row;
        i16 column;
    };
    const Case cases[] = {
        {"holding cost 0 first, whatever the method", makeProblem({10}, 0, 0), 1,
         LotSizingMethod::EconomicOrderQuantity, lot_message::HoldingCostNotPositive,
         lot_row::HoldingCost, 2},
        {"holding cost 0 with lot for lot", makeProblem({10}, 5, 0), 1, LotSizingMethod::LotForLot,
         lot_message::HoldingCostNotPositive, lot_row::HoldingCost, 2},
        {"EOQ without setup cost", makeProblem({10}, 0, 1), 1,
         LotSizingMethod::EconomicOrderQuantity, lot_message::SetupCostNotPositive,
         lot_row::SetupCost, 2},
        {"stock covers all demand", makeProblem({10, 20}, 5, 1, 30), 2,
         LotSizingMethod::WagnerWhitin, lot_message::NoDemands, 1, 1},
        {"all demands zero", makeProblem({0, 0, 0}, 5, 1), 3, LotSizingMethod::WagnerWhitin,
         lot_message::NoDemands, 1, 1},
    };
    for (const Case& c : cases) {
        const LotSizingResult r = SolveLotSizing(c.table, c.periods, c.method, 1);
        EXPECT_EQ(r.messageCode, c.code) << c.what;
        EXPECT_EQ(r.cursorRow, c.row) << c.what;
        EXPECT_EQ(r.cursorColumn, c.column) << c.what;
    }
    // The screen tests look for these same texts, so a change of wording has to be made in both
    // places.
    EXPECT_EQ(LotSizingMessage(lot_message::HoldingCostNotPositive),
              "Holding cost must be positive");
    EXPECT_EQ(LotSizingMessage(lot_message::NoDemands),
              "There are no demands (greater than initial inventory)");
    EXPECT_EQ(LotSizingMessage(lot_message::SetupCostNotPositive),
              "Set-up cost must be positive to use EOQ");
}

TEST(LotForLot, StockFirstThenEachDemand) {
    const auto table = makeProblem({30, 20, 40, 10}, 75, 0.5f, 45);
    const LotSizingResult r = solve(table, 4, LotSizingMethod::LotForLot);
    EXPECT_EQ(periods(r.production), (Plan{0, 5, 40, 10}));
    EXPECT_EQ(periods(r.inventory), (Plan{15, 0, 0, 0}));
    // The 15 left after period 1 cost 7.5 to hold; the orders of 5, 40 and 10 pay three setups.
    // Period 1 is met from stock and pays none.
    EXPECT_DOUBLE_EQ(r.totalCost, 7.5 + 3 * 75.0);
    // Stock that covers everything: nothing produced, no shortage (Wagner-Whitin gives -20).
    const LotSizingResult covered =
        solve(makeProblem({10, 20}, 5, 1, 30), 2, LotSizingMethod::LotForLot);
    EXPECT_EQ(periods(covered.production), (Plan{0, 0}));
    EXPECT_FALSE(covered.shortage);
    EXPECT_EQ(covered.messageCode, lot_message::None);
}

TEST(EconomicOrderQuantity, AverageFortyGives89) {
    // sqrt(2 x 40 x 50 / 0.5) = 89.44, used as 89; stock never below 0.
    const LotSizingResult r =
        solve(makeProblem({40, 40, 40, 40}, 50, 0.5f), 4, LotSizingMethod::EconomicOrderQuantity);
    // The result keeps the unrounded quantity beside the whole one; the plan is built from the
    // whole one.
    EXPECT_NEAR(r.unroundedEoq, 89.4427191, 1e-6);
    EXPECT_EQ(r.eoq, 89.0);
    EXPECT_EQ(periods(r.production), (Plan{89, 0, 89, 0}));
    // A lot is ordered only when stock falls short: 89 - 40 - 40 leaves 9, too little for period
    // 3, so 9 + 89 - 40 = 58.
    EXPECT_EQ(periods(r.inventory), (Plan{49, 9, 58, 18}));
    EXPECT_FALSE(r.shortage);
    EXPECT_DOUBLE_EQ(r.totalCost, 167.0);
}

TEST(EconomicOrderQuantity, SilverMealDataNeedsTwoLotsInOnePeriod) {
    const LotSizingResult r =
        solve(makeProblem(kSilverMeal, 54, 0.4f), 12, LotSizingMethod::EconomicOrderQuantity);
    EXPECT_EQ(r.eoq, 164.0); // sqrt(27000) = 164.32
    // Period 11 opens with 63 against a demand of 238. One lot gives 227, still short, so two are
    // ordered and 153 remain.
    EXPECT_EQ(periods(r.production), (Plan{164, 0, 0, 164, 164, 164, 0, 0, 164, 164, 328, 0}));
    EXPECT_EQ(periods(r.inventory), (Plan{154, 92, 80, 114, 124, 159, 71, 19, 59, 63, 153, 112}));
    // The 1200 units held cost 480 and seven ordering periods cost 378. The double lot of period
    // 11 pays a single setup; charging it per lot would give 912.
    EXPECT_NEAR(r.totalCost, 858.0, 1e-3);
}

TEST(EconomicOrderQuantity, RoundedAtAnySizeAndAtLeastOne) {
    // sqrt(2 x 999999 x 99999 / 0.01) = 4472111.36: whole, though far above 32000.
    const LotSizingResult big =
        solve(makeProblem({999999}, 99999, 0.01f), 1, LotSizingMethod::EconomicOrderQuantity);
    EXPECT_EQ(big.eoq, 4472111.0);
    // Zero demand: EOQ 0 becomes 1, nothing produced.
    const LotSizingResult none =
        solve(makeProblem({0, 0}, 1, 1), 2, LotSizingMethod::EconomicOrderQuantity);
    // A lot of 0 could not cover any demand, hence the least lot of 1. With EOQ, demands that are
    // all zero give a plan of zeros.
    EXPECT_EQ(none.eoq, 1.0);
    EXPECT_EQ(periods(none.production), (Plan{0, 0}));
    // The initial inventory is used first: 45 on hand, EOQ 102 (sqrt(10500) = 102.47).
    const LotSizingResult stock = solve(makeProblem({30, 20, 40, 10, 50, 60}, 75, 0.5f, 45), 6,
                                        LotSizingMethod::EconomicOrderQuantity);
    // The average uses the full demands, 210 / 6 = 35, not what is left after the stock: 2 x 35 x
    // 75 / 0.5 = 10500.
    EXPECT_EQ(stock.eoq, 102.0);
    EXPECT_EQ(periods(stock.production), (Plan{0, 102, 0, 0, 102, 0}));
    // Stock runs 15, 97, 57, 47, 99, 39, which is 354 units at 0.5, plus two setups of 75.
    EXPECT_DOUBLE_EQ(stock.totalCost, 327.0);
}

// The formula gives sqrt(2 x 999999 x 0.01 / 99999), about 0.45, which the least lot raises to 1.
// Each period then needs 999999 lots, so this covers the largest number of lots per period as well
// as the largest sums.
TEST(EconomicOrderQuantity, LotOfOneAgainstTheLargestDemands) {
    std::vector<double> demand(kMaxPeriods, 999999.0);
    LotSizingTable table = makeProblem(demand, 0.01f, 99999);
    const LotSizingResult r = solve(table, kMaxPeriods, LotSizingMethod::EconomicOrderQuantity);
    EXPECT_EQ(r.eoq, 1.0);
    // Result vectors are indexed by period, so the loop starts at 1. ASSERT stops at the first
    // wrong period instead of reporting up to 98.
    for (int i = 1; i <= kMaxPeriods; ++i) ASSERT_EQ(r.production[i], 999999.0) << i;
    // 98 x 999999 = 97999902 is past single precision's whole numbers; the totals are exact.
    EXPECT_EQ(r.totalDemand, 97999902.0);
    EXPECT_EQ(r.totalProduction, 97999902.0);
    EXPECT_EQ(r.totalInventory, 0.0);
    EXPECT_FALSE(r.shortage);
}

TEST(PartPeriodBalancing, FortyFortyFortyByEdition) {
    // EPP = 100; part periods 0, 40, 120.
    const auto table = makeProblem({40, 40, 40}, 100, 1);
    const LotSizingResult two = solve(table, 3, LotSizingMethod::PartPeriodBalancing, 2);
    EXPECT_EQ(periods(two.production), (Plan{80, 0, 40}));
    // Editions 1 and 3 share the nearest-figure rule: 120 is 20 away from EPP and 40 is 60 away,
    // so period 3 joins the lot. Edition 2 leaves it out because it takes the sum past EPP.
    for (const i16 edition : {1, 3}) {
        const LotSizingResult other =
            solve(table, 3, LotSizingMethod::PartPeriodBalancing, edition);
        EXPECT_EQ(periods(other.production), (Plan{120, 0, 0})) << "edition " << edition;
    }
}

TEST(PartPeriodBalancing, EqualDistancesIncludeThePeriod) {
    // EPP = 100 (10 / 0.1 in decimals): 40 and 160 part periods are both 60 away.
    const auto table = makeProblem({40, 40, 60}, 10, 0.1f);
    const LotSizingResult r = solve(table, 3, LotSizingMethod::PartPeriodBalancing, 1);
    // Period 3 adds 60 x 2 = 120 to the 40, which makes the tie. In single precision 0.1 is
    // slightly above 0.1, so a literal division puts EPP just under 100, makes 40 the nearer
    // figure and splits the plan into 80 and 60.
    EXPECT_EQ(periods(r.production), (Plan{140, 0, 0}));
}

TEST(PartPeriodBalancing, SilverMealDataBothRules) {
    // EPP = 135. Other editions: 84 | 130 + 154 (19 closer than 135) | 129 + 88 | 52 + 124 |
    // 160 + 238 | 41, cost 600. Edition 2 stops at the period that reaches EPP.
    const auto table = makeProblem(kSilverMeal, 54, 0.4f);
    const LotSizingResult one = solve(table, 12, LotSizingMethod::PartPeriodBalancing, 1);
    EXPECT_EQ(periods(one.production), (Plan{84, 0, 0, 284, 0, 217, 0, 176, 0, 398, 0, 41}));
    // Six orders cost 324 and the 690 units held cost 276.
    EXPECT_NEAR(one.totalCost, 600.0, 1e-3);
    const LotSizingResult two = solve(table, 12, LotSizingMethod::PartPeriodBalancing, 2);
    // On these data edition 2 arrives at the same plan as Wagner-Whitin, so its cost is the
    // optimum; the nearest-figure rule costs 98.8 more.
    EXPECT_EQ(periods(two.production), (Plan{84, 0, 0, 130, 283, 0, 140, 0, 124, 160, 279, 0}));
    EXPECT_NEAR(two.totalCost, 501.2, 1e-3);
}

TEST(PartPeriodBalancing, InitialInventoryAndZeroDemands) {
    const auto table = makeProblem({30, 20, 40, 10, 50, 60}, 75, 0.5f, 45);
    const LotSizingResult one = solve(table, 6, LotSizingMethod::PartPeriodBalancing, 1);
    // EPP is 75 / 0.5 = 150, counted from period 2, the first with net demand. Part periods run
    // 40, 60, 210: 210 is 60 away and 60 is 90 away, so period 5 joins the lot of 5 + 40 + 10 + 50
    // = 105. Edition 2 stops before it and orders 55.
    EXPECT_EQ(periods(one.production), (Plan{0, 105, 0, 0, 0, 60}));
    EXPECT_DOUBLE_EQ(one.totalCost, 262.5);
    const LotSizingResult two = solve(table, 6, LotSizingMethod::PartPeriodBalancing, 2);
    EXPECT_EQ(periods(two.production), (Plan{0, 55, 0, 0, 110, 0}));
    EXPECT_DOUBLE_EQ(two.totalCost, 217.5);
    const LotSizingResult none =
        solve(makeProblem({0, 0, 0}, 5, 1), 3, LotSizingMethod::PartPeriodBalancing, 1);
    EXPECT_EQ(periods(none.production), (Plan{0, 0, 0}));
}

TEST(UserDefined, ShortageIsWarnedAndOnlyPositiveStockIsHeld) {
    const auto table = makeProblem({10, 20, 30}, 5, 2, 0, {15, 0, 40});
    const LotSizingResult r = solve(table, 3, LotSizingMethod::UserDefined);
    // A shortage is carried on, not dropped: 5 + 0 - 20 = -15, then -15 + 40 - 30 = -5. The 40
    // made in period 3 first fills the gap of period 2.
    EXPECT_EQ(periods(r.inventory), (Plan{5, -15, -5}));
    EXPECT_TRUE(r.shortage);
    EXPECT_EQ(periods(r.holdingCost), (Plan{10, 0, 0}));
    // A setup is charged in the periods that produce, so period 2 pays none.
    EXPECT_EQ(periods(r.setupCost), (Plan{5, 0, 5}));
    // The inventory total keeps the signs, 5 - 15 - 5 = -15, so it cannot be multiplied by the
    // holding cost; the holding total is the sum of the period charges.
    EXPECT_DOUBLE_EQ(r.totalInventory, -15.0);
    EXPECT_DOUBLE_EQ(r.totalHolding, 10.0);
    EXPECT_DOUBLE_EQ(r.totalSetup, 10.0);
    EXPECT_DOUBLE_EQ(r.totalCost, 20.0);
    EXPECT_DOUBLE_EQ(r.totalDemand, 60.0);
    EXPECT_DOUBLE_EQ(r.totalProduction, 55.0);
}

TEST(LotSizingTable, MethodNamesAndBounds) {
    EXPECT_EQ(LotSizingMethodName(LotSizingMethod::WagnerWhitin), "Wagner - Whitin");
    EXPECT_EQ(LotSizingMethodName(LotSizingMethod::LotForLot), "Lot for lot");
    EXPECT_EQ(LotSizingMethodName(LotSizingMethod::EconomicOrderQuantity),
              "Economic Order Quantity");
    EXPECT_EQ(LotSizingMethodName(LotSizingMethod::PartPeriodBalancing), "Part Period Balancing");
    EXPECT_EQ(LotSizingMethodName(LotSizingMethod::UserDefined), "User defined");
    // A number beyond the five methods has an empty name, while solving with an unknown method
    // throws, as checked below.
    EXPECT_TRUE(LotSizingMethodName(static_cast<LotSizingMethod>(6)).empty());
    const LotSizingTable table = makeProblem({1}, 1, 1);
    // The number of periods must lie in 1..kMaxPeriods; the calls here try the values just outside
    // each end.
    EXPECT_THROW(SolveLotSizing(table, 0, LotSizingMethod::LotForLot, 1), std::invalid_argument);
    EXPECT_THROW(SolveLotSizing(table, kMaxPeriods + 1, LotSizingMethod::LotForLot, 1),
                 std::invalid_argument);
    EXPECT_THROW(SolveLotSizing(table, 1, static_cast<LotSizingMethod>(0), 1),
                 std::invalid_argument);
    // Access to a cell is checked: an index outside the table throws instead of reading other
    // memory.
    EXPECT_THROW(table(106, 0), std::out_of_range);
}

} // namespace
} // namespace lot_sizing
