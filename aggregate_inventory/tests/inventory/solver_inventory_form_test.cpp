// The inventory form: rows per model, defaults, the holding text, linked fields and the
// checks on a loaded file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "inventory/inventory_form.h"

namespace inventory {
namespace {

using Model = InventoryModel;

TEST(InventoryForm, RowsOfEachModel) {
    struct Case {
        Model model;
        int unitCost, productionRate, backorder, days, daily, firstRange, last;
    };
    const Case cases[] = {
        {Model::EconomicOrderQuantity, 4, 0, 0, 0, 0, 0, 4},
        {Model::ProductionOrderQuantity, 7, 4, 0, 5, 6, 0, 7},
        {Model::BackorderInventory, 5, 0, 4, 0, 0, 0, 5},
        {Model::QuantityDiscount, 0, 0, 0, 0, 0, 6, 9},
        {Model::ProductionWithBackorders, 8, 4, 7, 5, 6, 0, 8},
    };
    for (const Case& c : cases) {
        const FormRows rows = RowsOf(c.model);
        const int model = static_cast<int>(c.model);
        EXPECT_EQ(rows.demand, 1) << model;
        EXPECT_EQ(rows.setup, 2) << model;
        EXPECT_EQ(rows.holding, 3) << model;
        EXPECT_EQ(rows.unitCost, c.unitCost) << model;
        EXPECT_EQ(rows.productionRate, c.productionRate) << model;
        EXPECT_EQ(rows.backorderCost, c.backorder) << model;
        EXPECT_EQ(rows.daysPerYear, c.days) << model;
        EXPECT_EQ(rows.dailyDemand, c.daily) << model;
        EXPECT_EQ(rows.firstRange, c.firstRange) << model;
        EXPECT_EQ(rows.last, c.last) << model;
    }
}

TEST(InventoryForm, ModelFiveOnlyFromEditionTwo) {
    EXPECT_FALSE(ModelOffered(Model::ProductionWithBackorders, 1));
    EXPECT_TRUE(ModelOffered(Model::ProductionWithBackorders, 2));
    EXPECT_TRUE(ModelOffered(Model::ProductionWithBackorders, 3));
    EXPECT_TRUE(ModelOffered(Model::QuantityDiscount, 1));
    EXPECT_FALSE(ModelOffered(static_cast<Model>(0), 2));
    EXPECT_FALSE(ModelOffered(static_cast<Model>(6), 2));
}

TEST(InventoryForm, Defaults) {
    InventoryFormTable form;
    form(1, 1) = 7;
    SetDefaults(form, Model::ProductionOrderQuantity);
    EXPECT_FLOAT_EQ(form(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(form(5, 1), 250.0f);
    SetDefaults(form, Model::ProductionWithBackorders);
    EXPECT_FLOAT_EQ(form(5, 1), 0.0f); // the 250 days are the production model's only
    SetDefaults(form, Model::QuantityDiscount);
    for (int row = 6; row <= 9; ++row) {
        EXPECT_FLOAT_EQ(form(row, 1), 1.0f);
        EXPECT_FLOAT_EQ(form(row, 2), 999999.0f);
        EXPECT_FLOAT_EQ(form(row, 3), 0.0f);
    }
}

TEST(HoldingText, NumbersWithAtMostOneTrailingPercent) {
    struct Case {
        const char* text;
        bool legal;
        float amount;
        bool percent;
    };
    const Case cases[] = {
        {"", true, 0, false},      {"2.5", true, 2.5f, false},      {"20%", true, 20, true},
        {".5%", true, 0.5f, true}, {"999999", true, 999999, false}, {"999999%", true, 999999, true},
        {"0", true, 0, false},     {"1000000", false, 0, false},    {"999999.01", false, 0, false},
        {"%", false, 0, false},    {"2%%", false, 0, false},        {"%20", false, 0, false},
        {"2%0", false, 0, false},  {"1.2.3", false, 0, false},      {".", false, 0, false},
        {"-5", false, 0, false},   {"1e3", false, 0, false},
    };
    for (const Case& c : cases) {
        const auto h = ParseHoldingText(c.text);
        ASSERT_EQ(h.has_value(), c.legal) << '"' << c.text << '"';
        if (!h) continue;
        EXPECT_FLOAT_EQ(h->amount, c.amount) << c.text;
        EXPECT_EQ(h->percent, c.percent) << c.text;
    }
}

TEST(HoldingText, AFileKeepsAPercentageAsANegativeNumber) {
    EXPECT_FLOAT_EQ(HoldingFileValue({12, true}), -12.0f);
    EXPECT_FLOAT_EQ(HoldingFileValue({12, false}), 12.0f);
    const HoldingCost percent = HoldingFromFileValue(-20);
    EXPECT_FLOAT_EQ(percent.amount, 20.0f);
    EXPECT_TRUE(percent.percent);
    const HoldingCost amount = HoldingFromFileValue(0.75f);
    EXPECT_FLOAT_EQ(amount.amount, 0.75f);
    EXPECT_FALSE(amount.percent);
}

TEST(LinkedFields, DemandDaysAndDailyRateFollowOneAnother) {
    for (Model model : {Model::ProductionOrderQuantity, Model::ProductionWithBackorders}) {
        InventoryFormTable form;
        SetDefaults(form, model);
        form(5, 1) = 250;
        form(1, 1) = 1000; // demand typed
        ApplyLinkedFields(form, model, 1, 1);
        EXPECT_FLOAT_EQ(form(6, 1), 4.0f);
        form(5, 1) = 200; // days typed
        ApplyLinkedFields(form, model, 5, 1);
        EXPECT_FLOAT_EQ(form(6, 1), 5.0f);
        form(6, 1) = 8; // daily rate typed
        ApplyLinkedFields(form, model, 6, 1);
        EXPECT_FLOAT_EQ(form(5, 1), 125.0f);
        form(5, 1) = 0; // days set to 0 leave the daily rate
        ApplyLinkedFields(form, model, 5, 1);
        EXPECT_FLOAT_EQ(form(6, 1), 8.0f);
        form(6, 1) = 0; // a daily rate of 0 leaves the days
        form(5, 1) = 40;
        ApplyLinkedFields(form, model, 6, 1);
        EXPECT_FLOAT_EQ(form(5, 1), 40.0f);
        form(5, 1) = 0; // a new demand without days: no daily rate
        form(6, 1) = 3;
        ApplyLinkedFields(form, model, 1, 1);
        EXPECT_FLOAT_EQ(form(6, 1), 0.0f);
    }
    // Other models have no such fields: row 5 of the backorder model is its unit cost.
    InventoryFormTable form;
    form(1, 1) = 1000;
    form(5, 1) = 9;
    ApplyLinkedFields(form, Model::BackorderInventory, 1, 1);
    EXPECT_FLOAT_EQ(form(6, 1), 0.0f);
}

TEST(LinkedFields, AdjacentPriceRangesMeet) {
    InventoryFormTable form;
    SetDefaults(form, Model::QuantityDiscount);
    form(6, 2) = 250; // range 1 ends at 250
    ApplyLinkedFields(form, Model::QuantityDiscount, 6, 2);
    EXPECT_FLOAT_EQ(form(7, 1), 251.0f);
    form(8, 1) = 1000; // range 3 starts at 1000
    ApplyLinkedFields(form, Model::QuantityDiscount, 8, 1);
    EXPECT_FLOAT_EQ(form(7, 2), 999.0f);
    form(9, 2) = 5000; // range 4's end has no next range
    form(6, 1) = 1;    // range 1's start has no previous range
    ApplyLinkedFields(form, Model::QuantityDiscount, 9, 2);
    ApplyLinkedFields(form, Model::QuantityDiscount, 6, 1);
    EXPECT_FLOAT_EQ(form(10, 1), 0.0f);
    EXPECT_FLOAT_EQ(form(5, 2), 0.0f);
    form(7, 3) = 4; // a price changes nothing else
    ApplyLinkedFields(form, Model::QuantityDiscount, 7, 3);
    EXPECT_FLOAT_EQ(form(8, 1), 1000.0f);
    EXPECT_FLOAT_EQ(form(6, 2), 250.0f);
}

TEST(LoadedInventoryFile, IllegalFilesAreRefused) {
    InventoryFormTable form;
    form(0, 0) = 5;
    form(1, 1) = 100;
    form(3, 1) = -20; // 20% of the price
    EXPECT_TRUE(LoadedFileLegal(form, 5, 9, 3, 2));
    EXPECT_FALSE(LoadedFileLegal(form, 5, 9, 3, 1)); // model 5 in edition 1
    EXPECT_FALSE(LoadedFileLegal(form, 4, 9, 3, 2)); // the cell names another model
    EXPECT_FALSE(LoadedFileLegal(form, 0, 9, 3, 2));
    EXPECT_FALSE(LoadedFileLegal(form, 6, 9, 3, 2));
    EXPECT_FALSE(LoadedFileLegal(form, 5, 44, 3, 2)); // more rows than the form
    EXPECT_FALSE(LoadedFileLegal(form, 5, 9, 16, 2));
    form(0, 0) = 0; // a file without the model cell
    EXPECT_TRUE(LoadedFileLegal(form, 5, 9, 3, 2));
    form(7, 1) = -1; // a negative backorder cost
    EXPECT_FALSE(LoadedFileLegal(form, 5, 9, 3, 2));
    form(7, 1) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(LoadedFileLegal(form, 5, 9, 3, 2));
    form(7, 1) = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(LoadedFileLegal(form, 5, 9, 3, 2));
    form(7, 1) = 0;
    form(8, 3) = -4; // outside model 5's cells: not looked at
    EXPECT_TRUE(LoadedFileLegal(form, 5, 9, 3, 2));
    EXPECT_FALSE(LoadedFileLegal(form, 4, 9, 3, 2)); // but a price of model 4
}

} // namespace
} // namespace inventory
