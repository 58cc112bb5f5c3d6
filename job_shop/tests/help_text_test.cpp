// The help page's lines by edition.
#include <gtest/gtest.h>

#include "job_shop_help_text.h"

namespace job_shop {
namespace {

TEST(HelpText, EditionOneListsFiveMethodsAndBlanksTheRest) {
    const auto page = JobShopHelpPage(1);
    EXPECT_EQ(page[0], "   This is the JOB SHOP SCHEDULING module. A number of jobs are to be");
    EXPECT_EQ(page[4], "to be used for scheduling. The available methods are");
    EXPECT_EQ(page[5], "     Shortest Processing Time(SPT)");
    EXPECT_EQ(page[6], "     First Come First Serve (FCFS)");
    EXPECT_EQ(page[7], "     Earliest Due date");
    EXPECT_EQ(page[8], "     Longest processing times");
    EXPECT_EQ(page[9], "     Critical ratio");
    // The blanks must be there as lines, since a missing one would move the text after the list
    // up. Indices count from 0, so these are the eleventh to thirteenth lines.
    for (std::size_t k = 10; k <= 12; ++k) EXPECT_EQ(page[k], "") << k;
    EXPECT_EQ(page[18], "   For 2 machine scheduling, Johnson's method is used to determine the");
    EXPECT_EQ(page[19], "schedule which finishes the soonest (minimizes the makespan)");
}

// The slack rules come right after FCFS, so the due date rule moves from index 7 to 9; only
// Moore's method is added at the end.
TEST(HelpText, LaterEditionsAddTheSlackRulesAndMoore) {
    for (const std::int16_t edition : {2, 3}) {
        const auto page = JobShopHelpPage(edition);
        EXPECT_EQ(page[7], "     Least Slack Time");
        EXPECT_EQ(page[8], "     Least slack time per operation");
        EXPECT_EQ(page[9], "     Earliest Due date");
        EXPECT_EQ(page[10], "     Longest processing times");
        EXPECT_EQ(page[11], "     Critical ratio");
        EXPECT_EQ(page[12], "     Moore's method (minimize number of late jobs)");
        // The common text resumes at index 13 on both pages, because the three added rules take
        // exactly the three blank lines.
        EXPECT_EQ(page[13], JobShopHelpPage(1)[13]);
    }
    // Editions 2 and 3 share one page, so measuring edition 2 covers both.
    for (const auto line : JobShopHelpPage(2)) EXPECT_LE(line.size(), 78u);
}

} // namespace
} // namespace job_shop
