// The inventory screens through the headless console: the model menu of each edition, the
// forms, the holding cost as an amount or a percentage, the linked fields, the checks at
// Run with the cursor on their rows, and the answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "../planning/screens_test_support.h"
#include "inventory/inventory_procedure.h"
#include "xrtesting/redraw_property.h"

namespace {

using xr::i16;
using xr::testing::has;
using xr::testing::rowWith;
using Screens = std::vector<xr::testing::Screen>;

// Runs the inventory procedure on a key script and returns the screens in the order of the
// script's {Snap} marks. The defaults are edition 1 and action 2; the help test passes another
// action to reach the overview directly.
Screens runInventory(const std::string& script, i16 edition = 1, i16 action = 2) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    const Screens shots = xr::testing::runModel(aggregate_inventory::testing::inventoryModule(),
                                                script, inventory::RunInventoryModels, run);
    // With this variable set, each call appends its screens to the named file, rows first and a
    // dashed line after each screen. Because it appends, the screens of many tests collect in one
    // file, and a file from an earlier run grows unless it is removed.
    if (const char* dump = std::getenv("AGG_SNAPSHOT_DUMP")) {
        std::ofstream out(dump, std::ios::app);
        for (const auto& shot : shots) {
            for (const auto& row : shot) out << row << '\n';
            out << "-----\n";
        }
    }
    return shots;
}

// A row shorter than the prefix compares unequal, so no length check is needed.
bool startsWith(const std::string& row, const std::string& prefix) {
    return row.compare(0, prefix.size(), prefix) == 0;
}

TEST(InventoryScreens, TheMenuOfEachEdition) {
    const Screens one = runInventory("{Snap}", 1);
    // The size check must be an ASSERT: it ends the test before shots[0] would index an empty
    // vector.
    ASSERT_GE(one.size(), 1u);
    // The blanks on both sides are part of the check: a name followed by a suffix such as "(Model
    // I)" would not match.
    EXPECT_TRUE(has(one[0], "     Basic EOQ Model     "));
    EXPECT_TRUE(has(one[0], "     EOQ with quantity discount     "));
    EXPECT_FALSE(has(one[0], "Production with Backorders Model"));
    const Screens two = runInventory("{Snap}", 2);
    ASSERT_GE(two.size(), 1u);
    const char* items[] = {"Economic Order Quantity(EOQ) Model (Model I)",
                           "Production Order Quantity Model (Model II)",
                           "Back Order Inventory Model (Model III)",
                           "Production with Backorders Model (Model IV)",
                           "Quantity Discount (EOQ) Model",
                           "Return to submenu"};
    // Screen rows count from 0, so the six items stand on rows 9..14 in this order. Position and
    // model number part ways after the third item: position 4 is model 5 and position 5 is the
    // discount model, number 4.
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(two[0][9 + i].find(items[i]), std::string::npos) << two[0][9 + i];
    const Screens three = runInventory("{Snap}", 3);
    ASSERT_GE(three.size(), 1u);
    EXPECT_TRUE(has(three[0], "     Economic Order Quantity(EOQ) Model     "));
    EXPECT_FALSE(has(three[0], "(Model I)"));
    // Position 4 of edition 2 is model 5, with its backorder row.
    const Screens model5 = runInventory("{Down}{Down}{Down}{Enter}{Enter}{Snap}", 2);
    ASSERT_GE(model5.size(), 1u);
    EXPECT_TRUE(startsWith(model5[0][1], "║Production with Backorders Model (Model IV)"));
    EXPECT_TRUE(has(model5[0], "║Backorder cost(G)         0.00"));
    EXPECT_TRUE(has(model5[0], "║Unit cost                 0.00"));
}

TEST(InventoryScreens, BasicModelWithAPercentageHoldingCost) {
    // The price is followed by {F10} with no {Enter}, so Run must also take the value still being
    // typed. Unit costs of $25,000 below show that the 5 arrived.
    const Screens shots = runInventory("{Enter}{Enter}5000{Enter}49{Enter}20%{Enter}5{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    // Whole rows are compared, frame included, so a shifted column fails as well as a wrong
    // number. Holding is 20% of 5 = 1, which gives Q* = sqrt(2*5000*49/1) = 700 and 5000/700 =
    // 7.142857 orders.
    EXPECT_EQ(s[5],
              "║Demand rate(D)         5000.00 Optimal order quantity (Q*)          700.00    ║");
    EXPECT_EQ(s[7],
              "║Setup cost(S)            49.00 Maximum Inventory Level (Imax)       700.00    ║");
    EXPECT_EQ(s[9],
              "║Holding cost(H)          20.00%                                               ║");
    EXPECT_EQ(s[11],
              "║Unit cost                 5.00 Orders per period(year)            7.142857    ║");
    // The money answers end inside the frame.
    EXPECT_EQ(s[13],
              "║                               Inventory $$(Hold,Setup,Short)          $700.00║");
    // 5000 units at 5 cost 25,000. Holding 700/2*1 = 350 and setup 7.142857*49 = 350 make the 700
    // above, and the total is 25,700.
    EXPECT_EQ(s[15],
              "║                               Unit costs (PD)                      $25,000.00║");
    EXPECT_EQ(s[17],
              "║                               Total Cost                           $25,700.00║");
    EXPECT_FALSE(has(s, "Maximum Inventory Shortage"));
}

TEST(InventoryScreens, QuantityDiscountExample) {
    // D = 5000, S = 49, 20% of the price; 1-999 at 5, 1000-1999 at 4.80, 2000 on at 4.75. The
    // ranges' starts follow the ends typed; the cursor jumps from row 3 to the first range.
    const Screens shots = runInventory(
        "{Down}{Down}{Down}{Enter}{Enter}5000{Enter}49{Enter}20%{Enter}{Enter}999{Enter}"
        "5{Enter}{Enter}1999{Enter}4.8{Enter}{Enter}999999{Enter}4.75{Enter}{Snap}{F10}"
        "{Snap}");
    // The first screen is taken before Run and shows that the range starts follow during entry:
    // the end 999 gives 1000, and the end 999999 gives the fourth range a start of 1000000.
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(shots[0][17],
              "║    1000      1999       4.80                                                 ║");
    EXPECT_EQ(shots[0][21],
              "║ 1000000    999999       0.00                                                 ║");
    // At 4.80 the holding cost is 0.96 and the formula gives about 714, below this range, so the
    // quantity is raised to its start, 1000. The cost is 24,000 + 245 + 480 = 24,725, against
    // 25,700 for 700 units at 5 and 24,822.50 for 2000 units at 4.75.
    const auto& s = shots[1];
    EXPECT_EQ(s[5],
              "║Demand rate(D)         5000.00 Optimal order quantity (Q*)         1000.00    ║");
    EXPECT_TRUE(startsWith(
        s[17], "║    1000      1999       4.80  Total Cost                           $24,725.00║"));
    // The fourth range was never filled in: its end 999999 lies below its start, so it takes no
    // part and gets the note instead of a cost.
    EXPECT_EQ(s[21],
              "║ 1000000    999999       0.00  <--- This price range was not used             ║");
}

TEST(InventoryScreens, ChecksReturnToTheOffendingRow) {
    // No demand: box -10, then the cursor on the demand row.
    const Screens none = runInventory("{Enter}{Enter}{F10}{Snap}{Enter}{Snap}");
    // In these scripts the first {Snap} catches the message box, {Enter} closes it and the second
    // shows the form again. Row 24 holds the prompt of the field under the cursor, which is how
    // the test sees where the cursor went.
    ASSERT_GE(none.size(), 2u);
    EXPECT_TRUE(has(none[0], "ERROR CODE 10.1"));
    EXPECT_TRUE(has(none[0], "The demand must be positive"));
    EXPECT_TRUE(startsWith(none[1][24], "Enter the (annual) demand rate"));
    // 20% of a price of 0: box -40 on the unit-cost row.
    const Screens percent =
        runInventory("{Enter}{Enter}10{Enter}1{Enter}20%{F10}{Snap}{Enter}{Snap}");
    // The price row was never reached, so it is still 0 and 20% of it would leave the order
    // quantity formula dividing by zero.
    ASSERT_GE(percent.size(), 2u);
    EXPECT_TRUE(has(percent[0], "ERROR CODE 10.4"));
    EXPECT_TRUE(has(percent[0], "Holding cost is percent of price"));
    EXPECT_TRUE(has(percent[0], "but price is 0"));
    EXPECT_TRUE(startsWith(percent[1][24], "Enter the price/cost per unit"));
    // A production rate not above the daily demand: box -50 on the production row.
    const Screens rate =
        runInventory("{Down}{Enter}{Enter}1000{Enter}10{Enter}.5{Enter}4{F10}{Snap}{Enter}{Snap}");
    // The rate typed equals the daily demand, 1000/250 = 4, so this is the boundary case. At
    // equality stock never builds up and the factor 1 - d/p is zero.
    ASSERT_GE(rate.size(), 2u);
    EXPECT_TRUE(has(rate[0], "The daily production rate (p) must be"));
    EXPECT_TRUE(has(rate[0], "larger than the daily demand rate(d)"));
    EXPECT_TRUE(startsWith(rate[1][24], "Enter the (Daily) Production rate"));
}

TEST(InventoryScreens, ProductionRateZeroSolvesTheBasicModelWithItsNote) {
    const Screens shots =
        runInventory("{Down}{Enter}{Enter}1000{Enter}10{Enter}.5{Enter}{Snap}{F10}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    // Demand 1000 over the default 250 days: 4 a day.
    EXPECT_TRUE(has(shots[0], "║Days per year           250.00"));
    EXPECT_TRUE(has(shots[0], "║Daily demand rate(d)      4.00"));
    // The plain formula without the production factor: sqrt(2*1000*10/0.5) = 200.
    EXPECT_TRUE(has(shots[1], "Optimal order quantity (Q*)          200.00"));
    EXPECT_TRUE(has(
        shots[1], "║NOTE:Since production rate = 0, program has solved for the EOQ without prod."));
    const Screens produced =
        runInventory("{Down}{Enter}{Enter}1000{Enter}10{Enter}.5{Enter}8{F10}{Snap}");
    ASSERT_GE(produced.size(), 1u);
    // With p = 8 and d = 4 the factor 1 - d/p is 0.5, so Q* = 200/sqrt(0.5) = 282.8427 and the
    // highest stock is half of that, 141.4214.
    EXPECT_TRUE(has(produced[0], "Optimal order quantity (Q*)        282.8427"));
    EXPECT_TRUE(has(produced[0], "Maximum Inventory Level (Imax)     141.4214"));
    EXPECT_FALSE(has(produced[0], "NOTE:"));
}

TEST(InventoryScreens, TheShortageRowOnlyWithABackorderCost) {
    // The script stops on the backorder cost, so each run below either leaves it at 0 or types a
    // value first.
    const std::string model3 = "{Down}{Down}{Enter}{Enter}1000{Enter}10{Enter}.5{Enter}";
    const Screens without = runInventory(model3 + "{F10}{Snap}");
    ASSERT_GE(without.size(), 1u);
    EXPECT_FALSE(has(without[0], "Maximum Inventory Shortage (B)"));
    const Screens with = runInventory(model3 + "2{F10}{Snap}");
    ASSERT_GE(with.size(), 1u);
    // With G = 2 and H = 0.5, Q* = 200*sqrt((0.5+2)/2) = 223.6068, and the shortage is Q* times
    // 0.5/2.5 = 44.72136.
    EXPECT_TRUE(has(with[0], "Optimal order quantity (Q*)        223.6068"));
    EXPECT_TRUE(has(with[0], "Maximum Inventory Shortage (B)     44.72136"));
}

TEST(InventoryScreens, HoldingTextTakesANumberWithOneTrailingPercent) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The character after the number tells the two kinds apart: "%" for a percentage, a blank for
    // an amount. Refused texts leave the field at its starting 0.00.
    const Case cases[] = {{"12%", "║Holding cost(H)          12.00%"},
                          {"2.5", "║Holding cost(H)           2.50 "},
                          {"1000000", "║Holding cost(H)           0.00 "}, // above 999999
                          {"1%2", "║Holding cost(H)           0.00 "},
                          {"%", "║Holding cost(H)           0.00 "}};
    for (const Case& c : cases) {
        const Screens shots =
            runInventory(std::string("{Enter}{Enter}{Down}{Down}") + c.typed + "{Enter}{Up}{Snap}");
        ASSERT_GE(shots.size(), 1u);
        EXPECT_TRUE(has(shots[0], c.shown)) << c.typed << "\n" << rowWith(shots[0], "Holding");
    }
}

// A refused holding text keeps the cursor on the field: what is typed next goes there.
TEST(InventoryScreens, ARefusedHoldingTextKeepsTheCursorOnTheField) {
    for (const char* refused : {"1%2", "1000000", "%"}) {
        const Screens shots = runInventory(std::string("{Enter}{Enter}{Down}{Down}") + refused +
                                           "{Enter}{Snap}3{Enter}{Snap}");
        ASSERT_GE(shots.size(), 2u);
        EXPECT_TRUE(has(shots[0], "holding cost. NOTE:'%' after number")) << refused;
        EXPECT_TRUE(has(shots[1], "║Holding cost(H)           3.00 ")) << refused;
        // A unit cost still at 0.00 rules out that the cursor had moved on and the 3 landed one
        // field further down.
        EXPECT_TRUE(has(shots[1], "║Unit cost                 0.00 ")) << refused;
    }
}

TEST(InventoryScreens, HelpOfTheModelAndTheOverview) {
    // The Help action shows the overview without any key, while {F1} on a form shows the page of
    // the model being edited.
    const Screens overview = runInventory("{Snap}", 2, xr::action::Help);
    ASSERT_GE(overview.size(), 1u);
    EXPECT_TRUE(has(overview[0], "which of five models you want to run. The models available are"));
    const Screens page = runInventory("{Enter}{Enter}{F1}{Snap}");
    ASSERT_GE(page.size(), 1u);
    EXPECT_TRUE(has(page[0], "   This is the Basic EOQ model. The input to this model consists"));
}

TEST(InventoryScreens, RandomKeysOverEveryModelLeaveTheScreenWhole) {
    std::vector<std::string> keys = xr::testing::dataScreenKeys();
    // Run, Esc, Ins and characters valid in the holding field join the data screen keys, so the
    // walk also passes through answers, message boxes and refused texts.
    for (const char* k : {"{F10}", "{Esc}", "%", "9", "5", "{Ins}"}) keys.push_back(k);
    for (i16 edition : {i16{1}, i16{2}})
        for (int model = 0; model < (edition == 1 ? 4 : 5); ++model) {
            std::string script;
            for (int i = 0; i < model; ++i) script += "{Down}";
            // The seed depends only on the menu position, so a failure repeats with the same keys,
            // and both editions get the same walk at the same position.
            script +=
                "{Enter}{Enter}" +
                xr::testing::randomKeyScript(keys, 200, static_cast<std::uint32_t>(model + 1)) +
                "{Snap}";
            const Screens shots = runInventory(script, edition);
            ASSERT_GE(shots.size(), 1u) << model;
            // The closing {Snap} makes the last screen the one the random keys ended on, whichever
            // state that is, so the check asks only for text expected on all of them.
            EXPECT_TRUE(has(shots.back(), "Inventory")) << model;
        }
}

} // namespace
