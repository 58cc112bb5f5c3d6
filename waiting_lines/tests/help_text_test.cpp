// The help pages: which page a model number shows, its length and its lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "waiting_lines_help_text.h"

namespace waiting_lines {
namespace {

using Page = std::vector<std::string>;

// The lengths here restate by hand the tables behind the pages, so a change to a page's length has
// to be made in both places. The edition loop shows that the edition alters neither the general
// page's length nor a model page's.
TEST(HelpPages, LineCountOfEveryPage) {
    const int without[] = {12, 12, 13, 13, 13, 14, 14, 18, 18};
    const int with[] = {17, 17, 18, 18, 18, 19, 19, 20, 20};
    for (std::int16_t edition = 1; edition <= 3; ++edition) {
        EXPECT_EQ(WaitingLineHelpPage(0, edition).size(), 17u);
        for (std::int16_t model = 1; model <= 9; ++model) {
            EXPECT_EQ(WaitingLineHelpPage(model, edition).size(),
                      static_cast<std::size_t>(without[model - 1]))
                << model;
            // Model numbers with costs are the plain ones plus 9: model 5 gives 14, expected 18
            // lines. The sum is an int, hence the cast back.
            EXPECT_EQ(WaitingLineHelpPage(static_cast<std::int16_t>(model + 9), edition).size(),
                      static_cast<std::size_t>(with[model - 1]))
                << model + 9;
        }
    }
}

TEST(HelpPages, GeneralPageSpeaksOfFourModelsUnderEditionOne) {
    const Page four = WaitingLineHelpPage(0, 1);
    EXPECT_EQ(four[0], "This is the queueing module. There are four models which can");
    EXPECT_EQ(four[5], "  finite population, multiple servers, exponential");
    EXPECT_EQ(four[6], "");
    EXPECT_EQ(four[7], "");
    const Page nine = WaitingLineHelpPage(0, 2);
    EXPECT_EQ(nine[0], "This is the queueing module. There are nine models which can");
    EXPECT_EQ(nine[6], "  finite queue, single or multiple servers");
    EXPECT_EQ(nine[7], "  single server with general or Erlang-k service");
    EXPECT_EQ(nine[8], "The model is selected prior to entering the data screen.");
    EXPECT_EQ(nine[10], "For each of these models it is possible to perform a cost analysis");
    EXPECT_EQ(nine[13], "the SYSTEM time. This is set by a toggle at the bottom of the data.");
    EXPECT_EQ(nine[15], "More help on each of the individual models is available if you press");
    EXPECT_EQ(nine[16], "Help (Esc-H or F1) AFTER selecting the model.");
}

TEST(HelpPages, SingleChannelPageEndsWithTheRateNote) {
    const Page page = WaitingLineHelpPage(1, 2);
    const Page expected = {
        "Single channel model",
        "   In this model there is a SINGLE server who serves each",
        "customer according to an exponential probability distribution. ",
        "Customer arrivals are Poisson.",
        "",
        "There are two items which must be entered as data.",
        "   1. The arrival rate of customers",
        "   2. The rate at which the server serves",
        "",
        "NOTE: Service must be expressed as a RATE (i.e., customers/time)",
        "      rather than a time (e.g minutes per customer). Also, the",
        "      time units for arrivals and service must match.",
    };
    EXPECT_EQ(page, expected);
}

// 14 is model 5, M/M/s, with costs. Its page without costs has 13 lines: the note takes 11 to 13
// and the block 14 to 18, with no blank line between them, as indexes 12 and 13 show.
TEST(HelpPages, MultipleChannelWithCostsAddsTheCostBlock) {
    const Page page = WaitingLineHelpPage(14, 3);
    ASSERT_EQ(page.size(), 18u);
    EXPECT_EQ(page[0], "Multiple channel model");
    EXPECT_EQ(page[1], "   In this model there are MULTIPLE servers who serve each");
    EXPECT_EQ(page[8], "   3. The number of servers (limited to at most 15)");
    EXPECT_EQ(page[10], "NOTE: Service must be expressed as a RATE (i.e., customers/time)");
    EXPECT_EQ(page[12], "      time units for arrivals and service must match.");
    EXPECT_EQ(page[13], "The cost models require three additional inputs.");
    EXPECT_EQ(page[16], "   3. The toggle on whether the above cost is charged");
    EXPECT_EQ(page[17], "      against waiting time only or waiting plus service");
}

TEST(HelpPages, FiniteQueueAndPopulationPages) {
    const Page queue = WaitingLineHelpPage(7, 2);
    EXPECT_EQ(queue[0], "Multiple channel Model with a limited(finite) Queue");
    EXPECT_EQ(queue[4], "Customers can be blocked from entering the system");
    EXPECT_EQ(queue[5], "There are four items which must be entered as data.");
    EXPECT_EQ(queue[8], "   3. The maximum number of customers allowed in the SYSTEM");
    EXPECT_EQ(queue[9], "   4. The number of servers (at most 15)");
    EXPECT_EQ(queue[11], "NOTE: Service must be expressed as a RATE (i.e., customers/time)");

    // A page of 18 lines puts the rate note at 18 - 2 = 16, index 15; index 14 is the blank line
    // between the two notes.
    const Page population = WaitingLineHelpPage(8, 2);
    EXPECT_EQ(population[0], "Single server model with a Limited Population Model");
    EXPECT_EQ(population[4], "The number of customers in the population is limited.");
    EXPECT_EQ(population[5], "There are three items which must be entered as data.");
    EXPECT_EQ(population[6], "   1. The individual arrival rate");
    EXPECT_EQ(population[8], "   3. The population size (at most 15)");
    EXPECT_EQ(population[10], "NOTE: The arrival rate is that for the individual customer.");
    EXPECT_EQ(population[13], "the overall (effective) arrival rate.");
    EXPECT_EQ(population[14], "");
    EXPECT_EQ(population[15], "NOTE: Service must be expressed as a RATE (i.e., customers/time)");
    EXPECT_EQ(population[17], "      time units for arrivals and service must match.");

    // With costs the cost block takes lines 16 to 20, over the rate note; 1 to 15 stay.
    const Page costs = WaitingLineHelpPage(18, 2);
    ASSERT_EQ(costs.size(), 20u);
    EXPECT_EQ(costs[9], "   4. The number of servers (at most 15)");
    EXPECT_EQ(costs[13], "the overall (effective) arrival rate.");
    EXPECT_EQ(costs[15], "The cost models require three additional inputs.");
    EXPECT_EQ(costs[19], "      against waiting time only or waiting plus service");
}

// Reads index 2, the line that names the service distribution; the exponential wording is covered
// by the whole-page test of M/M/1.
TEST(HelpPages, ServiceLineOfEachDistribution) {
    EXPECT_EQ(WaitingLineHelpPage(2, 2)[2], "customer in EXACTLY the same amount of time.");
    EXPECT_EQ(WaitingLineHelpPage(3, 2)[2],
              "customer according to a general probability distribution.");
    EXPECT_EQ(WaitingLineHelpPage(4, 2)[2],
              "customer according to an Erlang probability distribution");
    EXPECT_EQ(WaitingLineHelpPage(4, 2)[8], "   3. The value of k for the Erlang-k distribution");
    // 12 is model 3 with costs: its third item is the same as without them.
    EXPECT_EQ(WaitingLineHelpPage(12, 2)[8], "   3. The standard deviation of the service times");
}

} // namespace
} // namespace waiting_lines
