/*
 * Builds the help pages of aggregate planning as lists of text lines, picked by method number. The
 * pages of methods 1 to 3 join an opening, a shared passage on capacities and an ending, and are
 * then brought to a set number of lines. Method 4 has a page written out whole, and any other
 * number gives the overview page. The texts state planning rules and screen headings in words, so
 * a change to either needs a matching change here. Nothing is kept between calls.
 */
#include "planning/aggregate_help_text.h"

#include <initializer_list>
#include <iterator>

namespace aggregate {

namespace {

using Page = std::vector<std::string>;

// These twenty entries are the page as it stands: it takes its length from the list and is not
// padded, so an added line makes the page longer.
const char* const kOverview[] = {
    "   This is the AGGREGATE PLANNING module. Its goal is a production plan",
    "of least cost, counting the costs of holding stock, of shortages, of",
    "regular time, overtime and subcontracted production and of changing",
    "the regular time production from one period to the next.",
    "   The first input is the number of time periods to be planned. The",
    "methods are SMOOTH PRODUCTION, PRODUCE TO DEMAND, PRODUCE A BASE AMOUNT",
    "EACH PERIOD DURING REGULAR TIME and DEFINE YOUR OWN SCHEDULE.",
    "   The shortage line toggles between lost sales (shortages are not",
    "carried from period to period) and backorders (they are carried).",
    "   In the table the capacities (regular time, overtime, subcontracting)",
    "are on the left and the costs per unit are on the right. A value typed",
    "at the top of a column is copied to every period of that column; the",
    "values of single periods can then be changed one by one.",
    "   Initial inventory is set at the top of the demand column.",
    "The last period's production (regular time, overtime and subcontracted",
    "amounts) follows it on the same row.",
    "",
    "NOTE:The program will not charge costs for changeover in period 1",
    "if the initial (period 0) production is 0.",
    "Choose HELP after choosing a method for help on that method.",
};

// Lines 5 to 11 of the pages of methods 1 to 3.
const char* const kAllocation[] = {
    "   Production is planned in regular time first; what regular time can",
    "not make goes to overtime and subcontracting, the cheaper of the two",
    "(by the costs at the top of their columns) first, each to its capacity.",
    "   IF THERE IS NOT ENOUGH TOTAL CAPACITY IN THE",
    "PERIOD THERE WILL BE A SHORTAGE WHICH CAN NOT BE MADE UP!!!",
    "   If capacity is not to matter, set all the capacities",
    "to 99999 at the top on the left.",
};

Page withAllocation(std::initializer_list<const char*> head,
                    std::initializer_list<const char*> tail, std::size_t lines) {
    Page page(head.begin(), head.end());
    page.insert(page.end(), std::begin(kAllocation), std::end(kAllocation));
    page.insert(page.end(), tail.begin(), tail.end());
    // Fills up with empty lines when the parts are shorter than the page, and would cut off the
    // end of the text if they were longer. Smooth production has 4 + 7 + 8 = 19 lines, so one
    // blank line makes it 20. Text added to a page needs its line count checked as well.
    page.resize(lines);
    return page;
}

// In numbers, the rule in this text means that a net demand of 100 over 12 periods gives 9 units
// in each of the first four periods and 8 in each of the other eight.
Page smoothProduction() {
    return withAllocation(
        {
            "   SMOOTH PRODUCTION produces the same amount in every period: the net",
            "demand (the total demand less the initial inventory) divided evenly",
            "over the periods. When it does not divide evenly, the extra units are",
            "produced in the beginning months, one unit in each.",
        },
        {
            "   The inventory is allowed to vary: it rises when production is above",
            "demand and falls, possibly into shortage, when it is below.",
            "   Changeover costs (for increasing or decreasing regular time",
            "production) arise only when the capacities force the regular time",
            "production to change from one period to the next, and in period 1",
            "against the last period's production.",
            "   A net demand of 0 or less produces nothing.",
        },
        20);
}

// By this text, a demand of 50 with 20 left of the initial inventory means a production of 30. The
// parts have 4 + 7 + 4 = 15 lines, and the page of 16 ends with a blank one.
Page produceToDemand() {
    return withAllocation(
        {
            "   PRODUCE TO DEMAND produces in each period that period's demand less",
            "the stock left from the initial inventory, so the production (and the",
            "workforce) varies with the demand. There can be shortages but never",
            "inventory beyond what is left of the initial inventory.",
        },
        {
            "   A shortage is not produced again in a later period: with backorders",
            "it is carried in the stock balance only.",
            "   Changeover costs arise whenever regular time production changes",
            "from one period to the next.",
        },
        16);
}

// By this text, with a base amount of 100 a period that needs 130 gets 30 from overtime and
// subcontracting, while one that needs 80 puts 20 into stock. The 4 + 7 + 2 = 13 lines are padded
// to 14.
Page constantRegularTime() {
    return withAllocation(
        {
            "   CONSTANT REGULAR TIME produces a base amount each period, the value",
            "at the top of the regular time capacity column. When a period needs",
            "more, overtime and subcontracting produce above it; when it needs",
            "less, the base amount is still produced and the surplus is stocked.",
        },
        {
            "   A period whose regular time capacity is below the base amount",
            "makes the rest of it in overtime and by subcontracting.",
        },
        14);
}

// Does without the shared passage, because typed amounts are not allocated by cost or capacity.
// The blank last line is therefore part of the list itself.
Page userDefined() {
    return {
        "   USER DEFINED lets you write your own schedule. In the three capacity",
        "columns type the regular time, overtime and subcontracted amounts that",
        "are to be produced in each period. The heading above them reads",
        "SCHEDULE. The amounts are taken as they stand: there is no check",
        "against any capacity. The program computes the inventory, shortages,",
        "changes of regular time production and the costs of your schedule.",
        "",
    };
}

} // namespace

// The case numbers are the PlanMethod values. 0, for no method chosen yet, falls to the default
// like any unknown number, so the caller gets a page with text in every case.
std::vector<std::string> AggregateHelpPage(std::int16_t method) {
    switch (method) {
    case 1: return smoothProduction();
    case 2: return produceToDemand();
    case 3: return constantRegularTime();
    case 4: return userDefined();
    default: return Page(std::begin(kOverview), std::end(kOverview));
    }
}

} // namespace aggregate
