// The run's input checks, their order and messages, and the model facts the form is built on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "queueing_inputs.h"
#include "queueing_test_support.h"

namespace waiting_lines {
namespace {

using testing::formTable;
namespace code = queue_check;

// The member code does not hide the namespace alias code: a name before :: is looked up only among
// namespaces, types and templates. A case that passes expects code::None with cursor row 0.
struct CheckCase {
    const char* name;
    i16 model;
    float lambda, mu, servers, extra;
    i16 code;
    i16 cursorRow;
};

// Only the first failure is reported, in the order lambda, mu, servers, service against arrival,
// then the model's fifth input. Cases with several bad values pin that order: with lambda 20, mu 3
// and s 0 the answer is ServersZero, though s mu <= lambda also holds.
TEST(QueueingChecks, NineChecksInTheirOrderWithTheCursorRow) {
    // Every ordered comparison with NaN is false, so a test written as mu <= 0 would let it
    // through; the check has to ask whether mu > 0 and fail otherwise.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Equality fails for service against arrival (6 = 2 * 3) but passes for s = M and s = N.
    // Between 2^23 and 2^24 floats are 1 apart, so 9999998 and 9999999 are neighbours and the
    // smallest gap still passes. Rounding differs by input: s 0.4 and k 0.5 count as 0, while N
    // 0.4 gets past the zero check and fails because s = 1 exceeds it.
    const CheckCase cases[] = {
        {"lambda 0", 1, 0, 3, 1, 0, code::ArrivalRateZero, 2},
        {"lambda 0 before mu 0", 5, 0, 0, 0, 0, code::ArrivalRateZero, 2},
        {"mu 0", 3, 2, 0, 1, 0, code::ServiceRateZero, 3},
        {"mu 0 before s 0", 5, 2, 0, 0, 0, code::ServiceRateZero, 3},
        {"s 0", 5, 2, 3, 0, 0, code::ServersZero, 4},
        {"s 0 before s mu <= lambda", 5, 20, 3, 0, 0, code::ServersZero, 4},
        {"s rounding to 0", 7, 2, 3, 0.4f, 4, code::ServersZero, 4},
        {"M/M/1 lambda = mu", 1, 3, 3, 1, 0, code::ServiceNotAboveArrival, 3},
        {"M/D/1 lambda > mu", 2, 4, 3, 1, 0, code::ServiceNotAboveArrival, 3},
        {"M/G/1 lambda > mu", 3, 4, 3, 1, 0.5f, code::ServiceNotAboveArrival, 3},
        {"M/Ek/1 lambda > mu before k 0", 4, 4, 3, 1, 0, code::ServiceNotAboveArrival, 3},
        {"M/M/s lambda = s mu", 5, 6, 3, 2, 0, code::ServiceNotAboveArrival, 3},
        {"M/M/s one float place below s mu", 5, 9999998, 9999999, 1, 0, code::None, 0},
        {"k 0", 4, 2, 3, 1, 0, code::ErlangKZero, 5},
        {"k rounding to 0", 4, 2, 3, 1, 0.5f, code::ErlangKZero, 5},
        {"M 0", 6, 2, 3, 1, 0, code::SystemSizeZero, 5},
        {"M 0 before s > M", 7, 2, 3, 4, 0, code::SystemSizeZero, 5},
        {"s > M", 7, 2, 3, 4, 3, code::ServersAboveSystemSize, 4},
        {"s = M passes", 7, 2, 3, 4, 4, code::None, 0},
        {"finite queue takes lambda > s mu", 6, 400, 1, 1, 15, code::None, 0},
        {"N 0", 8, 2, 3, 1, 0, code::PopulationZero, 5},
        {"N 0 before s > N", 9, 2, 3, 4, 0, code::PopulationZero, 5},
        {"s > N", 9, 2, 3, 4, 3, code::ServersAbovePopulation, 4},
        {"N below 1 but not 0", 8, 2, 3, 1, 0.4f, code::ServersAbovePopulation, 4},
        {"s = N passes", 9, 2, 3, 4, 4, code::None, 0},
        {"finite population takes lambda > s mu", 8, 50, 1, 1, 15, code::None, 0},
        {"M/G/1 sigma 0 passes", 3, 2, 3, 1, 0, code::None, 0},
        {"with costs the same checks", 14, 6, 3, 2, 0, code::ServiceNotAboveArrival, 3},
        {"with costs s > N", 18, 2, 3, 4, 3, code::ServersAbovePopulation, 4},
        // Only a damaged file brings these: they fail as 0 would.
        {"negative lambda", 1, -2, 3, 1, 0, code::ArrivalRateZero, 2},
        {"not-a-number mu", 1, 2, nan, 1, 0, code::ServiceRateZero, 3},
        {"negative N", 9, 2, 3, 1, -4, code::PopulationZero, 5},
    };
    for (const CheckCase& c : cases) {
        const auto table = formTable(c.model, c.lambda, c.mu, c.servers, c.extra);
        // The check sees the inputs as ReadQueueingInputs delivers them, not the raw cells, so
        // these cases cover both steps together.
        const InputCheck check = CheckQueueingInputs(ReadQueueingInputs(table, c.model));
        EXPECT_EQ(check.code, c.code) << c.name;
        EXPECT_EQ(check.cursorRow, c.cursorRow) << c.name;
        EXPECT_EQ(check.passed(), c.code == code::None) << c.name;
    }
}

// The table holds 0 servers, but the reader gives 1 for these models. The 2 in the last place
// serves as sigma, k, M or N, and is large enough that one server does not exceed M or N.
TEST(QueueingChecks, SingleServerModelsNeverFailTheServersCheck) {
    for (i16 model : {1, 2, 3, 4, 6, 8}) {
        const auto table = formTable(model, 1, 3, 0, 2);
        EXPECT_TRUE(CheckQueueingInputs(ReadQueueingInputs(table, model)).passed()) << model;
    }
}

TEST(QueueingChecks, MessagesAsTheBoxShowsThem) {
    // An empty second string means a one-line message. ServiceNotAboveArrival appears twice
    // because its text depends on the model: with several servers it compares the system rate and
    // explains that on a second line.
    const struct {
        i16 code;
        QueueingModel model;
        const char* first;
        const char* second;
    } cases[] = {
        {code::ArrivalRateZero, QueueingModel::MM1, "arrival rate must be greater than 0", ""},
        {code::ServiceRateZero, QueueingModel::MM1, "service rate must be greater than 0", ""},
        {code::ServersZero, QueueingModel::MMs, "The number of servers must be greater than 0", ""},
        {code::ServiceNotAboveArrival, QueueingModel::MD1,
         "service rate must be greater than arrival rate", ""},
        {code::ServiceNotAboveArrival, QueueingModel::MMs,
         "system service rate must be greater than arrival rate",
         "where system service rate = service rate * # servers"},
        {code::ErlangKZero, QueueingModel::MEk1, "k for Erlang must be greater than 0", ""},
        {code::SystemSizeZero, QueueingModel::MM1FiniteQueue,
         "Maximum system size must be greater than 0", ""},
        {code::ServersAboveSystemSize, QueueingModel::MMsFiniteQueue,
         "We require that # servers <= system size", ""},
        {code::PopulationZero, QueueingModel::MM1FinitePopulation,
         "Population size must be greater than 0", ""},
        {code::ServersAbovePopulation, QueueingModel::MMsFinitePopulation,
         "We require that # servers < population size", ""},
    };
    for (const auto& c : cases) {
        const CheckMessage m = CheckMessageOf(c.code, c.model);
        EXPECT_EQ(m.firstLine, c.first) << c.code;
        EXPECT_EQ(m.secondLine, c.second) << c.code;
    }
    // A passed check has no text, so the lookup also works for code::None.
    EXPECT_EQ(CheckMessageOf(code::None, QueueingModel::MM1).firstLine, "");
}

TEST(QueueingInputsRead, CostRowsFollowTheModelsBase) {
    // Base 4 (models 1, 2, 5): cost rows 5, 6, 7; base 5 (the others): 6, 7, 8.
    for (i16 number = 10; number <= 18; ++number) {
        // The layout follows the model without costs: 14 maps to MMs, hence base 4 and costs from
        // row 5, while 18 maps to MMsFinitePopulation and starts at row 6.
        const QueueingModel model = ModelOf(number);
        const bool baseFour = model == QueueingModel::MM1 || model == QueueingModel::MD1 ||
                              model == QueueingModel::MMs;
        const i16 first = baseFour ? 5 : 6;
        QueueingProblemTable table = formTable(number, 1, 3, 2, 4);
        // Three different values, so reading one row too high or too low gives a wrong figure
        // instead of a chance match.
        table(first, kProblemColumn) = 11;
        table(first + 1, kProblemColumn) = 22;
        table(first + 2, kProblemColumn) = 2;
        const QueueingInputs in = ReadQueueingInputs(table, number);
        EXPECT_EQ(in.laborCost, 11.0f) << number;
        EXPECT_EQ(in.waitingCost, 22.0f) << number;
        EXPECT_EQ(in.charge, ChargeAgainst::WaitingTime) << number;
        // The table says 2 servers for every number; single-server models must still read 1.
        EXPECT_EQ(in.servers, IsSingleServer(model) ? 1.0f : 2.0f) << number;
        // Base 4 models have no fifth input. Their row 5 is the labour cost, so extra must stay 0
        // rather than pick up the 11 written there.
        EXPECT_EQ(in.extra, baseFour ? 0.0f : 4.0f) << number;
    }
    // Without costs the rows below the form are not read; a toggle other than 2 is system time.
    QueueingProblemTable table = formTable(5, 1, 3, 2);
    table(5, kProblemColumn) = 9;
    EXPECT_EQ(ReadQueueingInputs(table, 5).laborCost, 0.0f);
    table(7, kProblemColumn) = 3;
    // The same table is now read as model 14: the number passed in, not the 5 it was built with,
    // decides which rows count. A loaded file with toggle 3 is refused by CheckLoadedProblem, but
    // the reader itself still settles on a value.
    EXPECT_EQ(ReadQueueingInputs(table, 14).charge, ChargeAgainst::SystemTime);
}

TEST(QueueingModelFacts, NumbersFormRowsAndCursor) {
    // Costs add three rows: 4 + 3 = 7 for model 14 and 5 + 3 = 8 for model 18. Models 1 and 2 stop
    // the cursor at row 3 because their row 4, the servers, is fixed at 1; model 5 lets it reach
    // row 4.
    const struct {
        i16 number;
        QueueingModel model;
        bool costs;
        i16 rows, lastCursorRow;
    } cases[] = {
        {1, QueueingModel::MM1, false, 4, 3},
        {2, QueueingModel::MD1, false, 4, 3},
        {3, QueueingModel::MG1, false, 5, 5},
        {4, QueueingModel::MEk1, false, 5, 5},
        {5, QueueingModel::MMs, false, 4, 4},
        {6, QueueingModel::MM1FiniteQueue, false, 5, 5},
        {7, QueueingModel::MMsFiniteQueue, false, 5, 5},
        {8, QueueingModel::MM1FinitePopulation, false, 5, 5},
        {9, QueueingModel::MMsFinitePopulation, false, 5, 5},
        {10, QueueingModel::MM1, true, 7, 7},
        {11, QueueingModel::MD1, true, 7, 7},
        {14, QueueingModel::MMs, true, 7, 7},
        {15, QueueingModel::MM1FiniteQueue, true, 8, 8},
        {18, QueueingModel::MMsFinitePopulation, true, 8, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModelOf(c.number), c.model) << c.number;
        EXPECT_EQ(HasCosts(c.number), c.costs) << c.number;
        EXPECT_EQ(FormRowCount(c.number), c.rows) << c.number;
        EXPECT_EQ(LastCursorRow(c.number), c.lastCursorRow) << c.number;
        // The way back: model and costs together must give the number they were taken from, so MMs
        // with costs is 14 again and without costs 5.
        EXPECT_EQ(ModelNumberOf(c.model, c.costs), c.number) << c.number;
    }
    EXPECT_EQ(ChargeRow(18), 8);
    EXPECT_EQ(LaborCostRow(10), 5);
    EXPECT_FALSE(IsModelNumber(0));
    EXPECT_FALSE(IsModelNumber(19));
    for (i16 model = 1; model <= 9; ++model) {
        // The cast relies on the enumerators having the values 1 to 9 in the order of the model
        // numbers without costs; reordering them would break the conversions.
        const auto m = static_cast<QueueingModel>(model);
        const bool multiple = model == 5 || model == 7 || model == 9;
        EXPECT_EQ(IsSingleServer(m), !multiple) << model;
        // Models 2, 3 and 4 list no state probabilities. Their service times are not exponential
        // in general, so the number in the system alone does not form a birth-death chain.
        EXPECT_EQ(HasProbabilities(m), model == 1 || model >= 5) << model;
    }
}

} // namespace
} // namespace waiting_lines
