// Aggregate plans against plans tabulated by hand (confirmed by a separate tabulation), the
// smooth-production split of the examples, and as a bound the optimum of the linear program
// with the same capacities, costs and shortage rule.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "planning/aggregate_plan.h"

namespace aggregate {
namespace {

using Method = PlanMethod;
using Shortage = ShortageTreatment;

// Sets a column's top value and copies it to every period, as the data screen does.
void setColumn(AggregateProblemTable& t, i16 n, int col, float value) {
    // Row 0 is the "All pds" line and is data in its own right: the order of overtime and
    // subcontracting is chosen from its costs, and the constant method takes its regular time from
    // it. Filling the periods alone would change those results.
    t(0, col) = value;
    for (int p = 1; p <= n; ++p) t(p, col) = value;
}

// Problem A: four periods, demand 100 150 220 120, initial inventory 20, last regular time
// 100; capacities 120 / 30 / 50; costs 10 15 18 2 5 3 4.
constexpr i16 kA = 4;
// Returns a new table on each call, because ComputeAggregatePlan writes its totals into row n + 1
// of the table it is given and userScheduleA overwrites the capacities.
AggregateProblemTable problemA() {
    AggregateProblemTable t;
    const float demand[] = {100, 150, 220, 120};
    for (int p = 1; p <= kA; ++p) t(p, column::Demand) = demand[p - 1];
    setColumn(t, kA, column::RegularTime, 120);
    setColumn(t, kA, column::Overtime, 30);
    setColumn(t, kA, column::Subcontract, 50);
    // Listed in column order from RegularTimeCost on: regular time, overtime, subcontracting,
    // holding, shortage, increase, decrease. The loop below relies on these seven columns being
    // adjacent.
    const float costs[] = {10, 15, 18, 2, 5, 3, 4};
    for (int k = 0; k < 7; ++k) setColumn(t, kA, column::RegularTimeCost + k, costs[k]);
    // The single values of a problem share the table with the periods: each has its own row and
    // sits in column 0.
    t(scalar_row::InitialInventory, 0) = 20;
    t(scalar_row::LastRegularTime, 0) = 100;
    return t;
}

// The schedule typed for the user-defined method (columns 2..4).
void userScheduleA(AggregateProblemTable& t) {
    // One line per period: regular time, overtime, subcontracting. The user-defined method reads
    // the capacity columns as amounts to produce, so this replaces the capacities of periods 1 to
    // 4 and leaves the top row at 120, 30 and 50.
    const float schedule[4][3] = {{100, 0, 0}, {120, 20, 0}, {120, 30, 40}, {110, 0, 0}};
    for (int p = 1; p <= kA; ++p)
        for (int c = 0; c < 3; ++c) t(p, column::RegularTime + c) = schedule[p - 1][c];
}

using PlanRows = std::vector<std::array<float, 7>>; // columns 5..11 of periods 1..n

// One tabulated plan. Entry 0 of rows is period 1, so the number of rows also gives the number of
// periods. The costs are column sums times unit costs, and the total is the sum of the costs.
struct PlanCase {
    const char* name;
    Method method;
    Shortage shortage;
    PlanRows rows;
    std::array<float, 7> costs;
    float total;
};

// The plan holds periods in rows 1 to n, the unit totals in row n + 1 and their costs in row n +
// 2. A failed ASSERT here leaves just this helper, so the caller goes on to its next case.
void expectPlan(const AggregatePlanResult& r, const PlanCase& c) {
    ASSERT_EQ(r.messageCode, plan_message::None) << c.name;
    const int n = static_cast<int>(c.rows.size());
    std::array<float, 7> units{};
    for (int p = 1; p <= n; ++p)
        for (int k = 0; k < 7; ++k) {
            EXPECT_FLOAT_EQ(r.plan(p, plan_column::First + k), c.rows[p - 1][k])
                << c.name << " period " << p << " column " << plan_column::First + k;
            // Summed from the expected rows, not from the computed plan, so the totals row is
            // checked against the hand tabulation even when a period's value is wrong.
            units[k] += c.rows[p - 1][k];
        }
    for (int k = 0; k < 7; ++k) {
        EXPECT_FLOAT_EQ(r.plan(n + 1, plan_column::First + k), units[k]) << c.name << " units";
        EXPECT_FLOAT_EQ(r.plan(n + 2, plan_column::First + k), c.costs[k]) << c.name << " cost";
    }
    EXPECT_FLOAT_EQ(r.totalCost, c.total) << c.name;
}

// Smooth with backorders, traced: demand 590 less stock 20 is 570, or 143, 143, 142, 142 over four
// periods. Regular time gives 120 and overtime the other 23 or 22. Stock runs 20 + 143 - 100 = 63,
// then 56, then 22 short, and period 4's surplus of 22 clears the backlog. With lost sales that
// backlog is dropped, so the same 22 is left as stock and costs 44 more to hold.
TEST(AggregatePlan, FourMethodsUnderBothShortageRulesMatchHandTabulation) {
    // Columns: regular time, overtime, subcontracted, inventory, shortage, increase, decrease.
    const PlanCase cases[] = {
        {"smooth, backorders",
         Method::SmoothProduction,
         Shortage::Backorders,
         {{120, 23, 0, 63, 0, 20, 0},
          {120, 23, 0, 56, 0, 0, 0},
          {120, 22, 0, 0, 22, 0, 0},
          {120, 22, 0, 0, 0, 0, 0}},
         {4800, 1350, 0, 238, 110, 60, 0},
         6558},
        {"smooth, lost sales",
         Method::SmoothProduction,
         Shortage::LostSales,
         {{120, 23, 0, 63, 0, 20, 0},
          {120, 23, 0, 56, 0, 0, 0},
          {120, 22, 0, 0, 22, 0, 0},
          {120, 22, 0, 22, 0, 0, 0}},
         {4800, 1350, 0, 282, 110, 60, 0},
         6602},
        {"to demand, backorders",
         Method::ProduceToDemand,
         Shortage::Backorders,
         {{80, 0, 0, 0, 0, 0, 20},
          {120, 30, 0, 0, 0, 40, 0},
          {120, 30, 50, 0, 20, 0, 0},
          {120, 0, 0, 0, 20, 0, 0}},
         {4400, 900, 900, 0, 200, 120, 80},
         6600},
        {"to demand, lost sales",
         Method::ProduceToDemand,
         Shortage::LostSales,
         {{80, 0, 0, 0, 0, 0, 20},
          {120, 30, 0, 0, 0, 40, 0},
          {120, 30, 50, 0, 20, 0, 0},
          {120, 0, 0, 0, 0, 0, 0}},
         {4400, 900, 900, 0, 100, 120, 80},
         6500},
        {"constant, backorders",
         Method::ConstantRegularTime,
         Shortage::Backorders,
         {{120, 0, 0, 40, 0, 20, 0},
          {120, 0, 0, 10, 0, 0, 0},
          {120, 30, 50, 0, 10, 0, 0},
          {120, 0, 0, 0, 10, 0, 0}},
         {4800, 450, 900, 100, 100, 60, 0},
         6410},
        {"constant, lost sales",
         Method::ConstantRegularTime,
         Shortage::LostSales,
         {{120, 0, 0, 40, 0, 20, 0},
          {120, 0, 0, 10, 0, 0, 0},
          {120, 30, 50, 0, 10, 0, 0},
          {120, 0, 0, 0, 0, 0, 0}},
         {4800, 450, 900, 100, 50, 60, 0},
         6360},
        {"user, backorders",
         Method::UserDefined,
         Shortage::Backorders,
         {{100, 0, 0, 20, 0, 0, 0},
          {120, 20, 0, 10, 0, 20, 0},
          {120, 30, 40, 0, 20, 0, 0},
          {110, 0, 0, 0, 30, 0, 10}},
         {4500, 750, 720, 60, 250, 60, 40},
         6380},
        {"user, lost sales",
         Method::UserDefined,
         Shortage::LostSales,
         {{100, 0, 0, 20, 0, 0, 0},
          {120, 20, 0, 10, 0, 20, 0},
          {120, 30, 40, 0, 20, 0, 0},
          {110, 0, 0, 0, 10, 0, 10}},
         {4500, 750, 720, 60, 150, 60, 40},
         6280},
    };
    for (const PlanCase& c : cases) {
        // Built anew for each case: a user schedule left in the capacity columns would otherwise
        // become the limits of the next case.
        auto t = problemA();
        if (c.method == Method::UserDefined) userScheduleA(t);
        const auto r = ComputeAggregatePlan(t, kA, c.method, c.shortage);
        expectPlan(r, c);
        // Row 0 of the plan carries the opening stock, the balance from which period 1 starts.
        EXPECT_FLOAT_EQ(r.plan(0, plan_column::Inventory), 20.0f) << c.name;
        // Top-row overtime at 15 is cheaper than subcontracting at 18. The choice is reported for
        // the user-defined method too, although its schedule already fixes both amounts.
        EXPECT_EQ(r.firstExtraSource, ExtraSource::Overtime) << c.name;
    }
}

// The table is an in-out argument: the run leaves column totals in the row after the last period.
// Both runs use the same table, so the second also shows that old totals are replaced and not
// added to.
TEST(AggregatePlan, WorkingTotalsGoIntoTheRowBelowThePeriods) {
    auto t = problemA();
    const auto r = ComputeAggregatePlan(t, kA, Method::SmoothProduction, Shortage::Backorders);
    const float expected[] = {570, 480, 120, 200}; // demand 590 less 20; capacities
    for (int c = 1; c <= 4; ++c) {
        EXPECT_FLOAT_EQ(t(kA + 1, c), expected[c - 1]) << "column " << c;
        // The returned copy is indexed by the table's column number, so demand is at 1 and the
        // loop starts there.
        EXPECT_FLOAT_EQ(r.workingTotals[static_cast<std::size_t>(c)], expected[c - 1]);
    }
    // Must follow the first run's checks, since it replaces the capacities they were summed from.
    // The new regular time total is 100 + 120 + 120 + 110 = 450.
    userScheduleA(t);
    ComputeAggregatePlan(t, kA, Method::UserDefined, Shortage::Backorders);
    EXPECT_FLOAT_EQ(t(kA + 1, 2), 450.0f); // the planned amounts
    EXPECT_FLOAT_EQ(t(kA + 1, 3), 50.0f);
    EXPECT_FLOAT_EQ(t(kA + 1, 4), 40.0f);
}

// Smooth production of a net demand over n periods with ample regular time: the amounts.
std::vector<float> smoothAmounts(const std::vector<float>& demand, float initial) {
    AggregateProblemTable t;
    const auto n = static_cast<i16>(demand.size());
    for (int p = 1; p <= n; ++p) t(p, column::Demand) = demand[static_cast<std::size_t>(p - 1)];
    // With this much regular time nothing spills into overtime or subcontracting, so the regular
    // time column alone shows how the demand was split.
    setColumn(t, n, column::RegularTime, 99999);
    t(scalar_row::InitialInventory, 0) = initial;
    const auto r = ComputeAggregatePlan(t, n, Method::SmoothProduction, Shortage::Backorders);
    std::vector<float> amounts;
    for (int p = 1; p <= n; ++p) amounts.push_back(r.plan(p, plan_column::RegularTime));
    return amounts;
}

// Net demand is divided in whole units, and the remainder goes out one unit at a time from period
// 1. For 30, 40, 30 the net is 100: 33 each with 1 left over, so 34, 33, 33. For 2 units over
// three periods the share is 0 with 2 left over, so 1, 1, 0.
TEST(SmoothProduction, SpreadsTheNetDemandWithTheRemainderFirst) {
    EXPECT_EQ(smoothAmounts({30, 40, 30}, 0), (std::vector<float>{34, 33, 33}));
    EXPECT_EQ(smoothAmounts({50, 50, 20}, 20), (std::vector<float>{34, 33, 33}));
    EXPECT_EQ(smoothAmounts({10, 10, 10, 11}, 0), (std::vector<float>{11, 10, 10, 10}));
    EXPECT_EQ(smoothAmounts({5, 5}, 10), (std::vector<float>{0, 0}));        // net 0
    // Stock of 100 against a demand of 15 gives a net of -85, which must produce nothing and not
    // negative amounts.
    EXPECT_EQ(smoothAmounts({5, 5, 5}, 100), (std::vector<float>{0, 0, 0})); // net < 0
    EXPECT_EQ(smoothAmounts({2, 0, 0}, 0), (std::vector<float>{1, 1, 0}));
}

TEST(AggregatePlan, NoRegularTimeCapacityIsRefusedForThePlanningMethodsOnly) {
    // Regular time is left unset in the top row and in the periods, which is the condition that
    // gets refused.
    AggregateProblemTable t;
    constexpr i16 n = 3;
    setColumn(t, n, column::Demand, 50);
    setColumn(t, n, column::Overtime, 60);
    setColumn(t, n, column::OvertimeCost, 12);
    for (Method m :
         {Method::SmoothProduction, Method::ProduceToDemand, Method::ConstantRegularTime}) {
        const auto r = ComputeAggregatePlan(t, n, m, Shortage::Backorders);
        EXPECT_EQ(r.messageCode, plan_message::NoRegularTimeCapacity);
        EXPECT_EQ(PlanMessageLines(r.messageCode)[0], "You have no regular time capacity");
        EXPECT_EQ(PlanMessageLines(r.messageCode)[1],
                  "Enter number at top of column or enter individual numbers in column 1");
        // A refusal comes back as a message code with a zero cost, not as an exception, so callers
        // have to look at the code before using the plan.
        EXPECT_FLOAT_EQ(r.totalCost, 0.0f);
        EXPECT_FLOAT_EQ(t(n + 1, 1), 150.0f); // working totals still written
    }
    // The user-defined method takes an all-overtime schedule as it stands.
    const auto r = ComputeAggregatePlan(t, n, Method::UserDefined, Shortage::Backorders);
    // Overtime of 60 against a demand of 50 adds 10 to stock each period: 10, 20, 30. Holding has
    // no cost here, so the total is the overtime alone, 3 x 60 x 12 = 2160.
    ASSERT_EQ(r.messageCode, plan_message::None);
    for (int p = 1; p <= n; ++p) {
        EXPECT_FLOAT_EQ(r.plan(p, plan_column::Overtime), 60.0f);
        EXPECT_FLOAT_EQ(r.plan(p, plan_column::Inventory), 10.0f * static_cast<float>(p));
    }
    EXPECT_FLOAT_EQ(r.totalCost, 3.0f * 60.0f * 12.0f);
}

// Regular time leaves 50 of the 150 uncovered. The source chosen first is used up to its 30 and
// the other supplies the remaining 20, so the amounts reveal the order.
TEST(AggregatePlan, ExtraSourceOrderComesOnceFromTheTopRowCosts) {
    // Demand 150 against regular time 100, overtime 30, subcontracting 30.
    struct Case {
        float topOvertime, topSubcontract;
        float periodOvertime, periodSubcontract; // per-period costs, not consulted
        ExtraSource first;
        float overtime, subcontract;
    };
    const Case cases[] = {
        {15, 18, 15, 18, ExtraSource::Overtime, 30, 20},
        {18, 15, 18, 15, ExtraSource::Subcontract, 20, 30},
        {16, 16, 16, 16, ExtraSource::Overtime, 30, 20}, // a tie: overtime first
        {15, 18, 25, 10, ExtraSource::Overtime, 30, 20}, // per-period costs differ
        {20, 10, 10, 20, ExtraSource::Subcontract, 20, 30},
    };
    for (const Case& c : cases) {
        AggregateProblemTable t;
        setColumn(t, 1, column::Demand, 150);
        setColumn(t, 1, column::RegularTime, 100);
        setColumn(t, 1, column::Overtime, 30);
        setColumn(t, 1, column::Subcontract, 30);
        // Top row and period are set separately, not through setColumn, so that the last two cases
        // can rank the sources one way in row 0 and the other way in period 1.
        t(0, column::OvertimeCost) = c.topOvertime;
        t(0, column::SubcontractCost) = c.topSubcontract;
        t(1, column::OvertimeCost) = c.periodOvertime;
        t(1, column::SubcontractCost) = c.periodSubcontract;
        const auto r = ComputeAggregatePlan(t, 1, Method::ProduceToDemand, Shortage::Backorders);
        EXPECT_EQ(r.firstExtraSource, c.first) << c.topOvertime << " vs " << c.topSubcontract;
        EXPECT_FLOAT_EQ(r.plan(1, plan_column::Overtime), c.overtime);
        EXPECT_FLOAT_EQ(r.plan(1, plan_column::Subcontract), c.subcontract);
        // Each period is costed with its own unit costs.
        EXPECT_FLOAT_EQ(r.plan(3, plan_column::Overtime), c.overtime * c.periodOvertime);
        // With one period, row 3 is the cost row, n + 2. In the last case subcontracting goes
        // first on its top cost of 10, yet its 30 units are charged at the period's 20, giving
        // 600.
        EXPECT_FLOAT_EQ(r.plan(3, plan_column::Subcontract), c.subcontract * c.periodSubcontract);
    }
}

// A last regular time of 0 means none is known, not that production stood at zero. Otherwise the
// 100 made in period 1 would count as an increase and cost 300.
TEST(AggregatePlan, NoChangeCostInPeriodOneWithoutALastRegularTime) {
    struct Case {
        float lastRegular;
        float increase, decrease;
    };
    // Period 1 makes 100, so the change is 100 - 60 = 40 up or 150 - 100 = 50 down. Period 2 also
    // makes 100 and adds no change cost.
    for (const Case c : {Case{0, 0, 0}, Case{60, 40, 0}, Case{150, 0, 50}}) {
        AggregateProblemTable t;
        setColumn(t, 2, column::Demand, 100);
        setColumn(t, 2, column::RegularTime, 200);
        setColumn(t, 2, column::IncreaseCost, 3);
        setColumn(t, 2, column::DecreaseCost, 4);
        t(scalar_row::LastRegularTime, 0) = c.lastRegular;
        const auto r = ComputeAggregatePlan(t, 2, Method::ProduceToDemand, Shortage::Backorders);
        EXPECT_FLOAT_EQ(r.plan(1, plan_column::Increase), c.increase) << c.lastRegular;
        EXPECT_FLOAT_EQ(r.plan(1, plan_column::Decrease), c.decrease) << c.lastRegular;
        EXPECT_FLOAT_EQ(r.plan(2, plan_column::Increase), 0.0f);
        EXPECT_FLOAT_EQ(r.totalCost, 3 * c.increase + 4 * c.decrease);
    }
}

TEST(AggregatePlan, ProduceToDemandNeverMakesUpABacklog) {
    // Capacity 80 against demand 100 then 50: the 20 short in period 1 stays short.
    AggregateProblemTable t;
    t(1, column::Demand) = 100;
    t(2, column::Demand) = 50;
    setColumn(t, 2, column::RegularTime, 80);
    auto r = ComputeAggregatePlan(t, 2, Method::ProduceToDemand, Shortage::Backorders);
    // Capacity would allow 80, but the method makes just the period's own demand of 50. The spare
    // 30 is not used for the backlog of 20.
    EXPECT_FLOAT_EQ(r.plan(2, plan_column::RegularTime), 50.0f);
    EXPECT_FLOAT_EQ(r.plan(2, plan_column::Shortage), 20.0f);
    r = ComputeAggregatePlan(t, 2, Method::ProduceToDemand, Shortage::LostSales);
    EXPECT_FLOAT_EQ(r.plan(2, plan_column::Shortage), 0.0f);
    EXPECT_FLOAT_EQ(r.plan(2, plan_column::Inventory), 0.0f);
}

// Stock grows by 100 - 40 = 60 in period 1. Period 2 can make 70 of the 100, and overtime adds its
// 10 towards the missing 30 even though stock already covers the demand, so stock is 60 + 80 - 40
// = 100. Period 3 adds 60 again.
TEST(AggregatePlan, ConstantRegularTimeProducesTheTopValueAndStocksTheSurplus) {
    AggregateProblemTable t;
    setColumn(t, 3, column::Demand, 40);
    setColumn(t, 3, column::RegularTime, 100);
    // Has to come after setColumn, which would overwrite it. The top value stays at 100, so target
    // and capacity differ in this period.
    t(2, column::RegularTime) = 70; // a period whose capacity is below the top value
    setColumn(t, 3, column::Overtime, 10);
    const auto r = ComputeAggregatePlan(t, 3, Method::ConstantRegularTime, Shortage::LostSales);
    const float regular[] = {100, 70, 100};
    const float overtime[] = {0, 10, 0};
    const float stock[] = {60, 100, 160};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_FLOAT_EQ(r.plan(p, plan_column::RegularTime), regular[p - 1]) << p;
        EXPECT_FLOAT_EQ(r.plan(p, plan_column::Overtime), overtime[p - 1]) << p;
        EXPECT_FLOAT_EQ(r.plan(p, plan_column::Inventory), stock[p - 1]) << p;
    }
}

// The planning methods make nothing when there is no demand, while the user-defined method still
// makes the 10 typed in each period. The stock this builds up costs nothing because no holding
// cost is set.
TEST(AggregatePlan, ZeroDemandAndZeroCosts) {
    AggregateProblemTable t;
    setColumn(t, 5, column::RegularTime, 10);
    for (Method m : {Method::SmoothProduction, Method::ProduceToDemand, Method::UserDefined}) {
        const auto r = ComputeAggregatePlan(t, 5, m, Shortage::Backorders);
        ASSERT_EQ(r.messageCode, plan_message::None);
        const bool user = m == Method::UserDefined;
        for (int p = 1; p <= 5; ++p) {
            EXPECT_FLOAT_EQ(r.plan(p, plan_column::RegularTime), user ? 10.0f : 0.0f);
            EXPECT_FLOAT_EQ(r.plan(p, plan_column::Shortage), 0.0f);
        }
        EXPECT_FLOAT_EQ(r.totalCost, 0.0f); // every cost is zero
    }
}

TEST(AggregatePlan, LargestProblemStaysExactInItsWholeAmounts) {
    // 99 periods at the field maxima: demand 99999, capacities 99999, costs 99999.
    AggregateProblemTable t;
    constexpr i16 n = kMaxPeriods;
    // Demand equals regular time capacity, so overtime, subcontracting, stock and shortage stay at
    // zero in spite of their large costs and capacities.
    for (int c = column::Demand; c <= column::Last; ++c) setColumn(t, n, c, 99999);
    // Equal to the amount made in period 1, so no change cost enters the total.
    t(scalar_row::LastRegularTime, 0) = 99999;
    auto r = ComputeAggregatePlan(t, n, Method::SmoothProduction, Shortage::Backorders);
    for (int p = 1; p <= n; ++p) EXPECT_FLOAT_EQ(r.plan(p, plan_column::RegularTime), 99999.0f);
    // 99 x 99999 = 9899901 is below 2^24 = 16777216, so a float still holds this sum exactly.
    EXPECT_FLOAT_EQ(t(n + 1, column::Demand), 9899901.0f);
    EXPECT_FLOAT_EQ(r.plan(n + 1, plan_column::RegularTime), 9899901.0f);
    EXPECT_FLOAT_EQ(r.totalCost, static_cast<float>(9899901.0 * 99999.0));

    // A user schedule of three full capacities a period and no demand stocks 29699703 by
    // period 99, beyond float's exact whole numbers; the balance is carried exactly, so the
    // stock shown is that number rounded once.
    setColumn(t, n, column::Demand, 0);
    r = ComputeAggregatePlan(t, n, Method::UserDefined, Shortage::LostSales);
    // EXPECT_EQ is deliberate: EXPECT_FLOAT_EQ accepts a few units in the last place and would let
    // through the drift of a balance kept in float.
    EXPECT_EQ(r.plan(n, plan_column::Inventory), static_cast<float>(99.0 * 299997.0));
    // Stock after period p is p x 299997, so the column sums to 299997 x (1 + ... + 99) = 299997 x
    // 4950.
    EXPECT_EQ(r.plan(n + 1, plan_column::Inventory),
              static_cast<float>(99.0 * 100.0 / 2.0 * 299997.0));
}

TEST(AggregatePlan, PlanningMethodsCostNoLessThanTheLinearProgram) {
    // Twelve periods of seasonal demand, regular time 1200, overtime 300, subcontracting 400,
    // per-period costs: regular time 20, 21, 22 repeating, overtime 30, subcontracting 35/36,
    // holding 4, shortage 25, increase 8, decrease 6; initial inventory 200, last 1000.
    // LP optima with the same bounds and balance (scipy, HiGHS): backorders 363100,
    // lost sales 342566.67.
    const float demand[] = {800, 900, 1000, 1300, 1600, 1900, 2100, 1800, 1400, 1100, 900, 800};
    constexpr i16 n = 12;
    AggregateProblemTable t;
    for (int p = 1; p <= n; ++p) {
        t(p, column::Demand) = demand[p - 1];
        // These two costs vary by period, so their top-row values are set separately further down.
        // Without a top subcontracting cost, row 0 would show 0 against overtime's 30 and reverse
        // the order of the sources.
        t(p, column::RegularTimeCost) = static_cast<float>(20 + (p - 1) % 3);
        t(p, column::SubcontractCost) = static_cast<float>(35 + (p - 1) % 2);
    }
    setColumn(t, n, column::RegularTime, 1200);
    setColumn(t, n, column::Overtime, 300);
    setColumn(t, n, column::Subcontract, 400);
    t(0, column::RegularTimeCost) = 20;
    t(0, column::SubcontractCost) = 35;
    setColumn(t, n, column::OvertimeCost, 30);
    setColumn(t, n, column::HoldingCost, 4);
    setColumn(t, n, column::ShortageCost, 25);
    setColumn(t, n, column::IncreaseCost, 8);
    setColumn(t, n, column::DecreaseCost, 6);
    t(scalar_row::InitialInventory, 0) = 200;
    t(scalar_row::LastRegularTime, 0) = 1000;

    struct Case {
        Method method;
        Shortage shortage;
        float heuristic; // the tabulated plan's cost
        // The least cost of any plan within the same capacities and balance. A method's plan is
        // one such plan, so a total below this would mean that a limit was broken or a cost left
        // out.
        float bound;
    };
    const Case cases[] = {
        {Method::SmoothProduction, Shortage::Backorders, 451069, 363100},
        {Method::ProduceToDemand, Shortage::Backorders, 389900, 363100},
        {Method::ConstantRegularTime, Shortage::Backorders, 393300, 363100},
        {Method::SmoothProduction, Shortage::LostSales, 390861, 342566.67f},
        {Method::ProduceToDemand, Shortage::LostSales, 364900, 342566.67f},
        {Method::ConstantRegularTime, Shortage::LostSales, 382800, 342566.67f},
    };
    for (const Case& c : cases) {
        const auto r = ComputeAggregatePlan(t, n, c.method, c.shortage);
        EXPECT_FLOAT_EQ(r.totalCost, c.heuristic) << static_cast<int>(c.method);
        EXPECT_GE(r.totalCost, c.bound) << static_cast<int>(c.method);
    }
}

// Arguments out of range throw, unlike a lack of regular time, which is reported through the
// message code. Each call has one bad argument: 0 or 100 periods where 1 to 99 are allowed, or an
// enum value cast from a number that is not accepted.
TEST(AggregatePlan, RefusesWhatTheDataScreenCannotHold) {
    AggregateProblemTable t;
    setColumn(t, 1, column::RegularTime, 1);
    EXPECT_THROW(ComputeAggregatePlan(t, 0, Method::SmoothProduction, Shortage::LostSales),
                 std::invalid_argument);
    EXPECT_THROW(ComputeAggregatePlan(t, 100, Method::SmoothProduction, Shortage::LostSales),
                 std::invalid_argument);
    EXPECT_THROW(ComputeAggregatePlan(t, 1, static_cast<Method>(5), Shortage::LostSales),
                 std::invalid_argument);
    EXPECT_THROW(ComputeAggregatePlan(t, 1, Method::SmoothProduction, static_cast<Shortage>(0)),
                 std::invalid_argument);
}

} // namespace
} // namespace aggregate
