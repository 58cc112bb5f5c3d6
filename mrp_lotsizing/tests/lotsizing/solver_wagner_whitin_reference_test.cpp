// Wagner-Whitin against two independent computations on random problems: a plain dynamic
// programme that tries every period as the last order (no planning horizon), and, up to 12
// periods, every set of order periods.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "lot_sizing_builder.h"
#include "lotsizing/lot_sizing_run.h"

namespace lot_sizing {
namespace {

// Net demands after the initial inventory, as the method takes them.
std::vector<double> netDemands(const std::vector<double>& demand, double stock) {
    std::vector<double> net = demand;
    for (double& d : net) {
        const double used = std::min(stock, d);
        d -= used;
        stock -= used;
    }
    return net;
}

// Cost of one order in period j (0-based) covering j..end-1.
double orderCost(const std::vector<double>& net, std::size_t j, std::size_t end, double S,
                 double H) {
    double held = 0.0, amount = 0.0;
    for (std::size_t k = j; k < end; ++k) {
        held += static_cast<double>(k - j) * net[k];
        amount += net[k];
    }
    return amount > 0.0 ? S + H * held : 0.0;
}

double plainDynamicProgramme(const std::vector<double>& net, double S, double H) {
    const std::size_t n = net.size();
    std::vector<double> best(n + 1, 0.0);
    for (std::size_t t = 1; t <= n; ++t) {
        best[t] = std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < t; ++j)
            best[t] = std::min(best[t], best[j] + orderCost(net, j, t, S, H));
    }
    return best[n];
}

double everyOrderSet(const std::vector<double>& net, double S, double H) {
    const std::size_t n = net.size();
    double best = std::numeric_limits<double>::infinity();
    for (unsigned set = 0; set < (1u << n); ++set) {
        // Periods before the first order must have no net demand.
        double cost = 0.0;
        bool feasible = true;
        std::size_t start = n;
        for (std::size_t k = 0; k < n; ++k)
            if (set & (1u << k)) {
                start = k;
                break;
            }
        for (std::size_t k = 0; k < start; ++k) feasible = feasible && net[k] == 0.0;
        if (!feasible) continue;
        for (std::size_t j = start; j < n;) {
            std::size_t end = j + 1;
            while (end < n && !(set & (1u << end))) ++end;
            cost += orderCost(net, j, end, S, H);
            j = end;
        }
        best = std::min(best, cost);
    }
    return best;
}

TEST(WagnerWhitinReference, RandomProblemsCostWhatThePlainProgrammeAndEveryOrderSetCost) {
    std::mt19937 engine(20261231);
    auto upTo = [&](int high) { return static_cast<int>(engine() % (high + 1)); };
    int compared = 0;
    for (int round = 0; round < 600; ++round) {
        const int n = 1 + upTo(round < 300 ? 11 : 40);
        std::vector<double> demand(n);
        for (double& d : demand) d = upTo(4) == 0 ? 0.0 : upTo(200);
        const float S = static_cast<float>(1 + upTo(300));
        const float H = static_cast<float>(1 + upTo(300)) / 100.0f;
        const float stock = upTo(2) == 0 ? static_cast<float>(upTo(300)) : 0.0f;
        const LotSizingTable table = test::makeProblem(demand, S, H, stock);
        const WagnerWhitinPlan plan =
            WagnerWhitinOptimalPlan(ReadLotSizingInput(table, static_cast<i16>(n)));
        const std::vector<double> net = netDemands(demand, stock);
        if (std::all_of(net.begin(), net.end(), [](double d) { return d == 0.0; })) {
            EXPECT_TRUE(plan.noDemands) << "round " << round;
            continue;
        }
        ASSERT_FALSE(plan.noDemands) << "round " << round;
        const double reference = plainDynamicProgramme(net, S, H);
        // Costs within a few single-precision units count as equal (the later order wins).
        EXPECT_NEAR(plan.leastCost, reference, 1e-6 * reference) << "round " << round;
        if (n <= 12) {
            EXPECT_NEAR(everyOrderSet(net, S, H), reference, 1e-9 * reference) << "round " << round;
        }

        // The plan's own cost, evaluated period by period, is the least cost plus the holding
        // of the initial inventory; no period runs short.
        const LotSizingResult r =
            SolveLotSizing(table, static_cast<i16>(n), LotSizingMethod::WagnerWhitin, 1);
        ASSERT_EQ(r.messageCode, lot_message::None);
        EXPECT_FALSE(r.shortage) << "round " << round;
        double stockHeld = 0.0, left = stock;
        for (int i = 0; i < n; ++i) {
            left -= std::min(left, demand[i]);
            stockHeld += left;
        }
        EXPECT_NEAR(r.totalCost, reference + H * stockHeld, 1e-6 * r.totalCost)
            << "round " << round;
        ++compared;
    }
    EXPECT_GT(compared, 400);
}

TEST(WagnerWhitinReference, LargestProblemWithOneOrder) {
    // A setup cost that dwarfs holding: one order in period 1 covers all 98 periods.
    std::vector<double> demand(kMaxPeriods, 1.0);
    const LotSizingTable table = test::makeProblem(demand, 99999, 0.01f);
    const LotSizingResult r = SolveLotSizing(table, kMaxPeriods, LotSizingMethod::WagnerWhitin, 1);
    EXPECT_EQ(r.production[1], 98.0);
    for (int i = 2; i <= kMaxPeriods; ++i) EXPECT_EQ(r.production[i], 0.0) << i;
    // Held: 97 + 96 + ... + 0 = 4753 unit periods at 0.01.
    EXPECT_NEAR(r.totalCost, 99999.0 + 47.53, 1e-3);
}

} // namespace
} // namespace lot_sizing
