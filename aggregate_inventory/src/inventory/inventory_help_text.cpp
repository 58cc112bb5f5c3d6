/*
 * Builds the help pages as lists of text lines, one page for each model and a general one for any
 * other number. InventoryHelpPage picks the page; modelPage joins a model's opening line to the
 * shared input block and the model's own lines, append adds the production and backorder blocks,
 * and padded sets the final length. Those lengths are written by hand, so a line added to a shared
 * block must be matched in the length of each page that uses it.
 */
#include "inventory/inventory_help_text.h"

#include <initializer_list>
#include <iterator>

namespace inventory {

namespace {

using Page = std::vector<std::string>;

// Lines 2 to 7 of every model page: the standard inputs.
const char* const kCommon[] = {
    "of the annual demand rate (D), the setup or ordering cost (S), the",
    "holding cost per unit (H) and the price or cost of one unit.",
    "   Demand and holding cost must have the same time unit: an annual",
    "demand needs a holding cost per unit per year.",
    "   The holding cost can be a percentage of the price: type a % sign",
    "after the number (for example 20%). Then a price must be entered.",
};

// The eleven lines on the production rate.
const char* const kProduction[] = {
    "   The production rate (p) is a DAILY rate, while the demand (D) is an",
    "annual rate. The number of days per year converts the annual demand",
    "into the daily demand rate (d) that is compared with p.",
    "   IF THE DEMAND RATE AND THE PRODUCTION RATE ALREADY",
    "HAVE THE SAME TIME UNIT THEN SET THE NUMBER OF DAYS PER YEAR TO 1.",
    "   Instead of the days per year the daily demand rate can be entered",
    "directly; the other of the two values is then computed from it and",
    "the demand.",
    "   The production rate must be larger than the daily demand rate.",
    "   A production rate of 0 means there is no production: the program",
    "then gives the normal EOQ.",
};

// The two lines on backorders.
const char* const kBackorder[] = {
    "   The backorder cost is the cost per unit-time of an item that is",
    "backordered (per unit per year). A cost of 0 allows no backorders.",
};

// N is deduced from the array, so the block's length need not be given.
template <std::size_t N> void append(Page& page, const char* const (&block)[N]) {
    page.insert(page.end(), std::begin(block), std::end(block));
}

// A model page: its first line, the common block and the model's own lines.
Page modelPage(const char* first, std::initializer_list<const char*> own) {
    // The first line must break off in mid-sentence, because the common block goes on with "of the
    // annual demand rate".
    Page page{first};
    append(page, kCommon);
    page.insert(page.end(), own.begin(), own.end());
    return page;
}

// Gives the page exactly this many lines: a shorter page gains empty ones at its end, a longer one
// loses its last lines.
Page padded(Page page, std::size_t lines) {
    page.resize(lines);
    return page;
}

// The number named in the text and the list of models both depend on the edition and must agree.
Page overview(std::int16_t edition) {
    const bool five = edition > 1;
    Page page = {
        "   This is the INVENTORY module. First choose from the menu",
        std::string("which of ") + (five ? "five" : "four") +
            " models you want to run. The models available are ",
        "      the basic economic order quantity (EOQ) model,",
        "      the production order quantity model,",
        "      the back order inventory model,",
    };
    if (five) page.emplace_back("      the production order quantity model with shortages,");
    page.emplace_back("      the EOQ model with quantity discounts.");
    for (const char* line : {
             "   Every model needs the demand rate, the setup (ordering) cost and the",
             "holding cost. The holding cost can be a fixed amount per unit or a",
             "percentage of the price (for example 12% of the unit cost).",
             "",
             "   Help on each model is available after the model has been chosen:",
             "choose HELP on that model's form.",
         })
        page.emplace_back(line);
    // The text has 13 lines with five models and 12 with four; both pages are brought to 16.
    page.resize(16);
    return page;
}

} // namespace

// Takes the model number, not the menu position: 4 is the quantity discount and 5 production with
// backorders, even where a menu lists them the other way round. The edition affects only the
// general page.
std::vector<std::string> InventoryHelpPage(std::int16_t model, std::int16_t editionIndex) {
    switch (model) {
    case 1:
        return padded(modelPage("   This is the Basic EOQ model. The input to this model consists",
                                {"The answer is the order quantity (Q*) of least inventory cost."}),
                      8);
    case 2: {
        Page page = modelPage("   This is the Production Order Quantity model. The input consists",
                              {"   The stock is built up while production runs, not all at once."});
        append(page, kProduction);
        return padded(page, 19);
    }
    case 3: {
        Page page = modelPage("   This is the Back Order Inventory model. The input consists",
                              {"   Shortages are allowed and are filled from the next order."});
        append(page, kBackorder);
        // 1 + 6 + 1 lines and the 2 on backorders make 10, so one empty line follows.
        return padded(page, 11);
    }
    case 4:
        return padded(
            modelPage("   This is the EOQ model with quantity discounts. The input consists",
                      {"   The percentage is taken of the price of each range.",
                       "   Up to four price ranges can be entered, each with its starting",
                       "quantity, its ending quantity and its price. Adjacent ranges are",
                       "adjusted automatically, for example",
                       "if you enter an ending number of 250 for range 1 then the program",
                       "automatically places a beginning number of 251 for range 2."}),
            13);
    // With no lines of its own, this model has 1 + 6 + 11 + 2 lines, which fill the 20 exactly.
    case 5: {
        Page page =
            modelPage("   This is the Production with Backorders model. The input consists", {});
        append(page, kProduction);
        append(page, kBackorder);
        return padded(page, 20);
    }
    default: return overview(editionIndex);
    }
}

} // namespace inventory
