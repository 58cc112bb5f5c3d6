// The eighteen models against figures computed independently: textbook examples and exact
// rational arithmetic (Erlang C for M/M/s, the Pollaczek-Khinchine mean for the single-server
// models, the balance equations of the chain for the finite models, all on the inputs as
// single precision holds them).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "queueing_run.h"
#include "queueing_test_support.h"

namespace waiting_lines {
namespace {

using testing::closeTo;
using testing::closeToSingle;
using testing::formTable;

// Single-precision results computed in double: a few units of the last float place.
constexpr double kRelative = 2e-6;

// One row pairs the form inputs with the expected results. The rows are brace-initialised by
// position, so a field added or moved here shifts the values of the rows that follow the old
// order. Inputs are float because the form table holds floats. Expectations are double and belong
// to the rounded input: 2.9999f is the nearest float to 2.9999, and near rho = 1 that small
// difference shows in Lq.
struct FigureCase {
    const char* name;
    // Number of the model without costs, 1 to 9. The test derives the number with costs from it,
    // so a row must not give that one itself.
    i16 model;
    // What extra means depends on the model: sigma for 3, k for 4, the capacity M for 6 and 7, the
    // population N for 8 and 9. Models 1, 2 and 5 have no such input and carry 0. For 8 and 9
    // lambda is the rate of one customer outside the system, not of the whole population.
    float lambda, mu, servers, extra;
    // These are tied together: l = lq + effectiveArrival / mu, and each time is its length divided
    // by effectiveArrival. For two servers with lambda 2 and mu 3, l = 1/12 + 2/3 = .75 and w =
    // .75 / 2 = .375.
    double u, lq, l, wq, w;
    // A finite queue admits lambda (1 - P(M)): with lambda 1 and M = 4 that is 1 - .03226 =
    // .96774. A finite population gives lambda (N - L): for the five printers .05 x (5 - .63952) =
    // .21802.
    double effectiveArrival;         // lambda for models 1 to 5
    // For a finite population this is the chance as an arriving customer sees it, which differs
    // from the share of time the servers are busy. Five printers: 1 - 5 x .05 x .56395 / .21802 =
    // .3533, while 1 - P(0) is .436. With as many servers as customers it is 0.
    double fullOrWait;               // P(M) or P(arrival waits); 0 for models 1 to 5
    // May be just the first few states: the 99-server row gives five values, and only those are
    // compared.
    std::vector<double> probability; // P(0), P(1), ...; empty when not checked
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid and later calls cost nothing.
const std::vector<FigureCase>& figureCases() {
    static const std::vector<FigureCase> cases = {
        // Textbook M/M/1: Lq = 4/3, L = 2, Wq = 2/3, W = 1, U = 2/3, P(0) = 1/3.
        {"M/M/1 2 3",
         1,
         2,
         3,
         1,
         0,
         2.0 / 3,
         4.0 / 3,
         2,
         2.0 / 3,
         1,
         2,
         0,
         {0.333333333, 0.222222222, 0.148148148, 0.0987654321, 0.0658436214, 0.0438957476,
          0.0292638317, 0.0195092212, 0.0130061474, 0.00867076496, 0.00578050997, 0.00385367331,
          0.00256911554, 0.0017127437, 0.00114182913, 0.00076121942}},
        {"M/M/1 rho .5",
         1,
         1,
         2,
         1,
         0,
         0.5,
         0.5,
         1,
         0.5,
         1,
         1,
         0,
         {0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625, 0.0078125, 0.00390625, 0.001953125,
          0.0009765625, 0.00048828125, 0.000244140625, 0.000122070312, 6.10351562e-05,
          3.05175781e-05, 1.52587891e-05}},
        {"M/M/1 rho near 1",
         1,
         2.9999f,
         3,
         1,
         0,
         0.9999667009,
         30028.81626,
         30029.81623,
         10009.93874,
         10010.27208,
         2.9999f,
         0,
         {}},
        {"M/M/1 one float place below mu",
         1,
         9999998,
         9999999,
         1,
         0,
         0.9999999,
         9999997,
         9999998,
         0.9999999,
         1,
         9999998,
         0,
         {}},
        {"M/M/1 at the rate limits",
         1,
         1e-9f,
         9999999,
         1,
         0,
         1.000000072e-16,
         1.000000143e-32,
         1.000000072e-16,
         1.000000172e-23,
         1.0000001e-07,
         1e-9f,
         0,
         {}},
        // M/D/1: half the M/M/1 queue; the textbook car wash (8 per hour, 12 per hour).
        {"M/D/1 2 3", 2, 2, 3, 1, 0, 2.0 / 3, 2.0 / 3, 4.0 / 3, 1.0 / 3, 2.0 / 3, 2, 0, {}},
        {"M/D/1 8 12", 2, 8, 12, 1, 0, 2.0 / 3, 2.0 / 3, 4.0 / 3, 1.0 / 12, 1.0 / 6, 8, 0, {}},
        {"M/G/1 sigma .25",
         3,
         2,
         3,
         1,
         0.25f,
         2.0 / 3,
         1.041666667,
         1.708333333,
         0.5208333333,
         0.8541666667,
         2,
         0,
         {}},
        {"M/G/1 at the limits",
         3,
         9999998,
         9999999,
         1,
         9999999,
         0.9999999,
         4.9999965e+34,
         4.9999965e+34,
         4.9999975e+27,
         4.9999975e+27,
         9999998,
         0,
         {}},
        {"M/Ek/1 k 3",
         4,
         2,
         3,
         1,
         3,
         2.0 / 3,
         0.8888888889,
         1.555555556,
         0.4444444444,
         0.7777777778,
         2,
         0,
         {}},
        {"M/Ek/1 k 20", 4, 2, 3, 1, 20, 2.0 / 3, 0.7, 1.366666667, 0.35, 0.6833333333, 2, 0, {}},
        // Textbook M/M/s: two servers, P(0) = 1/2, Lq = 1/12, L = 3/4.
        {"M/M/s 2 servers",
         5,
         2,
         3,
         2,
         0,
         1.0 / 3,
         1.0 / 12,
         0.75,
         1.0 / 24,
         0.375,
         2,
         0,
         {0.5, 0.333333333, 0.111111111, 0.037037037, 0.012345679, 0.00411522634, 0.00137174211,
          0.000457247371, 0.00015241579, 5.08052634e-05, 1.69350878e-05, 5.64502927e-06,
          1.88167642e-06, 6.27225474e-07, 2.09075158e-07, 6.96917194e-08}},
        {"M/M/s 15 servers rho .993",
         5,
         14.9f,
         1,
         15,
         0,
         0.9933333079,
         144.5214734,
         159.421473,
         9.699427992,
         10.69942799,
         14.9f,
         0,
         {2.13483311e-08, 3.18090125e-07, 2.36977137e-06, 1.17698642e-05, 4.38427429e-05,
          0.00013065137, 0.000324450895, 0.000690616888, 0.00128627392, 0.00212949788,
          0.00317295176, 0.00429790727, 0.00533656806, 0.00611652785, 0.00650973305,
          0.00646633466}},
        {"M/M/s 15 servers rho near 1",
         5,
         14.99999f,
         1,
         15,
         0,
         0.9999993642,
         1572858.454,
         1572873.454,
         104857.2969,
         104858.2969,
         14.99999f,
         0,
         {}},
        {"M/M/s 15 servers at the rate limit",
         5,
         9999999,
         666667,
         15,
         0,
         0.9999994,
         1666661.954,
         1666676.954,
         0.1666662121,
         0.1666677121,
         9999999,
         0,
         {}},
        {"M/M/s 99 servers",
         5,
         98,
         1,
         99,
         0,
         0.9898989899,
         86.45702054,
         184.4570205,
         0.8822144954,
         1.882214495,
         98,
         0,
         {6.14555565e-44, 6.02264454e-42, 2.95109582e-40, 9.64024636e-39, 2.36186036e-37}},
        // Finite queue. Near rho = 1 the closed form of Lq cancels; truly 6.56.
        {"finite queue rho .99997",
         6,
         2.9999f,
         3,
         1,
         15,
         0.9374843896,
         6.561807992,
         7.499292382,
         2.333126135,
         2.666459469,
         2.812453169,
         0.06248439199,
         {}},
        {"finite queue rho .999997",
         6,
         2.99999f,
         3,
         1,
         15,
         0.9374984354,
         6.562430635,
         7.49992907,
         2.333312564,
         2.666645898,
         2.812495306,
         0.06249843539,
         {}},
        {"finite queue rho 1",
         6,
         3,
         3,
         1,
         15,
         0.9375,
         6.5625,
         7.5,
         2.333333333,
         2.666666667,
         2.8125,
         0.0625,
         {}},
        {"finite queue rho 400",
         6,
         400,
         1,
         1,
         15,
         1,
         13.99749373,
         14.99749373,
         13.99749373,
         14.99749373,
         1,
         0.9975,
         {9.28994268e-40, 3.71597707e-37, 1.48639083e-34, 5.94556332e-32, 2.37822533e-29,
          9.51290131e-27, 3.80516052e-24, 1.52206421e-21, 6.08825684e-19, 2.43530273e-16,
          9.74121094e-14, 3.89648437e-11, 1.55859375e-08, 6.234375e-06, 0.00249375, 0.9975}},
        {"finite queue M 4",
         6,
         1,
         2,
         1,
         4,
         0.4838709677,
         0.3548387097,
         0.8387096774,
         0.3666666667,
         0.8666666667,
         0.9677419355,
         0.03225806452,
         {0.516129032, 0.258064516, 0.129032258, 0.064516129, 0.0322580645}},
        {"finite queue 3 servers",
         7,
         5,
         2,
         3,
         10,
         0.8007999272,
         1.659025067,
         4.061424848,
         0.3452849688,
         0.8452849688,
         4.804799563,
         0.0390400874,
         {0.0537168736, 0.134292184, 0.16786523, 0.139887692, 0.116573076, 0.0971442303,
          0.0809535252, 0.067461271, 0.0562177259, 0.0468481049, 0.0390400874}},
        {"finite queue 4 servers rho 3",
         7,
         12,
         1,
         4,
         15,
         0.999999486,
         10.50000552,
         14.50000346,
         2.625002729,
         3.625002729,
         3.999997944,
         0.666666838,
         {}},
        {"finite queue at the limits M 1",
         6,
         9999999,
         1e-9f,
         1,
         1,
         1,
         0,
         1,
         0,
         1000000028,
         9.999999717e-10,
         1,
         {1.00000007e-16, 1}},
        {"finite queue at the limits M 15",
         6,
         9999999,
         1e-9f,
         1,
         15,
         1,
         14,
         15,
         1.40000004e+10,
         1.500000042e+10,
         9.999999717e-10,
         1,
         {}},
        {"finite queue at the limits 15 servers",
         7,
         9999999,
         1e-9f,
         15,
         15,
         1,
         0,
         15,
         0,
         1000000028,
         1.499999958e-08,
         1,
         {}},
        {"finite queue idle 15 servers",
         7,
         1e-9f,
         9999999,
         15,
         15,
         6.666667145e-18,
         0,
         1.000000072e-16,
         0,
         1.0000001e-07,
         9.999999717e-10,
         7.647171958e-253,
         {}},
        {"finite queue idle M 1",
         6,
         1e-9f,
         9999999,
         1,
         1,
         1.000000072e-16,
         0,
         1.000000072e-16,
         0,
         1.0000001e-07,
         9.999999717e-10,
         1.000000072e-16,
         {}},
        {"finite queue 50 servers M 99",
         7,
         60,
         1,
         50,
         99,
         0.9999939653,
         44.00198696,
         94.00168522,
         0.8800450499,
         1.88004505,
         49.99969827,
         0.1666716956,
         {}},
        // Finite population: the textbook five printers, one repairer (P(0) = .564, L = .64).
        {"finite population 5 printers",
         8,
         0.05f,
         0.5f,
         1,
         5,
         0.4360478285,
         0.2034739513,
         0.6395217798,
         0.9332643713,
         2.933264371,
         0.2180239143,
         0.3533367867,
         {0.563952171, 0.28197609, 0.112790438, 0.0338371318, 0.00676742646, 0.000676742656}},
        {"finite population 5 printers 2 servers",
         9,
         0.05f,
         0.5f,
         2,
         5,
         0.2267602833,
         0.01127383557,
         0.4647944021,
         0.04971697605,
         2.049716976,
         0.2267602833,
         0.04521585058,
         {0.618591772, 0.30929589, 0.061859179, 0.00927887699, 0.000927887713, 4.63943863e-05}},
        {"finite population N = s",
         9,
         1,
         2,
         3,
         3,
         1.0 / 3,
         0,
         1,
         0,
         0.5,
         2,
         0,
         {0.296296296, 0.444444444, 0.222222222, 0.037037037}},
        {"finite population 15 = s", 9, 2, 1, 15, 15, 2.0 / 3, 0, 10, 0, 1, 10, 0, {}},
        {"finite population at the limits",
         8,
         9999999,
         1e-9f,
         1,
         15,
         1,
         14,
         15,
         1.40000004e+10,
         1.500000042e+10,
         9.999999717e-10,
         1,
         {}},
        {"finite population at the limits 15 servers",
         9,
         9999999,
         1e-9f,
         15,
         15,
         1,
         0,
         15,
         0,
         1000000028,
         1.499999958e-08,
         0,
         {}},
        {"finite population idle 15 servers",
         9,
         1e-9f,
         9999999,
         15,
         15,
         1.000000072e-16,
         0,
         1.500000108e-15,
         0,
         1.0000001e-07,
         1.499999958e-08,
         0,
         {}},
        {"finite population busy N 1",
         8,
         9999999,
         1e-9f,
         1,
         1,
         1,
         0,
         1,
         0,
         1000000028,
         9.999999717e-10,
         0,
         {1.00000007e-16, 1}},
        {"finite population 1000",
         9,
         0.01f,
         1,
         10,
         1000,
         0.9711202231,
         19.16855299,
         28.87975522,
         1.973859934,
         2.973859934,
         9.711202231,
         0.8925498979,
         {1.06744364e-05, 0.000106744362, 0.000533188074, 0.00177373895}},
        {"finite population 200, 99 servers",
         9,
         1,
         1,
         99,
         200,
         0.981556327,
         5.651847258,
         102.8259236,
         0.05816208879,
         1.058162089,
         97.17407637,
         0.6445974461,
         {}},
    };
    return cases;
}

// Compares the seven figures and any listed probabilities of each row. The cost itself is not
// compared here; the cost tests further down do that.
TEST(QueueingFigures, EveryModelMatchesIndependentFigures) {
    for (const FigureCase& c : figureCases()) {
        // Asking for costs must leave the queueing figures unchanged, so both runs share one set
        // of expectations. The cost rows are not filled in here, so the second run has to pass its
        // checks on what formTable puts there.
        for (const bool withCosts : {false, true}) {
            // The addition is done in int, hence the cast back to the 16-bit model number. Model 5
            // becomes 14, for example.
            const i16 number = static_cast<i16>(c.model + (withCosts ? kCostsOffset : 0));
            SCOPED_TRACE(::testing::Message() << c.name << ", model number " << number);
            // A new table for each run, because the run writes its results into the table it is
            // given.
            auto table = formTable(number, c.lambda, c.mu, c.servers, c.extra);
            const QueueingRun run = RunQueueingModel(table, number);
            // ASSERT leaves the whole test, so after a refused row the later rows are not run.
            // Comparing figures of a refused run would only add noise to the refusal code printed
            // here.
            ASSERT_TRUE(run.check.passed()) << run.check.code;
            const QueueingResults& r = run.results;
            EXPECT_TRUE(closeToSingle(r.utilization, c.u, kRelative)) << "U";
            EXPECT_TRUE(closeToSingle(r.queueLength, c.lq, kRelative)) << "Lq";
            EXPECT_TRUE(closeToSingle(r.systemLength, c.l, kRelative)) << "L";
            EXPECT_TRUE(closeToSingle(r.queueTime, c.wq, kRelative)) << "Wq";
            EXPECT_TRUE(closeToSingle(r.systemTime, c.w, kRelative)) << "W";
            EXPECT_TRUE(closeToSingle(r.effectiveArrival, c.effectiveArrival, kRelative))
                << "lambda-e";
            // The idle 15-server queue expects about 7.6e-253. The smallest positive float is
            // about 1.4e-45, so a single-precision result can hold nothing but 0 there.
            EXPECT_TRUE(closeToSingle(r.fullOrWaitChance, c.fullOrWait, kRelative)) << "P(M)/wait";
            // The expected list sets the length, so an empty one checks nothing. at() throws if
            // the result lists fewer states than expected, which fails the test instead of reading
            // past the end. P(0) of the 99-server row, 6.1456e-44, is only about 44 of the
            // smallest float steps and is stored some .3% off, so a plain relative check at 2e-6
            // could not hold for it.
            for (std::size_t n = 0; n < c.probability.size(); ++n)
                EXPECT_TRUE(closeToSingle(r.probability.at(n), c.probability[n], kRelative))
                    << "P(" << n << ")";
        }
    }
}

// Checks properties rather than values, for the models with a bounded number of states. Those have
// a steady state at any ratio of lambda to mu, so all nine rate pairs are usable; models 1 to 5
// need lambda below s mu.
TEST(QueueingFigures, FiguresAreFiniteAndArrivalsPositiveAtEveryCornerOfTheFormLimits) {
    // lambda-e > 0 is what keeps Wq = Lq / lambda-e and W = L / lambda-e defined.
    const float rates[] = {1e-9f, 1.0f, 9999999.0f};
    // Used twice: as the capacity or population, and as the number of servers.
    const float sizes[] = {1.0f, 15.0f};
    for (i16 model = 6; model <= 9; ++model)
        for (float lambda : rates)
            for (float mu : rates)
                for (float size : sizes)
                    for (float servers : sizes) {
                        // A single-server model is given s = 1 in both passes of the servers loop,
                        // so its second pass repeats the first.
                        const float s = IsSingleServer(ModelOf(model)) ? 1.0f : servers;
                        // Leaves out more servers than places or customers. Of the four pairs of s
                        // and size, (1, 1), (1, 15) and (15, 15) remain.
                        if (s > size) continue;
                        SCOPED_TRACE(::testing::Message()
                                     << "model " << model << " lambda " << lambda << " mu " << mu
                                     << " s " << s << " size " << size);
                        auto table = formTable(model, lambda, mu, s, size);
                        const QueueingRun run = RunQueueingModel(table, model);
                        ASSERT_TRUE(run.check.passed());
                        const QueueingResults& r = run.results;
                        // Strictly above 0 is the hard part. With lambda 9999999, mu 1e-9 and one
                        // server, P(M) is short of 1 by only about 1e-16, roughly the spacing of
                        // doubles just below 1. Taking lambda (1 - P(M)) literally would lose
                        // nearly all digits or give 0, although the true lambda-e is about 1e-9.
                        EXPECT_GT(r.effectiveArrival, 0.0f);
                        for (float v : {r.utilization, r.queueLength, r.systemLength, r.queueTime,
                                        r.systemTime, r.fullOrWaitChance}) {
                            // Asked separately because infinity would satisfy the >= 0 check that
                            // follows.
                            EXPECT_TRUE(std::isfinite(v));
                            EXPECT_GE(v, 0.0f);
                        }
                        // The float after 1 is about 1.2e-7 higher, so the margin allows a few
                        // rounding steps for a server that is busy practically all the time.
                        EXPECT_LE(r.utilization, 1.0f + 1e-6f);
                        // The time in the system is never shorter than one service.
                        EXPECT_GE(r.systemTime, (1.0f / mu) * (1.0f - 1e-6f));
                        // Summed in double so that adding up to sixteen floats brings no further
                        // single-precision error. The total is 1 only because M and N stay at or
                        // below 15 here, which lets every state be listed.
                        double total = 0.0;
                        for (float p : r.probability) total += p;
                        EXPECT_NEAR(total, 1.0, 1e-6);
                    }
}

// Compares two runs of the solver with each other, so it shows that the models agree where they
// should coincide, not that either is right. The independent figures above cover that.
TEST(QueueingFigures, LimitingCasesGiveTheSimplerModel) {
    struct Pair {
        const char* name;
        i16 model;
        // Passed to the general model only; the simpler one is run without it.
        float extra;
        i16 simpler;
        float servers;
    };
    const Pair pairs[] = {
        {"M/M/s with s = 1 is M/M/1", 5, 0, 1, 1},
        {"M/G/1 with sigma = 0 is M/D/1", 3, 0, 2, 1},
        {"M/Ek/1 with k = 1 is M/M/1", 4, 1, 1, 1},
        {"a finite queue of 15 far below capacity is nearly M/M/1", 6, 15, 1, 1},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        // With lambda 2 the term would be (2/3)^16, about .0015, far more than the 1e-6 allowed.
        // With lambda .2 rho is 1/15 and rho^16 is about 1.5e-19, so the limit of 15 no longer
        // shows.
        const float lambda = p.model == 6 ? 0.2f : 2.0f; // rho^16 negligible for the queue
        auto a = formTable(p.model, lambda, 3, p.servers, p.extra);
        auto b = formTable(p.simpler, lambda, 3, p.servers);
        const QueueingResults ra = RunQueueingModel(a, p.model).results;
        const QueueingResults rb = RunQueueingModel(b, p.simpler).results;
        EXPECT_TRUE(closeTo(ra.queueLength, rb.queueLength, 1e-6));
        EXPECT_TRUE(closeTo(ra.systemTime, rb.systemTime, 1e-6));
        EXPECT_TRUE(closeTo(ra.utilization, rb.utilization, 1e-6));
    }
    // M/D/1 queues half as long as M/M/1.
    auto md1 = formTable(2, 2, 3, 1);
    auto mm1 = formTable(1, 2, 3, 1);
    // Doubling a float is exact, so the comparison adds no rounding of its own: 2 x 2/3 against
    // 4/3.
    EXPECT_FLOAT_EQ(RunQueueingModel(md1, 2).results.queueLength * 2,
                    RunQueueingModel(mm1, 1).results.queueLength);
}

// Needs no expected figures: the results of one run must fit each other. An error that shifts
// lengths and times consistently would pass here and is left to the figure table.
TEST(QueueingFigures, LittlesLawHoldsForEveryModel) {
    // L = lambda-e W and Lq = lambda-e Wq, with L also = lambda-e / mu + Lq.
    const struct {
        // Models 6 and 7 are run overloaded on purpose, with lambda 4 against mu 3 and 9 against 4
        // x 2. Customers are turned away there, so the relations hold with lambda-e but not with
        // lambda.
        i16 model;
        float lambda, mu, servers, extra;
    } cases[] = {{1, 2, 3, 1, 0},  {2, 2, 3, 1, 0},    {3, 2, 3, 1, 0.4f},
                 {4, 2, 3, 1, 5},  {5, 7, 3, 3, 0},    {6, 4, 3, 1, 7},
                 {7, 9, 2, 4, 12}, {8, 0.3f, 1, 1, 9}, {9, 0.3f, 1, 3, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "model " << c.model);
        auto table = formTable(c.model, c.lambda, c.mu, c.servers, c.extra);
        const QueueingResults r = RunQueueingModel(table, c.model).results;
        EXPECT_TRUE(closeTo(r.systemLength, r.effectiveArrival * r.systemTime, 1e-6));
        EXPECT_TRUE(closeTo(r.queueLength, r.effectiveArrival * r.queueTime, 1e-6));
        // lambda-e / mu is the mean number of busy servers, which is what L has over Lq. Two
        // servers with lambda 2 and mu 3: 2/3 + 1/12 = 3/4.
        EXPECT_TRUE(closeTo(r.systemLength, r.effectiveArrival / c.mu + r.queueLength, 1e-6));
        // The same mean number of busy servers, shared among all servers: 2/3 over two servers
        // gives U = 1/3.
        EXPECT_TRUE(closeTo(r.utilization, r.effectiveArrival / (c.servers * c.mu), 1e-6));
    }
}

// Cost is labour per server times the servers, plus the waiting cost times L or Lq, depending on
// the charge chosen.
TEST(QueueingFigures, CostChargesTheWaitingCostAgainstTheChosenTime) {
    // Two servers, lambda 2, mu 3: L = .75, Lq = 1/12. Labour 10, waiting 25 per time unit.
    for (const auto charge : {ChargeAgainst::SystemTime, ChargeAgainst::WaitingTime}) {
        // This model has no extra input, so its cost rows start at 5. Models with sigma, M or N
        // have them one row lower, as in the next test.
        const i16 number = 14; // M/M/s with costs: rows 5, 6 and 7
        auto table = formTable(number, 2, 3, 2);
        table(5, kProblemColumn) = 10;
        table(6, kProblemColumn) = 25;
        // The table holds floats only, so the choice is stored as the enum's number.
        table(7, kProblemColumn) = static_cast<float>(charge);
        const QueueingResults r = RunQueueingModel(table, number).results;
        // Labour is 2 x 10 = 20. Charged against the time in the system the total is 20 + 18.75 =
        // 38.75, against the waiting time 20 + 2.0833 = 22.0833.
        const double expected =
            charge == ChargeAgainst::SystemTime ? 20 + 25 * 0.75 : 20 + 25.0 / 12;
        EXPECT_TRUE(closeTo(r.cost, expected, 1e-6)) << static_cast<int>(charge);
        EXPECT_EQ(table(result_row::Cost, kResultColumn), r.cost);
    }
    // Without costs the cost stays 0 whatever the rows below hold.
    auto table = formTable(5, 2, 3, 2);
    // The same rows and values as in the run with costs; only the model number tells the solver to
    // ignore them.
    table(5, kProblemColumn) = 10;
    table(6, kProblemColumn) = 25;
    EXPECT_EQ(RunQueueingModel(table, 5).results.cost, 0.0f);
}

TEST(QueueingFigures, CostOfAFinitePopulationModelReadsRowsSixToEight) {
    // Five printers, one repairer: L = .6395217798, Lq = .2034739513.
    auto table = formTable(17, 0.05f, 0.5f, 1, 5);
    table(6, kProblemColumn) = 12;
    table(7, kProblemColumn) = 40;
    // 2 selects the waiting time, so Lq is charged: 12 + 40 x .20347 = 20.139. Charging L instead
    // would give about 37.58.
    table(8, kProblemColumn) = 2;
    EXPECT_TRUE(closeTo(RunQueueingModel(table, 17).results.cost, 12 + 40 * 0.2034739513, 1e-6));
}

// Row four holds 7 here. Spread over seven servers the queue would all but vanish, so Lq = 4/3
// shows that one server was used.
TEST(QueueingFigures, SingleServerModelsUseOneServerWhateverRowFourHolds) {
    auto table = formTable(1, 2, 3, 7);
    const QueueingRun run = RunQueueingModel(table, 1);
    ASSERT_TRUE(run.check.passed());
    EXPECT_TRUE(closeTo(run.results.queueLength, 4.0 / 3, 1e-6));
}

// The variance term rules Lq: (lambda sigma)^2 is about 1e28, and dividing by 2 (1 - rho), about
// 2e-7, gives 5e34. That still fits a float, but times 9999999 it is about 5e41, beyond the
// largest float of about 3.4e38.
TEST(QueueingFigures, MGOneBeyondSinglePrecisionIsInfinityNotAWrongNumber) {
    // Cost = 9999999 x Lq of about 5e34 is past the float range.
    auto table = formTable(12, 9999998, 9999999, 1, 9999999);
    table(6, kProblemColumn) = 1;
    table(7, kProblemColumn) = 9999999;
    table(8, kProblemColumn) = 1;
    const QueueingResults r = RunQueueingModel(table, 12).results;
    EXPECT_TRUE(closeTo(r.queueLength, 4.9999965e+34, 2e-6));
    // Compared exactly, because a relative tolerance has no meaning against infinity.
    EXPECT_EQ(r.cost, std::numeric_limits<float>::infinity());
}

TEST(QueueingRun, WritesTheResultColumnAndOnlyAfterTheChecksPass) {
    auto table = formTable(6, 1, 2, 1, 4);
    const QueueingRun run = RunQueueingModel(table, 6);
    ASSERT_TRUE(run.check.passed());
    // Exact equality is intended: the table must hold the very float that the run returned, not a
    // figure worked out a second time.
    EXPECT_EQ(table(result_row::Utilization, kResultColumn), run.results.utilization);
    EXPECT_EQ(table(result_row::QueueLength, kResultColumn), run.results.queueLength);
    EXPECT_EQ(table(result_row::SystemLength, kResultColumn), run.results.systemLength);
    EXPECT_EQ(table(result_row::QueueTime, kResultColumn), run.results.queueTime);
    EXPECT_EQ(table(result_row::SystemTime, kResultColumn), run.results.systemTime);
    EXPECT_EQ(table(result_row::EffectiveArrival, kResultColumn), run.results.effectiveArrival);
    EXPECT_EQ(table(result_row::FullOrWaitChance, kResultColumn), run.results.fullOrWaitChance);
    // The form column is left as it was.
    EXPECT_EQ(table(form_row::ArrivalRate, kProblemColumn), 1.0f);

    auto refused = formTable(6, 1, 2, 1, 0); // M = 0
    // A marker put in before the run. A refused run that cleared or wrote the column, even with 0,
    // would change it.
    refused(result_row::QueueLength, kResultColumn) = 42;
    const QueueingRun failed = RunQueueingModel(refused, 6);
    EXPECT_FALSE(failed.check.passed());
    EXPECT_EQ(refused(result_row::QueueLength, kResultColumn), 42.0f);
}

// Lambda 1 and mu 2 keep rho at or below one half for models 1 to 5, so the same rates serve every
// row.
TEST(QueueingRun, ProbabilitiesAreListedUpToTheModelsLastState) {
    const struct {
        i16 model;
        float servers, extra;
        // Highest state listed: M or N for the finite models here, 15 where the number of states
        // is unlimited, and -1 for models 2, 3 and 4, which give no probabilities. Model 7 with M
        // = 9 lists states 0 to 9, which is ten values.
        i16 last;
    } cases[] = {{1, 1, 0, 15},  {5, 3, 0, 15}, {6, 1, 4, 4},  {7, 2, 9, 9}, {8, 1, 5, 5},
                 {9, 2, 12, 12}, {2, 1, 0, -1}, {3, 1, 1, -1}, {4, 1, 2, -1}};
    for (const auto& c : cases) {
        auto table = formTable(c.model, 1, 2, c.servers, c.extra);
        const QueueingResults r = RunQueueingModel(table, c.model).results;
        EXPECT_EQ(r.hasProbabilities(), c.last >= 0) << c.model;
        EXPECT_EQ(r.lastListedState(), c.last) << c.model;
    }
}

} // namespace
} // namespace waiting_lines
