// The aggregate planning help pages: their line counts, the quoted lines and the block the
// three planning methods share.
#include <gtest/gtest.h>

#include <algorithm>

#include "planning/aggregate_help_text.h"

namespace aggregate {
namespace {

// Compares whole lines, leading spaces included, so a sentence that the page wraps has to be
// checked line by line.
bool holds(const std::vector<std::string>& page, const std::string& line) {
    return std::find(page.begin(), page.end(), line) != page.end();
}

TEST(AggregateHelpText, LineCountsAndWidths) {
    // Indexed by method number, 0 being the overview page; a line added to a page must be counted
    // here too.
    const std::size_t counts[] = {20, 20, 16, 14, 7};
    for (std::int16_t method = 0; method <= 4; ++method) {
        const auto page = AggregateHelpPage(method);
        EXPECT_EQ(page.size(), counts[method]) << "method " << method;
        for (const auto& line : page) EXPECT_LE(line.size(), 75u) << line; // fits the box
        EXPECT_FALSE(page.front().empty()) << method;
    }
    // A number with no page of its own gives the overview.
    EXPECT_EQ(AggregateHelpPage(9), AggregateHelpPage(0));
}

TEST(AggregateHelpText, OverviewQuotes) {
    const auto page = AggregateHelpPage(0);
    EXPECT_TRUE(
        holds(page, "methods are SMOOTH PRODUCTION, PRODUCE TO DEMAND, PRODUCE A BASE AMOUNT"));
    EXPECT_TRUE(holds(page, "EACH PERIOD DURING REGULAR TIME and DEFINE YOUR OWN SCHEDULE."));
    EXPECT_TRUE(holds(page, "   Initial inventory is set at the top of the demand column."));
    // The position is kept, not just the presence, because the note's second half must be the very
    // next line.
    const auto note =
        std::find(page.begin(), page.end(),
                  "NOTE:The program will not charge costs for changeover in period 1");
    // Both checks must stop the test: the iterator may be advanced and read only once it is known
    // not to be the end.
    ASSERT_NE(note, page.end());
    ASSERT_NE(note + 1, page.end());
    EXPECT_EQ(*(note + 1), "if the initial (period 0) production is 0.");
}

// Lines are counted from 1 but stored from 0, hence the line - 1.
TEST(AggregateHelpText, PlanningMethodsShareLinesFiveToEleven) {
    const auto first = AggregateHelpPage(1);
    for (std::int16_t method = 2; method <= 3; ++method) {
        const auto page = AggregateHelpPage(method);
        for (int line = 5; line <= 11; ++line)
            EXPECT_EQ(page[line - 1], first[line - 1]) << "method " << method << " line " << line;
    }
    EXPECT_EQ(first[7], "   IF THERE IS NOT ENOUGH TOTAL CAPACITY IN THE");
    EXPECT_EQ(first[8], "PERIOD THERE WILL BE A SHORTAGE WHICH CAN NOT BE MADE UP!!!");
    EXPECT_TRUE(first[10].find("to 99999 at the top on the left.") != std::string::npos);
    EXPECT_FALSE(holds(AggregateHelpPage(4), first[7])); // the user's schedule is not checked
}

} // namespace
} // namespace aggregate
