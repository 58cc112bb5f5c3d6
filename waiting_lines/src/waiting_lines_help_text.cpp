/*
 * Builds the waiting-line help text as vectors of strings, one string to a screen line.
 * WaitingLineHelpPage sends a number that is not a model's to generalPage and the rest to
 * modelPage. Both create a page of fixed length with empty strings, then fill lines by position,
 * so a line left unwritten stays blank. Page lengths, block positions and block sizes depend on
 * each other and have to be changed together. Nothing is kept between calls.
 */
#include "waiting_lines_help_text.h"

#include <array>

#include "queueing_model.h"

namespace waiting_lines {

namespace {

using Page = std::vector<std::string>;

const char* const kCostExplanation[] = {
    "For each of these models it is possible to perform a cost analysis",
    "The input for the costs are labor costs and waiting costs. The",
    "waiting costs can be charged against the WAITING time or against",
    "the SYSTEM time. This is set by a toggle at the bottom of the data.",
};

// Three lines, a number modelPage relies on: it starts the note at withoutCosts - 2 so that the
// last one lands on the final line of the page without costs.
const char* const kRateNote[] = {
    "NOTE: Service must be expressed as a RATE (i.e., customers/time)",
    "      rather than a time (e.g minutes per customer). Also, the",
    "      time units for arrivals and service must match.",
};

const char* const kCostBlock[] = {
    "The cost models require three additional inputs.",
    "   1. The labor cost ($/time) for a single worker",
    "   2. The cost ($/time) of keeping customers ",
    "   3. The toggle on whether the above cost is charged",
    "      against waiting time only or waiting plus service",
};

const char* const kPopulationNote[] = {
    "NOTE: The arrival rate is that for the individual customer.",
    "For example, if each of 5 customers requires service once ",
    "per 8 hour day then enter .125 (1/8). The output will display",
    "the overall (effective) arrival rate.",
};

// Lines of each model's page (models 1..9 at [model - 1]) without and with the cost block.
constexpr std::array<int, 9> kLinesWithoutCosts = {12, 12, 13, 13, 13, 14, 14, 18, 18};
constexpr std::array<int, 9> kLinesWithCosts = {17, 17, 18, 18, 18, 19, 19, 20, 20};
constexpr int kGeneralPageLines = 17;

// Puts `lines` into the page from line `first` on (lines counted from 1).
template <std::size_t N> void place(Page& page, int first, const char* const (&lines)[N]) {
    // Line `first` is index first - 1, so first = 11 with four lines writes indexes 10 to 13. The
    // subscript neither grows the page nor checks the range: the caller's page must already have
    // first - 1 + N lines.
    for (std::size_t i = 0; i < N; ++i) page[static_cast<std::size_t>(first - 1) + i] = lines[i];
}

void set(Page& page, int line, const char* text) {
    page[static_cast<std::size_t>(line - 1)] = text;
}

Page generalPage(std::int16_t edition) {
    Page page(kGeneralPageLines);
    const bool fourModels = edition == 1;
    page[0] = std::string("This is the queueing module. There are ") +
              (fourModels ? "four" : "nine") + " models which can";
    set(page, 2, "be used. They are");
    set(page, 3, "  single server with exponential service");
    set(page, 4, "  single server with constant service");
    set(page, 5, "  multiple servers with exponential service");
    set(page, 6, "  finite population, multiple servers, exponential");
    // Under edition 1 these two lines stay empty instead of closing up, so the text below keeps
    // its line numbers.
    if (!fourModels) {
        set(page, 7, "  finite queue, single or multiple servers");
        set(page, 8, "  single server with general or Erlang-k service");
    }
    set(page, 9, "The model is selected prior to entering the data screen.");
    place(page, 11, kCostExplanation);
    set(page, 16, "More help on each of the individual models is available if you press");
    set(page, 17, "Help (Esc-H or F1) AFTER selecting the model.");
    return page;
}

const char* titleOf(QueueingModel model) {
    switch (model) {
    case QueueingModel::MM1: return "Single channel model";
    case QueueingModel::MD1: return "Constant Service Time Model";
    case QueueingModel::MG1: return "General Service Time Model";
    case QueueingModel::MEk1: return "Erlang Service Time Model";
    case QueueingModel::MMs: return "Multiple channel model";
    case QueueingModel::MM1FiniteQueue: return "Single channel Model with a limited(finite) Queue";
    case QueueingModel::MMsFiniteQueue:
        return "Multiple channel Model with a limited(finite) Queue";
    case QueueingModel::MM1FinitePopulation:
        return "Single server model with a Limited Population Model";
    case QueueingModel::MMsFinitePopulation:
        return "Multiple server model with a Limited Population Model";
    }
    return "";
}

const char* serviceLineOf(QueueingModel model) {
    switch (model) {
    case QueueingModel::MD1: return "customer in EXACTLY the same amount of time.";
    case QueueingModel::MG1: return "customer according to a general probability distribution.";
    case QueueingModel::MEk1: return "customer according to an Erlang probability distribution";
    // Covers M/M/1, M/M/s and the finite models alike. The blank at the end is part of the text
    // that the tests compare.
    default: return "customer according to an exponential probability distribution. ";
    }
}

const char* itemCountLineOf(QueueingModel model) {
    switch (model) {
    case QueueingModel::MM1:
    case QueueingModel::MD1: return "There are two items which must be entered as data.";
    case QueueingModel::MMsFiniteQueue:
    case QueueingModel::MMsFinitePopulation:
        return "There are four items which must be entered as data.";
    default: return "There are three items which must be entered as data.";
    }
}

const char* thirdItemOf(QueueingModel model) {
    switch (model) {
    case QueueingModel::MG1: return "   3. The standard deviation of the service times";
    case QueueingModel::MEk1: return "   3. The value of k for the Erlang-k distribution";
    case QueueingModel::MMs: return "   3. The number of servers (limited to at most 15)";
    case QueueingModel::MM1FiniteQueue:
    case QueueingModel::MMsFiniteQueue:
        return "   3. The maximum number of customers allowed in the SYSTEM";
    case QueueingModel::MM1FinitePopulation:
    case QueueingModel::MMsFinitePopulation: return "   3. The population size (at most 15)";
    default: return "";
    }
}

Page modelPage(std::int16_t modelNumber) {
    const QueueingModel model = ModelOf(modelNumber);
    const std::size_t index = static_cast<std::size_t>(model) - 1;
    const int withoutCosts = kLinesWithoutCosts[index];
    const bool costs = HasCosts(modelNumber);
    Page page(static_cast<std::size_t>(costs ? kLinesWithCosts[index] : withoutCosts));

    set(page, 1, titleOf(model));
    set(page, 2,
        IsSingleServer(model) ? "   In this model there is a SINGLE server who serves each"
                              : "   In this model there are MULTIPLE servers who serve each");
    set(page, 3, serviceLineOf(model));
    set(page, 4, "Customer arrivals are Poisson.");
    if (IsFiniteQueue(model)) set(page, 5, "Customers can be blocked from entering the system");
    if (IsFinitePopulation(model))
        set(page, 5, "The number of customers in the population is limited.");
    set(page, 6, itemCountLineOf(model));
    set(page, 7,
        IsFinitePopulation(model) ? "   1. The individual arrival rate"
                                  : "   1. The arrival rate of customers");
    set(page, 8, "   2. The rate at which the server serves");
    set(page, 9, thirdItemOf(model));
    if (model == QueueingModel::MMsFiniteQueue || model == QueueingModel::MMsFinitePopulation)
        set(page, 10, "   4. The number of servers (at most 15)");
    if (IsFinitePopulation(model)) place(page, 11, kPopulationNote);

    // The rate note ends the page without costs; the cost block follows it, except on the
    // finite-population pages, where it would pass line 20 and so takes the note's place.
    const int rateNote = withoutCosts - 2;
    place(page, rateNote, kRateNote);
    if (costs) place(page, IsFinitePopulation(model) ? rateNote : withoutCosts + 1, kCostBlock);
    return page;
}

} // namespace

std::vector<std::string> WaitingLineHelpPage(std::int16_t modelNumber, std::int16_t editionIndex) {
    // modelPage relies on this check for its table index. The edition matters only to the general
    // page.
    if (!IsModelNumber(modelNumber)) return generalPage(editionIndex);
    return modelPage(modelNumber);
}

} // namespace waiting_lines
