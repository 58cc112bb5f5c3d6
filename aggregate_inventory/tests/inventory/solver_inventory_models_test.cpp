// Inventory models against scipy's minimisation of each model's yearly cost over Q (and the
// shortage for the backorder models), run separately with the figures pasted here, and the
// quantity discount against a search over every whole order quantity.
#include <gtest/gtest.h>

#include <cmath>

#include "inventory/inventory_models.h"

namespace inventory {
namespace {

using Model = InventoryModel;
namespace msg = inventory_message;

// Fills the form of `model` with the named values (0 leaves a field out).
struct Inputs {
    // The cases fill these by position, so the order of the fields is part of the tests: {1000,
    // 10, 1, 8, 250, 4, 2} is demand 1000, setup 10, unit cost 1, production rate 8, 250 days,
    // daily demand 4, backorder cost 2. A shorter list leaves the rest at 0.
    float demand = 0, setup = 0, unitCost = 0;
    float productionRate = 0, daysPerYear = 0, dailyDemand = 0, backorder = 0;
};
// The rows come from RowsOf because the same input sits on different rows: the unit cost is row 4
// in the basic model but row 7 in the production order model. The holding cost is not written
// here; each test passes it to SolveInventoryModel beside the form.
InventoryFormTable formOf(Model model, const Inputs& in) {
    InventoryFormTable form;
    SetDefaults(form, model);
    const FormRows rows = RowsOf(model);
    form(rows.demand, 1) = in.demand;
    form(rows.setup, 1) = in.setup;
    // A row of 0 means the model has no such field; without the test the value would go to row 0,
    // which belongs to no input.
    if (rows.unitCost) form(rows.unitCost, 1) = in.unitCost;
    if (rows.productionRate) form(rows.productionRate, 1) = in.productionRate;
    // This also overwrites the 250 days that SetDefaults gives the production order model, so a
    // case with 0 days really is solved without days.
    if (rows.daysPerYear) form(rows.daysPerYear, 1) = in.daysPerYear;
    if (rows.dailyDemand) form(rows.dailyDemand, 1) = in.dailyDemand;
    if (rows.backorderCost) form(rows.backorderCost, 1) = in.backorder;
    return form;
}

struct Answers {
    // Same order as the form's answer rows 1 to 7; the cases fill it by position.
    double q, imax, shortage, orders, cost, unitCosts, total;
};

// Checks a solve twice over: the result against the wanted figures, and the form's answer column
// against the result. The ASSERT leaves only this helper, so the calling test still runs its
// remaining checks after a refused solve.
void expectAnswers(const InventoryResult& r, const InventoryFormTable& form, const Answers& a,
                   const char* name) {
    ASSERT_EQ(r.messageCode, msg::None) << name;
    // Element i is answer row i + 1, so this order must agree with both `want` and the rows the
    // solver fills.
    const double got[] = {r.orderQuantity, r.maximumInventory, r.maximumShortage, r.ordersPerYear,
                          r.inventoryCost, r.unitCosts,        r.totalCost};
    const double want[] = {a.q, a.imax, a.shortage, a.orders, a.cost, a.unitCosts, a.total};
    for (int i = 0; i < 7; ++i) {
        // The relative part follows the size of the answer and the constant covers a wanted 0: a
        // total of 24725 may be off by about 0.05, a shortage of 0 by 0.00001.
        EXPECT_NEAR(got[i], want[i], 2e-6 * std::fabs(want[i]) + 1e-5)
            << name << " answer " << i + 1;
        // No tolerance here: the cell must hold the very number returned, in single precision.
        EXPECT_EQ(form(i + 1, form_column::Answer), static_cast<float>(got[i])) << name;
    }
}

TEST(InventoryModels, EachModelMatchesTheMinimumOfItsCost) {
    struct Case {
        const char* name;
        Model model;
        Inputs in;
        Answers want; // scipy: Q, Imax, b, D/Q, cost, P D, total
        // Expected only where a production model has a rate of 0; the plain models have no rate
        // field and give no note.
        bool note;
        // Follows the backorder cost as well as the model: the backorder model with a cost of 0
        // shows no shortage.
        bool shortageShown;
    };
    // With H = 0.5 the basic lot is sqrt(2 x 1000 x 10 / 0.5) = 200. Production at 8 against a
    // demand of 4 divides it by sqrt(1 - 4/8), giving 282.84; a backorder cost of 2 multiplies it
    // by sqrt((0.5 + 2) / 2), giving 223.61; both together give 316.23.
    const Case cases[] = {
        {"basic EOQ",
         Model::EconomicOrderQuantity,
         {1000, 10, 1},
         {200, 200, 0, 5, 100, 1000, 1100},
         false,
         false},
        {"production order quantity",
         Model::ProductionOrderQuantity,
         {1000, 10, 1, 8, 250, 4},
         {282.842717, 141.421358, 0, 3.535534, 70.710678, 1000, 1070.710678},
         false,
         false},
        {"backorders",
         Model::BackorderInventory,
         {1000, 10, 1, 0, 0, 0, 2},
         {223.606797, 178.885437, 44.721360, 4.472136, 89.442719, 1000, 1089.442719},
         false,
         true},
        {"production with backorders",
         Model::ProductionWithBackorders,
         {1000, 10, 1, 8, 250, 4, 2},
         {316.227763, 126.491105, 31.622776, 3.162278, 63.245553, 1000, 1063.245553},
         false,
         true},
        // Without a production rate the production models solve as the plain models.
        {"production rate 0",
         Model::ProductionOrderQuantity,
         {1000, 10, 1, 0, 250, 4},
         {200, 200, 0, 5, 100, 1000, 1100},
         true,
         false},
        {"production rate 0, no daily demand",
         Model::ProductionOrderQuantity,
         {1000, 10, 1, 0, 0, 0},
         {200, 200, 0, 5, 100, 1000, 1100},
         true,
         false},
        {"production rate 0 with backorders",
         Model::ProductionWithBackorders,
         {1000, 10, 1, 0, 0, 0, 2},
         {223.606797, 178.885437, 44.721360, 4.472136, 89.442719, 1000, 1089.442719},
         true,
         true},
        // A backorder cost of 0 allows no backorders: the basic model.
        {"backorder cost 0",
         Model::BackorderInventory,
         {1000, 10, 1},
         {200, 200, 0, 5, 100, 1000, 1100},
         false,
         false},
        {"unit cost 0",
         Model::EconomicOrderQuantity,
         {1000, 10, 0},
         {200, 200, 0, 5, 100, 0, 100},
         false,
         false},
    };
    for (const Case& c : cases) {
        // A new form for each case, because the solver writes its answers into the one it is
        // given.
        auto form = formOf(c.model, c.in);
        const auto r = SolveInventoryModel(form, c.model, {0.5f, false});
        expectAnswers(r, form, c.want, c.name);
        EXPECT_EQ(r.productionRateZeroNote, c.note) << c.name;
        EXPECT_EQ(r.shortageShown, c.shortageShown) << c.name;
        EXPECT_FLOAT_EQ(r.holdingCost, 0.5f) << c.name;
    }
}

TEST(InventoryModels, DailyDemandIsTheOneTheFormShows) {
    // No days per year, a daily rate of 4 typed: that rate is used.
    auto form = formOf(Model::ProductionOrderQuantity, {1000, 10, 1, 8, 0, 4});
    // With p = 8 and d = 4 the lot is the same 282.84 as when 250 days are given. A rate worked
    // out again as 1000 / 0 would have no finite value.
    const auto r = SolveInventoryModel(form, Model::ProductionOrderQuantity, {0.5f, false});
    ASSERT_EQ(r.messageCode, msg::None);
    EXPECT_NEAR(r.orderQuantity, 282.842717, 1e-3);
}

TEST(InventoryModels, HoldingCostAsAPercentageOfThePrice) {
    // 20% of 5 is 1: D = 5000, S = 49 gives Q* = 700 and total 25700.
    auto form = formOf(Model::EconomicOrderQuantity, {5000, 49, 5});
    auto r = SolveInventoryModel(form, Model::EconomicOrderQuantity, {20, true});
    expectAnswers(r, form, {700, 700, 0, 7.142857, 700, 25000, 25700}, "20% of 5");
    // The result carries the amount per unit that the percentage came to, not the 20 that was
    // passed in.
    EXPECT_FLOAT_EQ(r.holdingCost, 1.0f);

    // The form is built afresh so that its answer column is empty; after the first solve row 1
    // would still hold 700 and the last check below could not tell whether anything was written.
    form = formOf(Model::EconomicOrderQuantity, {5000, 49, 0});
    r = SolveInventoryModel(form, Model::EconomicOrderQuantity, {20, true});
    EXPECT_EQ(r.messageCode, msg::PercentOfZeroPrice);
    EXPECT_EQ(r.messageLines[0], "Holding cost is percent of price");
    EXPECT_EQ(r.messageLines[1], "but price is 0");
    EXPECT_EQ(r.cursorRow, 4);                           // the unit-cost row of the basic model
    EXPECT_FLOAT_EQ(form(1, form_column::Answer), 0.0f); // nothing written
}

// The cursor row is a form row and so depends on the model: a percentage of a zero price points to
// row 7 in the production order model and to row 8 in production with backorders.
TEST(InventoryModels, ChecksGiveTheirBoxWithTheCursorOnTheOffendingRow) {
    struct Case {
        const char* name;
        Model model;
        Inputs in;
        HoldingCost holding;
        i16 code;
        int row;
        // Only the first line of the box is compared, to the character, including the space that
        // ends the p and d message.
        const char* first;
    };
    // Some choices are easy to miss. 0% of a price of 1 is reported as a holding cost that is not
    // positive. A missing daily demand puts the cursor on the days per year, row 5, not on the
    // daily rate in row 6. p = d is refused like p < d, since 1 - d/p would be 0 and the lot size
    // divides by it.
    const Case cases[] = {
        {"no demand",
         Model::EconomicOrderQuantity,
         {0, 10, 1},
         {1, false},
         msg::DemandNotPositive,
         1,
         "The demand must be positive"},
        {"negative demand",
         Model::EconomicOrderQuantity,
         {-5, 10, 1},
         {1, false},
         msg::DemandNotPositive,
         1,
         "The demand must be positive"},
        {"no setup",
         Model::BackorderInventory,
         {10, 0, 1},
         {1, false},
         msg::SetupNotPositive,
         2,
         "The setup cost must be positive"},
        {"no holding",
         Model::ProductionOrderQuantity,
         {10, 1, 1, 8, 250, 0.04f},
         {0, false},
         msg::HoldingNotPositive,
         3,
         "The holding cost must be positive"},
        {"0%",
         Model::EconomicOrderQuantity,
         {10, 1, 1},
         {0, true},
         msg::HoldingNotPositive,
         3,
         "The holding cost must be positive"},
        {"percent, model 2 price 0",
         Model::ProductionOrderQuantity,
         {10, 1, 0, 8, 250, 0.04f},
         {10, true},
         msg::PercentOfZeroPrice,
         7,
         "Holding cost is percent of price"},
        {"percent, model 5 price 0",
         Model::ProductionWithBackorders,
         {10, 1, 0, 8, 250, 0.04f, 1},
         {10, true},
         msg::PercentOfZeroPrice,
         8,
         "Holding cost is percent of price"},
        {"no daily demand",
         Model::ProductionOrderQuantity,
         {1000, 10, 1, 8, 0, 0},
         {1, false},
         msg::NoDailyDemand,
         5,
         "The daily demand rate must be strictly positive"},
        {"p = d",
         Model::ProductionOrderQuantity,
         {1000, 10, 1, 4, 250, 4},
         {1, false},
         msg::ProductionNotAboveDemand,
         4,
         "The daily production rate (p) must be "},
        {"p < d",
         Model::ProductionWithBackorders,
         {1000, 10, 1, 3, 250, 4, 2},
         {1, false},
         msg::ProductionNotAboveDemand,
         4,
         "The daily production rate (p) must be "},
    };
    for (const Case& c : cases) {
        auto form = formOf(c.model, c.in);
        const auto r = SolveInventoryModel(form, c.model, c.holding);
        EXPECT_EQ(r.messageCode, c.code) << c.name;
        EXPECT_EQ(r.cursorRow, c.row) << c.name;
        EXPECT_EQ(r.cursorColumn, form_column::Value) << c.name;
        EXPECT_EQ(r.messageLines[0], c.first) << c.name;
        // Row 7 is the total, the last answer; 0 there shows that a refused solve left it
        // unwritten.
        EXPECT_FLOAT_EQ(form(7, form_column::Answer), 0.0f) << c.name;
    }
}

// With H = B the factor (H + B) / B is 2, so the lot is sqrt(2) times the basic one and half of it
// is shortage, as the first two figures show.
TEST(InventoryModels, FieldMaximaGiveFiniteAnswers) {
    // D = 9999999, S = 1000000, H = 0.01, B = 0.01, price 100000 (scipy over Q and b).
    auto form = formOf(Model::BackorderInventory, {9999999, 1000000, 100000, 0, 0, 0, 0.01f});
    auto r = SolveInventoryModel(form, Model::BackorderInventory, {0.01f, false});
    ASSERT_EQ(r.messageCode, msg::None);
    // Single-precision numbers of this size are 4 apart, so the tolerance is two steps; for the
    // shortage below the steps are 2 and the tolerance is again two of them.
    EXPECT_NEAR(r.orderQuantity, 63245549.8, 8.0);
    EXPECT_NEAR(r.maximumShortage, 31622774.9, 4.0);
    EXPECT_NEAR(r.inventoryCost, 316227.750, 0.05);
    // Near 10^12 neighbouring single-precision numbers are 65536 apart, so 1.2e5 allows a little
    // under two steps.
    EXPECT_NEAR(r.totalCost, 1000000216227.75, 1.2e5); // single precision: 7 digits

    // The largest percentage of the largest price, and a production rate just above d.
    form = formOf(Model::ProductionWithBackorders,
                  {0.01f, 0.01f, 1000000, 1000000, 1, 999999, 1000000});
    // Here H is about 10^10 and 1 - d/p is one millionth, a difference that keeps few correct
    // digits in single precision. The checks therefore ask only for finite answers of the right
    // sign, not for figures.
    r = SolveInventoryModel(form, Model::ProductionWithBackorders, {999999, true});
    ASSERT_EQ(r.messageCode, msg::None);
    EXPECT_TRUE(std::isfinite(r.orderQuantity) && r.orderQuantity > 0.0f);
    EXPECT_TRUE(std::isfinite(r.totalCost));
    EXPECT_GE(r.maximumInventory, 0.0f);
}

// Entry ranges[k][c] goes to row 6 + k, column 1 + c, the columns being start, end and price:
// ranges[1][2] is the price of range 2 in form(7, 3). The cells are written directly, without
// ApplyLinkedFields, so a case can hold gaps and reversed ends that the linked fields would alter.
InventoryFormTable discountForm(float demand, float setup,
                                const std::array<std::array<float, 3>, 4>& ranges) {
    InventoryFormTable form;
    SetDefaults(form, Model::QuantityDiscount);
    form(1, 1) = demand;
    form(2, 1) = setup;
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c)
            form(6 + k, 1 + c) = ranges[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
    return form;
}

TEST(QuantityDiscount, TheBestRangeMatchesASearchOverEveryWholeQuantity) {
    // D = 5000, S = 49, H = 20% of the price; 1-999 at 5.00, 1000-1999 at 4.80,
    // 2000-999999 at 4.75, the fourth range unused. The search over Q = 1..999999 finds the
    // least total 24725 at Q = 1000 (range 1 alone would give 700 at 25700, range 3 2000 at
    // 24822.5).
    auto form = discountForm(
        5000, 49, {{{1, 999, 5}, {1000, 1999, 4.8f}, {2000, 999999, 4.75f}, {1000000, 999999, 0}}});
    // Each range has its own H and Q*. At 4.80 H is 0.96 and Q* about 714, below the range, so Q
    // is raised to 1000: 5 x 49 + 500 x 0.96 = 725, plus 24000 of unit costs.
    auto r = SolveInventoryModel(form, Model::QuantityDiscount, {20, true});
    expectAnswers(r, form, {1000, 1000, 0, 5, 725, 24000, 24725}, "discount");
    // chosenRange counts from 1 while rangeUnused is indexed from 0, so the fourth flag stands for
    // range 4, unused because its price is 0.
    EXPECT_EQ(r.chosenRange, 2);
    EXPECT_EQ(r.rangeUnused, (std::array<bool, 4>{false, false, false, true}));
    // 20% of 4.80, the price of the chosen range, not of range 1.
    EXPECT_FLOAT_EQ(r.holdingCost, 0.96f);
    EXPECT_FALSE(r.shortageShown);

    // A fixed holding cost 1.5, D = 12000, S = 100; 1-499 at 10, 500-1499 at 9.5,
    // 1500-4999 at 9.2, 5000-999999 at 9.1: the search finds 112325 at Q = 1500.
    form = discountForm(
        12000, 100, {{{1, 499, 10}, {500, 1499, 9.5f}, {1500, 4999, 9.2f}, {5000, 999999, 9.1f}}});
    // A fixed H gives one Q* for all ranges, sqrt(2 x 12000 x 100 / 1.5) = 1264.9. It lies in
    // range 2, at about 115897, but raising Q to 1500 for the lower price costs 800 + 1125 +
    // 110400 = 112325. Range 4 at 5000 comes to 113190.
    r = SolveInventoryModel(form, Model::QuantityDiscount, {1.5f, false});
    expectAnswers(r, form, {1500, 1500, 0, 8, 1925, 110400, 112325}, "fixed H");
    EXPECT_EQ(r.chosenRange, 3);
    EXPECT_EQ(r.rangeUnused, (std::array<bool, 4>{}));
}

// The inputs are chosen so that both totals are exact in binary; otherwise rounding, not the rule
// for ties, could decide the range.
TEST(QuantityDiscount, EqualTotalsKeepTheEarlierRange) {
    // D = 1024, S = 6.25, H = 0.5: Q* = 160 in range 1 (1-319 at 2) costs 80 + 2048; range 2
    // (320 on at 1.98046875) raises Q to 320 and costs 20 + 80 + 2028: the same 2128, exactly.
    auto form = discountForm(
        1024, 6.25f,
        {{{1, 319, 2}, {320, 999999, 1.98046875f}, {1000000, 999999, 0}, {1000000, 999999, 0}}});
    auto r = SolveInventoryModel(form, Model::QuantityDiscount, {0.5f, false});
    ASSERT_EQ(r.messageCode, msg::None);
    EXPECT_EQ(r.chosenRange, 1);
    EXPECT_FLOAT_EQ(r.orderQuantity, 160.0f);
    EXPECT_FLOAT_EQ(r.totalCost, 2128.0f);
    // A price a little lower makes range 2 strictly cheaper.
    form(7, 3) = 1.98046875f - 1.0f / 1024;
    // The price fell by 1/1024 on a demand of 1024, so range 2 loses exactly 1 and comes to 2127.
    // The form still holds the first run's answers, which must not affect this solve.
    r = SolveInventoryModel(form, Model::QuantityDiscount, {0.5f, false});
    EXPECT_EQ(r.chosenRange, 2);
    EXPECT_FLOAT_EQ(r.orderQuantity, 320.0f);
    EXPECT_FLOAT_EQ(r.totalCost, 2127.0f);
}

// Range k is on row 5 + k; column 1 is its start, 2 its end and 3 its price, and the cursor must
// land on the cell at fault.
TEST(QuantityDiscount, RangeChecks) {
    struct Case {
        const char* name;
        std::array<std::array<float, 3>, 4> ranges;
        HoldingCost holding;
        i16 code;
        // Rising prices and a Q* past the last range share one code, so the second line of the box
        // is what tells them apart.
        const char* second;
        int row, col;
    };
    // Unpriced ranges such as {1, 9, 0} overlap the ones before them without being reported. An
    // unpriced range 1 followed by a price of 5 counts as an increase, with the cursor on row 7.
    // In the last case all prices are 0 as in the first, but the percentage message comes before
    // the one for zero prices.
    const Case cases[] = {
        {"all prices 0",
         {{{1, 999999, 0}, {1, 999999, 0}, {1, 999999, 0}, {1, 999999, 0}}},
         {1, false},
         msg::AllPricesZero,
         "",
         6,
         3},
        {"gap between ranges",
         {{{1, 99, 5}, {101, 999999, 4}, {1, 9, 0}, {1, 9, 0}}},
         {1, false},
         msg::RangesInconsistent,
         "",
         7,
         1},
        {"prices increasing",
         {{{1, 99, 4}, {100, 999999, 5}, {1, 9, 0}, {1, 9, 0}}},
         {1, false},
         msg::RangesOutOfOrder,
         "Your prices are INCREASING!!!",
         7,
         3},
        {"first range unpriced",
         {{{1, 99, 0}, {100, 999999, 5}, {1, 9, 0}, {1, 9, 0}}},
         {1, false},
         msg::RangesOutOfOrder,
         "Your prices are INCREASING!!!",
         7,
         3},
        // Q* = 200 with H = 0.5 lies above the only range's end of 150.
        {"Q* above the last range",
         {{{1, 150, 5}, {151, 999999, 0}, {1, 9, 0}, {1, 9, 0}}},
         {0.5f, false},
         msg::RangesOutOfOrder,
         "Upper limit on last price range is less than Q*",
         6,
         2},
        {"Q* above the fourth range",
         {{{1, 9, 5}, {10, 19, 4}, {20, 29, 3}, {30, 150, 2}}},
         {0.5f, false},
         msg::RangesOutOfOrder,
         "Upper limit on last price range is less than Q*",
         9,
         2},
        {"a used range that ends before it starts",
         {{{1, 99, 5}, {100, 50, 4}, {51, 999999, 3}, {1, 9, 0}}},
         {1, false},
         msg::RangesInconsistent,
         "",
         7,
         2},
        {"percent with range 1 unpriced",
         {{{1, 99, 0}, {1, 9, 0}, {1, 9, 0}, {1, 9, 0}}},
         {10, true},
         msg::PercentOfZeroPrice,
         "but price is 0",
         6,
         3},
    };
    for (const Case& c : cases) {
        auto form = discountForm(1000, 10, c.ranges);
        const auto r = SolveInventoryModel(form, Model::QuantityDiscount, c.holding);
        EXPECT_EQ(r.messageCode, c.code) << c.name;
        EXPECT_EQ(r.messageLines[1], c.second) << c.name;
        EXPECT_EQ(r.cursorRow, c.row) << c.name;
        EXPECT_EQ(r.cursorColumn, c.col) << c.name;
    }
}

// Compare RangeChecks, where a price after an unpriced range 1 is an increase. Here the step from
// 0 to 3 is accepted, while range 4 still starts at 2000, right after the unpriced range's end of
// 1999.
TEST(QuantityDiscount, AnUnpricedThirdRangeBeforeAPricedFourthIsSkipped) {
    // Range 3 priced 0 is skipped; a higher price after it is no fault, as it is range 3.
    auto form =
        discountForm(1000, 10, {{{1, 99, 5}, {100, 999, 4}, {1000, 1999, 0}, {2000, 999999, 3}}});
    const auto r = SolveInventoryModel(form, Model::QuantityDiscount, {0.5f, false});
    ASSERT_EQ(r.messageCode, msg::None);
    EXPECT_EQ(r.rangeUnused, (std::array<bool, 4>{false, false, true, false}));
    // Range 2: Q* 200, total 100 + 4000; range 4: Q 2000, 5 + 500 + 3000 = 3505.
    EXPECT_EQ(r.chosenRange, 4);
    EXPECT_FLOAT_EQ(r.totalCost, 3505.0f);
}

// The unit costs alone are just under 10^12, below 2^40 (about 1.0995 x 10^12); setup and holding
// add about 1.41 x 10^11 and carry the total past it. A search for the least total that started
// from 2^40 would find no range here. Range 2 ends before it starts, but it is unpriced and so not
// refused.
TEST(QuantityDiscount, TotalsAboveTwoToTheFortiethStillGiveAnAnswer) {
    // D = 9999999 at 100000 with a 999999% holding cost: every total exceeds 2^40.
    auto form = discountForm(9999999, 1000000,
                             {{{1, 9999998, 100000}, {9999999, 999999, 0}, {1, 9, 0}, {1, 9, 0}}});
    const auto r = SolveInventoryModel(form, Model::QuantityDiscount, {999999, true});
    ASSERT_EQ(r.messageCode, msg::None);
    EXPECT_EQ(r.chosenRange, 1);
    EXPECT_GT(r.totalCost, 1099511627776.0f);
    // H = 999999 x 1000 = 999999000: Q* = sqrt(2 D S / H) = 141.4214 (computed aside).
    EXPECT_NEAR(r.orderQuantity, 141.4214, 1e-3);
}

} // namespace
} // namespace inventory
