// The inventory help pages: line counts, the edition's "four" or "five", the quoted lines
// and the blocks the model pages share.
#include <gtest/gtest.h>

#include <algorithm>

#include "inventory/inventory_help_text.h"

namespace inventory {
namespace {

// Compares whole lines, so trailing blanks in the expected text count.
bool holds(const std::vector<std::string>& page, const std::string& line) {
    return std::find(page.begin(), page.end(), line) != page.end();
}

TEST(InventoryHelpText, LineCountsAndWidths) {
    // Indexed by model, with the overview page at 0.
    const std::size_t counts[] = {16, 8, 19, 11, 13, 20};
    for (std::int16_t edition = 1; edition <= 3; ++edition)
        for (std::int16_t model = 0; model <= 5; ++model) {
            const auto page = InventoryHelpPage(model, edition);
            EXPECT_EQ(page.size(), counts[model]) << "model " << model;
            for (const auto& line : page) EXPECT_LE(line.size(), 75u) << line;
        }
    // A model outside 0..5 falls back to the overview of the same edition.
    EXPECT_EQ(InventoryHelpPage(7, 2), InventoryHelpPage(0, 2));
}

TEST(InventoryHelpText, OverviewNamesTheEditionsModels) {
    const auto one = InventoryHelpPage(0, 1);
    const auto two = InventoryHelpPage(0, 2);
    EXPECT_TRUE(holds(one, "which of four models you want to run. The models available are "));
    EXPECT_TRUE(holds(two, "which of five models you want to run. The models available are "));
    EXPECT_TRUE(holds(InventoryHelpPage(0, 3),
                      "which of five models you want to run. The models available are "));
    // Searches inside the lines, unlike holds, because the phrase may stand anywhere in one.
    const auto withShortages = [](const std::vector<std::string>& page) {
        return std::any_of(page.begin(), page.end(), [](const std::string& line) {
            return line.find("with shortages") != std::string::npos;
        });
    };
    EXPECT_FALSE(withShortages(one));
    EXPECT_TRUE(withShortages(two));
    EXPECT_TRUE(holds(one, "percentage of the price (for example 12% of the unit cost)."));
    // Unfilled lines at the end are blank.
    EXPECT_EQ(one.back(), "");
}

TEST(InventoryHelpText, ModelPagesShareTheirBlocks) {
    const auto basic = InventoryHelpPage(1, 2);
    EXPECT_EQ(basic[0], "   This is the Basic EOQ model. The input to this model consists");
    for (std::int16_t model = 2; model <= 5; ++model) {
        const auto page = InventoryHelpPage(model, 2);
        for (int line = 2; line <= 7; ++line)
            EXPECT_EQ(page[line - 1], basic[line - 1]) << "model " << model << " line " << line;
    }
    // The production block: lines 9..19 of model 2, 8..18 of model 5.
    const auto production = InventoryHelpPage(2, 2);
    const auto both = InventoryHelpPage(5, 2);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(production[8 + i], both[7 + i]) << i;
    EXPECT_TRUE(
        holds(production, "HAVE THE SAME TIME UNIT THEN SET THE NUMBER OF DAYS PER YEAR TO 1."));
    // The backorder block: lines 9..10 of model 3, 19..20 of model 5.
    const auto backorder = InventoryHelpPage(3, 2);
    EXPECT_EQ(backorder[8], both[18]);
    EXPECT_EQ(backorder[9], both[19]);
    EXPECT_EQ(backorder[10], "");
    const auto discount = InventoryHelpPage(4, 2);
    // Indexes 11 and 12 are the last two of the page's 13 lines. Their example, an end of 250
    // giving a start of 251, is the linking of ranges that the screen tests exercise.
    EXPECT_EQ(discount[11], "if you enter an ending number of 250 for range 1 then the program");
    EXPECT_EQ(discount[12], "automatically places a beginning number of 251 for range 2.");
}

} // namespace
} // namespace inventory
